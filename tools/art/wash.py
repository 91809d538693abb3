#!/usr/bin/env python3
"""Draws the car wash: the mud overlay and spots, leaves, bubbles, foam, water drops, sparkles, the
stand, the seven tools and the progress bar.

Run by hand from anywhere: python3 tools/art/wash.py
Writes assets/sprites/Wash/... and assets/sprites/UI/Wash/...

The mud overlay shares the cars' geometry (tools/art/cars.py): a 320 x 240 view box whose chassis
spans about x 30..290, y 110..197 and whose wheels turn about (75, 190) and (245, 190), radius 50,
so one overlay fits every car. Tools face left, towards the car; the finger holds their middle.
"""

import math

from svgkit import (OUT, circle, ellipse, group, line, path, polygon, rect, rng, smooth_path, star_pts,
                    write)

MUD = "#a87544"
MUD_DARK = "#7d5128"
MUD_LIGHT = "#c99a66"
WATER = "#3fb4f0"
WHITE = "#ffffff"


def blob(cx, cy, r, wobble, points, seed, fill, sw=3, **extra):
    """An irregular rounded splat around (cx, cy)."""
    rand = rng(seed)
    pts = []
    for i in range(points):
        a = 2 * math.pi * i / points
        k = 1 + rand.uniform(-wobble, wobble)
        pts.append((cx + r * k * math.cos(a), cy + r * k * 0.8 * math.sin(a)))
    return path(smooth_path(pts), fill, OUT, sw, **extra)


def splat(cx, cy, r, seed, fill=MUD, dark=MUD_DARK, sw=3):
    """A mud splat: a blob, a darker core and a few flying drops."""
    rand = rng(seed + "drops")
    out = blob(cx, cy, r, 0.35, 9, seed, fill, sw)
    out += blob(cx + r * 0.15, cy + r * 0.1, r * 0.45, 0.3, 7, seed + "core", dark, 0)
    for _ in range(3):
        a = rand.uniform(0, 2 * math.pi)
        d = r * rand.uniform(1.25, 1.6)
        out += circle(cx + d * math.cos(a), cy + d * math.sin(a) * 0.8, r * rand.uniform(0.12, 0.2), fill, OUT, sw * 0.7)
    out += ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.22, r * 0.1, MUD_LIGHT, None, 0, opacity=0.8)
    return out


def make_dirt_overlay():
    body = ""
    # Mud thrown up along the sills, bumpers and arches, thickest low down.
    for i, (x, y, r) in enumerate([(40, 168, 17), (70, 150, 14), (118, 178, 20), (160, 160, 16), (205, 176, 19),
                                   (262, 150, 14), (286, 168, 15), (140, 132, 11), (228, 128, 10), (96, 122, 9)]):
        body += splat(x, y, r, f"dirt{i}", sw=2.5)
    # Caked tyres: the lower half of each wheel under a band of mud.
    for cx, cy in ((75, 190), (245, 190)):
        body += path(f"M{cx - 46},{cy + 6} Q{cx - 30},{cy + 22} {cx - 10},{cy + 16} Q{cx + 8},{cy + 30} {cx + 26},{cy + 18}"
                     f" Q{cx + 40},{cy + 24} {cx + 47},{cy + 4} Q{cx + 30},{cy + 46} {cx},{cy + 49}"
                     f" Q{cx - 32},{cy + 46} {cx - 46},{cy + 6}Z", MUD, OUT, 2.5)
        body += circle(cx - 18, cy + 30, 5, MUD_DARK, None, 0)
        body += circle(cx + 16, cy + 34, 4, MUD_DARK, None, 0)
    # Drips running down from the splashes.
    for i, (x, y, h) in enumerate([(120, 190, 16), (206, 188, 14), (44, 178, 10), (160, 170, 12)]):
        body += path(f"M{x - 4},{y} L{x + 4},{y} L{x + 3},{y + h} Q{x},{y + h + 6} {x - 3},{y + h}Z", MUD, OUT, 2)
    write("Wash/Dirt", 320, 240, body)


