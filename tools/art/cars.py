#!/usr/bin/env python3
"""Draws the ten player cars, their animal drivers, wheels and menu icons.

Run by hand from anywhere: python3 tools/art/cars.py
Writes assets/sprites/Cars/DogCarN/{Gas,Jump,Calm,Driving,Wheel,Icon}.svg for N = 1..10.

The physics rely on the shared geometry below: every body sprite is 320 x 240 view-box
pixels (3.2 x 2.4 world units), the solid chassis spans about x 30..290, y 120..190 and
the wheels turn about (75, 190) and (245, 190) with a radius of 50.
"""

import math
import os

from svgkit import OUT as INK, num as f

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites", "Cars")

W, H = 320, 240
WHEEL_R = 50
WHEELS = ((75, 190), (245, 190))
ARCH_R = 57
SILL_Y = 197
FRONT_BUMPER, REAR_BUMPER = 280, 20
FACES = ("Gas", "Jump", "Calm", "Driving")


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def attrs(fill=None, stroke=None, sw=None, extra=""):
    out = []
    if fill is not None:
        out.append(f'fill="{fill}"')
    if stroke is not None:
        out.append(f'stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"')
    if extra:
        out.append(extra)
    return " ".join(out)


def path(d, fill="none", stroke=None, sw=4, extra=""):
    return f'<path d="{d}" {attrs(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=4, extra=""):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {attrs(fill, stroke, sw, extra)}/>'


def circle(cx, cy, r, fill, stroke=None, sw=4, extra=""):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {attrs(fill, stroke, sw, extra)}/>'


def rect(x, y, w, h, rx, fill, stroke=None, sw=4, extra=""):
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" '
            f'{attrs(fill, stroke, sw, extra)}/>')


def line(x1, y1, x2, y2, stroke=INK, sw=4, extra=""):
    return path(f"M{f(x1)} {f(y1)}L{f(x2)} {f(y2)}", "none", stroke, sw, extra)


def group(items, transform=None):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}>" + "".join(items) + "</g>"


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def darker(c, t=0.22):
    return mix(c, "#1a1030", t)


def lighter(c, t=0.45):
    return mix(c, "#ffffff", t)


def rounded(points):
    """Path text for a closed polygon of (x, y, corner radius) with quadratic corners."""
    n = len(points)
    d = []
    for i in range(n):
        px, py, _ = points[i - 1]
        x, y, r = points[i]
        nx, ny, _ = points[(i + 1) % n]
        if r <= 0:
            d.append(f"{'M' if i == 0 else 'L'}{f(x)} {f(y)}")
            continue
        la = math.hypot(px - x, py - y)
        lb = math.hypot(nx - x, ny - y)
        ra = min(r, la / 2)
        rb = min(r, lb / 2)
        ax, ay = x + (px - x) * ra / la, y + (py - y) * ra / la
        bx, by = x + (nx - x) * rb / lb, y + (ny - y) * rb / lb
        d.append(f"{'M' if i == 0 else 'L'}{f(ax)} {f(ay)}Q{f(x)} {f(y)} {f(bx)} {f(by)}")
    return "".join(d) + "Z"


def transform_path(cmds, fn):
    """cmds: list of (letter, [x, y, x, y...]) in absolute M/L/C/Q/Z; returns path text."""
    out = []
    for letter, nums in cmds:
        coords = []
        for i in range(0, len(nums), 2):
            x, y = fn(nums[i], nums[i + 1])
            coords.append(f"{f(x)} {f(y)}")
        out.append(letter + " ".join(coords))
    return "".join(out)


def rot_about(ax, ay, deg, mirror=False):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))

    def fn(x, y):
        if mirror:
            x = -x
        dx, dy = x - ax, y - ay
        return ax + dx * c - dy * s, ay + dx * s + dy * c

    return fn


# ---------------------------------------------------------------- body shell

def arch_y(end_x, cx):
    return 190 - math.sqrt(ARCH_R ** 2 - (end_x - cx) ** 2)


def body_path(profile, xr=30, xf=290):
    """profile: top outline points (x, y, r) from the rear end to the front end, without the
    end points at the arches; the bottom is cut by the two open wheel arches."""
    (rx_, ry_), (fx_, fy_) = WHEELS
    yr, yf = arch_y(xr, rx_), arch_y(xf, fx_)
    top = rounded([(xr, yr, 0)] + profile + [(xf, yf, 0)])[:-1]
    dx = math.sqrt(ARCH_R ** 2 - (SILL_Y - 190) ** 2)
    return (top + f"A{ARCH_R} {ARCH_R} 0 0 0 {f(fx_ - dx)} {SILL_Y}L{f(rx_ + dx)} {SILL_Y}"
            f"A{ARCH_R} {ARCH_R} 0 0 0 {f(xr)} {f(yr)}Z")


def shell(car, profile, xr=30, xf=290):
    """Lower body: fill, shade band, arch rims, highlight; outline added by finish_shell."""
    col = car["color"]
    d = body_path(profile, xr, xf)
    (rx_, _), (fx_, _) = WHEELS
    items = [path(d, col)]
    band_top = 176
    bx = math.sqrt(ARCH_R ** 2 - (band_top - 190) ** 2)
    items.append(path(f"M{f(rx_ + bx)} {band_top}L{f(fx_ - bx)} {band_top}L{f(fx_ - ARCH_R + 1)} {SILL_Y}"
                      f"L{f(rx_ + ARCH_R - 1)} {SILL_Y}Z", darker(col, 0.16)))
    r = ARCH_R - 4
    sill_dx = math.sqrt(r ** 2 - (SILL_Y - 190) ** 2)
    for cx, end_x, sx in ((rx_, xr + 3, rx_ + sill_dx), (fx_, xf - 3, fx_ - sill_dx)):
        ey = 190 - math.sqrt(r ** 2 - (end_x - cx) ** 2)
        a, b = ((end_x, ey), (sx, SILL_Y)) if cx == rx_ else ((sx, SILL_Y), (end_x, ey))
        items.append(path(f"M{f(a[0])} {f(a[1])}A{r} {r} 0 0 1 {f(b[0])} {f(b[1])}", "none", darker(col, 0.3), 8))
    return items, d


