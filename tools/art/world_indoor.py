"""The two indoor worlds: a kids' room and a living room (Home)."""
import math

from scenery import SOFT, cloud, flower, sparkle_star, sun
from svgkit import (OUT, S_circle, S_ellipse, S_rect, circle, ellipse, line, outlined, path, polygon, rect, rng,
                    star_pts, wave_band, wrap_x, wrap_xy)

W, H, PH = 2400, 1400, 600


# ---------------------------------------------------------------- kids' room
def kids_background():
    out = rect(0, 0, W, H, "#cfe6ff", 0, None, 0)
    for x in range(0, W, 160):
        out += rect(x + 40, 0, 60, H, "#dcedff", 0, None, 0)
    r = rng("kids-wall")
    for i in range(26):
        x, y = r.uniform(0, W), r.uniform(40, 1150)
        out += wrap_x(W, x, 20, lambda xx: polygon(star_pts(xx, y, 16, 7), "#f5f0b0", None, 0))
    # window onto a sunny sky, with curtains
    out += rect(360, 220, 520, 440, "#9fdcff", 20, SOFT, 8)
    out += sun(760, 330, 46, ol=SOFT)
    out += cloud(520, 430, 0.7)
    out += rect(360, 220, 520, 440, "none", 20, "#ffffff", 22)
    out += rect(360, 220, 520, 440, "none", 20, SOFT, 4)
    out += rect(612, 230, 16, 420, "#ffffff", 4, SOFT, 4)
    out += rect(370, 432, 500, 16, "#ffffff", 4, SOFT, 4)
    out += rect(330, 660, 580, 30, "#ffffff", 10, SOFT, 4)
    for side in (-1, 1):
        cx = 620 + side * 300
        out += path(f"M{cx - 60},180 L{cx + 60},180 Q{cx + 30},420 {cx + 70},720 L{cx - 70},720 Q{cx - 30},420 {cx - 60},180Z",
                    "#ffa6c9", SOFT, 4)
        for k in range(3):
            out += circle(cx - 30 + k * 30, 300 + k * 140, 10, "#ffffff", None, 0, opacity=0.7)
    out += rect(260, 170, 720, 20, "#b07a4a", 10, SOFT, 4)
    # a crayon drawing pinned to the wall
    out += rect(1160, 300, 240, 190, "#ffffff", 6, SOFT, 4)
    out += path("M1190,460 L1240,400 L1290,460Z", "#ff9f1c", SOFT, 3)
    out += rect(1300, 400, 70, 60, "#3f8efc", 4, SOFT, 3)
    out += circle(1350, 340, 22, "#ffd23f", SOFT, 3)
    out += circle(1280, 300, 9, "#ff5a5f", SOFT, 3)
    # shelves with toys
    for y in (520, 860):
        out += rect(1560, y, 640, 26, "#c98a54", 8, SOFT, 4)
        out += polygon([(1600, y + 26), (1620, y + 26), (1600, y + 70)], "#b07a4a", SOFT, 4)
        out += polygon([(2140, y + 26), (2160, y + 26), (2160, y + 70)], "#b07a4a", SOFT, 4)
    # teddy
    tx, ty = 1660, 520
    out += outlined([S_circle(tx, ty - 60, 46), S_circle(tx - 38, ty - 160, 18), S_circle(tx + 38, ty - 160, 18),
                     S_circle(tx, ty - 130, 40)], "#d49a62", 4, SOFT)
    out += ellipse(tx, ty - 118, 16, 12, "#f2d2a8", None, 0)
    out += circle(tx - 14, ty - 140, 5, SOFT, None, 0) + circle(tx + 14, ty - 140, 5, SOFT, None, 0)
    out += circle(tx, ty - 122, 5, SOFT, None, 0)
    out += ellipse(tx, ty - 50, 26, 22, "#f2d2a8", None, 0)
    # stacked blocks
    for i, (c, dx) in enumerate((("#ff9f1c", 0), ("#3ecf8e", 80), ("#a45ee5", 40))):
        bx, by = 1790 + dx, 520 - 76 - (76 if i == 2 else 0)
        out += rect(bx, by, 76, 76, c, 10, SOFT, 4)
        out += polygon(star_pts(bx + 38, by + 38, 20, 9), "#ffffff", None, 0, opacity=0.8)
    # rocket
    rx = 2080
    out += path(f"M{rx},{320} Q{rx + 40},{360} {rx + 40},{440} L{rx + 40},{500} L{rx - 40},{500} L{rx - 40},{440} Q{rx - 40},{360} {rx},{320}Z",
                "#f4f4f8", SOFT, 4)
    out += circle(rx, 420, 16, "#9fdcff", SOFT, 4)
    for s in (-1, 1):
        out += polygon([(rx + s * 40, 450), (rx + s * 70, 510), (rx + s * 40, 500)], "#ff5a5f", SOFT, 4)
    out += polygon([(rx - 20, 500), (rx + 20, 500), (rx, 520)], "#ffd23f", SOFT, 4)
    # lower shelf: a ball, a boat, a drum
    out += circle(1660, 806, 54, "#ffd23f", SOFT, 4)
    out += path("M1606,806 Q1660,770 1714,806", "none", "#3f8efc", 14)
    out += path("M1790,820 L1960,820 L1930,860 L1820,860Z", "#3f8efc", SOFT, 4)
    out += rect(1868, 700, 8, 120, "#b07a4a", 3, SOFT, 3)
    out += polygon([(1880, 706), (1950, 800), (1880, 800)], "#ffffff", SOFT, 4)
    out += rect(2020, 770, 120, 90, "#ff5a5f", 18, SOFT, 4)
    out += rect(2012, 762, 136, 22, "#ffffff", 10, SOFT, 4)
    out += line(2040, 700, 2080, 760, SOFT, 8) + line(2120, 700, 2090, 760, SOFT, 8)
    # skirting board
    out += rect(-10, 1240, W + 20, 40, "#ffffff", 0, SOFT, 4)
    out += rect(-10, 1280, W + 20, 130, "#b9d4f0", 0, None, 0)
    return out