def make_mud_spots():
    # Darker and thicker than the overlay, so the spots the water must clear stand out on a muddy car.
    for n, seed in enumerate(("mudA", "mudB", "mudC"), start=1):
        write(f"Wash/Mud{n}", 100, 85, splat(50, 43, 28, seed, "#6b3f1c", "#4a2a10", sw=4))


def leaf_oval(colour, vein):
    d = "M12,72 Q10,30 48,12 Q78,4 76,10 Q80,44 58,64 Q36,82 12,72Z"
    out = path(d, colour, OUT, 4)
    out += path("M14,70 Q40,44 72,12", "none", vein, 3.5)
    for t in (0.35, 0.55, 0.75):
        x, y = 14 + 58 * t, 70 - 58 * t
        out += path(f"M{x},{y} l{8},{9}", "none", vein, 2.5)
        out += path(f"M{x},{y} l{-9},{-8}", "none", vein, 2.5)
    out += line(12, 72, 4, 80, OUT, 4)
    return out


def leaf_maple(colour, vein):
    pts = star_pts(42, 42, 36, 17, 5, -90)
    out = path(smooth_path(pts), colour, OUT, 4)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        out += line(42, 46, 42 + 26 * math.cos(a), 46 + 26 * math.sin(a), vein, 3)
    out += line(42, 46, 44, 82, OUT, 4)
    return out


def leaf_round(colour, vein):
    out = ellipse(42, 38, 30, 26, colour, OUT, 4)
    out += path("M42,64 Q40,38 42,14", "none", vein, 3.5)
    out += path("M41,46 Q30,40 22,30 M42,36 Q52,30 60,24 M41,52 Q54,48 64,42", "none", vein, 2.5)
    out += line(42, 64, 42, 82, OUT, 4)
    return out


def make_leaves():
    write("Wash/Leaf1", 85, 85, leaf_oval("#5cc34a", "#3d8f31"))
    write("Wash/Leaf2", 85, 85, leaf_maple("#ff8a26", "#c85f12"))
    write("Wash/Leaf3", 85, 85, leaf_round("#e8c02e", "#b38b14"))


def bubble(cx, cy, r, sw=3):
    return (circle(cx, cy, r, "#dff6ff", OUT, sw, fill_opacity=0.85)
            + ellipse(cx - r * 0.35, cy - r * 0.38, r * 0.32, r * 0.2, WHITE, None, 0)
            + circle(cx + r * 0.4, cy + r * 0.35, r * 0.1, WHITE, None, 0))


def make_bubbles():
    write("Wash/Bubble1", 50, 50, bubble(25, 25, 20))
    write("Wash/Bubble2", 50, 50, bubble(18, 29, 14) + bubble(33, 18, 11) + bubble(36, 36, 8))
    write("Wash/Bubble3", 50, 50, bubble(16, 18, 11) + bubble(32, 30, 15) + bubble(13, 37, 7))


def foam(seed):
    rand = rng(seed)
    puffs = [(25 + rand.uniform(-12, 12), 25 + rand.uniform(-9, 9), rand.uniform(9, 13)) for _ in range(6)]
    back = "".join(circle(x, y, r + 2.5, OUT, None, 0) for x, y, r in puffs)
    front = "".join(circle(x, y, r, WHITE, None, 0) for x, y, r in puffs)
    shade = "".join(circle(x + r * 0.3, y + r * 0.35, r * 0.35, "#d8ecf8", None, 0) for x, y, r in puffs[:3])
    return back + front + shade


def make_foam():
    for n, seed in enumerate(("foamA", "foamB", "foamC"), start=1):
        write(f"Wash/Foam{n}", 50, 50, foam(seed))


def make_particles():
    write("Wash/Drop", 24, 32, path("M12,3 Q21,16 21,21 A9,9 0 0 1 3,21 Q3,16 12,3Z", WATER, OUT, 2.5)
          + ellipse(9, 20, 2.5, 4, WHITE, None, 0, opacity=0.7))
    spark = polygon([(20, 1), (24, 16), (39, 20), (24, 24), (20, 39), (16, 24), (1, 20), (16, 16)], "#fff6b0", OUT, 2)
    write("Wash/Sparkle", 40, 40, spark + circle(20, 20, 4, WHITE, None, 0))
    write("Wash/Puff", 32, 32, circle(16, 16, 13, WHITE, "#c9dcea", 2.5, opacity=0.85))