def finish_shell(d):
    return path(d, "none", INK, 5)


def headlight(x, y, r=11):
    return [circle(x, y, r, "#fff3a8", INK, 4), circle(x - r * 0.3, y - r * 0.3, r * 0.35, "#ffffff")]


def taillight(x, y, w=10, h=16):
    return [rect(x, y, w, h, 4, "#ff5a4a", INK, 3.5)]


def bumper(x, y, w, h=12):
    return [rect(x, y, w, h, h / 2, "#9aa3b5", INK, 4), rect(x + 4, y + 2.5, w * 0.5, 3, 1.5, "#ffffff", extra='opacity="0.7"')]


def band(x1, x2, y, h, fill):
    """A horizontal stripe split where the wheel arches cut through it."""
    low = y + h
    cuts = []
    for cx, _ in WHEELS:
        if low > 190 - ARCH_R:
            w = math.sqrt(max(0.0, ARCH_R ** 2 - (min(low, 190) - 190) ** 2)) + 3
            cuts.append((cx - w, cx + w))
    pieces, start = [], x1
    for a, b in cuts:
        if a > start:
            pieces.append((start, min(a, x2)))
        start = max(start, b)
    if start < x2:
        pieces.append((start, x2))
    return [rect(a, y, b - a, h, h / 2, fill) for a, b in pieces if b - a > h + 4]


def shine(x1, y1, x2, y2, sw=7):
    return line(x1, y1, x2, y2, "#ffffff", sw, 'opacity="0.45"')


def door(x1, x2, top, handle=True):
    """Door seams run down to the arch rims or the sill, never across the wheel openings."""
    items = []
    for x in (x1, x2):
        bottom = 180
        for cx, _ in WHEELS:
            if abs(x - cx) < ARCH_R:
                bottom = min(bottom, arch_y(x, cx) - 1)
        items.append(line(x, top, x, bottom, INK, 3, 'opacity="0.55"'))
    if handle:
        items.append(rect(x2 - 26, top + 10, 16, 6, 3, "#ffffff", INK, 2.5))
    return items


def steering(x, y):
    return [line(x + 14, y + 16, x + 4, y + 4, INK, 7), line(x + 14, y + 16, x + 4, y + 4, "#6a6f80", 3),
            ellipse(x, y, 6, 15, "none", INK, 8, f'transform="rotate(-18 {f(x)} {f(y)})"'),
            ellipse(x, y, 6, 15, "none", "#4a4f60", 3.5, f'transform="rotate(-18 {f(x)} {f(y)})"')]


def windshield(x1, y1, x2, y2, frame):
    """A slanted screen from its foot (x1, y1) to its top (x2, y2)."""
    d = f"M{f(x1)} {f(y1)}L{f(x2)} {f(y2)}L{f(x2 + 10)} {f(y2)}L{f(x1 + 14)} {f(y1)}Z"
    return [path(d, "#bfe9ff", INK, 4, 'fill-opacity="0.55"'),
            line(x1 + 6, y1 - 8, x2 + 4, y2 + 10, "#ffffff", 3, 'opacity="0.8"'),
            line(x1, y1, x2, y2, frame, 4)]


def cabin(outer, hole, col, glass=True):
    """Roof and pillars around a window; the hole shows the driver behind a light glass."""
    o, h = rounded(outer), rounded(hole)
    items = []
    if glass:
        items.append(path(h, "#bfe9ff", None, 0, 'fill-opacity="0.14"'))
        hx = [p[0] for p in hole]
        hy = [p[1] for p in hole]
        x0, y0 = max(hx) - 18, min(hy) + 8
        items.append(line(x0, y0, x0 + 10, y0 + 26, "#ffffff", 5, 'opacity="0.75"'))
    items.append(path(o + h, col, None, 0, 'fill-rule="evenodd"'))
    items.append(shine(outer[1][0] + 16, outer[1][1] + 6, outer[2][0] - 16, outer[2][1] + 6, 5))
    items.append(path(o, "none", INK, 5))
    items.append(path(h, "none", INK, 4))
    return items


def wheel_disc(cx, cy, r, hub):
    return [circle(cx, cy, r, "#3b3b4d", INK, 4), circle(cx, cy, r * 0.5, hub, INK, 3),
            circle(cx, cy, r * 0.16, "#ffffff", INK, 2.5)]


# ---------------------------------------------------------------- car shapes
# Each returns layers: back (behind the driver), mid (between driver and body), front (over the
# body), top (last), plus the driver's head placement, paw and steering-wheel spot.

