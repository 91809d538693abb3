"""Finishes the browser build's site folder once the game is linked: writes the loader with the game
files' sizes (its loading picture's progress) and the service worker with this build's name and every
file's digest, then a brotli and a gzip copy beside each file worth compressing, which scripts/web
(and any static host told to) sends to a browser that accepts them.

Usage: /usr/bin/python3 finish_site.py SITE WEB_SOURCES   (WEB_SOURCES: src/app/web)
"""

import gzip
import hashlib
import json
import os
import subprocess
import sys

GAME_FILES = ("index.wasm", "index.data", "index.js")
# Written here from the templates in WEB_SOURCES.
LOADER, WORKER = "loader.js", "sw.js"
COMPRESSED = (".br", ".gz")
# Files that compress; pictures in PNG already are.
COMPRESSIBLE = (".html", ".js", ".wasm", ".data", ".webmanifest", ".svg", ".txt")


def site_files(site):
    """Every file of the site but the worker and the compressed copies, as paths relative to it."""
    found = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if path != WORKER and not path.endswith(COMPRESSED):
                found.append(path)
    return sorted(found)


def digest(path):
    with open(path, "rb") as file:
        return hashlib.sha256(file.read()).hexdigest()


def fill(template, marker, value):
    if marker not in template:
        raise SystemExit(f"finish_site: {marker} is missing from the template")
    return template.replace(marker, value)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as file:
            if file.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


def compress(site, name):
    source = os.path.join(site, name)
    with open(source, "rb") as file:
        data = file.read()
    for ending in COMPRESSED:
        target = source + ending
        if os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(source):
            continue
        if ending == ".gz":
            packed = gzip.compress(data, compresslevel=9, mtime=0)
        else:
            packed = subprocess.run(["brotli", "--stdout", "--best", source], check=True,
                                    capture_output=True).stdout
        with open(target, "wb") as file:
            file.write(packed)


def main():
    site, sources = sys.argv[1], sys.argv[2]
    with open(os.path.join(sources, "loader.js"), encoding="utf-8") as file:
        loader = file.read()
    sizes = {name: os.path.getsize(os.path.join(site, name)) for name in GAME_FILES}
    write_if_changed(os.path.join(site, LOADER), fill(loader, "{/*GAME_FILES*/}", json.dumps(sizes)))

    files = {name: digest(os.path.join(site, name)) for name in site_files(site)}
    build = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
    with open(os.path.join(sources, "service_worker.js"), encoding="utf-8") as file:
        worker = file.read()
    worker = fill(fill(worker, "/*BUILD*/", build), "{/*FILES*/}", json.dumps(files, indent=2))
    write_if_changed(os.path.join(site, WORKER), worker)

    for name in list(files) + [WORKER]:
        if name.endswith(COMPRESSIBLE):
            compress(site, name)
    print(f"finish_site: build {build}, {len(files)} files")


if __name__ == "__main__":
    main()
