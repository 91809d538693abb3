#!/usr/bin/env python3
"""Draws the run minigame's own pictures: two more obstacles beside the race's cone and tyres, the slow
pick-up, the bone in its bubble and the car's shield, the swipe hint, the clock badge and the completed
panel with its stars.

Run by hand from anywhere: python3 tools/art/run.py  (writes SVGs under assets/sprites/Run).
The road is drawn as the race's, with the lanes of a road for one car; the far hills, the trees, the
cone, the tyres, the turbo badge, the dizzy stars and the speed lines are the race's
(tools/art/race.py). 100 view-box pixels make a world unit.
"""
import math

from bones import GOLD, bone, sparkle
from race import finish_stripe, framed_board, road, road_height, ROAD_W
from svgkit import OUT, S_rect, circle, ellipse, line, outlined, path, polygon, rect, smooth_path, star_pts, write

WHITE = "#ffffff"
STAR_GOLD, STAR_RIM = "#ffd21f", "#e8a010"
SLOW = "#a45ee5"  # the slow pick-up's badge: purple, never told from the blue turbo by colour alone
SHADOW = "#000000"


def shadow(cx, y, rx):
    return ellipse(cx, y, rx, 5, SHADOW, None, 0, opacity=0.15)


# ---------------------------------------------------------------- obstacles

def barrier():
    """A road-works barrier: a striped board on two legs."""
    out = shadow(70, 104, 64)
    for x in (28, 112):
        out += rect(x - 7, 40, 14, 64, "#8a8fa3", 5, OUT, 5)
        out += rect(x - 20, 96, 40, 10, "#5d6275", 5, OUT, 4)
    out += rect(6, 22, 128, 40, WHITE, 10, OUT, 6)
    for k in range(4):
        x = 18 + k * 32
        out += polygon([(x, 25), (x + 16, 25), (x + 2, 59), (x - 14, 59)], "#e8413c", None, 0)
    out += rect(6, 22, 128, 40, "none", 10, OUT, 6)
    out += line(18, 30, 120, 30, WHITE, 5, opacity=0.6)
    for x in (26, 114):
        out += circle(x, 14, 9, "#ffc928", OUT, 4)
        out += circle(x - 3, 11, 3, WHITE, None, 0, opacity=0.8)
    return out


def rock():
    """A round grey boulder with a few cracks."""
    out = shadow(66, 98, 60)
    blob = [(10, 90), (14, 54), (40, 22), (78, 14), (110, 34), (124, 70), (118, 94)]
    out += path(smooth_path(blob), "#9aa0b4", OUT, 6)
    out += path(smooth_path([(30, 60), (46, 34), (76, 26), (100, 40), (84, 48), (56, 52)]), "#b8bdcc", None, 0)
    out += path("M70,92 L76,72 L66,62", "none", "#6f7488", 5)
    out += path("M100,80 L108,66", "none", "#6f7488", 4)
    out += ellipse(54, 34, 12, 6, WHITE, None, 0, opacity=0.5, transform="rotate(-25 54 34)")
    return out


# ---------------------------------------------------------------- pick-ups and the car's shield

def snail_badge():
    """The slow pick-up: a snail in a purple badge, the turbo badge's slow twin."""
    out = circle(50, 50, 46, "#e2c8ff", None, 0, opacity=0.6)
    out += circle(50, 50, 38, SLOW, OUT, 5)
    out += ellipse(40, 28, 18, 7, WHITE, None, 0, opacity=0.35)
    # body, then the shell with its spiral, then eyes on stalks
    out += path("M18,70 Q22,58 40,60 L70,60 Q80,60 80,52 L82,40 L88,40 L86,58 Q84,72 70,72 L24,72 Q18,72 18,70Z",
                "#ffd08a", OUT, 4)
    out += circle(46, 48, 17, "#ff9f45", OUT, 4)
    out += path("M46,48 m0,-3 a3,3 0 1,1 -3,3 a7,7 0 1,1 7,7 a11,11 0 1,1 -11,-11", "none", OUT, 3)
    for x, top in ((80, 28), (88, 30)):
        out += line(x, 42, x + 1, top + 6, OUT, 3)
        out += circle(x + 1, top + 4, 4, WHITE, OUT, 2.5)
    return out