def car_coupe(car):
    col = car["color"]
    back = [line(50, 114, 44, 80, INK, 12), line(50, 114, 44, 80, "#9aa3b5", 5),
            rect(16, 68, 66, 16, 8, darker(col, 0.1), INK, 5), rect(22, 71, 40, 4, 2, "#ffffff", extra='opacity="0.5"'),
            rect(90, 70, 40, 52, 16, "#4a4f66", INK, 4)]
    items, d = shell(car, [(30, 118, 14), (70, 108, 24), (128, 112, 10), (206, 112, 10),
                           (284, 124, 26)])
    items += [rect(200, 128, 60, 12, 6, "#ffffff", extra='opacity="0.9"'),
              rect(40, 128, 150, 12, 6, "#ffffff", extra='opacity="0.9"'),
              circle(150, 152, 17, "#ffffff", INK, 3.5),
              path(star(150, 152, 11, 5), "#ffcc33", INK, 2.5)]
    items += headlight(276, 134) + taillight(32, 124) + bumper(FRONT_BUMPER, 142, 20) + bumper(REAR_BUMPER, 142, 20)
    items.append(shine(80, 118, 120, 118))
    items.append(finish_shell(d))
    front = steering(214, 96) + windshield(214, 114, 232, 76, darker(col, 0.2))
    return dict(back=back, body=items, front=front, head=(150, 70), steer=(214, 96))


def star(cx, cy, r, n):
    p = []
    for i in range(n * 2):
        a = -math.pi / 2 + i * math.pi / n
        rr = r if i % 2 == 0 else r * 0.48
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M" + "L".join(f"{f(x)} {f(y)}" for x, y in p) + "Z"


def car_jeep(car):
    col = car["color"]
    bar = "M96 112L100 44Q102 34 112 34L128 34Q136 34 136 44L138 112"
    back = [path(bar, "none", INK, 15), path(bar, "none", "#c8cfdc", 7)]
    back += [circle(30, 128, 24, "#3b3b4d", INK, 5), circle(30, 128, 11, col, INK, 3.5), circle(30, 128, 3.5, "#ffffff")]
    items, d = shell(car, [(30, 108, 8), (290, 108, 8)])
    items += door(110, 200, 112) + headlight(276, 126, 10)
    items += [rect(232, 114, 26, 16, 5, darker(col, 0.35), INK, 3.5)]
    items += [line(240, 118, 240, 126, "#ffffff", 3, 'opacity="0.6"'), line(250, 118, 250, 126, "#ffffff", 3, 'opacity="0.6"')]
    items += taillight(34, 118, 10, 18) + bumper(FRONT_BUMPER, 142, 20) + bumper(REAR_BUMPER, 142, 20)
    items.append(shine(44, 116, 100, 116))
    items.append(finish_shell(d))
    front = steering(214, 94)
    front += [rect(224, 58, 8, 54, 4, darker(col, 0.2), INK, 4),
              path("M232 62L246 62L246 108L232 108Z", "#bfe9ff", INK, 3.5, 'fill-opacity="0.55"')]
    return dict(back=back, body=items, front=front, head=(160, 68), steer=(214, 94))


def car_bubble(car):
    col = car["color"]
    back = [line(60, 104, 40, 40, INK, 6), line(60, 104, 40, 40, "#9aa3b5", 2.5), circle(40, 38, 9, "#ff6fb0", INK, 4),
            circle(37, 35, 3, "#ffffff")]
    mid = [ellipse(160, 80, 76, 66, "#bfe9ff", None, 0, 'fill-opacity="0.12"'),
           path("M108 52Q122 26 152 20", "none", "#ffffff", 7, 'opacity="0.8"'),
           path("M100 74Q101 68 103 64", "none", "#ffffff", 7, 'opacity="0.8"'),
           ellipse(160, 80, 76, 66, "none", INK, 5)]
    items, d = shell(car, [(32, 120, 30), (100, 104, 50), (230, 104, 50), (292, 130, 34)])
    items += headlight(272, 132, 14) + taillight(34, 128, 10, 16)
    items += [circle(136, 146, 8, "#ffffff", INK, 3), circle(162, 146, 8, "#ff6fb0", INK, 3), circle(188, 146, 8, "#5ab8ff", INK, 3)]
    items += bumper(FRONT_BUMPER, 142, 20) + bumper(REAR_BUMPER, 142, 20)
    items.append(shine(80, 114, 150, 110))
    items.append(finish_shell(d))
    front = steering(216, 96)
    return dict(back=back, mid=mid, body=items, front=front, head=(156, 66), steer=(216, 96))


def car_pickup(car):
    col = car["color"]
    back = [circle(62, 96, 22, "#ffffff", INK, 4),
            path("M62 74Q48 96 62 118", "none", "#ff5a4a", 8), path("M62 74Q76 96 62 118", "none", "#3d7fe0", 8),
            circle(62, 96, 22, "none", INK, 4)]
    items, d = shell(car, [(30, 110, 8), (106, 110, 6), (106, 118, 0), (226, 118, 6), (288, 124, 16)])
    items += door(124, 214, 122) + headlight(276, 136) + taillight(32, 116, 10, 18)
    items += [line(44, 122, 94, 122, darker(col, 0.3), 4)]
    items += bumper(FRONT_BUMPER, 142, 20) + bumper(REAR_BUMPER, 142, 20)
    items.append(shine(40, 116, 100, 116, 5))
    items.append(finish_shell(d))
    top = cabin([(104, 120, 0), (108, 20, 20), (210, 20, 24), (246, 120, 0)],
                [(118, 118, 6), (120, 34, 12), (204, 34, 16), (232, 118, 6)], col)
    front = steering(220, 100)
    return dict(back=back, body=items, front=front, top=top, head=(170, 80), steer=(220, 100), ear_room=0.5)


def car_mini(car):
    col = car["color"]
    items, d = shell(car, [(30, 120, 26), (60, 114, 20), (270, 114, 20), (290, 130, 20)])
    items += door(110, 206, 120) + headlight(274, 134, 13) + taillight(32, 124, 10, 16)
    items += [circle(150, 150, 10, "#ffffff", INK, 3)] + flower(150, 150, 7, "#ff7fbf")
    items += bumper(FRONT_BUMPER, 142, 20) + bumper(REAR_BUMPER, 142, 20)
    items.append(shine(70, 120, 130, 120, 5))
    items.append(finish_shell(d))
    top = cabin([(70, 118, 0), (86, 4, 44), (222, 4, 44), (250, 118, 0)],
                [(86, 116, 6), (98, 18, 34), (212, 18, 34), (234, 116, 6)], col)
    front = steering(216, 100)
    return dict(body=items, front=front, top=top, head=(160, 76), steer=(216, 100), ear_room=0.5)


