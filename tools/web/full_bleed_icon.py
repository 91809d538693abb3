"""Writes the game's icon as a full-bleed square: its own sky colour fills the whole square and the
icon sits within the middle four fifths, the safe zone a launcher's mask never cuts into (a
maskable web-app icon; Apple's home screen, which fills a transparent corner with black).

Usage: /usr/bin/python3 full_bleed_icon.py ICON.svg OUT.svg
"""

import re
import sys

# The icon's sky, the first fill of its rounded square.
SKY = re.compile(r'fill="(#[0-9a-fA-F]{6})"')
SVG_OPEN = re.compile(r"<svg\b[^>]*>")
VIEW_BOX = re.compile(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"')
SAFE_ZONE = 0.8


def main():
    source, out = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as file:
        icon = file.read()
    opening = SVG_OPEN.search(icon)
    width, height = (float(v) for v in VIEW_BOX.search(opening.group(0)).groups())
    body = icon[opening.end():icon.rindex("</svg>")]
    sky = SKY.search(body).group(1)
    margin_x, margin_y = width * (1 - SAFE_ZONE) / 2, height * (1 - SAFE_ZONE) / 2
    with open(out, "w", encoding="utf-8") as file:
        file.write(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:g}" height="{height:g}" '
            f'viewBox="0 0 {width:g} {height:g}"><rect width="{width:g}" height="{height:g}" fill="{sky}"/>'
            f'<g transform="translate({margin_x:g} {margin_y:g}) scale({SAFE_ZONE:g})">{body}</g></svg>')


if __name__ == "__main__":
    main()
