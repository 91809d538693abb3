"""Plays the browser build in headless Chromium as a family's tablet or phone would have it: the page
as an app kept on the tablet, and the shapes and stores a tablet gives it.

1. Offline: a first visit, then the server stopped: the reloaded page draws its main menu, and a
   level opened by its address plays.
2. A new build: the server now serves another build of the site (this one, a line added to its
   script and the site finished again). The page that runs still runs the old build; the next start
   (the tab closed and the game opened again) runs the new one, every file of the tablet's copy is the new build's and no other build's copy
   is left.
3. A phone held upright: the turn-me picture covers the game, which waits; on its side the game's
   canvas fills the screen, its pixels in the screen's shape (never squeezed), at the screen's pixel
   ratio or below.
4. A browser that keeps no site data: the game plays, the page knows that progress lasts only until
   the tab closes, and the parents' page tells the grown-ups.
Every console error fails the run.

Usage: /usr/bin/python3 tablet_app.py SITE WEB_SOURCES [--shots DIR]   (WEB_SOURCES: src/app/web)
Exit codes: 0 played through, 1 failed (the reason on stderr), 77 no browser to drive here.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "web"))
import hillhop_web  # noqa: E402

FINISH_SITE = os.path.join(HERE, "..", "..", "tools", "web", "finish_site.py")
LEVEL = "KidsRoomLevel1"
NEW_BUILD_MARK = "window.hillhopTestBuild = 'new';\n"
PHONE = (390, 844)


def shot(driver, shots, name):
    if shots:
        time.sleep(1)
        driver.save_screenshot(os.path.join(shots, f"Web_{name}_Chromium.png"))


def frames_run(driver, seconds=2):
    driver.execute_script("window.hillhopCount = 0; Module.postMainLoop = function () { ++window.hillhopCount; };")
    time.sleep(seconds)
    return driver.execute_script("return window.hillhopCount")


def offline(driver, served, shots):
    driver.get(served.address)
    hillhop_web.wait_for_scene(driver, "MainMenu")
    if not hillhop_web.copy_kept(driver):
        raise RuntimeError("the service worker keeps no copy of the site")
    served.stop()
    try:
        driver.refresh()
        hillhop_web.wait_for_scene(driver, "MainMenu")
        shot(driver, shots, "OfflineReload")
        driver.get(f"{served.address}?scene={LEVEL}&autopilot")
        hillhop_web.wait_for_scene(driver, LEVEL)
        if frames_run(driver) < 30:
            raise RuntimeError("the level opened offline does not play")
    finally:
        served.start()


def cached_files(driver):
    """The tablet's copies: {cache name: {file: bytes}}."""
    return driver.execute_async_script("""
        var done = arguments[arguments.length - 1];
        caches.keys().then(function (names) {
          return Promise.all(names.map(function (name) {
            return caches.open(name).then(function (cache) { return cache.keys(); }).then(function (requests) {
              return Promise.all(requests.map(function (request) {
                return caches.match(request, { cacheName: name }).then(function (response) { return response.text(); })
                  .then(function (text) { return [new URL(request.url).pathname.slice(1), text.length]; });
              }));
            }).then(function (entries) { return [name, Object.fromEntries(entries)]; });
          }));
        }).then(function (all) { done(Object.fromEntries(all)); }, function (error) { done(String(error)); });
    """)


