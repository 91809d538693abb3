"""The finish line pieces: a chequered flag on a pole and a balloon arch over the road.

Run: python3 tools/art/level.py
"""
import math

from svgkit import OUT, circle, ellipse, path, polygon, rect, write

BALLOONS = ["#ff5a5f", "#ff9f1c", "#ffd23f", "#3ecf8e", "#3f8efc", "#a45ee5"]
FLAG_RIM = "#ffd23f"


def flag_point(u, v, x0, y0, w, h):
    """A point on the waving cloth: u runs away from the pole, v downwards."""
    wave = math.sin(u * math.pi * 1.6) * 7 * u
    return (x0 + u * w, y0 + v * h + wave)


def finish_flag():
    out = ellipse(60, 392, 46, 8, "#000000", None, 0, opacity=0.18)
    x0, y0, w, h = 62, 36, 52, 112
    cols, rows = 3, 6
    rim = [flag_point(i / 20, 0, x0, y0, w, h) for i in range(21)] + \
          [flag_point(1 - i / 20, 1, x0, y0, w, h) for i in range(21)]
    out += polygon(rim, FLAG_RIM, OUT, 5)
    ix0, iy0, iw, ih = x0 + 3, y0 + 6, w - 9, h - 12
    for c in range(cols):
        for r in range(rows):
            quad = [flag_point(c / cols, r / rows, ix0, iy0, iw, ih), flag_point((c + 1) / cols, r / rows, ix0, iy0, iw, ih),
                    flag_point((c + 1) / cols, (r + 1) / rows, ix0, iy0, iw, ih),
                    flag_point(c / cols, (r + 1) / rows, ix0, iy0, iw, ih)]
            out += polygon(quad, "#22222e" if (c + r) % 2 == 0 else "#ffffff", None, 0)
    inner = [flag_point(i / 12, 0, ix0, iy0, iw, ih) for i in range(13)] + \
            [flag_point(1 - i / 12, 1, ix0, iy0, iw, ih) for i in range(13)]
    out += polygon(inner, "none", OUT, 2.5)
    # striped pole so it reads against any sky, then the knob on top and the weighted foot
    out += rect(54, 24, 12, 350, "#f4f4f8", 6)
    for y in range(44, 360, 44):
        out += rect(56.5, y, 7, 20, "#3f8efc", 0, None, 0)
    out += rect(54, 24, 12, 350, "none", 6)
    out += circle(60, 20, 12, FLAG_RIM)
    out += circle(56, 16, 4, "#fff6c0", None, 0)
    out += path("M22,394 Q24,366 60,364 Q96,366 98,394Z", "#3f8efc")
    out += path("M38,378 Q48,370 62,369", "none", "#9cc4ff", 5)
    return out


def balloon(cx, cy, colour, r=34):
    out = polygon([(cx - 6, cy + r * 1.12 + 8), (cx + 6, cy + r * 1.12 + 8), (cx, cy + r * 1.12 - 2)], colour, OUT, 4)
    out += ellipse(cx, cy, r, r * 1.12, colour)
    out += ellipse(cx - r * 0.38, cy - r * 0.45, r * 0.2, r * 0.3, "#ffffff", None, 0, opacity=0.7,
                   transform=f"rotate(-25 {cx - r * 0.38:.1f} {cy - r * 0.45:.1f})")
    return out


def finish_arch():
    out = ""
    cx, base, rx, ry = 300, 412, 232, 356
    # each leg stands on a small weight; balloons follow a tall half-ellipse above the road
    for bx in (cx - rx, cx + rx):
        out += ellipse(bx, 494, 52, 6, "#000000", None, 0, opacity=0.18)
        out += rect(bx - 34, 452, 68, 42, "#7a86a8", 14)
        out += rect(bx - 24, 460, 48, 10, "#a8b2cf", 5, None, 0)
    n = 15
    ring = []
    for i in range(n):
        a = math.pi * i / (n - 1)
        ring.append((cx - rx * math.cos(a), base - ry * math.sin(a), i))
    # back row, slightly outside, then front row in between: a fat, bouncy garland
    for i in range(n - 1):
        a = math.pi * (i + 0.5) / (n - 1)
        x, y = cx - (rx + 6) * math.cos(a), base - (ry + 10) * math.sin(a)
        out += balloon(x, y, BALLOONS[(i + 3) % 6], 32)
    for x, y, i in ring:
        out += balloon(x, y, BALLOONS[i % 6], 38)
    return out


def main():
    write("Level/FinishFlag", 120, 400, finish_flag())
    write("Level/FinishArch", 600, 500, finish_arch())


if __name__ == "__main__":
    main()
