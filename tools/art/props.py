"""Obstacle and bounce props for the seven worlds. Every prop stands on the bottom edge of its box.

Run: python3 tools/art/props.py
"""
import math

from svgkit import (OUT, S_circle, S_ellipse, circle, ellipse, group, line, outlined, path, polygon, rect,
                    smooth_path, star_pts, write)


def shadow(cx, w, y):
    return ellipse(cx, y, w / 2, 4, "#000000", None, 0, opacity=0.15)


def beach_ball():
    out = circle(50, 50, 45, "#ffffff")
    colours = ["#ff5a5f", "#ffd23f", "#3f8efc"]
    # three coloured gores that meet at the pole, on a white ball
    for i, c in enumerate(colours):
        a = math.radians(-90 + i * 120)
        b = math.radians(-30 + i * 120)
        p1 = (50 + 45 * math.cos(a), 50 + 45 * math.sin(a))
        p2 = (50 + 45 * math.cos(b), 50 + 45 * math.sin(b))
        out += path(f"M50,50 Q{50 + 30 * math.cos(a - 0.5):.1f},{50 + 30 * math.sin(a - 0.5):.1f} {p1[0]:.1f},{p1[1]:.1f} "
                    f"A45,45 0 0 1 {p2[0]:.1f},{p2[1]:.1f} Q{50 + 30 * math.cos(b - 0.5):.1f},{50 + 30 * math.sin(b - 0.5):.1f} 50,50Z",
                    c, OUT, 3)
    out += circle(50, 50, 10, "#ffffff", OUT, 3)
    out += ellipse(34, 30, 9, 6, "#ffffff", None, 0, opacity=0.75, transform="rotate(-35 34 30)")
    out += circle(50, 50, 45, "none", OUT, 5)
    return out


def beach_umbrella():
    out = shadow(100, 70, 254)
    out += rect(95, 70, 10, 186, "#f4f4f8", 5)
    for y in (110, 160, 210):
        out += rect(97.5, y, 5, 22, "#3f8efc", 0, None, 0)
    out += rect(95, 70, 10, 186, "none", 5)
    # canopy: a shallow cone of six panels with gently bowed ribs and a scalloped hem
    apex, hem, left, right = (100, 18), 92, 4, 196
    segs = 6
    xs = [left + i * (right - left) / segs for i in range(segs + 1)]

    def rib(x):
        mx, my = (apex[0] + x) / 2, (apex[1] + hem) / 2
        lift = abs(x - 100) * 0.22
        return mx, my - lift

    for i in range(segs):
        x0, x1 = xs[i], xs[i + 1]
        c0, c1 = rib(x0), rib(x1)
        colour = ["#ff9f1c", "#ffffff", "#3f8efc"][i % 3]
        d = (f"M{apex[0]},{apex[1]} Q{c0[0]:.1f},{c0[1]:.1f} {x0:.1f},{hem} "
             f"Q{(x0 + x1) / 2:.1f},{hem - 18} {x1:.1f},{hem} Q{c1[0]:.1f},{c1[1]:.1f} {apex[0]},{apex[1]}Z")
        out += path(d, colour, OUT, 4)
    out += path("M60,50 Q76,32 96,26", "none", "#ffffff", 5, opacity=0.6)
    out += circle(100, 13, 7, "#ffd23f", OUT, 4)
    return out


def toy_block():
    out = shadow(50, 96, 56)
    out += path("M6,18 L24,6 L94,6 L94,42 L76,56 L6,56Z", "#ff9f1c")
    out += path("M76,18 L94,6 L94,42 L76,56Z", "#e07c00", OUT, 4)
    out += path("M6,18 L24,6 L94,6 L76,18Z", "#ffc56b", OUT, 4)
    out += rect(6, 18, 70, 38, "#ffb347", 6)
    out += rect(12, 23, 58, 28, "#3f8efc", 5, OUT, 3)
    out += polygon(star_pts(41, 38, 12, 5.5), "#ffd23f", OUT, 3)
    return out