def flower(cx, cy, r, petal):
    out = []
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        out.append(circle(cx + r * 0.75 * math.cos(a), cy + r * 0.75 * math.sin(a), r * 0.5, petal, INK, 2))
    out.append(circle(cx, cy, r * 0.42, "#ffd23f", INK, 2))
    return out


def car_suv(car):
    col = car["color"]
    items, d = shell(car, [(30, 112, 10), (290, 112, 16)])
    items += door(150, 226, 118) + headlight(276, 128, 10)
    items += [rect(230, 116, 30, 14, 5, darker(col, 0.35), INK, 3.5)]
    items += taillight(32, 118, 10, 20) + bumper(FRONT_BUMPER, 142, 20) + bumper(REAR_BUMPER, 142, 20)
    items += band(34, 286, 146, 7, "#ffffff")
    items.append(finish_shell(d))
    top = cabin([(44, 114, 0), (52, 22, 14), (230, 22, 16), (270, 114, 0)],
                [(122, 110, 6), (122, 32, 10), (222, 32, 12), (258, 110, 6)], col)
    top += [path(rounded([(58, 108, 6), (62, 36, 10), (108, 36, 8), (108, 108, 6)]), "#bfe9ff", INK, 4, 'fill-opacity="0.9"'),
            line(70, 48, 76, 66, "#ffffff", 5, 'opacity="0.75"')]
    top += [line(72, 22, 72, 14, INK, 5), line(208, 22, 208, 14, INK, 5),
            rect(62, 10, 156, 7, 3.5, "#9aa3b5", INK, 3.5),
            rect(84, 0, 44, 12, 5, "#ffd23f", INK, 3.5), rect(136, 2, 58, 10, 5, "#5ab8ff", INK, 3.5)]
    front = steering(236, 98)
    return dict(body=items, front=front, top=top, head=(178, 80), steer=(236, 98), ear_room=0.5)


def car_hotrod(car):
    col = car["color"]
    back = [path("M34 122L16 62Q14 52 24 56L110 116Z", darker(col, 0.1), INK, 5),
            line(24, 66, 40, 104, "#ffffff", 4, 'opacity="0.5"'),
            rect(92, 72, 38, 50, 14, "#4a4f66", INK, 4)]
    items, d = shell(car, [(30, 120, 12), (120, 116, 10), (204, 116, 10), (286, 128, 22)])
    items += [path("M190 134Q166 126 134 136Q150 142 140 148Q162 150 130 160Q162 160 190 164Z", "#ff9a2e", INK, 3.5),
              path("M186 138Q166 134 148 139Q160 144 152 149Q170 152 150 158Q170 158 186 159Z", "#ffe14a")]
    items += headlight(276, 130, 9) + taillight(30, 126, 12, 14)
    items += [rect(136, 184, 50, 9, 4.5, "#c8cfdc", INK, 3.5)]
    items += bumper(FRONT_BUMPER, 142, 20) + bumper(REAR_BUMPER, 142, 20)
    items.append(shine(50, 124, 110, 122, 5))
    items.append(finish_shell(d))
    front = steering(214, 98) + windshield(216, 116, 230, 82, "#c8cfdc")
    return dict(back=back, body=items, front=front, head=(152, 72), steer=(214, 98))


def car_van(car):
    col = car["color"]
    items, d = shell(car, [(30, 114, 12), (290, 114, 16)])
    items += headlight(278, 132, 11) + taillight(30, 118, 10, 22) + bumper(FRONT_BUMPER, 142, 20) + bumper(REAR_BUMPER, 142, 20)
    items += band(34, 286, 124, 8, "#ff5a7a") + band(34, 286, 134, 8, "#ffd23f")
    items.append(finish_shell(d))
    outer = [(30, 118, 0), (30, 12, 26), (196, 6, 36), (280, 88, 16), (290, 118, 0)]
    hole = [(166, 114, 6), (166, 20, 12), (208, 18, 24), (274, 102, 10)]
    top = cabin(outer, hole, col)
    for x in (44, 100):
        top += [path(rounded([(x, 76, 8), (x, 30, 8), (x + 48, 30, 8), (x + 48, 76, 8)]), "#bfe9ff", INK, 4),
                line(x + 12, 40, x + 18, 56, "#ffffff", 5, 'opacity="0.75"')]
    top += [line(154, 26, 154, 112, INK, 3, 'opacity="0.5"')]
    front = steering(252, 96)
    return dict(body=items, front=front, top=top, head=(208, 74), steer=(252, 96), ear_room=0.3)


def car_convertible(car):
    col = car["color"]
    back = [path("M36 124L32 96Q32 88 40 92L84 118Z", darker(col, 0.08), INK, 5),
            rect(92, 76, 38, 46, 14, "#f7f0ff", INK, 4)]
    items, d = shell(car, [(30, 122, 14), (64, 112, 30), (120, 118, 10), (208, 118, 10), (252, 112, 30),
                           (290, 134, 22)])
    items += [path("M38 130Q160 122 278 132", "none", INK, 9), path("M38 130Q160 122 278 132", "none", "#eef1f8", 5)]
    items += door(118, 206, 122) + headlight(276, 136, 10) + [circle(32, 132, 7, "#ff5a4a", INK, 3.5)]
    items += bumper(FRONT_BUMPER, 142, 20) + bumper(REAR_BUMPER, 142, 20)
    items.append(shine(70, 122, 110, 122, 5))
    items.append(finish_shell(d))
    front = steering(216, 100) + windshield(216, 118, 232, 82, "#eef1f8")
    return dict(back=back, body=items, front=front, head=(150, 72), steer=(216, 100))