def make_stand():
    w, h = 1000, 130
    out = rect(10, 34, w - 20, h - 44, "#9aa6b8", 26, OUT, 5)
    out += rect(10, 22, w - 20, 40, "#c6d0de", 20, OUT, 5)
    for x in range(60, w - 40, 110):
        out += rect(x, 30, 70, 22, "#ffd23f", 8, OUT, 3)
    out += rect(400, 78, 200, 28, "#5c6577", 10, OUT, 4)
    for x in range(418, 590, 24):
        out += line(x, 84, x, 100, "#2b2b3a", 4)
    write("Wash/Stand", w, h, out)


# ---------------------------------------------------------------- tools

def make_dryer():
    out = rect(112, 100, 40, 70, "#ff6fa8", 14, OUT, 5)                      # handle
    out += rect(120, 150, 24, 10, "#2b2b3a", 4, None, 0)
    out += path("M20,62 L88,50 L88,106 L20,94 Q12,78 20,62Z", "#ff6fa8", OUT, 5)   # nozzle to the left
    out += circle(142, 78, 56, "#ff8fbd", OUT, 5)                             # body
    out += circle(142, 78, 30, "#ffd3e5", OUT, 4)
    for i in range(6):
        a = math.radians(i * 60 + 15)
        out += line(142, 78, 142 + 24 * math.cos(a), 78 + 24 * math.sin(a), "#ff6fa8", 5)
    out += circle(142, 78, 7, WHITE, OUT, 3)
    out += rect(8, 60, 14, 36, "#ffd23f", 6, OUT, 4)
    out += ellipse(118, 44, 18, 7, WHITE, None, 0, opacity=0.5)
    write("Wash/Tools/Dryer", 220, 180, out)


def make_water_bottle():
    out = path("M44,88 L106,88 L114,200 Q114,212 100,212 L50,212 Q36,212 36,200Z", "#4fb8ff", OUT, 5)
    out += rect(48, 130, 54, 44, WHITE, 10, None, 0, opacity=0.55)
    out += path("M62,142 Q75,128 88,142 Q88,160 75,164 Q62,160 62,142Z", WATER, OUT, 3)
    out += rect(54, 62, 44, 30, "#2f6fe0", 8, OUT, 5)                         # neck
    out += path("M34,26 L104,26 L104,62 L48,62 L34,46Z", "#ffd23f", OUT, 5)  # trigger head
    out += rect(8, 30, 28, 14, "#ffd23f", 5, OUT, 4)                          # nozzle, to the left
    out += path("M62,62 Q58,84 44,90", "none", OUT, 5)                        # trigger
    out += ellipse(60, 110, 6, 14, WHITE, None, 0, opacity=0.5)
    write("Wash/Tools/WaterBottle", 150, 220, out)


def make_shampoo_bottle():
    out = rect(30, 78, 84, 124, "#b36bff", 26, OUT, 5)
    out += rect(44, 112, 56, 54, WHITE, 12, None, 0, opacity=0.6)
    out += bubble(62, 136, 11, 2.5) + bubble(82, 146, 8, 2.5) + bubble(78, 124, 6, 2.5)
    out += rect(56, 50, 32, 30, "#ff6fa8", 6, OUT, 5)                         # pump
    out += rect(64, 20, 16, 32, "#ff6fa8", 4, OUT, 4)
    out += rect(8, 14, 68, 16, "#ff6fa8", 7, OUT, 4)                          # spout, to the left
    out += ellipse(46, 104, 6, 16, WHITE, None, 0, opacity=0.45)
    write("Wash/Tools/ShampooBottle", 140, 210, out)


