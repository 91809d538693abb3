"""Small helpers shared by the Hillhop art generators.

Everything here writes only the SVG subset the game's rasteriser (nanosvg) understands:
<svg>, <g transform>, <path>, <rect>, <circle>, <ellipse>, <polygon>, <polyline>, <line>.
"""
import math
import os
import random
import re

OUT = "#2b2b3a"
SPRITES = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites"))


def num(v):
    """Short, stable number text: one decimal at most, no trailing zeros."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def attrs(kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{num(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(parts)


def el(tag, **kw):
    return f"<{tag} {attrs(kw)}/>"


def group(body, transform=None, **kw):
    if transform:
        kw["transform"] = transform
    a = attrs(kw)
    return f"<g{' ' + a if a else ''}>{body}</g>"


def style(fill, stroke, sw, extra):
    kw = {"fill": fill}
    if stroke and sw:
        kw.update(stroke=stroke, stroke_width=sw)
    kw.update(extra)
    return kw


def circle(cx, cy, r, fill, stroke=OUT, sw=5, **extra):
    return el("circle", cx=cx, cy=cy, r=r, **style(fill, stroke, sw, extra))


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=5, **extra):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **style(fill, stroke, sw, extra))


def rect(x, y, w, h, fill, rx=0, stroke=OUT, sw=5, **extra):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx or None, **style(fill, stroke, sw, extra))


def path(d, fill, stroke=OUT, sw=5, **extra):
    return el("path", d=d, **style(fill, stroke, sw, extra))


def line(x1, y1, x2, y2, stroke=OUT, sw=5, **extra):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, **extra)


def polygon(pts, fill, stroke=OUT, sw=5, **extra):
    return el("polygon", points=" ".join(f"{num(x)},{num(y)}" for x, y in pts), **style(fill, stroke, sw, extra))


def pts_path(pts, close=True):
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in pts)
    return d + ("Z" if close else "")


def boxes_path(boxes):
    """Many square-cornered boxes of one colour as a single path."""
    return "".join(f"M{num(x)},{num(y)}h{num(w)}v{num(h)}h{num(-w)}Z" for x, y, w, h in boxes)


def smooth_path(pts, close=True, digits=1):
    """Catmull-Rom through the points, as cubic Beziers (a closed loop when close is set)."""
    n = len(pts)
    if n < 3:
        return pts_path(pts, close)
    f = num if digits else (lambda v: str(round(v)))
    d = f"M{f(pts[0][0])},{f(pts[0][1])}"
    last = n if close else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}"
    return d + ("Z" if close else "")


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def periodic(width, terms, x):
    """Sum of sines whose periods divide the tile width, so the curve meets itself at the seam."""
    return sum(a * math.sin(2 * math.pi * k * x / width + p) for a, k, p in terms)


def wave_band(width, height, base, terms, fill, stroke=OUT, sw=5, **extra):
    """A filled silhouette from a periodic top line down to the bottom edge. The sides and the bottom
    lie outside the tile, so their outline is never seen and neighbouring tiles join without a seam."""
    shortest = min(width / k for _, k, _ in terms)
    step = max(10, min(60, int(shortest / 8)))
    top = [(x, round(base + periodic(width, terms, x))) for x in range(-step, width + 2 * step, step)]
    d = smooth_path(top, close=False, digits=0) + f" L{width + 2 * step},{height + 20} L{-step},{height + 20}Z"
    return path(d, fill, stroke, sw, **extra)


def wrap_x(width, x, half, draw):
    """Draws an object at x and again one tile over when it pokes past a side, for seamless tiles."""
    out = draw(x)
    if x - half < 0:
        out += draw(x + width)
    if x + half > width:
        out += draw(x - width)
    return out


def wrap_xy(width, height, x, y, half, draw):
    out = ""
    for dx in (0, width, -width):
        for dy in (0, height, -height):
            nx, ny = x + dx, y + dy
            if nx + half < 0 or nx - half > width or ny + half < 0 or ny - half > height:
                continue
            out += draw(nx, ny)
    return out


def outlined(shapes, fill, sw=5, outline=OUT, **extra):
    """Several primitives drawn as one outlined blob: a fat outline pass, then the fills."""
    back = "".join(s(outline, outline, sw * 2) for s in shapes)
    front = "".join(s(fill, None, 0) for s in shapes)
    return group(back + front, **extra)


def S_circle(cx, cy, r):
    return lambda f, st, w: circle(cx, cy, r, f, st, w)


def S_ellipse(cx, cy, rx, ry):
    return lambda f, st, w: ellipse(cx, cy, rx, ry, f, st, w)


def S_rect(x, y, w, h, rx=0):
    return lambda f, st, sw: rect(x, y, w, h, f, rx, st, sw)


def S_path(d):
    return lambda f, st, w: path(d, f, st, w)


def rng(name):
    """A random source seeded from a name, so every run draws the same picture."""
    return random.Random(sum((i + 1) * ord(c) for i, c in enumerate(name)))


def coarse(text):
    """Whole pixels for big pictures: tenths of a pixel on a 2400-wide tile are invisible but cost bytes.
    Only numbers of two or more digits are touched, so opacities stay as written."""
    return re.sub(r"(?<![\w.#])-?\d{2,}\.\d+", lambda m: str(round(float(m.group(0)))), text)


def write(resource, width, height, body, defs=""):
    path_ = os.path.join(SPRITES, resource + ".svg")
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(width)}" height="{num(height)}" '
            f'viewBox="0 0 {num(width)} {num(height)}">')
    if defs:
        text += f"<defs>{defs}</defs>"
    # round joins and caps for every stroke, set once and inherited
    text += f'<g stroke-linejoin="round" stroke-linecap="round">{body}</g></svg>\n'
    if width >= 1000:
        text = coarse(text)
    with open(path_, "w", encoding="utf-8") as f:
        f.write(text)
    return path_