def car_buggy(car):
    col = car["color"]
    cage = "M92 126L104 44Q106 30 120 30L196 30Q208 30 212 42L236 124"
    back = [path(cage, "none", INK, 13), path(cage, "none", "#ff8a1f", 6)]
    items, d = shell(car, [(30, 124, 14), (72, 106, 34), (122, 126, 14), (196, 126, 14), (244, 106, 34),
                           (290, 124, 16)])
    items += headlight(272, 126, 11) + taillight(34, 122, 10, 16)
    items += [circle(160, 154, 14, "#ffffff", INK, 3.5), circle(160, 154, 7, "#ff8a1f", INK, 3)]
    items += bumper(FRONT_BUMPER, 142, 20) + bumper(REAR_BUMPER, 142, 20)
    items.append(shine(54, 118, 86, 108, 5))
    items.append(finish_shell(d))
    front = steering(214, 104)
    return dict(back=back, body=items, front=front, head=(156, 78), steer=(214, 104))


SHAPES = dict(coupe=car_coupe, jeep=car_jeep, bubble=car_bubble, pickup=car_pickup, mini=car_mini, suv=car_suv,
              hotrod=car_hotrod, van=car_van, convertible=car_convertible, buggy=car_buggy)


# ---------------------------------------------------------------- drivers
# Heads are drawn around (0, 0) with a 44 x 40 radius; the face looks a little to the right
# (towards the driving direction), so its centre line sits at x = FX.

FX = 7
EYES = ((-10, -4), (24, -4))

FLOPPY = [("M", [-20, -34]), ("C", [-46, -42, -62, -8, -56, 16]), ("C", [-53, 30, -36, 30, -34, 16]),
          ("C", [-32, 0, -28, -18, -20, -34]), ("Z", [])]
POINTED = [("M", [-42, -12]), ("C", [-46, -34, -44, -50, -36, -60]), ("C", [-26, -54, -16, -44, -8, -34]),
           ("Z", [])]
POINTED_IN = [("M", [-36, -20]), ("C", [-38, -34, -37, -44, -33, -50]), ("C", [-27, -45, -20, -39, -16, -34]),
              ("Z", [])]
FOLDED = [("M", [-22, -34]), ("C", [-40, -50, -60, -36, -54, -18]), ("C", [-46, -22, -38, -24, -32, -18]),
          ("Z", [])]


def ear_pair(shape, fill, stroke_w, tilt, anchor):
    """Both ears; tilt swings them backwards (to the left) about their roots."""
    ax, ay = anchor
    left = transform_path(shape, rot_about(ax, ay, tilt))
    right_root = (-ax + 2 * FX * 0.4, ay)
    right = transform_path(shape, lambda x, y: rot_about(right_root[0], right_root[1], -tilt)(-x + 2 * FX * 0.4, y))
    return [path(left, fill, INK, stroke_w), path(right, fill, INK, stroke_w)]


def ear_pair_inner(shape, fill, tilt, anchor):
    ax, ay = anchor
    left = transform_path(shape, rot_about(ax, ay, tilt))
    rr = (-ax + 2 * FX * 0.4, ay)
    right = transform_path(shape, lambda x, y: rot_about(rr[0], rr[1], -tilt)(-x + 2 * FX * 0.4, y))
    return [path(left, fill), path(right, fill)]


def eye(ex, ey, k, face, lid_col, side, iris=None, lashes=False, look=2):
    rx, ry = 10 * k, 12 * k
    out = []
    if face == "Jump":
        rx, ry = 11.5 * k, 14.5 * k
    out.append(ellipse(ex, ey, rx, ry, "#ffffff", INK, 3))
    pr = 7 * k if face != "Jump" else 5.5 * k
    px, py = ex + (look if face != "Jump" else 0.5) * k, ey + (1 if face != "Calm" else 3) * k
    if iris:
        out.append(ellipse(px, py, pr * 1.05, pr * 1.2, iris))
        out.append(ellipse(px, py, pr * 0.62, pr * 0.74, "#2b2b3a"))
    else:
        out.append(ellipse(px, py, pr, pr * 1.18, "#2b2b3a"))
    out.append(circle(px - pr * 0.38, py - pr * 0.5, pr * 0.42, "#ffffff"))
    out.append(circle(px + pr * 0.45, py + pr * 0.45, pr * 0.18, "#ffffff"))
    # A lid is a chord across the eye: eager eyes get a low slant towards the nose, calm ones
    # droop to half closed.
    lid = {"Gas": (-0.78, -0.5), "Calm": (0.1, 0.1)}.get(face)
    if lid is not None:
        a, b = lid if side < 0 else lid[::-1]
        oa, ob = a * ry, b * ry
        xa = ex - rx * math.sqrt(1 - (oa / ry) ** 2) - 0.6
        xb = ex + rx * math.sqrt(1 - (ob / ry) ** 2) + 0.6
        big = 1 if oa + ob > 0 else 0
        d = (f"M{f(xa)} {f(ey + oa)}A{f(rx + 0.6)} {f(ry + 0.6)} 0 {big} 1 {f(xb)} {f(ey + ob)}"
             f"Q{f(ex)} {f(ey + (oa + ob) / 2 + 3 * k)} {f(xa)} {f(ey + oa)}Z")
        out.append(path(d, lid_col, INK, 3))
    if lashes:
        for i, (dx, dy) in enumerate(((0.55, -0.95), (0.85, -0.65), (1.05, -0.3))):
            x0, y0 = ex + rx * dx, ey + ry * dy
            out.append(line(x0, y0, x0 + 5 * k * dx, y0 + 6 * k * dy - 1, INK, 2.5))
    return out


