"""Generates the minigame tiles and the two full-screen menu backgrounds.

Run by hand: python3 tools/art/ui_menus.py  (writes SVGs under assets/sprites/UI).
"""

import math

from ui import button_base
from ui_scenes import car, cloud, flower, hill_points, smooth_d, sun, tree
from ui_svg import (OUTLINE, WHITE, circle, ellipse, group, line, outlined, path, polygon, rect,
                    rounded_polygon_d, shade, star_d, write)

TILE = 420


def ground_strip(top, fill, bulge=0, **kw):
    """The lower part of a tile's picture window, following its rounded bottom corners."""
    return path(f"M47,{top}Q210,{top - bulge} 373,{top}L373,297A56,56 0 0 1 317,353L103,353A56,56 0 0 1 47,297Z",
                fill=fill, **kw)


def tile(colour, scene_bg):
    body, face = button_base(TILE, colour, square=True)
    body.append(rect(44, 40, 332, 316, 56, fill=scene_bg, stroke=OUTLINE, stroke_width=5))
    return body


def checker_flag(x0, y0, cols, rows, cell, sw):
    """A waving chequered flag on a pole; the wave is a sine over the flag's length."""
    def wave(x):
        return math.sin((x - x0) / (cols * cell) * math.pi * 1.6) * cell * 0.45
    out = [rect(x0 - 12, y0 - 10, 12, rows * cell + 170, 6, fill="#d8dde8", stroke=OUTLINE, stroke_width=sw),
           circle(x0 - 6, y0 - 14, 11, fill="#ffd21f", stroke=OUTLINE, stroke_width=sw)]
    cells = []
    for r in range(rows):
        for c in range(cols):
            xa, xb = x0 + c * cell, x0 + (c + 1) * cell
            quad = [(xa, y0 + r * cell + wave(xa)), (xb, y0 + r * cell + wave(xb)),
                    (xb, y0 + (r + 1) * cell + wave(xb)), (xa, y0 + (r + 1) * cell + wave(xa))]
            cells.append(polygon(quad, fill=OUTLINE if (r + c) % 2 else WHITE))
    edge = [(x0 + i * cell / 2, y0 + wave(x0 + i * cell / 2)) for i in range(cols * 2 + 1)]
    edge += [(x0 + i * cell / 2, y0 + rows * cell + wave(x0 + i * cell / 2)) for i in range(cols * 2, -1, -1)]
    out.append(polygon(edge, fill=WHITE, stroke=OUTLINE, stroke_width=sw * 2, stroke_linejoin="round"))
    out += cells
    return out


def make_race():
    out = tile("#ff5b4f", "#bfeaff")
    out.append(ground_strip(296, "#5cc24a", 30, stroke=OUTLINE, stroke_width=5))
    out += checker_flag(110, 82, 5, 3, 30, 4)
    out += cloud(300, 100, 0.5)
    out += car(250, 322, 0.72, "#3b8cff", 5)
    out.append(path(star_d(335, 170, 18, 8, 3), fill="#ffd21f", stroke=OUTLINE, stroke_width=3))
    write("UI/Minigames/Race", TILE, TILE, out)


