"""The five outdoor worlds: beach, yard, streets, farm and park."""
import math

from scenery import SOFT, bush, sunflower, cloud, flower, lamp_post, picket_fence, pine, round_tree, sun, town_house
from svgkit import (OUT, boxes_path, periodic, star_pts, S_circle, S_ellipse, circle, ellipse, line, outlined, path, polygon, rect, rng,
                    wave_band, wrap_x, wrap_xy)

W, H, PH = 2400, 1400, 600


def sky(top, low, horizon=1400):
    return rect(0, 0, W, H, top, 0, None, 0) + rect(0, horizon * 0.45, W, H, low, 0, None, 0, opacity=0.6)


def dots(width, height, n, r_range, colour, seed, opacity=1.0):
    """Scattered specks as one compound path, wrapped on both axes so the tile has no seam."""
    r = rng(seed)
    d = ""
    for _ in range(n):
        x, y, rad = r.uniform(0, width), r.uniform(0, height), r.uniform(*r_range)
        for dx in (0, width, -width):
            for dy in (0, height, -height):
                cx, cy = x + dx, y + dy
                if -rad < cx < width + rad and -rad < cy < height + rad:
                    d += f"M{cx - rad:.1f},{cy:.1f}a{rad:.1f},{rad:.1f} 0 1 0 {2 * rad:.1f},0a{rad:.1f},{rad:.1f} 0 1 0 {-2 * rad:.1f},0"
    return path(d, colour, None, 0, opacity=opacity) if opacity != 1.0 else path(d, colour, None, 0)


def grass_edge(base, light, dark, seed, flowers=None):
    """A grass strip: solid under the surface, a scalloped lower hem, a few blade strokes."""
    d = "M-5,0 L205,0 L205,30"
    for i in range(10):
        x = 200 - i * 20
        d += f" Q{x - 10},{46 + (i % 3) * 5} {x - 20},30"
    out = path(d + "Z", base, None, 0)
    out += path(d[d.index("L205,30"):].replace("L205,30", "M205,30"), "none", dark, 3)
    blades = "".join(f"M{x},{22 + (x * 7) % 9} l{4 + x % 5},-10" for x in range(6, 200, 14))
    out += path(blades, "none", light, 3)
    if flowers:
        for i, x in enumerate((34, 112, 170)):
            out += flower(x, 16 + (i % 2) * 8, 4.5, flowers[i % len(flowers)], OUT, "#fff2a0")
    out += line(-5, 2.5, 205, 2.5, OUT, 5)
    return out