def brows(face, k, mood="friendly", col=INK):
    (lx, ly), (rx_, ry_) = EYES
    top = ly - 12 * k - 6
    sets = {
        "Gas": ((-2, 4), (4, -2)),
        "Jump": ((-4, -4), (-4, -4)),
        "Calm": ((0, 0), (0, 0)),
        "Driving": ((1, -2), (-2, 1)),
    }
    (a1, a2), (b1, b2) = sets[face]
    if mood == "grumpy":
        (a1, a2), (b1, b2) = {"Gas": ((-6, 8), (8, -6)), "Jump": ((-6, -2), (-2, -6)),
                              "Calm": ((2, 4), (4, 2)), "Driving": ((0, 5), (-6, -2))}[face]
    if mood == "sweet" and face == "Gas":
        (a1, a2), (b1, b2) = (0, 2), (2, 0)
    lift = -8 if face == "Jump" else 0
    out = []
    for (ex, a, b) in ((lx, a1, a2), (rx_, b1, b2)):
        x1, x2 = ex - 8 * k, ex + 8 * k
        y1, y2 = top + a + lift, top + b + lift
        cy = min(y1, y2) - 3
        out.append(path(f"M{f(x1)} {f(y1)}Q{f(ex)} {f(cy)} {f(x2)} {f(y2)}", "none", col, 4.5))
    return out


def mouth(face, kind, y0, scary=False):
    """Mouth under a nose whose bottom is at y0; the centre line is FX."""
    x = FX
    out = []
    dark, tongue = "#9b2d45", "#ff8aa5"
    if face == "Calm":
        out.append(path(f"M{x} {y0}L{x} {y0 + 6}", "none", INK, 3.5))
        out.append(path(f"M{x - 12} {y0 + 5}Q{x - 6} {y0 + 12} {x} {y0 + 6}Q{x + 6} {y0 + 12} {x + 12} {y0 + 5}",
                        "none", INK, 3.5))
    elif face == "Jump":
        out.append(path(f"M{x} {y0}L{x} {y0 + 4}", "none", INK, 3.5))
        out.append(ellipse(x, y0 + 13, 8, 10, dark, INK, 3.5))
        out.append(ellipse(x, y0 + 18, 5, 4, tongue))
    elif face == "Gas":
        d = f"M{x - 16} {y0 + 3}Q{x} {y0 + 9} {x + 17} {y0 + 2}Q{x + 13} {y0 + 20} {x} {y0 + 20}Q{x - 13} {y0 + 20} {x - 16} {y0 + 3}Z"
        out.append(path(d, dark))
        out.append(path(f"M{x - 14} {y0 + 4}Q{x} {y0 + 10} {x + 15} {y0 + 3}L{x + 14} {y0 + 8}Q{x} {y0 + 14} {x - 13} {y0 + 9}Z",
                        "#ffffff"))
        out.append(path(d, "none", INK, 3.5))
        out.append(path(f"M{x} {y0}L{x} {y0 + 6}", "none", INK, 3.5))
    else:
        d = f"M{x - 13} {y0 + 4}Q{x} {y0 + 10} {x + 13} {y0 + 4}Q{x + 11} {y0 + 22} {x} {y0 + 22}Q{x - 11} {y0 + 22} {x - 13} {y0 + 4}Z"
        out.append(path(d, dark))
        out.append(ellipse(x + 1, y0 + 17, 7, 5, tongue))
        out.append(path(d, "none", INK, 3.5))
        out.append(path(f"M{x} {y0}L{x} {y0 + 7}", "none", INK, 3.5))
    if scary and face in ("Gas", "Driving"):
        out.append(path(f"M{x + 5} {y0 + 7}L{x + 9} {y0 + 14}L{x + 11} {y0 + 6}Z", "#ffffff", INK, 2))
    return out


