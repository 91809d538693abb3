"""Motifs shared by several worlds: clouds, trees, bushes, flowers, houses, lamps."""
import math

from svgkit import boxes_path, S_circle, S_ellipse, S_rect, circle, ellipse, group, line, outlined, path, polygon, rect, star_pts

SOFT = "#5b6180"  # outline of far-away things: still there, but gentler than the foreground's


def cloud(x, y, s=1.0, fill="#ffffff", ol=SOFT, sw=4):
    shapes = [S_ellipse(x, y, 90 * s, 34 * s), S_circle(x - 40 * s, y - 14 * s, 36 * s),
              S_circle(x + 18 * s, y - 30 * s, 46 * s), S_circle(x + 60 * s, y - 6 * s, 30 * s)]
    return outlined(shapes, fill, sw, ol)


def sun(x, y, r, fill="#ffd84a", ray="#ffe98a", ol=SOFT):
    out = ""
    for k in range(12):
        a = math.radians(k * 30)
        out += line(x + (r + 18) * math.cos(a), y + (r + 18) * math.sin(a), x + (r + 48) * math.cos(a),
                    y + (r + 48) * math.sin(a), ray, 14)
    out += circle(x, y, r, fill, ol, 4)
    out += circle(x - r * 0.35, y - r * 0.35, r * 0.22, "#fff6c0", None, 0)
    return out


def round_tree(x, ground, h, crown="#6cc24a", trunk="#9a6a3c", ol=SOFT, sw=4, light=None, fruit=None):
    r = h * 0.3
    out = rect(x - h * 0.05, ground - h * 0.5, h * 0.1, h * 0.5 + 4, trunk, h * 0.03, ol, sw)
    cy = ground - h + r
    shapes = [S_circle(x, cy, r), S_circle(x - r * 0.7, cy + r * 0.45, r * 0.72), S_circle(x + r * 0.7, cy + r * 0.45, r * 0.72)]
    out += outlined(shapes, crown, sw, ol)
    out += circle(x - r * 0.35, cy - r * 0.3, r * 0.28, light or "#ffffff", None, 0, opacity=0.25 if not light else 1)
    if fruit:
        for dx, dy in ((-0.5, 0.5), (0.3, 0.1), (0.7, 0.6), (-0.1, 0.75)):
            out += circle(x + dx * r, cy + dy * r, r * 0.1, fruit, ol, 2.5)
    return out


def pine(x, ground, h, fill="#3e9a5a", ol=SOFT, sw=4):
    out = rect(x - h * 0.05, ground - h * 0.2, h * 0.1, h * 0.2 + 4, "#8a5a34", 3, ol, sw)
    for i, (w, y0) in enumerate(((0.42, 0.22), (0.34, 0.45), (0.25, 0.68))):
        top = ground - h + (i * 0.18) * h
        out += polygon([(x, top), (x + w * h, ground - y0 * h), (x - w * h, ground - y0 * h)], fill, ol, sw)
    return out


def bush(x, ground, w, fill="#5cb84a", ol=SOFT, sw=4, flowers=None, seed=0):
    h = w * 0.55
    shapes = [S_ellipse(x, ground - h * 0.45, w * 0.5, h * 0.48), S_circle(x - w * 0.22, ground - h * 0.7, h * 0.36),
              S_circle(x + w * 0.16, ground - h * 0.8, h * 0.34)]
    out = outlined(shapes, fill, sw, ol)
    if flowers:
        for k in range(5):
            fx = x + math.sin(seed + k * 2.1) * w * 0.34
            fy = ground - h * (0.35 + 0.3 * ((k * 37 + seed) % 10) / 10)
            out += flower(fx, fy, w * 0.05, flowers[k % len(flowers)], ol)
    return out


def flower(x, y, r, petal, ol=SOFT, centre="#fff2a0"):
    """Five round petals as one scalloped outline, then the centre."""
    valleys = [(x + r * 0.75 * math.cos(math.radians(k * 72 - 54)), y + r * 0.75 * math.sin(math.radians(k * 72 - 54)))
               for k in range(5)]
    d = f"M{valleys[0][0]:.1f},{valleys[0][1]:.1f}"
    for k in range(1, 6):
        vx, vy = valleys[k % 5]
        d += f" A{r * 0.62:.1f},{r * 0.62:.1f} 0 1 1 {vx:.1f},{vy:.1f}"
    return path(d + "Z", petal, ol, max(1.5, r * 0.25)) + circle(x, y, r * 0.55, centre, ol, max(1.5, r * 0.2))


