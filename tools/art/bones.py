"""Bones the car collects (world sprites), their UI twins that fly to the counter, and the counter badge.

Run: python3 tools/art/bones.py
"""
from svgkit import (OUT, S_circle, S_rect, circle, ellipse, group, outlined, path, polygon, star_pts, write)

CREAM = ("#fff4d6", "#ffffff", "#e6cf9c")
GOLD = ("#ffc531", "#fff0a0", "#e08e12")
BLUE = ("#3f7cf0", "#9cc4ff", "#2654b8")
RIM = "#ffd23f"


def bone_shapes(x, y, w, h):
    """Knobs and shaft of a cartoon bone filling the box (x, y, w, h)."""
    r = h * 0.25
    kx1, kx2 = x + r, x + w - r
    ky1, ky2 = y + h * 0.3, y + h * 0.7
    return [S_circle(kx1, ky1, r), S_circle(kx1, ky2, r), S_circle(kx2, ky1, r), S_circle(kx2, ky2, r),
            S_rect(kx1, y + h * 0.27, kx2 - kx1, h * 0.46, h * 0.1)]


def bone(x, y, w, h, colours, sw=5, rim=None):
    base, light, shade = colours
    shapes = bone_shapes(x, y, w, h)
    out = "".join(s(OUT, OUT, sw * 2 + (sw * 2.2 if rim else 0)) for s in shapes)
    if rim:
        out += "".join(s(rim, rim, sw * 2.2) for s in shapes)
    out += "".join(s(shade, None, 0) for s in shapes)
    # The body sits a little up from the shade so the lower rim reads as its shadow side.
    lift = h * 0.06
    r = h * 0.25
    top = [S_circle(x + r, y + h * 0.3 - lift * 0.5, r * 0.9), S_circle(x + w - r, y + h * 0.3 - lift * 0.5, r * 0.9),
           S_circle(x + r, y + h * 0.7 - lift, r * 0.82), S_circle(x + w - r, y + h * 0.7 - lift, r * 0.82),
           S_rect(x + r, y + h * 0.27, w - 2 * r, h * 0.38, h * 0.1)]
    out += "".join(s(base, None, 0) for s in top)
    # soft highlight streak along the shaft and on the upper knobs
    out += path(f"M{x + r * 1.6:.1f},{y + h * 0.36:.1f} L{x + w - r * 1.6:.1f},{y + h * 0.36:.1f}", "none",
                light, h * 0.08)
    out += circle(x + r * 0.8, y + h * 0.22, r * 0.3, light, None, 0)
    out += circle(x + w - r * 1.2, y + h * 0.22, r * 0.22, light, None, 0)
    return out


def sparkle(cx, cy, r, fill="#ffffff"):
    d = (f"M{cx:.1f},{cy - r:.1f} Q{cx:.1f},{cy:.1f} {cx + r:.1f},{cy:.1f} Q{cx:.1f},{cy:.1f} {cx:.1f},{cy + r:.1f} "
         f"Q{cx:.1f},{cy:.1f} {cx - r:.1f},{cy:.1f} Q{cx:.1f},{cy:.1f} {cx:.1f},{cy - r:.1f}Z")
    return path(d, fill, OUT, max(1.5, r * 0.18))


def coin1(x, y, w, h, sw=5):
    return bone(x, y, w, h, CREAM, sw)


def coin2(x, y, w, h, sw=5):
    return bone(x, y, w, h, GOLD, sw) + sparkle(x + w * 0.82, y + h * 0.12, h * 0.14)


def coin10(x, y, w, h, sw=5):
    cx, cy = x + w / 2, y + h / 2
    out = bone(x, y, w, h, BLUE, sw, rim=RIM)
    out += polygon(star_pts(cx, cy - h * 0.02, h * 0.3, h * 0.13), RIM, OUT, sw * 0.8)
    out += polygon(star_pts(cx - h * 0.04, cy - h * 0.07, h * 0.09, h * 0.04), "#fff6c0", None, 0)
    out += sparkle(x + w * 0.12, y + h * 0.06, h * 0.12)
    out += sparkle(x + w * 0.9, y + h * 0.86, h * 0.1)
    out += sparkle(x + w * 0.78, y + h * 0.08, h * 0.07, "#fff0a0")
    return out


def counter():
    out = circle(70, 73, 62, "#1e3f8a", None, 0, opacity=0.35)
    out += circle(70, 70, 62, "#4a86f0", OUT, 6)
    out += circle(70, 70, 50, "#6fa3ff", None, 0)
    out += path("M28,52 A46,46 0 0 1 92,26", "none", "#b9d6ff", 7)
    out += bone(26, 45, 88, 50, GOLD, 5)
    return out


def main():
    write("Bones/Coin1", 100, 60, coin1(4, 4, 92, 52))
    write("Bones/Coin2", 120, 70, coin2(5, 5, 110, 60))
    write("Bones/Coin10", 160, 100, coin10(10, 14, 140, 78))
    write("UI/Coins/Coin1", 120, 120, coin1(12, 33, 96, 54))
    write("UI/Coins/Coin2", 120, 120, coin2(8, 28, 104, 62))
    write("UI/Coins/Coin10", 120, 120, coin10(8, 24, 104, 66, 4.5))
    write("UI/Coins/Counter", 140, 140, counter())


if __name__ == "__main__":
    main()
