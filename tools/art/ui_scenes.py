"""Generates the celebration pieces, effects, minigame tiles, logo and menu backgrounds.

Run by hand: python3 tools/art/ui_scenes.py  (writes SVGs under assets/sprites/UI and Effects).
"""

import math

from ui import bone, button_base
from ui_svg import (OUTLINE, WHITE, circle, ellipse, group, heart_d, line, outlined, path, polygon,
                    polyline, rect, rounded_polygon_d, shade, star_d, write, num)

BALLOONS = [("#ff4d4d", "dots"), ("#ff9a1f", "stripes"), ("#ffd21f", "star"),
            ("#4cc94c", "heart"), ("#3b8cff", "plain"), ("#a35cf0", "zigzag")]


def ellipse_band(cx, cy, rx, ry, y0, y1, steps=8):
    """Polygon of the part of an ellipse between two heights (stripes without clip paths)."""
    def half_width(y):
        t = max(0.0, 1 - ((y - cy) / ry) ** 2)
        return rx * math.sqrt(t)
    ys = [y0 + (y1 - y0) * i / steps for i in range(steps + 1)]
    right = [(cx + half_width(y), y) for y in ys]
    left = [(cx - half_width(y), y) for y in reversed(ys)]
    return right + left


def balloon(colour, pattern):
    cx, cy, rx, ry, sw = 80, 94, 62, 78, 5
    out = [path("M80,184C66,198 94,210 80,222S70,234 78,238", fill="none", stroke=OUTLINE,
                stroke_width=3, stroke_linecap="round"),
           polygon([(70, 186), (90, 186), (80, 170)], fill=shade(colour, 0.78), stroke=OUTLINE,
                   stroke_width=4, stroke_linejoin="round"),
           ellipse(cx, cy, rx, ry, fill=colour, stroke=OUTLINE, stroke_width=sw)]
    mark = "#ff8a1f" if pattern == "star" else WHITE
    op = 0.9 if pattern == "star" else 0.55
    if pattern == "dots":
        for x, y, r in ((56, 70, 9), (98, 60, 8), (80, 104, 10), (46, 120, 7), (112, 118, 8), (84, 146, 7)):
            out.append(circle(x, y, r, fill=mark, opacity=op))
    elif pattern == "stripes":
        for y0, y1 in ((60, 78), (100, 118), (140, 156)):
            out.append(polygon(ellipse_band(cx, cy, rx - 1, ry - 1, y0, y1), fill=mark, opacity=op))
    elif pattern == "star":
        out.append(path(star_d(cx, cy + 6, 30, 14, 4), fill=mark, opacity=op, stroke=OUTLINE, stroke_width=3))
    elif pattern == "heart":
        out.append(path(heart_d(cx, cy + 6, 24), fill=mark, opacity=0.8))
    elif pattern == "zigzag":
        for y in (78, 122):
            w = math.sqrt(1 - ((y - cy) / ry) ** 2) * rx - 6
            xs = [cx - w + 2 * w * i / 6 for i in range(7)]
            out.append(polyline([(x, y + (8 if i % 2 else -8)) for i, x in enumerate(xs)], fill="none",
                                stroke=mark, stroke_width=8, stroke_linecap="round", stroke_linejoin="round",
                                opacity=op))
    out.append(ellipse(cx, cy, rx, ry, fill="none", stroke=OUTLINE, stroke_width=sw))
    out.append(group([ellipse(0, 0, 13, 26, fill=WHITE, opacity=0.5)], transform="translate(54 58) rotate(28)"))
    out.append(circle(50, 92, 5, fill=WHITE, opacity=0.5))
    return out


def make_balloons():
    for i, (colour, pattern) in enumerate(BALLOONS, 1):
        write(f"UI/Balloons/Balloon{i}", 160, 240, balloon(colour, pattern))