def make_run():
    out = tile("#8fd13a", "#bfeaff")
    out.append(ground_strip(150, "#5cc24a"))
    road = [(180, 150), (240, 150), (340, 353), (80, 353)]
    out.append(polygon(road, fill="#6b6f80", stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"))
    for side in (-1, 1):
        for i in range(4):
            t0, t1 = 0.08 + i * 0.24, 0.2 + i * 0.24
            x0, y0 = 210 + side * (10 + 33 * t0), 150 + 203 * t0
            x1, y1 = 210 + side * (10 + 33 * t1), 150 + 203 * t1
            out.append(line(x0, y0, x1, y1, stroke=WHITE, stroke_width=5 + 7 * t1, stroke_linecap="round"))
    out.append(path("M47,150L373,150", stroke=OUTLINE, stroke_width=4, fill="none"))
    out += sun(100, 96, 26, 4, rays=8)
    out += cloud(290, 92, 0.45)
    arrow = [(210, 190), (262, 250), (232, 250), (232, 320), (188, 320), (188, 250), (158, 250)]
    out += outlined([("path", dict(d=rounded_polygon_d(arrow, 6)))], "#ffd21f", 5)
    write("UI/Minigames/Run", TILE, TILE, out)


def bubble(x, y, r, sw):
    return [circle(x, y, r, fill="#e8f8ff", fill_opacity=0.7, stroke=OUTLINE, stroke_width=sw),
            ellipse(x - r * 0.35, y - r * 0.38, r * 0.3, r * 0.18, fill=WHITE)]


def make_wash():
    out = tile("#c77dff", "#dff4ff")
    out.append(ground_strip(300, "#9ad0ff"))
    out.append(path("M150,200Q210,150 270,200", fill="none", stroke=OUTLINE, stroke_width=14, stroke_linecap="round"))
    out.append(path("M150,200Q210,150 270,200", fill="none", stroke="#d8dde8", stroke_width=6, stroke_linecap="round"))
    out.append(path(rounded_polygon_d([(120, 200), (300, 200), (280, 330), (140, 330)], 16), fill="#3b8cff",
                    stroke=OUTLINE, stroke_width=5))
    out.append(ellipse(210, 200, 90, 18, fill="#8fd8ff", stroke=OUTLINE, stroke_width=5))
    out.append(rect(140, 240, 140, 14, 7, fill=WHITE, opacity=0.35))
    for x, y, r in ((170, 186, 20), (205, 176, 24), (244, 188, 18)):
        out += bubble(x, y, r, 3)
    out.append(group([rect(-46, -30, 92, 60, 18, fill="#ffd21f", stroke=OUTLINE, stroke_width=5),
                      circle(-22, -8, 6, fill="#e3a112"), circle(8, 10, 7, fill="#e3a112"),
                      circle(24, -12, 5, fill="#e3a112"), rect(-34, -22, 40, 8, 4, fill=WHITE, opacity=0.45)],
                     transform="translate(298 292) rotate(-14)"))
    for x, y, r in ((96, 110, 22), (312, 96, 28), (250, 80, 14), (92, 190, 14), (150, 96, 12), (340, 180, 16)):
        out += bubble(x, y, r, 3)
    write("UI/Minigames/Wash", TILE, TILE, out)


def paw(cx, cy, s, colour):
    out = [ellipse(cx, cy + 12 * s, 22 * s, 18 * s, fill=colour)]
    for dx, dy in ((-24, -10), (-9, -24), (9, -24), (24, -10)):
        out.append(ellipse(cx + dx * s, cy + dy * s, 8 * s, 10 * s, fill=colour))
    return out


def make_memory():
    out = tile("#ffa630", "#fff1d6")
    back = [rect(-70, -95, 140, 190, 22, fill="#5560e0", stroke=OUTLINE, stroke_width=5),
            rect(-54, -79, 108, 158, 14, fill="none", stroke=WHITE, stroke_width=4, opacity=0.7)]
    for dx, dy in ((-26, -46), (26, -46), (0, 0), (-26, 46), (26, 46)):
        back.append(path(star_d(dx, dy, 13, 6, 2), fill="#ffd21f"))
    out.append(group(back, transform="translate(146 204) rotate(-10)"))
    front = [rect(-70, -95, 140, 190, 22, fill=WHITE, stroke=OUTLINE, stroke_width=5),
             rect(-54, -79, 108, 158, 14, fill="#ffe9b8")]
    front += paw(0, 6, 1.6, "#a8642e")
    out.append(group(front, transform="translate(272 200) rotate(9)"))
    for sx, sy, s in ((330, 70, 14), (80, 330, 11), (350, 330, 9)):
        out.append(path(star_d(sx, sy, s, s * 0.45, s * 0.15), fill="#ffd21f", stroke=OUTLINE, stroke_width=3))
    write("UI/Minigames/Memory", TILE, TILE, out)


W, H = 1920, 1080
SKY = ['<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
       '<stop offset="0" stop-color="#62c3ff"/><stop offset="1" stop-color="#c9efff"/></linearGradient>']


def make_menu_background():
    out = [rect(0, 0, W, H, fill="url(#sky)")]
    # below the coin badge of the top right corner, and inside the middle 4:3 of the picture, which
    # is all a 4:3 screen shows of it
    out += sun(1500, 330, 90, 6, rays=12)
    for x, y, s in ((260, 170, 1.3), (820, 110, 0.9), (1130, 200, 1.1), (560, 320, 0.7), (1620, 560, 0.8)):
        out += cloud(x, y, s, sw=4)
    layers = [(720, 70, 1.2, 0.4, "#a9e486", 16), (820, 60, 1.6, 2.1, "#7ccf55", 14), (930, 55, 1.1, 4.0, "#4fb43e", 12)]
    tree_spots = [(140, 1, 0.9), (1760, 1, 1.0), (430, 0, 0.7), (1500, 0, 0.75)]
    for i, (base, amp, waves, phase, col, n) in enumerate(layers):
        pts = hill_points(-40, W + 40, base, amp, waves, phase, n)
        out.append(path(smooth_d(pts, close_to=H + 10), fill=col, stroke=OUTLINE, stroke_width=5,
                        stroke_linejoin="round"))
        out.append(path(smooth_d([(x, y + 22) for x, y in pts[1:-1]]), fill="none", stroke=WHITE,
                        stroke_width=10, stroke_linecap="round", opacity=0.18))
        for tx, layer, s in tree_spots:
            if layer == i:
                ty = min(y for x, y in pts if abs(x - tx) < 160) + 30
                out += tree(tx, ty, s, 4)
    for k in range(14):
        x = 70 + k * 137 + (k % 3) * 23
        y = 1000 + (k % 4) * 14
        out += flower(x, y, 1.3, ("#ff5fb0", WHITE, "#ffd21f", "#31c6f2")[k % 4], 2.5)
    write("UI/MenuBackground", W, H, out, defs=SKY)


def bunting(x0, x1, y, sag, flags, sw):
    colours = ["#ff5b4f", "#ffd21f", "#31c6f2", "#8fd13a", "#ff5fb0", "#9b5cf0", "#ff9a1f"]

    def at(t):
        return (x0 + (x1 - x0) * t, y + sag * 4 * t * (1 - t))
    out = [path(f"M{x0},{y}Q{(x0 + x1) / 2},{y + sag * 2} {x1},{y}", fill="none", stroke=OUTLINE,
                stroke_width=sw, stroke_linecap="round")]
    for i in range(flags):
        ta, tb = (i + 0.15) / flags, (i + 0.85) / flags
        a, b = at(ta), at(tb)
        mid = at((ta + tb) / 2)
        tip = (mid[0], mid[1] + 70)
        out.append(path(rounded_polygon_d([a, b, tip], 5), fill=colours[i % len(colours)], stroke=OUTLINE,
                        stroke_width=sw * 0.8))
    return out


def tyre_stack(x, y, n, sw):
    out = []
    for i in range(n):
        ty = y - i * 46
        out += [rect(x - 80, ty - 44, 160, 46, 20, fill="#3a3a4a", stroke=OUTLINE, stroke_width=sw),
                rect(x - 50, ty - 30, 100, 12, 6, fill="#5a5a6e")]
    return out


def make_car_select_background():
    out = [rect(0, 0, W, H, fill="#ffe3b3")]
    for x in range(0, W, 160):
        out.append(rect(x + 4, 0, 152, 780, 0, fill="#ffd89a" if (x // 160) % 2 else "#ffe3b3"))
    out.append(rect(0, 0, W, 90, fill="#e9b978", stroke=OUTLINE, stroke_width=5))
    for cx in (520, 1400):
        out.append(path(rounded_polygon_d([(cx - 220, 140), (cx + 220, 140), (cx + 220, 520), (cx - 220, 520)], 24),
                        fill="#9fd7ff", stroke=OUTLINE, stroke_width=6))
        for gx in (cx - 73, cx + 73):
            out.append(line(gx, 146, gx, 514, stroke=OUTLINE, stroke_width=6))
        out.append(line(cx - 214, 330, cx + 214, 330, stroke=OUTLINE, stroke_width=6))
        out.append(polygon([(cx - 180, 170), (cx - 120, 170), (cx - 190, 300), (cx - 210, 300)], fill=WHITE,
                           opacity=0.45))
        out += cloud(cx + 80, 250, 0.5)
    out += bunting(-20, 980, 100, 70, 9, 5) + bunting(940, 1940, 100, 70, 9, 5)
    floor = "#c7cfdd"
    out.append(rect(0, 760, W, 330, fill=floor, stroke=OUTLINE, stroke_width=5))
    for i in range(1, 4):
        y = 760 + i * i * 28
        out.append(line(0, y, W, y, stroke=shade(floor, 0.88), stroke_width=5))
    for i in range(-6, 7):
        out.append(line(960 + i * 150, 762, 960 + i * 330, 1080, stroke=shade(floor, 0.88), stroke_width=5))
    for lx in (700, 1220):
        aim = lx + (960 - lx) * 0.7
        out.append(polygon([(lx - 28, 134), (lx + 28, 134), (aim + 230, 880), (aim - 230, 880)], fill="#fffbe0",
                           opacity=0.3))
        out.append(path(f"M{lx - 44},88L{lx + 44},88L{lx + 30},134L{lx - 30},134Z", fill="#5a5a6e",
                        stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"))
        out.append(ellipse(lx, 134, 30, 9, fill="#fff6a0", stroke=OUTLINE, stroke_width=4))
    out += [ellipse(960, 900, 460, 84, fill="#6b6f80", stroke=OUTLINE, stroke_width=6),
            ellipse(960, 882, 460, 84, fill="#ff5b4f", stroke=OUTLINE, stroke_width=6),
            ellipse(960, 876, 380, 60, fill="#ff8a7f"),
            ellipse(900, 850, 180, 14, fill=WHITE, opacity=0.35)]
    out += tyre_stack(150, 900, 3, 5)
    out += [path(rounded_polygon_d([(1760, 700), (1790, 700), (1840, 890), (1710, 890)], 10), fill="#ff9a1f",
                 stroke=OUTLINE, stroke_width=5),
            rect(1722, 770, 86, 24, 8, fill=WHITE),
            rect(1690, 884, 170, 26, 10, fill="#ff9a1f", stroke=OUTLINE, stroke_width=5)]
    out += [rect(1560, 800, 120, 90, 14, fill="#3b8cff", stroke=OUTLINE, stroke_width=5),
            path("M1590,800L1590,780Q1590,770 1600,770L1640,770Q1650,770 1650,780L1650,800", fill="none",
                 stroke=OUTLINE, stroke_width=7, stroke_linecap="round"),
            rect(1560, 832, 120, 8, 0, fill=shade("#3b8cff", 0.7))]
    for sx, sy, s in ((330, 620, 22), (1620, 620, 18), (960, 600, 16)):
        out.append(path(star_d(sx, sy, s, s * 0.45, s * 0.15), fill=WHITE, opacity=0.8))
    write("UI/CarSelectBackground", W, H, out)


if __name__ == "__main__":
    make_race()
    make_run()
    make_wash()
    make_memory()
    make_menu_background()
    make_car_select_background()