def sunflower(x, ground, top, ol=SOFT, sw=4):
    out = line(x, ground, x, top, ol, sw * 3.5) + line(x, ground, x, top, "#3e9a3a", sw * 1.75)
    out += path(f"M{x},{(ground + top) / 2:.0f} q30,-30 50,-10 q-20,20 -50,10Z", "#3e9a3a", ol, sw * 0.75)
    out += polygon(star_pts(x, top, 56, 30, 12), "#ffc531", ol, sw * 0.75)
    return out + circle(x, top, 24, "#8a5a34", ol, sw)


def window_grid(x, y, w, h, fill, ol, cols=2, rows=2, sw=4, frame="#ffffff"):
    out = rect(x, y, w, h, frame, 8, ol, sw)
    pad = w * 0.1
    cw = (w - pad * (cols + 1)) / cols
    ch = (h - pad * (rows + 1)) / rows
    panes = [(x + pad + c * (cw + pad), y + pad + r * (ch + pad), cw, ch) for c in range(cols) for r in range(rows)]
    return out + path(boxes_path(panes), fill, None, 0)


def town_house(x, ground, w, h, wall, roof, ol=SOFT, sw=4, window="#bfe6ff", door="#7a4a9a"):
    out = rect(x, ground - h, w, h + 4, wall, 6, ol, sw)
    out += polygon([(x - 14, ground - h + 4), (x + w / 2, ground - h - w * 0.42), (x + w + 14, ground - h + 4)], roof, ol, sw)
    out += rect(x + w * 0.68, ground - h - w * 0.34, w * 0.12, w * 0.24, "#c46a4a", 3, ol, sw)
    rows = max(1, int((h - 110) // 110))
    frames, panes = [], []
    for r in range(rows):
        for c in range(2):
            fx, fy, fw = x + w * (0.14 + c * 0.46), ground - h + 36 + r * 110, w * 0.3
            frames.append((fx, fy, fw, 70))
            panes += [(fx + 7, fy + 7, fw - 14, 24), (fx + 7, fy + 39, fw - 14, 24)]
    out += path(boxes_path(frames), "#ffffff", ol, sw) + path(boxes_path(panes), window, None, 0)
    out += rect(x + w * 0.36, ground - 96, w * 0.28, 96, door, 12, ol, sw)
    out += circle(x + w * 0.58, ground - 48, 4, "#ffd23f", None, 0)
    return out


def lamp_post(x, ground, h, pole="#4a5470", light="#fff2a0", ol=SOFT, sw=4):
    out = rect(x - 7, ground - h, 14, h + 4, pole, 6, ol, sw)
    out += rect(x - 18, ground - 22, 36, 22, pole, 6, ol, sw)
    out += path(f"M{x - 26},{ground - h} L{x + 26},{ground - h} L{x + 18},{ground - h - 50} L{x - 18},{ground - h - 50}Z",
                light, ol, sw)
    out += path(f"M{x - 30},{ground - h - 48} Q{x},{ground - h - 80} {x + 30},{ground - h - 48}Z", pole, ol, sw)
    return out


def picket_fence(x0, x1, ground, h, fill="#fff8ec", ol=SOFT, sw=4, step=60):
    out = rect(x0 - 20, ground - h * 0.75, x1 - x0 + 40, 18, fill, 4, ol, sw)
    out += rect(x0 - 20, ground - h * 0.32, x1 - x0 + 40, 18, fill, 4, ol, sw)
    x = x0
    while x < x1:
        out += path(f"M{x},{ground} L{x},{ground - h + 16} L{x + 18},{ground - h} L{x + 36},{ground - h + 16} L{x + 36},{ground}Z",
                    fill, ol, sw)
        x += step
    return out


def sparkle_star(x, y, r, fill, ol=SOFT, sw=3):
    return polygon(star_pts(x, y, r, r * 0.45), fill, ol, sw)