def make_effects():
    defs = ['<radialGradient id="g" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="1"/>'
            '<stop offset="0.35" stop-color="#fff6a0" stop-opacity="0.95"/>'
            '<stop offset="1" stop-color="#ffd21f" stop-opacity="0"/></radialGradient>']
    write("Effects/Spark", 32, 32, [circle(16, 16, 16, fill="url(#g)"), circle(16, 16, 4, fill=WHITE)], defs)

    write("Effects/Star", 64, 64, outlined([("path", dict(d=star_d(32, 34, 29, 13, 3.5)))], "#ffd21f", 3)
          + [ellipse(26, 24, 5, 3, fill=WHITE, opacity=0.7)])

    # White so the game can tint each piece its own colour.
    write("Effects/Confetti", 24, 12, [rect(1, 1, 22, 10, 4, fill=WHITE),
                                      rect(3, 7, 18, 3, 1.5, fill="#d8d8e4")])

    burst = []
    colours = ["#ff5b4f", "#ffd21f", "#31c6f2", "#8fd13a", "#ff5fb0", "#ff9a1f"]
    for i in range(12):
        a = math.radians(i * 30 - 90)
        col = colours[i % len(colours)]
        tip = 118 if i % 2 == 0 else 96
        nx, ny = -math.sin(a), math.cos(a)
        base = 28
        poly = [(128 + math.cos(a) * base + nx * 11, 128 + math.sin(a) * base + ny * 11),
                (128 + math.cos(a) * tip, 128 + math.sin(a) * tip),
                (128 + math.cos(a) * base - nx * 11, 128 + math.sin(a) * base - ny * 11)]
        burst.append(path(rounded_polygon_d(poly, 3), fill=col, stroke=OUTLINE, stroke_width=2.5,
                          stroke_linejoin="round"))
        dx, dy = 128 + math.cos(a + 0.26) * 82, 128 + math.sin(a + 0.26) * 82
        burst.append(circle(dx, dy, 5, fill=colours[(i + 2) % len(colours)], stroke=OUTLINE, stroke_width=2))
    burst += [circle(128, 128, 34, fill="#fff6a0", opacity=0.7), circle(128, 128, 20, fill=WHITE)]
    write("Effects/Firework", 256, 256, burst)


def wheel(cx, cy, r, sw):
    return [circle(cx, cy, r, fill="#3a3a4a", stroke=OUTLINE, stroke_width=sw),
            circle(cx, cy, r * 0.52, fill="#d8dde8", stroke=OUTLINE, stroke_width=sw * 0.8),
            circle(cx, cy, r * 0.18, fill="#8a93a6"),
            path(f"M{num(cx - r * 0.62)},{num(cy - r * 0.42)}A{num(r * 0.75)},{num(r * 0.75)} 0 0 1 "
                 f"{num(cx + r * 0.1)},{num(cy - r * 0.75)}", fill="none", stroke="#6a6a7c",
                 stroke_width=sw * 0.9, stroke_linecap="round")]


def car(x, y, s, colour, sw, cabin=True):
    """A chunky side-view car; (x, y) is the ground point below the middle, s the scale (1 = 300 long)."""
    def p(px, py):
        return (x + px * s, y + py * s)
    out = []
    if cabin:
        out.append(path(rounded_polygon_d([p(-70, -100), p(40, -100), p(78, -60), p(-92, -60)], 18 * s),
                        fill=colour, stroke=OUTLINE, stroke_width=sw))
        out.append(path(rounded_polygon_d([p(-55, -90), p(-12, -90), p(-12, -64), p(-72, -64)], 8 * s),
                        fill="#bfeaff", stroke=OUTLINE, stroke_width=sw * 0.7))
        out.append(path(rounded_polygon_d([p(0, -90), p(34, -90), p(60, -64), p(0, -64)], 8 * s),
                        fill="#bfeaff", stroke=OUTLINE, stroke_width=sw * 0.7))
    out.append(path(rounded_polygon_d([p(-150, -64), p(120, -66), p(150, -36), p(148, -18), p(-150, -18)],
                                      26 * s), fill=colour, stroke=OUTLINE, stroke_width=sw))
    out.append(rect(*p(-130, -58), 90 * s, 10 * s, 5 * s, fill=WHITE, opacity=0.35))
    out.append(ellipse(*p(140, -44), 8 * s, 10 * s, fill="#fff3a0", stroke=OUTLINE, stroke_width=sw * 0.6))
    out.append(rect(*p(-154, -40), 14 * s, 12 * s, 4 * s, fill="#ff5b4f", stroke=OUTLINE, stroke_width=sw * 0.6))
    for wx in (-90, 90):
        out += wheel(*p(wx, -20), 40 * s, sw)
    return out


