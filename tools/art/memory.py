#!/usr/bin/env python3
"""Draws the memory game's cards, its reward bar and the three cats that join the cat family.

Run by hand from anywhere: python3 tools/art/memory.py
Writes under assets/sprites/Memory/: Covers/{Stars,Paws,Bones,Hearts}.svg and CardFace.svg (the
card's back and front, 320 x 265, the size of a widescreen card), RewardBar.svg and
RewardBarRim.svg (640 x 140, the game fills the bar between them), and Cars/CatCarN/{Gas,Jump,
Calm,Driving,Wheel}.svg for N = 1, 3, 4: new cat drivers in the level cars' bodies, drawn by
cars.py so they match the other cars.
"""

import os

import cars
from svgkit import OUT, circle, ellipse, group, path, polygon, rect, star_pts, write
from ui_svg import shade

W, H = 320, 265
RIM = 9          # the card's darker edge below its face, as if it lay on the table
RADIUS = 34
WHITE = "#ffffff"


def card_base(colour, inner_line):
    """The card's slab: rim, face, an inner frame line and a soft highlight along the top."""
    x, y, w, h = 6, 6, W - 12, H - 12 - RIM
    return (rect(x, y + RIM, w, h, shade(colour, 0.72), RADIUS) +
            rect(x, y, w, h, colour, RADIUS) +
            rect(x + 16, y + 16, w - 32, h - 32, "none", RADIUS - 14, inner_line, 5, opacity=0.75) +
            rect(x + 40, y + 8, w - 80, 12, WHITE, 6, None, 0, opacity=0.3))


def star(cx, cy, r, fill=("#ffd21f"), sw=5):
    return polygon(star_pts(cx, cy, r, r * 0.48), fill, OUT, sw)


def paw(cx, cy, s, fill):
    body = ellipse(cx, cy + 12 * s, 22 * s, 18 * s, fill, OUT, 4)
    for dx, dy in ((-24, -10), (-9, -24), (9, -24), (24, -10)):
        body += ellipse(cx + dx * s, cy + dy * s, 8 * s, 10 * s, fill, OUT, 4)
    return body


def bone(cx, cy, s, fill, turn=0):
    """A chunky bone lying along x, s = 1 is 100 across."""
    knobs = "".join(circle(cx + dx * s, cy + dy * s, 14 * s, fill, OUT, 4) for dx in (-38, 38) for dy in (-11, 11))
    bar = rect(cx - 38 * s, cy - 12 * s, 76 * s, 24 * s, fill, 6 * s, OUT, 4)
    cover = rect(cx - 40 * s, cy - 9 * s, 80 * s, 18 * s, fill, 0, None, 0)
    return group(knobs + bar + cover, transform=f"rotate({turn} {cx} {cy})")


def heart(cx, cy, s, fill):
    d = (f"M{cx},{cy + 34 * s}C{cx - 46 * s},{cy + 4 * s} {cx - 40 * s},{cy - 36 * s} {cx - 18 * s},{cy - 36 * s}"
         f"C{cx - 6 * s},{cy - 36 * s} {cx},{cy - 26 * s} {cx},{cy - 18 * s}"
         f"C{cx},{cy - 26 * s} {cx + 6 * s},{cy - 36 * s} {cx + 18 * s},{cy - 36 * s}"
         f"C{cx + 40 * s},{cy - 36 * s} {cx + 46 * s},{cy + 4 * s} {cx},{cy + 34 * s}Z")
    return path(d, fill, OUT, 4)


CORNERS = ((58, 56), (262, 56), (58, 200), (262, 200))
MIDDLE = (160, 128)


def make_covers():
    cx, cy = MIDDLE
    covers = {
        "Stars": ("#4a63e8", star(cx, cy, 62) + "".join(star(x, y, 18, sw=4) for x, y in CORNERS)),
        "Paws": ("#ff8a1f", paw(cx, cy - 6, 2.1, WHITE) + "".join(paw(x, y, 0.7, "#ffe3b8") for x, y in CORNERS)),
        "Bones": ("#2fae4f", bone(cx, cy, 1.45, "#fff8e8", -20) +
                  "".join(bone(x, y, 0.45, "#d9ffd9", 25) for x, y in CORNERS)),
        "Hearts": ("#a35cf0", heart(cx, cy, 1.55, "#ff6fae") + "".join(heart(x, y, 0.45, WHITE) for x, y in CORNERS)),
    }
    for name, (colour, motif) in covers.items():
        write(f"Memory/Covers/{name}", W, H, card_base(colour, WHITE) + motif)