def kids_far():
    out = ""
    # bed with a quilt, toy chest and a dresser in gentle lilacs
    out += rect(80, 250, 40, 360, "#b8a6e6", 12, SOFT, 4)
    out += rect(720, 330, 40, 280, "#b8a6e6", 12, SOFT, 4)
    out += rect(100, 400, 640, 120, "#d5c8f5", 20, SOFT, 4)
    out += rect(140, 340, 160, 70, "#ffffff", 30, SOFT, 4)
    for k in range(5):
        out += rect(320 + k * 84, 400, 84, 120, ["#f7c6dd", "#c6e3f7", "#fbe6a6", "#c9f0d6", "#f7c6dd"][k], 0, None, 0)
    out += rect(300, 400, 440, 120, "none", 16, SOFT, 4)
    out += rect(100, 520, 640, 90, "#b8a6e6", 0, SOFT, 4)
    out += rect(1000, 420, 300, 190, "#e3b98a", 18, SOFT, 4)
    out += rect(990, 400, 320, 40, "#d39f6a", 14, SOFT, 4)
    out += polygon(star_pts(1150, 520, 40, 18), "#fff2a0", SOFT, 4)
    out += rect(1560, 260, 360, 350, "#c8b4ee", 16, SOFT, 4)
    for k in range(3):
        out += rect(1590, 290 + k * 104, 300, 84, "#d9cbf5", 12, SOFT, 4)
        out += circle(1740, 332 + k * 104, 10, "#fff2a0", SOFT, 3)
    out += rect(1680, 180, 120, 80, "#ffd23f", 10, SOFT, 4)
    out += path("M1700,180 Q1740,120 1780,180", "none", SOFT, 6)
    out += rect(2150, 480, 140, 130, "#a9d8f5", 16, SOFT, 4)
    out += circle(2220, 430, 50, "#f7c6dd", SOFT, 4)
    return out