def dog_head(cx, cy, r, sw, fur="#e3a25c", patch="#a8642e"):
    """A happy cartoon dog face with floppy ears and a tongue out."""
    out = []
    for side in (-1, 1):
        out.append(group([ellipse(0, 0, r * 0.36, r * 0.72, fill=patch, stroke=OUTLINE, stroke_width=sw)],
                         transform=f"translate({num(cx + side * r * 0.86)} {num(cy + r * 0.05)}) "
                                   f"rotate({-side * 18})"))
    out += [circle(cx, cy, r, fill=fur, stroke=OUTLINE, stroke_width=sw),
            ellipse(cx + r * 0.42, cy - r * 0.38, r * 0.3, r * 0.26, fill=patch, opacity=0.9),
            ellipse(cx, cy + r * 0.38, r * 0.56, r * 0.42, fill="#fff1da", stroke=OUTLINE, stroke_width=sw * 0.8),
            path(f"M{num(cx - r * 0.18)},{num(cy + r * 0.56)}Q{num(cx - r * 0.2)},{num(cy + r * 1.05)} "
                 f"{num(cx)},{num(cy + r * 1.02)}Q{num(cx + r * 0.2)},{num(cy + r * 1.05)} "
                 f"{num(cx + r * 0.18)},{num(cy + r * 0.56)}Z", fill="#ff7a9a", stroke=OUTLINE,
                 stroke_width=sw * 0.7),
            path(f"M{num(cx - r * 0.36)},{num(cy + r * 0.42)}Q{num(cx - r * 0.18)},{num(cy + r * 0.66)} "
                 f"{num(cx)},{num(cy + r * 0.46)}Q{num(cx + r * 0.18)},{num(cy + r * 0.66)} "
                 f"{num(cx + r * 0.36)},{num(cy + r * 0.42)}", fill="none", stroke=OUTLINE,
                 stroke_width=sw * 0.8, stroke_linecap="round"),
            ellipse(cx, cy + r * 0.22, r * 0.17, r * 0.12, fill=OUTLINE),
            ellipse(cx - r * 0.04, cy + r * 0.18, r * 0.06, r * 0.03, fill=WHITE, opacity=0.7)]
    for side in (-1, 1):
        ex, ey = cx + side * r * 0.38, cy - r * 0.14
        out += [ellipse(ex, ey, r * 0.13, r * 0.17, fill=OUTLINE),
                circle(ex + r * 0.04, ey - r * 0.06, r * 0.05, fill=WHITE),
                path(f"M{num(ex - r * 0.14)},{num(ey - r * 0.34)}Q{num(ex)},{num(ey - r * 0.44)} "
                     f"{num(ex + r * 0.14)},{num(ey - r * 0.34)}", fill="none", stroke=OUTLINE,
                     stroke_width=sw * 0.7, stroke_linecap="round"),
                ellipse(cx + side * r * 0.62, cy + r * 0.3, r * 0.12, r * 0.07, fill="#ff8fa8", opacity=0.7)]
    return out


def cloud(x, y, s, fill=WHITE, sw=0):
    puffs = [(-60, 0, 34), (-22, -22, 44), (26, -16, 38), (62, 2, 28)]
    shapes = [("circle", dict(cx=x + dx * s, cy=y + dy * s, r=r * s)) for dx, dy, r in puffs]
    shapes.append(("rect", dict(x=x - 90 * s, y=y - 4 * s, width=180 * s, height=34 * s, rx=17 * s)))
    if sw:
        return outlined(shapes, fill, sw)
    return [el_of(kind, kw, fill) for kind, kw in shapes]


def el_of(kind, kw, fill):
    if kind == "circle":
        return circle(kw["cx"], kw["cy"], kw["r"], fill=fill)
    return rect(kw["x"], kw["y"], kw["width"], kw["height"], kw["rx"], fill=fill)


def sun(cx, cy, r, sw, rays=10):
    out = []
    for i in range(rays):
        a = math.radians(i * 360 / rays)
        nx, ny = -math.sin(a), math.cos(a)
        tri = [(cx + math.cos(a) * r * 1.15 + nx * r * 0.22, cy + math.sin(a) * r * 1.15 + ny * r * 0.22),
               (cx + math.cos(a) * r * 1.55, cy + math.sin(a) * r * 1.55),
               (cx + math.cos(a) * r * 1.15 - nx * r * 0.22, cy + math.sin(a) * r * 1.15 - ny * r * 0.22)]
        out.append(path(rounded_polygon_d(tri, r * 0.06), fill="#ffb41f", stroke=OUTLINE, stroke_width=sw * 0.8))
    out += [circle(cx, cy, r, fill="#ffd93b", stroke=OUTLINE, stroke_width=sw),
            ellipse(cx - r * 0.3, cy - r * 0.45, r * 0.3, r * 0.15, fill=WHITE, opacity=0.5)]
    return out