def head(drv, face, ear_room=1.0):
    kind = drv["kind"]
    hc = drv["head"]
    k = drv.get("eyes", 1.0)
    tilt = {"Gas": 26, "Jump": -8}.get(face, 0) * ear_room
    ear = drv["ear"]
    out = []
    if ear in ("pointed", "cat"):
        shape = POINTED
        ear_col = drv.get("ear_col", hc)
        out += ear_pair(shape, ear_col, 4, tilt * 0.5, (-26, -30))
        out += ear_pair_inner(POINTED_IN, drv.get("ear_in", "#ffb3c7"), tilt * 0.5, (-26, -30))
    if drv.get("spiky"):
        out.append(path("M-30 -30L-24 -52L-12 -38L-2 -58L8 -40L20 -54L24 -34Z", hc, INK, 4))
    out.append(ellipse(0, 0, 44, 40, hc, INK, 5))
    if drv.get("spiky"):
        out.append(path("M-26 -30L-12 -34L-2 -34L10 -34L22 -30L22 -26L-26 -26Z", hc))
    out.append(path("M-30 -20Q-20 -34 0 -36", "none", "#ffffff", 5, 'opacity="0.35"'))
    for p in drv.get("patches", []):
        out.append(p)
    mz = drv.get("muzzle")
    if kind == "dog":
        out.append(ellipse(FX, 20, 24, 17, mz, INK, 3.5))
    else:
        out.append(ellipse(FX - 8, 18, 12, 10, mz))
        out.append(ellipse(FX + 8, 18, 12, 10, mz))
    lid = drv.get("lid", hc)
    look = 3 if face == "Gas" else 2
    for i, (ex, ey) in enumerate(EYES):
        ex = FX + (ex - FX) * (0.8 + 0.2 * k)
        lc = drv.get("lids", (lid, lid))[i]
        out += eye(ex, ey - 2 * (k - 1) * 6, k, face, lc, -1 if i == 0 else 1, drv.get("iris"), drv.get("lashes", False),
                   look)
    out += brows(face, k, drv.get("mood", "friendly"), drv.get("brow", INK))
    cheek = drv.get("cheek", "#ff8fa8")
    out.append(ellipse(-30, 16, 9, 6, cheek, extra='opacity="0.6"'))
    out.append(ellipse(40, 16, 9, 6, cheek, extra='opacity="0.6"'))
    if kind == "dog":
        nose = drv.get("nose", INK)
        out.append(path(f"M{FX - 10} 8Q{FX} 2 {FX + 10} 8Q{FX + 10} 14 {FX} 17Q{FX - 10} 14 {FX - 10} 8Z", nose, INK, 3))
        out.append(ellipse(FX - 3, 7, 3.5, 2, "#ffffff", extra='opacity="0.8"'))
        out += mouth(face, kind, 16)
    else:
        out.append(path(f"M{FX - 6} 9L{FX + 6} 9L{FX} 15Z", drv.get("nose", "#ff7fa0"), INK, 2.5))
        out += mouth(face, kind, 14, drv.get("mood") == "grumpy")
        for s in (-1, 1):
            for j, dy in enumerate((-3, 3)):
                x0 = FX + s * 16
                out.append(line(x0, 18 + dy, x0 + s * 24, 14 + dy * 2.5, INK, 2))
    if ear in ("floppy", "folded"):
        shape = FLOPPY if ear == "floppy" else FOLDED
        ear_col = drv.get("ear_col", hc)
        cols = drv.get("ear_cols", (ear_col, ear_col))
        ears = ear_pair(shape, cols[0], 4, tilt, (-20, -34))
        out += [ears[0].replace(f'fill="{cols[0]}"', f'fill="{cols[0]}"'), ears[1].replace(f'fill="{cols[0]}"', f'fill="{cols[1]}"')]
    for p in drv.get("decor", []):
        out.append(p)
    return out


def driver(drv, face, hx, hy, steer, ear_room=1.0):
    s = drv.get("size", 1.0)
    bc = drv.get("body", drv["head"])
    sx, sy = steer
    torso = [ellipse(hx - 6, hy + 48 * s, 32 * s, 28 * s, bc, INK, 4.5)]
    if drv.get("chest"):
        torso.append(ellipse(hx - 2, hy + 46 * s, 16 * s, 16 * s, drv["chest"]))
    for p in drv.get("neck", []):
        torso.append(group([p], f"translate({f(hx)} {f(hy + 34 * s)}) scale({f(s)})"))
    arm = f"M{f(hx + 8)} {f(hy + 44 * s)}Q{f((hx + sx) / 2 + 4)} {f(hy + 56 * s)} {f(sx - 2)} {f(sy + 6)}"
    paw = [path(arm, "none", INK, 17), path(arm, "none", bc, 9),
           circle(sx - 1, sy + 4, 9.5, drv.get("paw", bc), INK, 4)]
    head_g = group(head(drv, face, ear_room), f"translate({f(hx)} {f(hy)}) scale({f(s)})")
    return torso + [head_g], paw


def dog(head_col, muzzle, ear_col, **kw):
    d = dict(kind="dog", head=head_col, muzzle=muzzle, ear="floppy", ear_col=ear_col)
    d.update(kw)
    return d


def cat(head_col, muzzle, **kw):
    d = dict(kind="cat", head=head_col, muzzle=muzzle, ear="cat", eyes=1.15)
    d.update(kw)
    return d