def kids_near():
    out = ""
    # toy blocks stacks, stacking rings and a train on the rug
    for bx, n in ((140, 3), (1480, 2)):
        for i in range(n):
            c = ["#ff9f1c", "#3f8efc", "#3ecf8e"][i % 3]
            out += rect(bx + (i % 2) * 30, 600 - 110 * (i + 1), 110, 110, c, 14)
            out += polygon(star_pts(bx + (i % 2) * 30 + 55, 600 - 110 * i - 55, 30, 13), "#ffffff", None, 0, opacity=0.85)
    rx = 620
    out += rect(rx - 10, 260, 20, 340, "#c98a54", 8)
    for i, (w, c) in enumerate(((150, "#ff5a5f"), (124, "#ff9f1c"), (100, "#ffd23f"), (76, "#3ecf8e"), (54, "#3f8efc"))):
        out += ellipse(rx, 560 - i * 62, w, 34, c)
    out += circle(rx, 250, 28, "#a45ee5")
    # train: engine and two wagons
    tx = 900
    out += rect(tx, 470, 160, 100, "#3f8efc", 14)
    out += rect(tx + 100, 390, 80, 180, "#3f8efc", 14)
    out += rect(tx + 115, 410, 50, 50, "#cfeaff", 8, OUT, 4)
    out += rect(tx + 20, 420, 36, 54, "#ffd23f", 8)
    for k, c in enumerate(("#ff9f1c", "#a45ee5")):
        out += rect(tx - 200 * (k + 1) + 20, 480, 170, 90, c, 14)
        out += line(tx - 200 * k - 10, 530, tx - 200 * k + 20, 530, OUT, 8)
    for wx in (tx + 40, tx + 140, tx - 140, tx - 60, tx - 340, tx - 260):
        out += circle(wx, 570, 28, "#ffd23f") + circle(wx, 570, 9, OUT, None, 0)
    # beanbag
    out += path("M1800,600 Q1760,420 1880,380 Q1990,350 2060,430 Q2120,520 2080,600Z", "#ff8fc0")
    out += path("M1850,430 Q1900,400 1960,410", "none", "#ffc3dd", 12)
    out += ellipse(2250, 560, 80, 44, "#ffd23f")
    out += ellipse(2250, 540, 50, 22, "#fff2a0", None, 0)
    return out


def kids_fill():
    out = rect(0, 0, 200, 200, "#8f6fd8", 0, None, 0)
    light, dark = "", ""
    for x in range(0, 200, 50):
        for y in range(0, 200, 50):
            cx, cy = x + 25, y + 25
            diamond = f"M{cx},{cy - 14}l14,14l-14,14l-14,-14Z"
            if (x + y) % 100 == 0:
                light += diamond
            else:
                dark += diamond
    out += path(light, "#a88bea", None, 0) + path(dark, "#7f5fc8", None, 0)
    specks = "".join(f"M{x - 4},{y}a4,4 0 1 0 8,0a4,4 0 1 0 -8,0" for x in range(0, 201, 50) for y in range(0, 201, 50))
    return out + path(specks, "#c2aaf5", None, 0)


def kids_edge():
    out = rect(0, 0, 200, 34, "#ff8fc0", 0, None, 0)
    out += rect(0, 22, 200, 12, "#e86aa6", 0, None, 0)
    out += path("".join(f"M{x + 4},12h10" for x in range(0, 200, 20)), "none", "#ffffff", 4)
    out += path("".join(f"M{x + 8},34V{50 + (x // 16) % 2 * 6}" for x in range(0, 200, 16)), "none", "#e86aa6", 6)
    out += line(-5, 2.5, 205, 2.5, OUT, 5)
    out += line(-5, 34, 205, 34, "#b84a82", 3)
    return out


# ---------------------------------------------------------------- living room
def picture_frame(x, y, w, h, frame, inside):
    return rect(x, y, w, h, frame, 10, SOFT, 4) + rect(x + 18, y + 18, w - 36, h - 36, "#e8f6ff", 4, SOFT, 3) + inside