def bone_bubble():
    """The bone of the run in the bubble it gives the car."""
    out = circle(50, 50, 46, "#c8f0ff", "#5fb8e8", 4, opacity=0.55)
    out += bone(18, 32, 64, 36, GOLD, 4)
    out += path("M20,34 A34,34 0 0 1 50,16", "none", WHITE, 6, opacity=0.8)
    out += sparkle(80, 22, 8)
    return out


def shield():
    """A soap-bubble dome around the car (380 x 300, its foot on the road)."""
    out = ellipse(190, 160, 180, 136, "#bfeaff", "#5fb8e8", 6, opacity=0.35)
    out += ellipse(190, 160, 180, 136, "none", "#7fd0ff", 6, opacity=0.9)
    out += path("M60,110 A150,110 0 0 1 150,44", "none", WHITE, 12, opacity=0.85)
    out += path("M70,140 A140,110 0 0 1 80,122", "none", WHITE, 10, opacity=0.7)
    for x, y, r in ((318, 66, 14), (46, 220, 10), (300, 250, 9)):
        out += sparkle(x, y, r)
    return out


# ---------------------------------------------------------------- the swipe hint

def hand():
    """A friendly cartoon hand, index finger up, drawn over the arrow it swipes along."""
    sleeve = rect(52, 168, 76, 46, "#3f8efc", 12, OUT, 6)
    out = outlined([S_rect(66, 20, 34, 110, 17),  # the pointing finger
                    S_rect(42, 92, 100, 92, 34),  # the palm
                    S_rect(26, 108, 34, 56, 17)],  # the thumb
                   "#ffd9b8", 5)
    for x in (92, 118):
        out += line(x, 104, x, 126, "#e0a57e", 5)
    out += path("M74,34 A10,10 0 0 1 92,34", "none", "#fff0e2", 5)
    out += ellipse(84, 30, 9, 6, "#ffeede", None, 0)
    return out + sleeve


def hint_arrow():
    """The track of the swipe: a fat arrow fading out downwards."""
    out = ""
    for k, y in enumerate((250, 196, 142)):
        out += rect(40, y, 40, 34, WHITE, 14, OUT, 5, opacity=0.35 + 0.2 * k)
    out += polygon([(60, 14), (112, 86), (78, 86), (78, 128), (42, 128), (42, 86), (8, 86)], WHITE, OUT, 6)
    out += polygon([(60, 34), (90, 76), (66, 76)], "#ffe14a", None, 0, opacity=0.8)
    return out


# ---------------------------------------------------------------- clock, panel and stars

def stopwatch(cx, cy, r, sw=5):
    out = rect(cx - r * 0.2, cy - r * 1.38, r * 0.4, r * 0.3, "#8a8fa3", 4, OUT, sw)
    out += rect(cx - r * 0.1, cy - r * 1.12, r * 0.2, r * 0.2, "#8a8fa3", 2, OUT, sw * 0.8)
    out += line(cx + r * 0.72, cy - r * 0.72, cx + r * 0.92, cy - r * 0.92, OUT, sw * 2.4)
    out += circle(cx, cy, r, "#3ecf8e", OUT, sw)
    out += circle(cx, cy, r * 0.76, WHITE, OUT, sw * 0.8)
    for k in range(12):
        a = math.radians(k * 30)
        inner = r * (0.56 if k % 3 == 0 else 0.64)
        out += line(cx + inner * math.cos(a), cy + inner * math.sin(a), cx + r * 0.7 * math.cos(a),
                    cy + r * 0.7 * math.sin(a), OUT, sw * (0.7 if k % 3 == 0 else 0.45))
    out += line(cx, cy, cx + r * 0.34, cy - r * 0.42, "#e8413c", sw * 1.1)
    out += circle(cx, cy, r * 0.1, OUT, None, 0)
    out += ellipse(cx - r * 0.42, cy - r * 0.52, r * 0.2, r * 0.1, WHITE, None, 0, opacity=0.7,
                   transform=f"rotate(-40 {cx - r * 0.42:.1f} {cy - r * 0.52:.1f})")
    return out