def kids_ball():
    out = circle(30, 30, 26, "#a45ee5")
    out += path("M5,26 Q30,42 55,26 L55,34 Q30,50 5,34Z", "#ffd23f", None, 0)
    out += path("M5,26 Q30,42 55,26 M5,34 Q30,50 5,34", "none", OUT, 0)
    out += circle(21, 18, 6, "#ffffff", None, 0, opacity=0.7)
    out += circle(30, 30, 26, "none", OUT, 5)
    return out


def log(moss):
    out = shadow(70, 136, 46)
    bark, dark, cut, ring = ("#a0673a", "#7a4a26", "#f2c98a", "#c99758")
    out += rect(14, 8, 116, 38, bark, 19)
    for x, y, l in ((34, 18, 30), (62, 32, 34), (92, 20, 22)):
        out += line(x, y, x + l, y, dark, 3.5)
    out += ellipse(122, 27, 15, 19, cut)
    out += ellipse(122, 27, 8.5, 11, "none", ring, 3)
    out += circle(122, 27, 3, ring, None, 0)
    if moss:
        out += path("M24,12 Q40,0 58,10 Q70,2 86,11 Q80,16 66,14 Q48,18 24,14Z", "#5fbf4a", OUT, 3)
    return out


def flower_pot():
    out = shadow(45, 70, 56)
    leaves = "#4caf50"
    out += path("M22,24 Q14,8 30,10 Q34,18 34,24Z", leaves, OUT, 3)
    out += path("M68,24 Q78,8 62,10 Q56,18 56,24Z", leaves, OUT, 3)
    for cx, cy, c in ((30, 14, "#ff5a8a"), (45, 9, "#ffd23f"), (60, 14, "#a45ee5")):
        for k in range(5):
            a = math.radians(k * 72 - 90)
            out += circle(cx + 5.5 * math.cos(a), cy + 5.5 * math.sin(a), 4.6, c, OUT, 2.5)
        out += circle(cx, cy, 3.6, "#fff2b0", OUT, 2)
    out += path("M18,30 L72,30 L64,56 L26,56Z", "#e2743b")
    out += rect(12, 22, 66, 12, "#f08a50", 4)
    out += path("M30,40 L40,50 M48,40 L58,50", "none", "#ffb07a", 4)
    return out


def cone():
    out = shadow(40, 78, 56)
    out += rect(4, 48, 72, 9, "#ff8a1c", 3)
    out += path("M16,48 L32,6 Q40,0 48,6 L64,48Z", "#ff8a1c")
    out += path("M23,30 L57,30 L61,40 L19,40Z", "#ffffff", None, 0)
    out += path("M29,14 L51,14 L53,20 L27,20Z", "#ffffff", None, 0)
    out += path("M16,48 L32,6 Q40,0 48,6 L64,48Z", "none")
    out += path("M34,12 L26,38", "none", "#ffc07a", 3, opacity=0.8)
    return out


def tyre():
    out = circle(30, 30, 26, "#3a3a48")
    for k in range(12):
        a = math.radians(k * 30)
        out += line(30 + 21 * math.cos(a), 30 + 21 * math.sin(a), 30 + 26 * math.cos(a), 30 + 26 * math.sin(a),
                    "#22222c", 3)
    out += circle(30, 30, 14, "#8a93a8", OUT, 4)
    out += circle(30, 30, 6, "#c8d0e0", OUT, 3)
    out += path("M12,22 A19,19 0 0 1 24,11", "none", "#6a6a7a", 4)
    out += circle(30, 30, 26, "none", OUT, 5)
    return out


def cushion():
    out = shadow(60, 112, 46)
    d = smooth_path([(10, 12), (60, 6), (110, 12), (114, 28), (110, 44), (60, 48), (10, 44), (6, 28)])
    out += path(d, "#3ecfcf")
    out += path("M24,18 Q60,12 96,18", "none", "#9beeee", 5)
    for x in (34, 60, 86):
        out += circle(x, 28, 3.2, "#1e9a9a", None, 0)
    for x, y in ((6, 12), (114, 12), (6, 44), (114, 44)):
        out += circle(x, y, 4, "#ffd23f", OUT, 3)
    return out