# ---------------------------------------------------------------- beach
def beach_background():
    out = sky("#7fd3ff", "#bdeeff")
    out += sun(1850, 260, 90)
    for x, y, s in ((300, 250, 1.1), (900, 160, 0.8), (1350, 330, 1.0), (2150, 520, 0.7)):
        out += wrap_x(W, x, 200 * s, lambda xx: cloud(xx, y, s))
    out += path("M1540,420 q20,-20 40,0 q20,-20 40,0 M1660,360 q16,-16 32,0 q16,-16 32,0", "none", SOFT, 6)
    out += wave_band(W, H, 780, [(6, 12, 0)], "#3cc0d8", SOFT, 4)
    out += rect(0, 860, W, 600, "#2ab0cc", 0, None, 0, opacity=0.6)
    waves = "".join(f"M{x},{y} q30,-18 60,0 q30,18 60,0" for y in (840, 940, 1060, 1180)
                    for x in range((y // 7) % 240 - 240, W, 240))
    out += path(waves, "none", "#b8f0ff", 8)
    # a little island with a palm and a sailboat far out
    out += path("M160,790 Q300,700 460,790Z", "#f6dca0", SOFT, 4)
    out += path("M310,742 Q300,640 320,590", "none", SOFT, 14) + path("M310,742 Q300,640 320,590", "none", "#b07a4a", 8)
    for a in (-150, -110, -60, -20):
        r = math.radians(a)
        out += path(f"M320,590 Q{320 + 50 * math.cos(r + 0.3):.0f},{590 + 50 * math.sin(r + 0.3) - 20:.0f} "
                    f"{320 + 90 * math.cos(r):.0f},{590 + 90 * math.sin(r) + 30:.0f}", "none", "#3ea84a", 14)
    bx = 1200
    out += path(f"M{bx - 90},800 L{bx + 90},800 L{bx + 60},840 L{bx - 60},840Z", "#ff9f1c", SOFT, 4)
    out += polygon([(bx, 650), (bx + 70, 790), (bx, 790)], "#ffffff", SOFT, 4)
    out += polygon([(bx - 8, 680), (bx - 8, 790), (bx - 60, 790)], "#ffd23f", SOFT, 4)
    return out


def beach_far():
    out = wave_band(W, PH, 420, [(40, 2, 0.5), (20, 5, 1.0), (10, 9, 2.0)], "#f7e2b0", SOFT, 4)
    grass = "".join(f"M{x},{440 + periodic(W, [(40, 2, 0.5), (20, 5, 1.0), (10, 9, 2.0)], x) - 20:.0f} l-14,-34 m14,34 l3,-40 m-3,40 l16,-30"
                    for x in (220, 260, 700, 1000, 1040, 1900, 2200, 2240))
    out += path(grass, "none", "#9cc27a", 7)
    # a striped lighthouse on the dunes
    lx = 1400
    out += polygon([(lx - 50, 400), (lx - 32, 150), (lx + 32, 150), (lx + 50, 400)], "#ffffff", SOFT, 4)
    for y0, y1 in ((200, 250), (300, 350)):
        w0, w1 = 32 + (y0 - 150) * 18 / 250, 32 + (y1 - 150) * 18 / 250
        out += polygon([(lx - w0, y0), (lx + w0, y0), (lx + w1, y1), (lx - w1, y1)], "#3f8efc", None, 0)
    out += polygon([(lx - 50, 400), (lx - 32, 150), (lx + 32, 150), (lx + 50, 400)], "none", SOFT, 4)
    out += rect(lx - 40, 100, 80, 54, "#ffd23f", 8, SOFT, 4)
    out += path(f"M{lx - 50},104 L{lx},60 L{lx + 50},104Z", "#3f8efc", SOFT, 4)
    return out


def beach_near():
    out = wave_band(W, PH, 520, [(24, 3, 0), (14, 7, 1.3)], "#f2cf86", OUT, 5)
    for x, h, lean in ((260, 420, 1), (1500, 380, -1), (2050, 460, 1)):
        base = 520
        tip = (x + lean * 60, base - h)
        out += path(f"M{x},{base + 10} Q{x + lean * 10},{base - h / 2} {tip[0]},{tip[1]}", "none", OUT, 30)
        out += path(f"M{x},{base + 10} Q{x + lean * 10},{base - h / 2} {tip[0]},{tip[1]}", "none", "#c98a54", 20)
        for a in (-170, -130, -80, -40, -5):
            r = math.radians(a)
            ex, ey = tip[0] + 150 * math.cos(r), tip[1] + 150 * math.sin(r) + 70
            mx, my = tip[0] + 80 * math.cos(r), tip[1] + 80 * math.sin(r) - 30
            out += path(f"M{tip[0]},{tip[1]} Q{mx:.0f},{my:.0f} {ex:.0f},{ey:.0f}", "none", OUT, 32)
            out += path(f"M{tip[0]},{tip[1]} Q{mx:.0f},{my:.0f} {ex:.0f},{ey:.0f}", "none", "#3ea84a", 22)
        for k in range(3):
            out += circle(tip[0] - 14 + k * 14, tip[1] + 16 + (k % 2) * 6, 13, "#8a5a34")
    # beach huts and dune grass
    for x, c in ((620, "#ff8fc0"), (820, "#5fc8ff")):
        out += rect(x, 380, 150, 150, c, 8)
        for k in range(4):
            out += rect(x + 12 + k * 34, 388, 16, 134, "#ffffff", 4, None, 0, opacity=0.55)
        out += polygon([(x - 16, 388), (x + 75, 320), (x + 166, 388)], "#ffd23f")
        out += rect(x + 50, 440, 50, 90, "#ffffff", 8)
    for x in (1080, 1240, 1720, 2300):
        out += path(f"M{x},540 q-30,-60 -50,-90 M{x},540 q0,-70 6,-110 M{x},540 q30,-50 60,-80", "none", "#6aa84a", 9)
    return out


def beach_fill():
    out = rect(0, 0, 200, 200, "#f3d08a", 0, None, 0)
    out += dots(200, 200, 26, (1.5, 3.5), "#d9ae62", "beach-fill")
    out += dots(200, 200, 12, (1.5, 3), "#fff1c9", "beach-fill-light")
    out += wrap_xy(200, 200, 60, 70, 16, lambda x, y: path(f"M{x - 12},{y + 6} Q{x},{y - 18} {x + 12},{y + 6}Z", "#ffc4b0", OUT, 3))
    out += wrap_xy(200, 200, 150, 150, 12, lambda x, y: circle(x, y, 8, "#ffffff", OUT, 3) + circle(x, y, 3, "#ffc4b0", None, 0))
    return out


def beach_edge():
    d = "M-5,0 L205,0 L205,30" + "".join(f" Q{200 - i * 40 - 20},{44 - (i % 2) * 6} {200 - (i + 1) * 40},30" for i in range(5)) + "Z"
    out = path(d, "#ffe7b5", None, 0)
    out += path("M0,16 q25,-8 50,0 q25,8 50,0 q25,-8 50,0 q25,8 50,0", "none", "#f3d08a", 4)
    out += path("M10,28 q20,-6 40,0 M110,28 q20,-6 40,0", "none", "#e8c27a", 3)
    out += polygon(star_pts(162, 15, 8, 4), "#ff9f1c", OUT, 2.5)
    out += line(-5, 2.5, 205, 2.5, OUT, 5)
    return out


# ---------------------------------------------------------------- yard
def yard_background():
    out = sky("#8fd0ff", "#d2efff")
    out += sun(360, 260, 80)
    for x, y, s in ((900, 220, 1.0), (1500, 300, 0.8), (2100, 180, 1.1)):
        out += wrap_x(W, x, 200 * s, lambda xx: cloud(xx, y, s))
    # the house next door peeks in at the right, trees behind the fence
    out += rect(1700, 520, 500, 560, "#f6e0b8", 8, SOFT, 4)
    out += polygon([(1660, 530), (1950, 330), (2240, 530)], "#d9705a", SOFT, 4)
    for wx in (1760, 2020):
        out += rect(wx, 620, 120, 120, "#ffffff", 8, SOFT, 4) + rect(wx + 12, 632, 96, 96, "#bfe6ff", 4, None, 0)
        out += line(wx + 60, 632, wx + 60, 728, "#ffffff", 8)
    for x, h, c, fr in ((220, 640, "#5cbf4a", "#ff6b5a"), (640, 560, "#4aa84a", None), (1150, 700, "#6cc24a", "#ffd23f"),
                        (2330, 600, "#4aa84a", None)):
        out += wrap_x(W, x, h * 0.55, lambda xx: round_tree(xx, 1080, h, c, fruit=fr))
    out += rect(-10, 1060, W + 20, 400, "#8fd66a", 0, None, 0)
    out += picket_fence(0, W, 1100, 220, "#fff6e4")
    return out


def yard_far():
    out = wave_band(W, PH, 380, [(40, 2, 0), (24, 4, 1.0), (12, 8, 0.3)], "#9fdc7a", SOFT, 4)
    for x in range(100, W, 300):
        out += wrap_x(W, x, 80, lambda xx: bush(xx, 420 + 20 * math.sin(xx / 200), 150, "#7cc85a"))
    # a swing set on the lawn
    sx = 1300
    out += path(f"M{sx - 150},420 L{sx - 90},140 L{sx - 30},420 M{sx + 30},420 L{sx + 90},140 L{sx + 150},420", "none", SOFT, 16)
    out += path(f"M{sx - 150},420 L{sx - 90},140 L{sx - 30},420 M{sx + 30},420 L{sx + 90},140 L{sx + 150},420", "none", "#ff9f1c", 8)
    out += rect(sx - 110, 132, 220, 18, "#3f8efc", 8, SOFT, 4)
    out += line(sx - 30, 150, sx - 30, 320, SOFT, 4) + line(sx + 30, 150, sx + 30, 320, SOFT, 4)
    out += rect(sx - 50, 316, 100, 16, "#ffd23f", 6, SOFT, 4)
    return out


def yard_near():
    out = wave_band(W, PH, 520, [(18, 3, 0.7), (10, 6, 0)], "#5cbf3f", OUT, 5)
    for x, w in ((120, 260), (700, 220), (1650, 300), (2250, 240)):
        out += wrap_x(W, x, w / 2 + 10, lambda xx: bush(xx, 540, w, "#47a83a", OUT, 5, ["#ff8fc0", "#ffd23f", "#ffffff"], int(xx)))
    for x in (980, 1060, 1140):
        out += sunflower(x, 540, 260 + (x % 3) * 20, OUT, 5)
    bx = 1400
    out += rect(bx - 8, 300, 16, 240, "#a0673a", 4)
    out += rect(bx - 50, 220, 100, 90, "#3f8efc", 10)
    out += polygon([(bx - 66, 228), (bx, 168), (bx + 66, 228)], "#ff9f1c")
    out += circle(bx, 262, 18, "#2b2b3a", None, 0)
    # the dog's own house, with a bone over the door, and a watering can on the lawn
    dx = 1960
    out += rect(dx - 110, 370, 220, 170, "#ff9f1c", 10)
    out += polygon([(dx - 135, 380), (dx, 270), (dx + 135, 380)], "#3f8efc")
    out += path(f"M{dx - 50},540 L{dx - 50},470 A50,50 0 0 1 {dx + 50},470 L{dx + 50},540Z", "#2b2b3a", None, 0)
    out += outlined([S_circle(dx - 30, 392, 10), S_circle(dx - 30, 408, 10), S_circle(dx + 30, 392, 10),
                     S_circle(dx + 30, 408, 10), S_ellipse(dx, 400, 30, 8)], "#fff4d6", 4)
    wx = 420
    out += path(f"M{wx - 60},540 L{wx - 50},440 L{wx + 50},440 L{wx + 60},540Z", "#3ecf8e")
    out += path(f"M{wx + 50},470 L{wx + 130},410", "none", OUT, 22) + path(f"M{wx + 50},470 L{wx + 130},410", "none", "#3ecf8e", 12)
    out += ellipse(wx + 136, 405, 16, 22, "#3ecf8e", OUT, 5, transform=f"rotate(-40 {wx + 136} 405)")
    out += path(f"M{wx - 50},450 Q{wx},370 {wx + 50},450", "none", OUT, 16) + path(f"M{wx - 50},450 Q{wx},370 {wx + 50},450", "none", "#3ecf8e", 7)
    return out


def yard_fill():
    out = rect(0, 0, 200, 200, "#8a5a36", 0, None, 0)
    out += dots(200, 200, 26, (3, 6), "#74482a", "yard-fill")
    for x, y, c in ((40, 50, "#b8a48e"), (140, 30, "#a89480"), (110, 130, "#c2ae98"), (30, 160, "#a89480")):
        out += wrap_xy(200, 200, x, y, 14, lambda xx, yy, c=c: ellipse(xx, yy, 12, 8, c, OUT, 3))
    out += wrap_xy(200, 200, 150, 100, 30, lambda x, y: path(f"M{x - 24},{y} q12,-10 24,0 q12,10 24,0", "none", "#ff9fb0", 6))
    return out


def yard_edge():
    return grass_edge("#5cbf3f", "#8be06a", "#3c8f2a", "yard-edge")


# ---------------------------------------------------------------- streets
HOUSES = [("#ffb3a0", "#c9543f"), ("#ffe08a", "#5a78c9"), ("#a8e0c8", "#c9543f"), ("#c8b8f0", "#5a6a8a"),
          ("#ffc98a", "#8a4a6a"), ("#b8dcff", "#c9703f")]


def streets_background():
    out = sky("#9ed8ff", "#dff3ff")
    for x, y, s in ((250, 200, 0.9), (1100, 140, 1.1), (1900, 240, 0.8)):
        out += wrap_x(W, x, 200 * s, lambda xx: cloud(xx, y, s))
    x = 20
    i = 0
    while x < W - 100:
        w = [300, 260, 340, 280, 320, 300, 280][i % 7]
        h = [640, 520, 760, 580, 700, 540, 660][i % 7]
        wall, roof = HOUSES[i % len(HOUSES)]
        out += town_house(x, 1160, w - 40, h, wall, roof)
        x += w + 40
        i += 1
    out += rect(-10, 1160, W + 20, 300, "#c9cfdc", 0, SOFT, 4)
    return out


def streets_far():
    out = ""
    x, i = 0, 0
    while x < W:
        # six widths that add up to half the tile, so the skyline meets itself at the seam
        w = [180, 140, 220, 160, 200, 300][i % 6]
        h = [380, 300, 460, 260, 420, 340][i % 6]
        out += rect(x, PH - h, w - 10, h + 10, ["#a9bde0", "#b8c8e8", "#9fb3d9"][i % 3], 6, SOFT, 4)
        for wy in range(PH - h + 30, PH - 40, 70):
            for wx in range(x + 24, x + w - 40, 50):
                out += rect(wx, wy, 24, 34, "#e8f1ff", 3, None, 0)
        x += w
        i += 1
    return out


def streets_near():
    out = rect(-10, 540, W + 20, 80, "#b0b8c8", 0, OUT, 5)
    for x in (200, 800, 1400, 2000):
        out += lamp_post(x, 545, 340, "#4a5a8a", "#fff2a0", OUT, 5)
    for x in (500, 1700):
        out += rect(x - 14, 380, 28, 170, "#8a5a34", 6)
        out += outlined([S_circle(x, 320, 100), S_circle(x - 70, 380, 60), S_circle(x + 70, 380, 60)], "#5cb84a", 5)
        out += rect(x - 70, 480, 140, 70, "#c98a54", 10)
    # a hydrant and a letter box
    out += rect(1080, 470, 60, 80, "#ff5a5f", 16) + rect(1066, 486, 88, 18, "#ff5a5f", 8)
    out += path("M1080,470 Q1110,430 1140,470Z", "#ff5a5f")
    out += rect(2180, 400, 100, 150, "#3f8efc", 24) + rect(2200, 440, 60, 12, "#2b2b3a", 6, None, 0)
    return out


def streets_fill():
    out = rect(0, 0, 200, 200, "#464b5c", 0, None, 0)
    tones = {0: "", 1: "", 2: ""}
    for row in range(5):
        off = 25 if row % 2 else 0
        for k in range(-1, 4):
            x, y = k * 50 + off, row * 40
            tones[(row + k) % 3] += f"M{x + 13},{y + 4}h24a9,9 0 0 1 9,9v14a9,9 0 0 1 -9,9h-24a9,9 0 0 1 -9,-9v-14a9,9 0 0 1 9,-9Z"
    for i, colour in enumerate(("#7a8198", "#848ba2", "#72798f")):
        out += path(tones[i], colour, None, 0)
    return out


def streets_edge():
    out = rect(0, 0, 200, 26, "#d4d9e4", 0, None, 0)
    out += line(100, 0, 100, 26, "#9aa2b6", 4) + line(0, 0, 0, 26, "#9aa2b6", 4) + line(200, 0, 200, 26, "#9aa2b6", 4)
    out += rect(0, 4, 200, 6, "#eef1f6", 0, None, 0)
    out += rect(0, 26, 200, 10, "#ffd23f", 0, None, 0)
    out += rect(0, 36, 200, 10, "#3a3f50", 0, None, 0, opacity=0.6)
    out += line(-5, 26, 205, 26, OUT, 3)
    out += line(-5, 2.5, 205, 2.5, OUT, 5)
    return out


# ---------------------------------------------------------------- farm
def farm_background():
    out = sky("#8ad4ff", "#fff0c8")
    out += sun(2000, 240, 90, "#ffcf3a")
    for x, y, s in ((400, 220, 1.0), (1200, 160, 0.8), (1700, 320, 0.7)):
        out += wrap_x(W, x, 200 * s, lambda xx: cloud(xx, y, s))
    out += wave_band(W, H, 820, [(50, 2, 0), (20, 5, 1.2)], "#a8d86a", SOFT, 4)
    out += wave_band(W, H, 960, [(40, 3, 2.0), (16, 6, 0.4)], "#f2d060", SOFT, 4)
    out += wave_band(W, H, 1100, [(30, 2, 1.0), (14, 8, 0.1)], "#8cc850", SOFT, 4)
    rows = "".join(f"M{x},{y} q60,-10 120,0" for y in (1010, 1050) for x in range(0, W, 200))
    out += path(rows, "none", "#d8b040", 6)
    # red barn with white trim, a silo, a windmill
    bx = 700
    out += rect(bx, 560, 420, 340, "#d9534f", 10, SOFT, 5)
    out += polygon([(bx - 30, 570), (bx + 210, 400), (bx + 450, 570)], "#9a3a3a", SOFT, 5)
    out += rect(bx + 140, 700, 140, 200, "#ffffff", 6, SOFT, 4)
    out += path(f"M{bx + 150},710 L{bx + 270},890 M{bx + 270},710 L{bx + 150},890", "none", "#d9534f", 12)
    out += rect(bx + 170, 580, 80, 70, "#fff6d0", 6, SOFT, 4)
    out += rect(bx + 470, 470, 150, 430, "#c8d0dc", 20, SOFT, 5)
    out += path(f"M{bx + 470},480 Q{bx + 545},380 {bx + 620},480Z", "#8a96aa", SOFT, 5)
    for y in (560, 660, 760):
        out += line(bx + 476, y, bx + 614, y, "#9aa2b6", 5)
    wx = 1650
    out += polygon([(wx - 50, 900), (wx - 24, 560), (wx + 24, 560), (wx + 50, 900)], "#f6e0b8", SOFT, 4)
    for k in range(4):
        a = math.radians(20 + k * 90)
        ex, ey = wx + 200 * math.cos(a), 560 + 200 * math.sin(a)
        out += path(f"M{wx},560 L{ex:.0f},{ey:.0f}", "none", SOFT, 12)
        px, py = -math.sin(a) * 36, math.cos(a) * 36
        out += polygon([(wx + 60 * math.cos(a), 560 + 60 * math.sin(a)), (ex, ey), (ex + px, ey + py),
                        (wx + 60 * math.cos(a) + px, 560 + 60 * math.sin(a) + py)], "#ffffff", SOFT, 4)
    out += circle(wx, 560, 18, "#ff9f1c", SOFT, 4)
    return out


def farm_far():
    out = wave_band(W, PH, 400, [(50, 2, 0.3), (20, 6, 1.5)], "#b8e07a", SOFT, 4)
    for x in (200, 900, 1500, 2150):
        out += wrap_x(W, x, 120, lambda xx: round_tree(xx, 430 + 30 * math.sin(xx / 300), 260, "#6cbf4a", fruit="#ff6b5a"))
    for x in (560, 1250, 1850):
        out += ellipse(x, 400, 60, 40, "#f2d060", SOFT, 4)
    return out


def farm_near():
    out = wave_band(W, PH, 530, [(14, 3, 0.2), (8, 8, 1.0)], "#7cc84a", OUT, 5)
    out += rect(-10, 380, W + 20, 24, "#c98a54", 6)
    out += rect(-10, 450, W + 20, 24, "#c98a54", 6)
    for x in range(60, W, 240):
        out += rect(x - 14, 330, 28, 220, "#a0673a", 8)
    for x in (420, 1340, 2000):
        out += rect(x - 120, 400, 240, 150, "#f2c94c", 36)
        out += path(f"M{x - 90},440 q30,-8 60,0 M{x + 10},480 q30,-8 60,0 M{x - 60},510 q30,-8 60,0", "none", "#c99a1e", 6)
        out += rect(x - 60, 400, 16, 150, "#c0504d", 4, OUT, 4) + rect(x + 44, 400, 16, 150, "#c0504d", 4, OUT, 4)
    for x in (800, 880, 1700):
        out += sunflower(x, 550, 230 + (x % 7) * 8, OUT, 5)
    return out


def farm_fill():
    out = rect(0, 0, 200, 200, "#9b6a3c", 0, None, 0)
    furrows = "".join(f"M-10,{y} q55,-12 110,0 q55,12 110,0" for y in range(20, 200, 40))
    out += path(furrows, "none", "#7f5430", 8)
    out += dots(200, 200, 20, (2, 4), "#b8865a", "farm-fill")
    straws = "".join(f"M{x},{y} l14,-5" for x, y in ((30, 60), (120, 100), (170, 30), (70, 170), (150, 180)))
    out += path(straws, "none", "#f2d060", 4)
    return out


def farm_edge():
    out = grass_edge("#7cc84a", "#b2e67a", "#4f9a30", "farm-edge")
    straws = "".join(f"M{x},{12 + x % 10} l12,-4" for x in range(10, 200, 36))
    return out + path(straws, "none", "#f2d060", 4)


# ---------------------------------------------------------------- park
def fountain(x, ground):
    out = ellipse(x, ground - 10, 220, 40, "#c8d0dc", SOFT, 5)
    out += rect(x - 220, ground - 90, 440, 80, "#dfe4ec", 30, SOFT, 5)
    out += ellipse(x, ground - 92, 200, 28, "#7fd8ff", SOFT, 4)
    out += rect(x - 26, ground - 260, 52, 170, "#dfe4ec", 10, SOFT, 4)
    out += ellipse(x, ground - 262, 100, 22, "#c8d0dc", SOFT, 4)
    jets = f"M{x},{ground - 270} Q{x - 60},{ground - 420} {x - 130},{ground - 110} M{x},{ground - 270} Q{x + 60},{ground - 420} {x + 130},{ground - 110} M{x},{ground - 270} L{x},{ground - 400}"
    out += path(jets, "none", "#ffffff", 18, opacity=0.85)
    out += path(jets, "none", "#7fd8ff", 8)
    return out


def park_background():
    out = sky("#a6e4f0", "#e8fbff")
    for x, y, s in ((500, 200, 1.0), (1300, 260, 0.8), (2100, 170, 0.9)):
        out += wrap_x(W, x, 200 * s, lambda xx: cloud(xx, y, s))
    out += wave_band(W, H, 1000, [(30, 2, 0), (16, 5, 1.0)], "#a8e08a", SOFT, 4)
    for x, h, c in ((150, 700, "#5cbf6a"), (520, 560, "#ffb3d0"), (1750, 640, "#4aae6a"), (2150, 720, "#ffc0dc"),
                    (2380, 540, "#6cc27a")):
        out += wrap_x(W, x, h * 0.55, lambda xx: round_tree(xx, 1040, h, c))
    out += fountain(1150, 1060)
    for x in (800, 1500):
        out += lamp_post(x, 1050, 360, "#3a6a5a", "#fff6c0")
    out += path("M0,1100 Q600,1060 1200,1100 Q1800,1140 2400,1100 L2400,1400 L0,1400Z", "#e9dcc0", SOFT, 4)
    return out


def park_far():
    out = wave_band(W, PH, 360, [(36, 3, 0), (18, 7, 1.2)], "#7fcf8a", SOFT, 4)
    for x in range(120, W, 240):
        out += wrap_x(W, x, 90, lambda xx: round_tree(xx, 400 + 20 * math.sin(xx / 130), 240 + (xx % 3) * 30,
                                                        "#5aa870" if xx % 480 else "#f2a6c6"))
    return out


def park_near():
    out = wave_band(W, PH, 530, [(12, 4, 0.5), (6, 9, 0)], "#4fb04a", OUT, 5)
    for x in (100, 620, 1420, 2300):
        out += wrap_x(W, x, 140, lambda xx: bush(xx, 545, 240, "#3f9a3f", OUT, 5, ["#ffffff", "#ffd23f"], int(xx)))
    # park bench, a duck pond edge and a ball on the lawn
    bx = 1000
    for dx in (-120, 100):
        out += rect(bx + dx, 440, 20, 110, "#4a5470", 6)
    out += rect(bx - 150, 430, 300, 24, "#e0903a", 8)
    out += rect(bx - 150, 360, 300, 24, "#e0903a", 8)
    out += rect(bx - 150, 320, 300, 24, "#e0903a", 8)
    out += ellipse(1900, 552, 200, 40, "#7fd8ff")
    out += outlined([S_ellipse(1880, 522, 40, 26), S_circle(1910, 488, 20)], "#ffd23f", 4)
    out += polygon([(1926, 486), (1950, 492), (1926, 498)], "#ff9f1c", OUT, 3)
    out += circle(1914, 482, 4, OUT, None, 0)
    return out


def park_fill():
    out = rect(0, 0, 200, 200, "#55a83e", 0, None, 0)
    blades = "".join(f"M{x},{y} l4,-14 M{x + 8},{y} l-2,-12" for x, y in
                     ((20, 40), (90, 30), (150, 60), (50, 110), (130, 130), (180, 170), (30, 180), (100, 190)))
    out += path(blades, "none", "#3f8a2e", 4)
    out += dots(200, 200, 14, (3, 5), "#7cc85a", "park-fill")
    out += wrap_xy(200, 200, 110, 80, 12, lambda x, y: flower(x, y, 5, "#ffffff", OUT))
    out += wrap_xy(200, 200, 30, 150, 12, lambda x, y: flower(x, y, 5, "#ffd23f", OUT))
    return out


def park_edge():
    return grass_edge("#6cd24a", "#a8f07a", "#3f9a30", "park-edge", ["#ffffff", "#ff8fc0", "#ffd23f"])