def make_face():
    x, y, w, h = 6, 6, W - 12, H - 12 - RIM
    body = card_base("#fffaf0", "#ffd98a")
    body += rect(x + 22, y + 22, w - 44, h - 44, "#e6f5ff", RADIUS - 18, None, 0)
    body += ellipse(160, 222, 122, 11, "#bcdcf0", None, 0)
    write("Memory/CardFace", W, H, body)


BAR_W, BAR_H = 640, 140
# x, y, w, h of the bar's inside, behind the gold fill (480 x 56 from x 130); the game puts a coin
# over the bar's left end.
TRACK = (120, 40, 508, 60)


def make_reward_bar():
    x, y, w, h = TRACK
    back = rect(x - 14, y - 12, w + 28, h + 30, shade("#7a5cc8", 0.7), (h + 28) / 2)
    back += rect(x - 14, y - 14, w + 28, h + 28, "#7a5cc8", (h + 28) / 2)
    back += rect(x, y, w, h, "#3f3266", h / 2, None, 0)
    write("Memory/RewardBar", BAR_W, BAR_H, back)
    # Over the fill: the inside's edge (which rounds off the fill's square ends) and a shine.
    rim = rect(x - 6, y - 6, w + 12, h + 12, "none", (h + 12) / 2, "#7a5cc8", 12)
    rim += rect(x - 14, y - 14, w + 28, h + 28, "none", (h + 28) / 2, OUT, 5)
    rim += rect(x, y, w, h, "none", h / 2, OUT, 4)
    rim += rect(x + 30, y + 8, w - 60, 10, WHITE, 5, None, 0, opacity=0.45)
    write("Memory/RewardBarRim", BAR_W, BAR_H, rim)


# The three cats that join the levels' three (5, 7, 9) in the cat family, each in a body of its own.
NEW_CATS = {
    # grey tabby with green eyes, in the red coupe
    1: (1, cars.cat("#a4aabb", "#ffffff", chest="#ffffff", iris="#5fc24a", ear_in="#ffb3c7",
                    patches=[cars.path("M-6 -39L-2 -28M6 -40L6 -29M18 -39L14 -28", "none", "#6f7589", 4),
                             cars.path("M-40 -4L-28 -2M-40 6L-28 4", "none", "#6f7589", 3.5)])),
    # tiny white kitten with a pink bow, in the yellow bubble car
    3: (3, cars.cat("#ffffff", "#ffe6ee", size=0.86, eyes=1.45, mood="sweet", iris="#4aa3e8", ear_in="#ffb3c7",
                    decor=[cars.path("M14 -40L30 -50L30 -30Z", "#ff5fa2", cars.INK, 3.5),
                           cars.path("M14 -40L-2 -50L-2 -30Z", "#ff5fa2", cars.INK, 3.5),
                           cars.circle(14, -40, 6, "#ff8cc0", cars.INK, 3)])),
    # Siamese with dark ears and muzzle, in the green pickup
    4: (4, cars.cat("#f6e7cf", "#7a5540", ear_col="#7a5540", ear_in="#b88a6e", iris="#4aa3e8",
                    nose="#3d2a22", chest="#fff6e8")),
}


def make_cats():
    for number, (body, driver) in NEW_CATS.items():
        key = 100 + number  # a key of its own, so cars.py draws this body with this driver
        cars.CARS[key] = cars.CARS[body]
        cars.DRIVERS[key] = driver
        folder = os.path.join("..", "Memory", "Cars", f"CatCar{number}")
        for face in cars.FACES:
            cars.write(os.path.join(folder, face + ".svg"), cars.svg(cars.W, cars.H, cars.body_items(key, face)))
        cars.write(os.path.join(folder, "Wheel.svg"), cars.svg(100, 100, cars.wheel_items(key)))


def main():
    make_covers()
    make_face()
    make_reward_bar()
    make_cats()


if __name__ == "__main__":
    main()