def smooth_d(points, close_to=None):
    """A smooth curve through the points (Catmull-Rom as cubic Béziers); optionally closed down to y."""
    d = f"M{num(points[0][0])},{num(points[0][1])}"
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}"
    if close_to is not None:
        d += f"L{num(points[-1][0])},{num(close_to)}L{num(points[0][0])},{num(close_to)}Z"
    return d


def hill_points(x0, x1, base, amp, waves, phase, n=14):
    pts = []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        t = i / n
        y = base - amp * (0.6 * math.sin(t * waves * math.pi * 2 + phase) + 0.4 * math.sin(t * waves * 5.1 + phase * 2))
        pts.append((x, y))
    return pts


def flower(x, y, s, col, sw):
    out = []
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out.append(circle(x + math.cos(a) * 7 * s, y + math.sin(a) * 7 * s, 6 * s, fill=col,
                          stroke=OUTLINE, stroke_width=sw))
    out.append(circle(x, y, 5 * s, fill="#ffd93b", stroke=OUTLINE, stroke_width=sw))
    return out


def tree(x, y, s, sw):
    return [rect(x - 10 * s, y - 70 * s, 20 * s, 72 * s, 8 * s, fill="#a8642e", stroke=OUTLINE, stroke_width=sw)] + \
        outlined([("circle", dict(cx=x, cy=y - 100 * s, r=48 * s)),
                  ("circle", dict(cx=x - 34 * s, cy=y - 74 * s, r=34 * s)),
                  ("circle", dict(cx=x + 34 * s, cy=y - 76 * s, r=34 * s))], "#3fae4a", sw) + \
        [ellipse(x - 16 * s, y - 124 * s, 18 * s, 9 * s, fill=WHITE, opacity=0.3)]


def make_logo():
    sw = 6
    # no sun of its own: the menu background behind it has one
    out = cloud(150, 110, 0.9, sw=4) + cloud(600, 60, 0.55, sw=4)
    hill = hill_points(40, 860, 420, 30, 0.5, 0.3, n=8)
    hill = [(40, 470)] + [(x, y - 60 * math.sin(math.pi * (x - 40) / 820)) for x, y in hill[1:-1]] + [(860, 470)]
    out.append(path(smooth_d(hill) + "Q450,506 40,470Z", fill="#5cc24a", stroke=OUTLINE, stroke_width=sw,
                    stroke_linejoin="round"))
    out.append(path(smooth_d([(120, 420), (300, 370), (450, 360), (600, 370), (780, 420)]), fill="none",
                    stroke=WHITE, stroke_width=10, stroke_linecap="round", opacity=0.3))
    for fx, fy, col in ((130, 452, "#ff5fb0"), (240, 410, "#ffffff"), (680, 420, "#31c6f2"), (790, 455, "#ff5fb0")):
        out += flower(fx, fy, 1.1, col, 2.5)
    # An open-top car so the driver sits in it: head above the body, a paw on the wheel.
    scene = [line(30, -62, 6, -92, stroke=OUTLINE, stroke_width=7, stroke_linecap="round"),
             ellipse(4, -96, 8, 18, fill="none", stroke=OUTLINE, stroke_width=6)]
    scene += dog_head(-38, -122, 56, 5)
    scene += car(0, 0, 1.0, "#ff4d4d", sw, cabin=False)
    scene.append(path(rounded_polygon_d([(52, -62), (70, -112), (86, -108), (80, -62)], 6), fill="#bfeaff",
                      stroke=OUTLINE, stroke_width=5, fill_opacity=0.85))
    scene.append(circle(6, -80, 13, fill="#e3a25c", stroke=OUTLINE, stroke_width=5))
    out.append(group(scene, transform="translate(450 372) rotate(-6)"))
    for mx, my in ((180, 280), (160, 312), (190, 344)):
        out.append(line(mx, my, mx + 70, my, stroke=OUTLINE, stroke_width=6, stroke_linecap="round", opacity=0.5))
    out.append(group(bone(0, 0, 80, 22, 4), transform="translate(130 230) rotate(-20)"))
    out.append(group(bone(0, 0, 64, 18, 4), transform="translate(740 300) rotate(25)"))
    for sx, sy, s in ((660, 230, 18), (250, 200, 14), (830, 250, 12)):
        out.append(path(star_d(sx, sy, s, s * 0.45, s * 0.15), fill="#ffd93b", stroke=OUTLINE, stroke_width=3))
    write("UI/Logo", 900, 500, out)


if __name__ == "__main__":
    make_balloons()
    make_effects()
    make_logo()