def home_background():
    out = rect(0, 0, W, H, "#ffe3c4", 0, None, 0)
    for x in range(0, W, 120):
        out += rect(x, 0, 40, H, "#ffd8b0", 0, None, 0)
        out += circle(x + 80, 200, 6, "#ffcfa0", None, 0)
        out += circle(x + 80, 600, 6, "#ffcfa0", None, 0)
    out += rect(-10, 980, W + 20, 24, "#f4c79a", 0, SOFT, 4)
    out += rect(-10, 1004, W + 20, 400, "#f6d3ac", 0, None, 0)
    for x in range(0, W, 100):
        out += rect(x + 10, 1030, 80, 180, "#fbe0c2", 10, None, 0)
    # pictures: a fish, mountains with the sun, a paw
    out += picture_frame(260, 260, 300, 230, "#c98a54",
                         ellipse(400, 380, 70, 42, "#ff9f1c", SOFT, 3) +
                         polygon([(330, 380), (290, 345), (290, 415)], "#ff9f1c", SOFT, 3) +
                         circle(440, 370, 8, SOFT, None, 0))
    out += picture_frame(640, 180, 240, 300, "#7fb0e0",
                         polygon([(670, 450), (740, 330), (810, 450)], "#6cc24a", SOFT, 3) +
                         polygon([(740, 450), (800, 370), (850, 450)], "#4c9f3a", SOFT, 3) +
                         circle(800, 260, 26, "#ffd23f", SOFT, 3))
    paw = circle(1000, 410, 36, "#a45ee5", SOFT, 3)
    for dx, dy in ((-42, -36), (-14, -58), (16, -58), (44, -36)):
        paw += circle(1000 + dx, 410 + dy, 15, "#a45ee5", SOFT, 3)
    out += picture_frame(920, 300, 200, 200, "#e0a43a", paw)
    # a round clock with hands only
    out += circle(1360, 300, 80, "#ffffff", SOFT, 6)
    for k in range(12):
        a = math.radians(k * 30)
        out += circle(1360 + 62 * math.cos(a), 300 + 62 * math.sin(a), 5, SOFT, None, 0)
    out += line(1360, 300, 1360, 248, SOFT, 8) + line(1360, 300, 1396, 318, SOFT, 8)
    out += circle(1360, 300, 8, "#ff9f1c", None, 0)
    # big window with curtains
    out += rect(1620, 180, 520, 560, "#aee0ff", 16, SOFT, 6)
    out += cloud(1760, 360, 0.8)
    out += cloud(2000, 520, 0.6)
    out += rect(1620, 180, 520, 560, "none", 16, "#ffffff", 22)
    out += rect(1872, 190, 16, 540, "#ffffff", 4, SOFT, 4)
    out += rect(1630, 452, 500, 16, "#ffffff", 4, SOFT, 4)
    for cx in (1600, 2160):
        out += path(f"M{cx - 70},150 L{cx + 70},150 Q{cx + 40},500 {cx + 80},900 L{cx - 80},900 Q{cx - 40},500 {cx - 70},150Z",
                    "#5fb8a8", SOFT, 4)
        out += path(f"M{cx - 20},200 Q{cx},500 {cx - 30},860", "none", "#86d4c6", 14)
    out += rect(1500, 136, 760, 24, "#b07a4a", 12, SOFT, 4)
    # wall lamp
    out += rect(1228, 600, 24, 140, "#c98a54", 8, SOFT, 4)
    out += path("M1180,600 L1300,600 L1270,520 L1210,520Z", "#fff2a0", SOFT, 4)
    out += circle(1240, 600, 120, "#fff6d0", None, 0, opacity=0.3)
    return out


def home_far():
    out = ""
    # sofa, bookshelf and armchair in muted warm tones
    out += rect(120, 280, 620, 220, "#d98f7a", 40, SOFT, 4)
    for k in range(3):
        out += rect(160 + k * 190, 300, 170, 150, "#e6a894", 30, SOFT, 4)
    out += rect(80, 380, 110, 200, "#c9786a", 40, SOFT, 4)
    out += rect(690, 380, 110, 200, "#c9786a", 40, SOFT, 4)
    out += rect(150, 470, 600, 110, "#d98f7a", 20, SOFT, 4)
    out += rect(1000, 100, 380, 520, "#c49a6c", 12, SOFT, 4)
    r = rng("home-shelf")
    for s in range(4):
        y = 130 + s * 120
        x = 1025
        while x < 1340:
            w = r.choice((24, 30, 36))
            hgt = r.choice((80, 90, 100))
            out += rect(x, y + 100 - hgt, w, hgt, r.choice(("#9fc3e6", "#f2c26b", "#b7d98b", "#e6a2c0", "#c7b3e8")), 4, SOFT, 3)
            x += w + 4
        out += rect(1010, y + 100, 360, 14, "#a87c52", 4, SOFT, 3)
    out += rect(1640, 340, 360, 180, "#8fb8c9", 40, SOFT, 4)
    out += rect(1600, 420, 90, 180, "#7aa6b8", 36, SOFT, 4)
    out += rect(1950, 420, 90, 180, "#7aa6b8", 36, SOFT, 4)
    out += rect(1660, 480, 320, 100, "#8fb8c9", 20, SOFT, 4)
    out += rect(2180, 300, 16, 300, "#a87c52", 6, SOFT, 4)
    out += path("M2120,300 L2256,300 L2226,200 L2150,200Z", "#f6e3a0", SOFT, 4)
    out += rect(2140, 580, 96, 20, "#a87c52", 8, SOFT, 4)
    return out