def make_sponge():
    out = rect(10, 22, 150, 86, "#ffd23f", 22, OUT, 5)
    out += rect(10, 22, 150, 26, "#4cc36a", 14, OUT, 5)                       # scrubbing side
    rand = rng("sponge")
    for _ in range(10):
        out += ellipse(rand.uniform(28, 142), rand.uniform(60, 96), rand.uniform(4, 8), rand.uniform(3, 6),
                       "#e3a112", None, 0)
    out += bubble(150, 24, 12, 2.5) + bubble(24, 106, 9, 2.5)
    write("Wash/Tools/Sponge", 170, 120, out)


def make_shower():
    out = path("M104,12 Q150,14 150,56 L150,80", "none", OUT, 16)             # pipe to the head
    out += path("M104,12 Q150,14 150,56 L150,80", "none", "#c6d0de", 9)
    out += rect(58, 4, 52, 22, "#ffd23f", 10, OUT, 5)                         # grip
    out += path("M40,110 Q40,74 90,74 Q140,74 140,110Z", "#9fd8ff", OUT, 5)  # head, spraying down
    out += rect(32, 106, 116, 18, "#c6d0de", 9, OUT, 5)
    for x in range(48, 140, 16):
        out += circle(x, 115, 3, "#2b2b3a", None, 0)
    for x, y in ((56, 150), (84, 164), (112, 146), (128, 176), (70, 186)):
        out += path(f"M{x},{y - 12} Q{x + 7},{y} {x},{y + 6} Q{x - 7},{y} {x},{y - 12}Z", WATER, OUT, 2.5)
    write("Wash/Tools/Shower", 180, 200, out)


def make_towel():
    out = path("M14,38 Q14,20 34,20 L170,20 Q182,20 182,36 L182,112 Q182,126 166,126 L30,126 Q14,126 14,110Z",
               "#5ad1c8", OUT, 5)
    for y in (44, 98):
        out += rect(14, y, 168, 12, WHITE, 0, None, 0)
    out += path("M14,70 Q60,84 110,70 Q150,58 182,70", "none", "#3ea89f", 4)
    out += path("M30,20 Q24,8 40,6 L150,6 Q166,8 160,20", "#8ee6de", OUT, 5)
    write("Wash/Tools/Towel", 190, 140, out)


def make_comb():
    out = rect(10, 10, 190, 34, "#ff8a26", 14, OUT, 5)
    for x in range(22, 194, 14):
        out += rect(x, 38, 8, 40, "#ff8a26", 4, OUT, 3)
    out += rect(10, 10, 190, 34, "#ff8a26", 14, None, 0)
    out += rect(24, 16, 120, 8, WHITE, 4, None, 0, opacity=0.45)
    write("Wash/Tools/Comb", 210, 90, out)


# ---------------------------------------------------------------- progress bar

def make_bar():
    w, h = 640, 130
    out = rect(6, 18, w - 12, h - 26, "#2f6fe0", 46, OUT, 5)                  # rim, darker under
    out += rect(6, 10, w - 12, h - 26, "#4f9bff", 46, OUT, 5)
    out += rect(110, 26, 496, 72, "#e4eefb", 30, OUT, 4)                    # window for the fill (x 118..598)
    out += circle(62, 61, 46, "#ffffff", OUT, 5)                              # a clean, sparkling drop
    out += path("M62,26 Q86,58 86,70 A24,24 0 0 1 38,70 Q38,58 62,26Z", WATER, OUT, 4)
    out += ellipse(53, 66, 6, 10, WHITE, None, 0, opacity=0.8)
    out += polygon([(92, 22), (95, 32), (105, 35), (95, 38), (92, 48), (89, 38), (79, 35), (89, 32)], "#ffd23f", OUT, 2)
    write("UI/Wash/BarFrame", w, h, out)
    fill = rect(0, 0, 480, 62, "#35d07f", 24, None, 0)
    fill += rect(16, 8, 448, 14, WHITE, 7, None, 0, opacity=0.45)
    write("UI/Wash/BarFill", 480, 62, fill)


def main():
    make_dirt_overlay()
    make_mud_spots()
    make_leaves()
    make_bubbles()
    make_foam()
    make_particles()
    make_stand()
    make_dryer()
    make_water_bottle()
    make_shampoo_bottle()
    make_sponge()
    make_shower()
    make_towel()
    make_comb()
    make_bar()


if __name__ == "__main__":
    main()