def clock_badge():
    """The running clock's pill: a stopwatch at its left end, room for the time beside it."""
    out = rect(14, 22, 392, 108, "#d9cdb0", 54, OUT, 5)
    out += rect(14, 12, 392, 108, "#fffaf0", 54, OUT, 5)
    return out + stopwatch(74, 72, 44)


def smooth_star(cx, cy, r_out, r_in):
    """A five-pointed star with softly rounded points, as one path."""
    pts = star_pts(cx, cy, r_out, r_in)
    d = ""
    n = len(pts)
    for i in range(n):
        x0, y0 = pts[i - 1]
        x1, y1 = pts[i]
        x2, y2 = pts[(i + 1) % n]
        a = (x1 + (x0 - x1) * 0.16, y1 + (y0 - y1) * 0.16)
        b = (x1 + (x2 - x1) * 0.16, y1 + (y2 - y1) * 0.16)
        d += ("M" if i == 0 else "L") + f"{a[0]:.1f},{a[1]:.1f} Q{x1:.1f},{y1:.1f} {b[0]:.1f},{b[1]:.1f} "
    return d + "Z"


def star():
    """A won star: gold, outlined, with a shine."""
    out = path(smooth_star(100, 110, 92, 46), STAR_RIM, OUT, 7)
    out += path(smooth_star(100, 104, 92, 46), STAR_GOLD, OUT, 7)
    out += path(smooth_star(100, 104, 64, 32), "#ffe46a", None, 0)
    out += ellipse(78, 70, 16, 8, WHITE, None, 0, opacity=0.75, transform="rotate(-35 78 70)")
    out += circle(126, 60, 5, WHITE, None, 0, opacity=0.8)
    return out


def star_slot():
    """Where a star not won would be: a hollow, sunken outline (its shape tells it, not its colour)."""
    out = path(smooth_star(100, 104, 92, 46), "#e7dcc4", "#b9aa88", 7)
    out += path(smooth_star(100, 104, 70, 35), "none", "#d2c4a4", 5, stroke_dasharray="10 10")
    return out


def panel():
    """The completed panel: a cream board in an orange frame, a sunny band along the top for the stars."""
    w, h = 1100, 820
    out = framed_board(w, 110, h - 138, 70, 34, 46)
    # the star band rises above the frame, like a crown
    out += path("M250,150 Q250,30 370,30 L730,30 Q850,30 850,150Z", "#ff9f1c", OUT, 7)
    out += path("M286,146 Q286,64 380,64 L720,64 Q814,64 814,146Z", "#ffe0a8", None, 0)
    for x, y, s, col in ((110, 70, 16, "#3ecf8e"), (990, 80, 20, "#3f8efc"), (70, 300, 12, "#ff5fb0"),
                         (1040, 340, 14, "#ffcf2e"), (120, 760, 12, "#a45ee5"), (980, 770, 16, "#3ecf8e")):
        out += polygon(star_pts(x, y, s, s * 0.45), col, OUT, 3)
    return out


def main():
    base = "Run/"
    # Lanes of 2.4, the tyres 0.7 above each lane's lower edge: a 24 x 8.2 unit tile.
    write(base + "Road", ROAD_W, road_height(240), road(240, 70))
    write(base + "FinishStripe", 100, road_height(240), finish_stripe(240))
    write(base + "Barrier", 140, 112, barrier())
    write(base + "Rock", 134, 104, rock())
    write(base + "Snail", 100, 100, snail_badge())
    write(base + "BoneBubble", 100, 100, bone_bubble())
    write(base + "Shield", 380, 300, shield())
    write(base + "Hand", 180, 220, hand())
    write(base + "HintArrow", 120, 290, hint_arrow())
    write(base + "ClockBadge", 420, 140, clock_badge())
    write(base + "Stopwatch", 160, 170, stopwatch(80, 96, 62, 6))
    write(base + "Star", 200, 210, star())
    write(base + "StarSlot", 200, 210, star_slot())
    write(base + "Panel", 1100, 820, panel())


if __name__ == "__main__":
    main()