def home_near():
    out = ""
    # plants in pots, a side table with a lamp, a rocking chair and a dog bed
    def plant(x):
        o = ""
        for a in (-50, -25, 0, 25, 50):
            rad = math.radians(a - 90)
            tx, ty = x + 150 * math.cos(rad), 470 + 150 * math.sin(rad)
            o += path(f"M{x},470 Q{(x + tx) / 2 - 40:.0f},{(470 + ty) / 2:.0f} {tx:.0f},{ty:.0f} Q{(x + tx) / 2 + 40:.0f},{(470 + ty) / 2:.0f} {x},470Z",
                      "#4caf50")
        o += path(f"M{x - 70},460 L{x + 70},460 L{x + 50},600 L{x - 50},600Z", "#e2743b")
        o += rect(x - 80, 450, 160, 30, "#f08a50", 10)
        return o

    out += plant(200)
    out += plant(1900)
    tx = 700
    out += rect(tx - 110, 400, 220, 28, "#b07a4a", 10)
    out += rect(tx - 90, 428, 20, 172, "#8a5a34", 6) + rect(tx + 70, 428, 20, 172, "#8a5a34", 6)
    out += rect(tx - 12, 300, 24, 100, "#3f8efc", 8)
    out += path(f"M{tx - 70},300 L{tx + 70},300 L{tx + 44},200 L{tx - 44},200Z", "#ffd23f")
    cx = 1200
    out += path(f"M{cx - 140},600 Q{cx},640 {cx + 140},600", "none", OUT, 12)
    out += path(f"M{cx - 140},600 Q{cx},640 {cx + 140},600", "none", "#c98a54", 6)
    out += rect(cx - 100, 430, 200, 40, "#c98a54", 12)
    out += rect(cx - 100, 220, 30, 230, "#c98a54", 12)
    out += rect(cx + 70, 220, 30, 230, "#c98a54", 12)
    out += rect(cx - 70, 240, 140, 36, "#a45ee5", 12)
    out += rect(cx - 90, 470, 20, 130, "#a87c52", 6) + rect(cx + 70, 470, 20, 130, "#a87c52", 6)
    out += ellipse(2250, 560, 140, 46, "#3f8efc")
    out += ellipse(2250, 548, 100, 26, "#9cc4ff", None, 0)
    out += circle(2210, 540, 16, "#fff4d6", OUT, 4)
    return out


def home_fill():
    out = rect(0, 0, 200, 200, "#c98a54", 0, None, 0)
    for i, y in enumerate(range(0, 200, 40)):
        tone = ["#d39660", "#c4844e", "#cf9058", "#bf7e48", "#d69a64"][i]
        out += rect(0, y + 2, 200, 36, tone, 0, None, 0)
        seam = (i * 70) % 200
        out += line(seam, y + 2, seam, y + 38, "#8a5a34", 4)
        out += path(f"M{(seam + 60) % 200},{y + 20} q24,-6 48,0", "none", "#b07242", 3)
        out += line(-5, y, 205, y, "#8a5a34", 4)
    return out


def home_edge():
    out = rect(0, 0, 200, 30, "#e8b47a", 0, None, 0)
    out += rect(0, 4, 200, 8, "#f6d3a6", 0, None, 0)
    for x in (20, 120):
        out += circle(x, 20, 3.5, "#8a5a34", None, 0)
    out += line(100, 4, 100, 30, "#b07a4a", 3)
    out += rect(0, 30, 200, 14, "#8a5a34", 0, None, 0, opacity=0.45)
    out += line(-5, 30, 205, 30, "#8a5a34", 4)
    out += line(-5, 2.5, 205, 2.5, OUT, 5)
    return out
