"""Shared drawing helpers for the user-interface art generators (ui.py, ui_scenes.py).

Everything is emitted as plain SVG elements that SDL2_image's nanosvg understands: paths, rects,
circles, ellipses, polygons, polylines, lines, groups with transforms, and a rare gradient.
"""

import math
import os

from svgkit import OUT as OUTLINE, SPRITES, attrs, el, num

WHITE = "#ffffff"


def group(children, transform=None, **kw):
    head = attrs(dict(transform=transform, **kw))
    return f"<g {head}>" + "".join(children) + "</g>" if head else "<g>" + "".join(children) + "</g>"


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def polygon(points, **kw):
    return el("polygon", points=pts(points), **kw)


def polyline(points, **kw):
    return el("polyline", points=pts(points), **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def rect(x, y, w, h, r=0, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=r if r else None, **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def rounded_polygon_d(points, r):
    """Path data of a polygon whose corners are rounded with radius-like distance r."""
    n = len(points)
    parts = []
    for i in range(n):
        p0 = points[i - 1]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        d01 = math.dist(p0, p1)
        d12 = math.dist(p1, p2)
        k = min(r, d01 / 2, d12 / 2)
        a = (p1[0] + (p0[0] - p1[0]) * k / d01, p1[1] + (p0[1] - p1[1]) * k / d01)
        b = (p1[0] + (p2[0] - p1[0]) * k / d12, p1[1] + (p2[1] - p1[1]) * k / d12)
        parts.append(("M" if i == 0 else "L") + f"{num(a[0])},{num(a[1])}")
        parts.append(f"Q{num(p1[0])},{num(p1[1])} {num(b[0])},{num(b[1])}")
    return "".join(parts) + "Z"


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star_d(cx, cy, r_out, r_in=None, round_r=None, rot=-90):
    r_in = r_in if r_in is not None else r_out * 0.5
    round_r = round_r if round_r is not None else r_out * 0.12
    return rounded_polygon_d(star_points(cx, cy, r_out, r_in, rot=rot), round_r)


def heart_d(cx, cy, s):
    """A heart of about 2s wide, centred near (cx, cy)."""
    return (f"M{num(cx)},{num(cy + s * 0.9)}"
            f"C{num(cx - s * 1.3)},{num(cy + s * 0.1)} {num(cx - s * 1.1)},{num(cy - s * 0.95)} "
            f"{num(cx)},{num(cy - s * 0.4)}"
            f"C{num(cx + s * 1.1)},{num(cy - s * 0.95)} {num(cx + s * 1.3)},{num(cy + s * 0.1)} "
            f"{num(cx)},{num(cy + s * 0.9)}Z")


def arc_d(cx, cy, r, a0, a1):
    """Open arc path from angle a0 to a1 in degrees (clockwise on screen when a1 > a0)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{num(x0)},{num(y0)}A{num(r)},{num(r)} 0 {large} {sweep} {num(x1)},{num(y1)}"


def shade(hex_colour, f):
    """Darken (f < 1) or lighten towards white (f > 1) a #rrggbb colour."""
    h = hex_colour.lstrip("#")
    rgb = [int(h[i:i + 2], 16) for i in (0, 2, 4)]
    if f <= 1:
        rgb = [int(round(c * f)) for c in rgb]
    else:
        t = min(f - 1, 1)
        rgb = [int(round(c + (255 - c) * t)) for c in rgb]
    return "#" + "".join(f"{max(0, min(255, c)):02x}" for c in rgb)


def outlined(shapes, fill, sw, outline=OUTLINE):
    """Two passes: a fat dark silhouette of every shape, then the shapes filled on top.

    Overlapping parts of an icon then share one outer outline instead of crossing lines.
    Each shape is (kind, kwargs) where kind is an element name; stroked lines keep their own width.
    """
    back, front = [], []
    for kind, kw in shapes:
        kw = dict(kw)
        own_stroke = kw.pop("stroke_width", None)
        colour = kw.pop("colour", fill)
        if own_stroke is not None:
            back.append(el(kind, fill="none", stroke=outline, stroke_width=own_stroke + 2 * sw,
                           stroke_linecap="round", stroke_linejoin="round", **kw))
            front.append(el(kind, fill="none", stroke=colour, stroke_width=own_stroke,
                            stroke_linecap="round", stroke_linejoin="round", **kw))
        else:
            back.append(el(kind, fill=outline, stroke=outline, stroke_width=2 * sw,
                           stroke_linejoin="round", **kw))
            front.append(el(kind, fill=colour, **kw))
    return back + front


def svg(w, h, body, defs=None):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w)}" height="{num(h)}" '
            f'viewBox="0 0 {num(w)} {num(h)}">')
    d = f"<defs>{''.join(defs)}</defs>" if defs else ""
    return head + d + "".join(body) + "</svg>\n"


def write(resource, w, h, body, defs=None):
    text = svg(w, h, body, defs)
    if len(text) > 30000:
        raise SystemExit(f"{resource}: {len(text)} bytes is over the 30 KB limit")
    path_out = os.path.join(SPRITES, resource + ".svg")
    os.makedirs(os.path.dirname(path_out), exist_ok=True)
    with open(path_out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return path_out