def book():
    out = shadow(55, 104, 46)
    out += rect(6, 26, 98, 20, "#3f8efc", 4)
    out += rect(94, 29, 8, 14, "#f6f1e2", 2, None, 0)
    out += line(14, 30, 14, 42, "#9cc4ff", 3)
    out += rect(14, 6, 86, 20, "#ff9f1c", 4)
    out += rect(16, 9, 8, 14, "#f6f1e2", 2, None, 0)
    out += line(90, 10, 90, 22, "#ffd08a", 3)
    out += rect(50, 12, 24, 8, "#ffd23f", 3, OUT, 2.5)
    return out


def hay_bale():
    out = shadow(70, 136, 56)
    out += rect(6, 8, 128, 48, "#f2c94c", 16)
    rng_lines = [(18, 20, 30), (40, 34, 26), (70, 18, 24), (96, 38, 22), (30, 46, 18), (106, 22, 16)]
    for x, y, l in rng_lines:
        out += path(f"M{x},{y} q{l / 2},-4 {l},0", "none", "#c99a1e", 3)
    for x in (40, 100):
        out += rect(x - 4, 8, 8, 48, "#c0504d", 2, OUT, 3)
    out += path("M20,14 Q70,8 120,14", "none", "#fbe38d", 4)
    return out


def pumpkin():
    out = shadow(45, 84, 56)
    out += path("M45,12 Q40,4 46,2 Q52,2 50,12Z", "#5a8a2a", OUT, 3)
    for cx, rx in ((24, 21), (66, 21), (45, 22)):
        out += ellipse(cx, 34, rx, 22, "#ff8a1c", OUT, 4)
    out += path("M36,22 Q40,34 36,48 M54,22 Q50,34 54,48", "none", "#e0690a", 3)
    out += path("M50,10 Q62,2 66,10", "none", "#5a8a2a", 3)
    out += ellipse(20, 26, 5, 8, "#ffb35a", None, 0)
    return out


def rock():
    out = shadow(55, 104, 52)
    d = smooth_path([(8, 50), (12, 30), (28, 14), (56, 7), (82, 13), (98, 32), (102, 50)])
    out += path(d, "#9aa3b5")
    out += path("M26,22 Q44,12 62,14", "none", "#c9d0de", 6)
    out += path("M70,38 Q78,30 88,34", "none", "#77809a", 3.5)
    out += path("M30,44 Q38,38 48,42", "none", "#77809a", 3.5)
    out += path("M80,16 Q92,18 97,30 Q88,27 78,24Z", "#6fbf4a", OUT, 3)
    return out


def toy_drum():
    out = shadow(45, 84, 56)
    out += rect(8, 18, 74, 38, "#ff5a8a", 8)
    out += path("M8,24 L26,50 L45,24 L64,50 L82,24", "none", "#ffd23f", 4)
    out += ellipse(45, 18, 37, 10, "#f6f1e2")
    out += rect(4, 48, 82, 9, "#3f8efc", 4)
    out += line(30, 12, 12, 2, OUT, 5) + line(60, 12, 78, 2, OUT, 5)
    out += circle(12, 3, 4, "#ffd23f", OUT, 2.5) + circle(78, 3, 4, "#ffd23f", OUT, 2.5)
    return out


def watering_can():
    out = shadow(45, 84, 56)
    out += path("M62,34 L90,12", "none", OUT, 12) + path("M62,34 L90,12", "none", "#3ecf8e", 6)
    out += ellipse(92, 11, 6, 8, "#3ecf8e", OUT, 3, transform="rotate(-40 92 11)")
    out += path("M10,56 L14,20 L64,20 L68,56Z", "#3ecf8e")
    out += path("M16,22 Q39,-4 62,22", "none", OUT, 9) + path("M16,22 Q39,-4 62,22", "none", "#3ecf8e", 4)
    out += rect(18, 28, 10, 20, "#9cf0c8", 4, None, 0)
    return out