def new_build(driver, served, site, sources, work, shots):
    newer = os.path.join(work, "newer")
    shutil.copytree(site, newer)
    with open(os.path.join(newer, "index.js"), "a", encoding="utf-8") as script:
        script.write(NEW_BUILD_MARK)
    subprocess.run(["/usr/bin/python3", FINISH_SITE, newer, sources], check=True, capture_output=True)
    served.serve(newer)

    # The page that starts now was the old build's; meanwhile the worker of the new one gets ready.
    driver.get(served.address)
    hillhop_web.wait_for_scene(driver, "MainMenu")
    if driver.execute_script("return window.hillhopTestBuild || ''"):
        raise RuntimeError("a page that started on the old build runs files of the new one")
    hillhop_web.wait_for("the new build's worker to be ready", lambda: driver.execute_async_script(
        "var done = arguments[0]; navigator.serviceWorker.getRegistration()"
        ".then(function (r) { done(!!(r && r.waiting)); })"), 60)

    # The next start: the game's tab closed, and opened again.
    old_tab = driver.current_window_handle
    driver.switch_to.new_window("tab")
    new_tab = driver.current_window_handle
    driver.switch_to.window(old_tab)
    driver.close()
    driver.switch_to.window(new_tab)
    driver.get(served.address)
    hillhop_web.wait_for("the new build to take over", lambda: driver.execute_script(
        "return window.hillhopTestBuild || ''") == "new", 60)
    hillhop_web.wait_for_scene(driver, "MainMenu")
    shot(driver, shots, "NewBuild")
    copies = hillhop_web.wait_for("one build's copy", lambda: (lambda c: c if isinstance(c, dict) and len(c) == 1
                                                                else None)(cached_files(driver)), 30)
    (name, files), = copies.items()
    with open(os.path.join(newer, "index.js"), encoding="utf-8") as script:
        if files.get("index.js") != len(script.read()):
            raise RuntimeError(f"the tablet's copy {name} holds another build's index.js")
    for kept in files:
        if not os.path.isfile(os.path.join(newer, kept)):
            raise RuntimeError(f"the tablet's copy holds {kept}, which the new build has not")


def upright_phone(driver, served, shots):
    driver.get(served.address)
    hillhop_web.wait_for_scene(driver, "MainMenu")
    hillhop_web.as_tablet(driver, *PHONE)
    hillhop_web.wait_for("the turn-me picture", lambda: driver.execute_script(
        "return document.documentElement.dataset.upright === 'true' &&"
        " getComputedStyle(document.getElementById('turn')).display !== 'none'"), 10)
    shot(driver, shots, "UprightPhone")
    hillhop_web.as_tablet(driver, PHONE[1], PHONE[0])
    hillhop_web.wait_for("the game on a phone on its side", lambda: driver.execute_script(
        "return document.documentElement.dataset.upright === 'false'"), 10)
    # The canvas covers the screen; its pixels keep the screen's shape and at most its pixel ratio.
    hillhop_web.wait_for("the canvas in the screen's shape", lambda: driver.execute_script("""
        var canvas = document.getElementById('canvas'), box = canvas.getBoundingClientRect();
        var ratio = canvas.width / innerWidth;
        return box.width === innerWidth && box.height === innerHeight && ratio > 0.45 && ratio <= 2 &&
          Math.abs(canvas.width / canvas.height - innerWidth / innerHeight) < 0.02;"""), 10)
    shot(driver, shots, "PhoneOnItsSide")


def no_site_data(driver, served, shots):
    driver.get(f"{served.address}?scene=ParentsPage")
    hillhop_web.wait_for_scene(driver, "ParentsPage")
    if driver.execute_script("return document.documentElement.dataset.storage") != "tab-only":
        raise RuntimeError("the page does not know that its data lasts only until the tab closes")
    if driver.execute_script("return Module.hillhopStorageLasts()"):
        raise RuntimeError("the game is told that its data lasts")
    shot(driver, shots, "NoSiteData")
    driver.get(f"{served.address}?scene={LEVEL}&autopilot")
    hillhop_web.wait_for_scene(driver, LEVEL)
    if frames_run(driver) < 30:
        raise RuntimeError("the level does not play where nothing can be stored")


def play(site, sources, shots):
    errors = []
    with tempfile.TemporaryDirectory(prefix="hillhop-builds-") as work:
        older = os.path.join(work, "older")
        shutil.copytree(site, older)
        with hillhop_web.served(older) as served:
            with hillhop_web.fresh_profile() as profile:
                driver = hillhop_web.start_chromium(profile, 1024, 768)
                try:
                    offline(driver, served, shots)
                    new_build(driver, served, site, sources, work, shots)
                    upright_phone(driver, served, shots)
                    errors += hillhop_web.console_errors(driver)
                finally:
                    driver.quit()
            with hillhop_web.fresh_profile() as profile:
                driver = hillhop_web.start_chromium(profile, 1024, 768, keep_site_data=False)
                try:
                    no_site_data(driver, served, shots)
                    # Storing is refused by this browser, as the page says: not a failure of the game.
                    errors += [e for e in hillhop_web.console_errors(driver) if "IndexedDB" not in e]
                finally:
                    driver.quit()
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("sources")
    parser.add_argument("--shots", help="folder for screenshots of each case")
    args = parser.parse_args()
    return hillhop_web.run_browser_test(play, args.site, args.sources, args.shots)


if __name__ == "__main__":
    sys.exit(main())