DRIVERS = {
    # golden retriever
    1: dog("#f4b350", "#fde2a6", "#d98b2b", decor=[path("M-8 -38Q-2 -52 6 -40Q10 -52 16 -38", "#f4b350", INK, 3.5)]),
    # spotted dalmatian
    2: dog("#ffffff", "#ffffff", "#ffffff", ear_cols=("#3a3a48", "#ffffff"), nose="#2b2b3a",
           patches=[circle(-26, -18, 6, "#3a3a48"), circle(28, -26, 5, "#3a3a48"), circle(-34, 6, 4, "#3a3a48"),
                    circle(6, -32, 4, "#3a3a48"), circle(38, -8, 3.5, "#3a3a48")]),
    # puppy: tiny, huge eyes, patch over one eye
    3: dog("#ffe6bf", "#fff8ec", "#c97f3c", size=0.86, eyes=1.5, mood="sweet", lids=("#ffe6bf", "#c97f3c"),
           patches=[ellipse(30, -8, 18, 20, "#c97f3c")],
           decor=[path("M2 -40Q6 -54 14 -46Q16 -56 22 -44", "#ffe6bf", INK, 3.5)]),
    # brown boxer with white blaze
    4: dog("#cf8a4a", "#6b4a3c", "#6b4a3c", ear="folded", size=0.9, chest="#fff4e6", nose="#2b2b3a",
           patches=[path(f"M{FX - 4} -40Q{FX} -42 {FX + 4} -40L{FX + 3} 2L{FX - 3} 2Z", "#fff4e6")]),
    # kitten: orange tabby
    5: cat("#ffa552", "#fff1dd", size=0.9, eyes=1.35, mood="sweet", chest="#fff1dd",
           patches=[path("M-6 -39L-2 -28M6 -40L6 -29M18 -39L14 -28", "none", "#d8702a", 4)]),
    # grey husky with white mask
    6: dog("#8d9ab0", "#ffffff", "#8d9ab0", ear="pointed", ear_in="#ffffff", chest="#ffffff", size=0.84,
           lid="#ffffff",
           patches=[path(f"M-40 6C-40 -8 -30 -14 -20 -12C-12 -20 -2 -20 {FX} -6C{FX + 10} -20 {FX + 20} -20 "
                         f"{FX + 28} -12C{FX + 38} -14 {FX + 46} -6 {FX + 44} 6C{FX + 42} 34 {FX + 24} 38 {FX} 38"
                         f"C-16 38 -40 32 -40 6Z", "#ffffff")]),
    # grumpy (comic) black cat
    7: cat("#4a4560", "#625d7a", mood="grumpy", spiky=True, iris="#ffd93b", ear_in="#c7a6e0", lid="#4a4560",
           brow="#1d1b29", nose="#ff8fb0", cheek="#c77ab0"),
    # black lab
    8: dog("#55506a", "#6e6884", "#3d394d", size=0.88, nose="#1d1b26", cheek="#c77a98", brow="#1d1b29", lid="#55506a"),
    # lady cat: cream, lashes, sunhat
    9: cat("#fff3e8", "#ffffff", lashes=True, iris="#4aa3e8", ear_in="#ffb3c7", chest="#ffffff",
           neck=[circle(x, 2 + abs(x) * 0.12, 3.5, "#ffffff", INK, 2) for x in range(-18, 20, 7)],
           decor=[ellipse(-2, -36, 64, 12, "#ffd86b", INK, 4.5),
                  path("M-30 -38Q-28 -70 0 -70Q28 -70 28 -38Z", "#ffd86b", INK, 4.5),
                  path("M-30 -44Q0 -38 28 -44L28 -38Q0 -32 -30 -38Z", "#b05ad6"),
                  path("M-30 -44Q0 -38 28 -44", "none", INK, 2.5),
                  path("M-30 -38Q0 -32 28 -38", "none", INK, 2.5)] + flower(24, -44, 10, "#ffffff")),
    # beagle: tan with white blaze, dark ears
    10: dog("#d9924a", "#ffffff", "#6e4226", chest="#ffffff",
            patches=[path(f"M{FX - 6} -40Q{FX} -42 {FX + 6} -40L{FX + 9} 6L{FX - 9} 6Z", "#ffffff")]),
}

CARS = {
    1: dict(shape="coupe", color="#e8413c"),
    2: dict(shape="jeep", color="#2f6fe0"),
    3: dict(shape="bubble", color="#ffd23f"),
    4: dict(shape="pickup", color="#2fae4f"),
    5: dict(shape="mini", color="#2ccdd0"),
    6: dict(shape="suv", color="#ff8a1f"),
    7: dict(shape="hotrod", color="#8a4fd8"),
    8: dict(shape="van", color="#f4f4f0"),
    9: dict(shape="convertible", color="#ff7fbf"),
    10: dict(shape="buggy", color="#b5e02e"),
}

HUBS = {8: "#ff5a7a"}


# ---------------------------------------------------------------- files

def svg(w, h, items):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + "".join(items) + "</svg>\n")


def compose(parts, drv, face):
    """A body picture: the car's layers around its driver, in drawing order."""
    hx, hy = parts["head"]
    drv_items, paw = driver(drv, face, hx, hy, parts["steer"], parts.get("ear_room", 1.0))
    items = parts.get("back", []) + drv_items + parts.get("mid", []) + parts["body"] + parts["front"] + paw
    return items + parts.get("top", [])


def body_items(n, face):
    car = CARS[n]
    return compose(SHAPES[car["shape"]](car), DRIVERS[n], face)


def wheel_picture(hub):
    items = [circle(50, 50, 46.5, "#3b3b4d", INK, 5)]
    for i in range(12):
        a = i * math.pi / 6
        items.append(line(50 + 40 * math.cos(a), 50 + 40 * math.sin(a), 50 + 44 * math.cos(a), 50 + 44 * math.sin(a),
                          "#5a5a70", 4))
    items.append(circle(50, 50, 26, hub, INK, 4))
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        items.append(circle(50 + 15 * math.cos(a), 50 + 15 * math.sin(a), 4.5, darker(hub, 0.35), INK, 2))
    items.append(circle(50, 50, 8, "#ffffff", INK, 3))
    items += wheel_shine()
    return items


def wheel_shine():
    return [path("M22 30Q30 18 44 14", "none", "#ffffff", 4, 'opacity="0.35"'),
            path("M38 36Q42 31 48 30", "none", "#ffffff", 3, 'opacity="0.6"')]


def wheel_items(n):
    return wheel_picture(HUBS.get(n, CARS[n]["color"]))


def icon_picture(body, wheel):
    """The menu picture: the driving face on its wheels over a soft shadow, 400 x 300."""
    s = 1.15
    items = [ellipse(200, 280, 160, 12, INK, extra='opacity="0.18"')]
    inner = list(body)
    for cx, cy in WHEELS:
        inner.append(group(wheel, f"translate({cx - WHEEL_R} {cy - WHEEL_R})"))
    items.append(group(inner, f"translate(16 6) scale({s})"))
    return items


def icon_items(n):
    return icon_picture(body_items(n, "Driving"), wheel_items(n))


def write(rel, text):
    p = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w", encoding="utf-8") as fh:
        fh.write(text)


def main():
    for n in CARS:
        for face in FACES:
            write(f"DogCar{n}/{face}.svg", svg(W, H, body_items(n, face)))
        write(f"DogCar{n}/Wheel.svg", svg(100, 100, wheel_items(n)))
        write(f"DogCar{n}/Icon.svg", svg(400, 300, icon_items(n)))


if __name__ == "__main__":
    main()
