"""Backgrounds, parallax layers, ground tiles and menu pictures for the seven worlds.

Run: python3 tools/art/worlds.py
"""
import os
import re

import world_indoor as indoor
import world_outdoor as outdoor
from props import place
from svgkit import group, rect, write

# theme -> (background, far, near, fill, edge, menu props [(prop, x, scale)])
THEMES = {
    "KidsRoom": (indoor.kids_background, indoor.kids_far, indoor.kids_near, indoor.kids_fill, indoor.kids_edge,
                 [("ToyBlock", 1010, 2.4), ("Ball", 1420, 2.6)]),
    "Beach": (outdoor.beach_background, outdoor.beach_far, outdoor.beach_near, outdoor.beach_fill, outdoor.beach_edge,
              [("BeachUmbrella", 1320, 1.7), ("BeachBall", 520, 1.5)]),
    "Yard": (outdoor.yard_background, outdoor.yard_far, outdoor.yard_near, outdoor.yard_fill, outdoor.yard_edge,
             [("FlowerPot", 460, 2.4), ("Log", 1460, 2.3)]),
    "Streets": (outdoor.streets_background, outdoor.streets_far, outdoor.streets_near, outdoor.streets_fill,
                outdoor.streets_edge, [("Cone", 480, 2.4), ("Tyre", 1460, 2.5)]),
    "Home": (indoor.home_background, indoor.home_far, indoor.home_near, indoor.home_fill, indoor.home_edge,
             [("Cushion", 520, 2.3), ("Book", 1420, 2.3)]),
    "Farm": (outdoor.farm_background, outdoor.farm_far, outdoor.farm_near, outdoor.farm_fill, outdoor.farm_edge,
             [("HayBale", 480, 2.3), ("Pumpkin", 1460, 2.4)]),
    "Park": (outdoor.park_background, outdoor.park_far, outdoor.park_near, outdoor.park_fill, outdoor.park_edge,
             [("Rock", 480, 2.3), ("Log", 1460, 2.3)]),
}

MENU_W, MENU_H, MENU_GROUND = 1920, 1080, 900
MENU_TILE = 2.0  # the menu picture is a close-up, so its ground tiles are drawn bigger too
MENU_LIMIT = 29500  # bytes; heavier pictures drop the fill texture, then the near layer


def menu_picture(theme, background, near, fill, edge, props, with_near=True, textured=True):
    """The world as one still: its wall or sky, the near layer, a strip of ground and two props."""
    out = group(background(), "scale(0.8)")
    if with_near:
        out += group(near(), f"translate(0,{MENU_GROUND - 600 * 0.8 + 10}) scale(0.8)")
    step = 200 * MENU_TILE
    tile, strip = fill(), edge()
    if not textured:
        base = re.search(r'fill="(#[0-9a-f]{6})"', tile).group(1)
        out += rect(0, MENU_GROUND + 20, MENU_W, MENU_H - MENU_GROUND, base, 0, None, 0)
    x = 0
    while x < MENU_W:
        if textured:
            out += group(tile, f"translate({x:.0f},{MENU_GROUND + 20}) scale({MENU_TILE})")
        out += group(strip, f"translate({x:.0f},{MENU_GROUND}) scale({MENU_TILE})")
        x += step
    for name, x, scale in props:
        out += place(theme, name, x, MENU_GROUND + 8, scale)
    return out


def write_menu(theme, *parts):
    name = f"ThemeBackgrounds/{theme}"
    for with_near, textured in ((True, True), (True, False), (False, True), (False, False)):
        written = write(name, MENU_W, MENU_H, menu_picture(theme, *parts, with_near=with_near, textured=textured))
        if os.path.getsize(written) <= MENU_LIMIT:
            return


def main():
    for theme, (background, far, near, fill, edge, props) in THEMES.items():
        base = f"Themes/{theme}/"
        write(base + "Background", 2400, 1400, background())
        write(base + "ParallaxFar", 2400, 600, far())
        write(base + "ParallaxNear", 2400, 600, near())
        write(base + "GroundFill", 200, 200, fill())
        write(base + "GroundEdge", 200, 60, edge())
        write_menu(theme, background, near, fill, edge, props)


if __name__ == "__main__":
    main()