def road_barrier():
    out = shadow(70, 136, 56)
    for x in (22, 118):
        out += rect(x - 5, 24, 10, 32, "#8a93a8", 3)
        out += rect(x - 14, 50, 28, 7, "#4a5470", 3)
    out += rect(6, 8, 128, 22, "#ffffff", 6)
    for x in (14, 46, 78, 110):
        out += polygon([(x, 10), (x + 14, 10), (x + 4, 28), (x - 10, 28)], "#ff8a1c", None, 0)
    out += rect(6, 8, 128, 22, "none", 6)
    out += circle(70, 6, 5, "#ffd23f", OUT, 3)
    return out


def slipper():
    out = shadow(55, 100, 46)
    out += path("M8,44 Q6,26 26,26 L70,26 Q104,28 104,44Z", "#a45ee5")
    out += rect(6, 40, 100, 8, "#f6f1e2", 4)
    out += path("M52,28 Q62,6 88,18 Q100,26 100,38 L56,36Z", "#c08af5")
    out += circle(70, 18, 7, "#ffffff", OUT, 3)
    return out


def apple_crate():
    out = shadow(55, 104, 56)
    for x, y, c in ((24, 18, "#ff5a5f"), (44, 14, "#ffd23f"), (64, 18, "#ff5a5f"), (84, 15, "#ffd23f")):
        out += circle(x, y, 10, c, OUT, 3.5)
        out += line(x, y - 9, x + 2, y - 14, "#7a4a26", 3)
    out += rect(6, 22, 98, 34, "#d9a066", 5)
    out += line(10, 38, 100, 38, "#a8703e", 3.5)
    out += rect(6, 22, 14, 34, "#c48a52", 4) + rect(90, 22, 14, 34, "#c48a52", 4)
    return out


def stump():
    out = shadow(45, 84, 56)
    out += path("M10,56 Q14,40 16,16 L74,16 Q76,40 80,56Z", "#a0673a")
    out += path("M30,24 L28,48 M50,26 L52,50 M64,24 L66,44", "none", "#7a4a26", 3.5)
    out += ellipse(45, 16, 29, 10, "#f2c98a")
    out += ellipse(45, 16, 16, 5, "none", "#c99758", 3)
    out += path("M70,30 Q84,26 86,36 Q78,38 70,36Z", "#ff9f1c", OUT, 3)
    return out


# theme -> [(name, width, height, draw)]
PROPS = {
    "Beach": [("BeachBall", 100, 100, beach_ball), ("BeachUmbrella", 200, 260, beach_umbrella)],
    "KidsRoom": [("ToyBlock", 100, 60, toy_block), ("Ball", 60, 60, kids_ball), ("Drum", 90, 60, toy_drum)],
    "Yard": [("Log", 140, 50, lambda: log(False)), ("FlowerPot", 90, 60, flower_pot),
             ("WateringCan", 100, 60, watering_can)],
    "Streets": [("Cone", 80, 60, cone), ("Tyre", 60, 60, tyre), ("Barrier", 140, 60, road_barrier)],
    "Home": [("Cushion", 120, 50, cushion), ("Book", 110, 50, book), ("Slipper", 110, 50, slipper)],
    "Farm": [("HayBale", 140, 60, hay_bale), ("Pumpkin", 90, 60, pumpkin), ("AppleCrate", 110, 60, apple_crate)],
    "Park": [("Log", 140, 50, lambda: log(True)), ("Rock", 110, 55, rock), ("Stump", 90, 60, stump)],
}


def place(theme, name, x, ground_y, scale=1.0):
    """A prop drawn inside another picture, its base centre at (x, ground_y)."""
    for n, w, h, draw in PROPS[theme]:
        if n == name:
            return group(draw(), f"translate({x - w * scale / 2:.1f},{ground_y - h * scale:.1f}) scale({scale})")
    raise KeyError(name)


def main():
    for theme, items in PROPS.items():
        for name, w, h, draw in items:
            write(f"Themes/{theme}/Props/{name}", w, h, draw())


if __name__ == "__main__":
    main()
