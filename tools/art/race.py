#!/usr/bin/env python3
"""Draws the race minigame: the road and its scenery, obstacles and their hits, the speed pick-up,
the cars' decorations, the countdown, the finish medals and the podium panel.

Run by hand from anywhere: python3 tools/art/race.py  (writes SVGs under assets/sprites/Race).
Sizes follow the game's rule of 100 view-box pixels to a world unit. The road tile is 24 x 13 units:
its three lanes are 4 units deep, with the cars' wheels 0.5 units above each lane's lower edge.
"""
import math

from scenery import SOFT, bush, cloud, round_tree
from svgkit import (OUT, S_circle, S_ellipse, S_path, S_rect, circle, ellipse, group, line, outlined, path,
                    polygon, rect, rng, smooth_path, star_pts, wave_band, write)

WHITE = "#ffffff"
GOLD, SILVER, BRONZE = "#ffc928", "#d5dbe6", "#e0914a"
PLACE_COLOURS = (GOLD, SILVER, BRONZE)
ASPHALT, ASPHALT_DARK = "#5d6275", "#50556a"
GRASS, GRASS_DARK = "#7ccf52", "#5cb43c"
MUD, MUD_DARK, MUD_LIGHT = "#8a5a34", "#6b4226", "#b07a4a"
TURBO = "#3f8efc"


def shine(x1, y1, x2, y2, sw=6):
    return line(x1, y1, x2, y2, WHITE, sw, opacity=0.55)


# ---------------------------------------------------------------- digits

# Chunky rounded numerals as stroke paths in a 100 x 140 box, for the medals and the countdown: a
# toddler reads a place or a count from the shape, so they are drawn large and plain.
DIGITS = {
    1: "M34,38 L58,20 L58,120",
    2: "M26,46 C26,18 74,14 74,44 C74,70 30,88 26,120 L76,120",
    3: "M28,32 C40,12 76,16 74,42 C72,62 52,66 46,66 C60,66 78,74 76,96 C74,124 36,128 26,106",
}


def digit(n, cx, cy, height, fill=WHITE):
    """Numeral n centred at (cx, cy), `height` pixels tall: a dark outline pass, then the fill."""
    s = height / 140
    t = f"translate({cx - 50 * s:.1f},{cy - 70 * s:.1f}) scale({s:.3f})"
    d = DIGITS[n]
    back = path(d, "none", OUT, 34)
    front = path(d, "none", fill, 20)
    return group(back + front, t, fill="none")


# ---------------------------------------------------------------- the cars' decorations

def start_marker():
    """A bouncing arrow over the player's own car until the race starts."""
    arrow = [(50, 112), (8, 62), (30, 62), (30, 10), (70, 10), (70, 62), (92, 62)]
    out = polygon(arrow, "#ffd23f", OUT, 6)
    out += path("M40,20 L40,58", "none", WHITE, 8, opacity=0.6)
    return out


def dizzy():
    """Stars circling over a driver who has just bumped into something."""
    out = ellipse(90, 44, 78, 22, "none", "#ffe98a", 6, opacity=0.8)
    for x, y, r in ((22, 44, 18), (90, 62, 22), (158, 40, 17), (118, 24, 12), (56, 22, 11)):
        out += polygon(star_pts(x, y, r, r * 0.48), "#ffd23f", OUT, 4)
    return out


def speed_lines():
    """Whoosh streaks and a puff trailing a boosted car (it stands behind the car, facing left)."""
    out = ""
    for y, x0, w in ((22, 52, 100), (50, 20, 132), (78, 40, 112)):
        out += rect(x0, y - 7, w, 14, "#bfe6ff", 7, OUT, 4)
        out += rect(x0 + 10, y - 3, w * 0.4, 4, WHITE, 2, None, 0)
    out += outlined([S_circle(22, 86, 16), S_circle(8, 72, 10), S_circle(30, 70, 12)], WHITE, 4)
    return out


# ---------------------------------------------------------------- obstacles and their hits

def cone_shape(x, base, w, h):
    """A racing cone standing on (x, base)."""
    out = rect(x - w / 2, base - 14, w, 14, "#ff8a1c", 5)
    top = base - h
    body = f"M{x - w * 0.34:.1f},{base - 12} L{x - 8},{top + 8} Q{x},{top} {x + 8},{top + 8} L{x + w * 0.34:.1f},{base - 12}Z"
    out += path(body, "#ff8a1c")
    for f0, f1 in ((0.32, 0.46), (0.62, 0.76)):
        y0, y1 = base - 12 - (h - 12) * f1, base - 12 - (h - 12) * f0
        half0, half1 = 8 + (w * 0.34 - 8) * (1 - f1), 8 + (w * 0.34 - 8) * (1 - f0)
        out += polygon([(x - half0, y0), (x + half0, y0), (x + half1, y1), (x - half1, y1)], WHITE, None, 0)
    out += path(body, "none")
    out += line(x - 4, top + 20, x - w * 0.2, base - 24, "#ffc07a", 5, opacity=0.8)
    return out


def cone():
    return ellipse(48, 106, 44, 5, "#000000", None, 0, opacity=0.15) + cone_shape(48, 108, 92, 104)


def puff(cx, cy, s):
    shapes = [S_circle(cx - 26 * s, cy, 20 * s), S_circle(cx, cy - 14 * s, 26 * s), S_circle(cx + 26 * s, cy, 20 * s),
              S_ellipse(cx, cy + 8 * s, 44 * s, 16 * s)]
    return outlined(shapes, "#f4f1ea", 4, SOFT)


def cone_hit():
    """The cone knocked flat, a dust puff and two stars."""
    out = puff(56, 70, 1.1)
    out += group(cone_shape(0, 0, 80, 92), "translate(30,66) rotate(80)")
    out += polygon(star_pts(126, 22, 15, 7), "#ffd23f", OUT, 4) + polygon(star_pts(26, 30, 11, 5), "#ffd23f", OUT, 3.5)
    return out


def tyre(cx, cy, r):
    out = circle(cx, cy, r, "#3a3a48", OUT, 5)
    for k in range(12):
        a = math.radians(k * 30)
        out += line(cx + (r - 6) * math.cos(a), cy + (r - 6) * math.sin(a), cx + (r - 1) * math.cos(a),
                    cy + (r - 1) * math.sin(a), "#22222c", 3)
    out += circle(cx, cy, r * 0.5, "#e8413c", OUT, 4)
    out += circle(cx, cy, r * 0.2, "#ffd23f", OUT, 3)
    out += path(f"M{cx - r * 0.7:.1f},{cy - r * 0.3:.1f} A{r * 0.75:.1f},{r * 0.75:.1f} 0 0 1 {cx - r * 0.2:.1f},"
                f"{cy - r * 0.72:.1f}", "none", "#6a6a7a", 4)
    return out


def tyres():
    """Three tyres stacked into a little wall."""
    out = ellipse(66, 110, 62, 5, "#000000", None, 0, opacity=0.15)
    out += tyre(36, 82, 30) + tyre(96, 82, 30) + tyre(66, 34, 30)
    return out


def tyres_hit():
    out = puff(84, 70, 1.2)
    out += tyre(30, 76, 26) + tyre(140, 78, 24) + group(tyre(0, 0, 22), "translate(92,40) rotate(30)")
    out += polygon(star_pts(60, 20, 13, 6), "#ffd23f", OUT, 4)
    return out


def puddle_d(cx, cy, rx, ry, seed, bumps=9):
    r = rng(seed)
    pts = []
    for k in range(bumps):
        a = 2 * math.pi * k / bumps
        f = 0.82 + 0.3 * r.random()
        pts.append((cx + rx * f * math.cos(a), cy + ry * f * math.sin(a)))
    return smooth_path(pts)


def mud():
    out = path(puddle_d(110, 34, 100, 20, "mud"), MUD, OUT, 5)
    out += path(puddle_d(104, 30, 66, 10, "mud-in"), MUD_DARK, None, 0)
    for x, y, r in ((60, 28, 6), (150, 36, 5), (120, 26, 4)):
        out += circle(x, y, r, MUD_LIGHT, OUT, 2.5)
    out += ellipse(80, 24, 14, 3, MUD_LIGHT, None, 0, opacity=0.8)
    return out


def mud_splash():
    """A crown of mud thrown up over the car that drove in; its foot is the puddle's level."""
    out = ""
    drops = ((20, 60, 13), (46, 26, 11), (100, 12, 15), (152, 28, 11), (182, 62, 12), (70, 52, 9), (130, 50, 10))
    for x, y, r in drops:
        out += path(f"M{x - r},{y} A{r},{r} 0 1 0 {x + r},{y} L{x},{y - r * 1.8}Z", MUD, OUT, 4)
    crown = [(8, 150), (30, 96), (50, 128), (72, 78), (100, 118), (128, 76), (150, 126), (172, 94), (194, 150)]
    out += path(smooth_path(crown, close=False) + " L194,160 L8,160Z", MUD, OUT, 5)
    out += path("M30,150 Q100,124 172,150Z", MUD_DARK, None, 0)
    for x, y in ((46, 24), (98, 10), (150, 26)):
        out += circle(x - 3, y - 2, 3, MUD_LIGHT, None, 0)
    return out


def turbo():
    """The speed pick-up: a lightning bolt in a glowing badge."""
    out = circle(50, 50, 46, "#bfe6ff", None, 0, opacity=0.6)
    out += circle(50, 50, 38, TURBO, OUT, 5)
    out += ellipse(40, 28, 18, 7, WHITE, None, 0, opacity=0.35)
    bolt = [(56, 14), (30, 56), (48, 56), (40, 88), (72, 42), (53, 42), (62, 14)]
    out += polygon(bolt, "#ffe14a", OUT, 5)
    return out


# ---------------------------------------------------------------- road and scenery

ROAD_W = 2400
KERB_H = 30
# The race's lanes are 4 units deep, each car's tyres 0.5 above its lane's lower edge: a car, its
# jump of 1.5 and whatever is drawn over it stay below the lane above and its car. The run's road,
# with one car on it, keeps lanes of 2.4 with the tyres 0.7 up (tools/art/run.py).
LANE_H, TYRES_H = 400, 50


def road_height(lane_h):
    """A grass verge and a kerb above the three lanes, a kerb and a strip of grass below them."""
    return 30 + KERB_H + 3 * lane_h + KERB_H + 10


def kerb(y, h, w, offset=0):
    out = rect(0, y, w, h, WHITE, 0, None, 0)
    step = 100
    for x in range(-step + offset, w + step, 2 * step):
        out += polygon([(x, y), (x + step, y), (x + step - 16, y + h), (x - 16, y + h)], "#e8413c", None, 0)
    return out + line(0, y, w, y, OUT, 4) + line(0, y + h, w, y + h, OUT, 4)


def road(lane_h=LANE_H, tyres_h=TYRES_H):
    """Three lanes of asphalt between kerbs, dashed lines between the lanes, grass above; a darker
    band along each lane where the tyres run."""
    top = 30
    lanes_top = top + KERB_H
    out = rect(0, 0, ROAD_W, top, GRASS, 0, None, 0)
    r = rng("road-grass")
    for _ in range(40):
        x, y = r.uniform(0, ROAD_W - 20), r.uniform(6, top - 14)
        out += path(f"M{x:.0f},{y + 12:.0f} l6,-12 l6,12", "none", GRASS_DARK, 4)
    out += kerb(top, KERB_H, ROAD_W)
    out += rect(0, lanes_top, ROAD_W, 3 * lane_h, ASPHALT, 0, None, 0)
    for lane in range(3):
        y = lanes_top + lane * lane_h
        out += rect(0, y + lane_h - tyres_h, ROAD_W, 40, ASPHALT_DARK, 0, None, 0, opacity=0.5)
    for k in range(1, 3):
        y = lanes_top + k * lane_h
        for x in range(40, ROAD_W, 200):
            out += rect(x, y - 7, 120, 14, "#f4f4f0", 7, None, 0)
    bottom = lanes_top + 3 * lane_h
    out += kerb(bottom, KERB_H, ROAD_W, 100)
    out += rect(0, bottom + KERB_H, ROAD_W, road_height(lane_h) - bottom - KERB_H, GRASS, 0, None, 0)
    return out


def finish_stripe(lane_h=LANE_H):
    """The chequered finish across all three lanes, as tall as the road tile."""
    top = 30
    cells = (road_height(lane_h) - 40 - top) // 30
    out = rect(2, top, 96, cells * 30, WHITE, 0, OUT, 4)
    for row in range(cells):
        for col in range(3):
            if (row + col) % 2 == 0:
                out += rect(4 + col * 31, top + row * 30, 30, 30, "#22222e", 0, None, 0)
    return out


def hills():
    """Far hills with a few clouds, the strip behind everything (24 x 5 units)."""
    w, h = 2400, 500
    out = cloud(300, 110, 1.0) + cloud(1150, 70, 0.8) + cloud(1900, 130, 1.1)
    out += wave_band(w, h, 300, [(40, 2, 0.4), (24, 5, 1.3)], "#a8dca0", SOFT, 4)
    out += wave_band(w, h, 380, [(34, 3, 2.2), (16, 7, 0.2)], "#8fd080", SOFT, 4)
    r = rng("far-trees")
    for _ in range(14):
        x = r.uniform(40, w - 40)
        y = 380 + 34 * math.sin(2 * math.pi * 3 * x / w + 2.2) + 16 * math.sin(2 * math.pi * 7 * x / w + 0.2)
        out += round_tree(x, y + 18, r.uniform(70, 110), "#5fb85a", "#8a6a4a", SOFT, 3)
    return out


def stand(x, ground, w, colour):
    """A little grandstand with a striped roof and a crowd of round heads and waving flags."""
    out = rect(x, ground - 150, w, 150, "#f4f1ea", 6, SOFT, 4)
    r = rng(f"crowd{x}")
    heads = ("#ffcf9e", "#d99a6c", "#8a5a3c", "#ffe0bd")
    shirts = ("#e8413c", "#3f8efc", "#ffd23f", "#3ecf8e", "#a45ee5", "#ff8a1c")
    for row in range(3):
        y = ground - 40 - row * 38
        out += rect(x + 8, y, w - 16, 10, "#c9c2b4", 4, None, 0)
        for k in range(int((w - 40) // 34)):
            cx = x + 26 + k * 34 + (row % 2) * 12
            out += ellipse(cx, y - 6, 13, 10, r.choice(shirts), SOFT, 3)
            out += circle(cx, y - 22, 10, r.choice(heads), SOFT, 3)
    for k in range(int(w // 60)):
        px = x + k * 60
        out += path(f"M{px},{ground - 150} L{px + 30},{ground - 182} L{px + 60},{ground - 150}Z",
                    colour if k % 2 == 0 else WHITE, SOFT, 4)
    return out


def stands():
    """The near strip: a grassy bank with grandstands and bunting (24 x 3 units)."""
    w, h = 2400, 300
    out = wave_band(w, h, 190, [(14, 4, 0.7), (8, 9, 2.0)], GRASS, SOFT, 4)
    out += stand(160, 250, 560, "#3f8efc") + stand(1420, 250, 620, "#e8413c")
    flags = ("#e8413c", "#ffd23f", "#3f8efc", "#3ecf8e", "#a45ee5", "#ff8a1c")
    for x0, count in ((820, 9), (2100, 5)):
        out += line(x0, 130, x0 + 40 + count * 54, 130, SOFT, 3)
        for k in range(count):
            fx = x0 + 20 + k * 54
            out += polygon([(fx, 132), (fx + 30, 132), (fx + 15, 162)], flags[k % len(flags)], SOFT, 3)
    out += bush(1000, 252, 180, "#5cb84a", SOFT, 4, ["#ffd23f", "#ff8fb0"], 3)
    out += bush(2200, 252, 150, "#5cb84a", SOFT, 4, ["#ffffff", "#ffd23f"], 7)
    return out


def tree():
    return round_tree(120, 272, 260, "#6cc24a", "#9a6a3c", OUT, 5)


def roadside_bush():
    return bush(110, 126, 190, "#5cb84a", OUT, 5, ["#ff8fb0", "#ffd23f", "#ffffff"], 5)


# ---------------------------------------------------------------- places

def medal(place):
    """A finish medal on its ribbon: gold, silver or bronze, with its place in big."""
    colour = PLACE_COLOURS[place - 1]
    out = polygon([(44, 0), (76, 0), (92, 70), (64, 70)], "#3f8efc", OUT, 5)
    out += polygon([(116, 0), (84, 0), (68, 70), (96, 70)], "#e8413c", OUT, 5)
    out += circle(80, 124, 70, colour, OUT, 6)
    out += circle(80, 124, 56, "none", WHITE, 5, opacity=0.5)
    out += ellipse(56, 92, 20, 9, WHITE, None, 0, opacity=0.5, transform="rotate(-30 56 92)")
    out += digit(place, 80, 126, 88)
    return out


PODIUM_STEPS = {2: (20, 130), 1: (160, 60), 3: (300, 170)}  # place -> (left, top) of its step


def podium(place):
    """The three steps, 2 1 3, with the step of this place lit in its medal's colour and starred."""
    out = ellipse(230, 292, 220, 8, "#000000", None, 0, opacity=0.15)
    for p, (x, top) in PODIUM_STEPS.items():
        lit = p == place
        fill = PLACE_COLOURS[p - 1] if lit else "#ebe6dc"
        out += rect(x, top, 140, 290 - top, fill, 10, OUT, 6)
        out += rect(x + 14, top + 12, 112, 14, WHITE, 7, None, 0, opacity=0.5)
        if lit:
            out += polygon(star_pts(x + 70, top + (290 - top) / 2 + 8, 40, 18), WHITE, OUT, 5)
    return out


# ---------------------------------------------------------------- countdown and panel

def badge(colour, inner):
    out = polygon(star_pts(150, 150, 146, 120, 16), colour, OUT, 6)
    out += circle(150, 150, 108, WHITE, OUT, 6)
    out += circle(150, 150, 92, colour, None, 0)
    out += ellipse(112, 96, 34, 14, WHITE, None, 0, opacity=0.45, transform="rotate(-30 112 96)")
    return out + inner


def countdown(n):
    colours = {3: "#e8413c", 2: "#ff8a1c", 1: "#ffc928"}
    return badge(colours[n], digit(n, 150, 152, 130))


def countdown_go():
    arrow = [(88, 120), (160, 120), (160, 84), (226, 150), (160, 216), (160, 180), (88, 180)]
    return badge("#3ecf8e", polygon(arrow, WHITE, OUT, 7))


METAL_SHADES = ("#b07a2a", "#8e97a8", "#9a5a2a")  # the bases of the gold, silver and bronze cups


def cup(cx, top, colour=GOLD, base=METAL_SHADES[0]):
    """A cup whose base stands at top + 150."""
    out = ""
    for sx in (-1, 1):
        d = f"M{cx + sx * 50},{top + 24} C{cx + sx * 104},{top + 14} {cx + sx * 100},{top + 84} {cx + sx * 40},{top + 84}"
        out += path(d, "none", OUT, 20) + path(d, "none", colour, 8)
    out += rect(cx - 54, top + 126, 108, 26, base, 8, OUT, 6)
    out += rect(cx - 14, top + 96, 28, 34, colour, 4, OUT, 5)
    out += path(f"M{cx - 64},{top} L{cx + 64},{top} Q{cx + 66},{top + 92} {cx},{top + 104} "
                f"Q{cx - 66},{top + 92} {cx - 64},{top}Z", colour, OUT, 6)
    out += ellipse(cx - 30, top + 34, 12, 24, WHITE, None, 0, opacity=0.45)
    out += polygon(star_pts(cx + 4, top + 44, 24, 11), WHITE, OUT, 4)
    return out


TROPHY_W, TROPHY_H = 400, 260
TROPHY_BASE = 250  # where every cup's base stands, so that each sits on the panel's top edge


def trophy(place):
    """The cup on the podium panel's top edge, one per place and each a winner's: gold and largest in a
    burst of sunshine with stars all round for the first, silver with two stars for the second, bronze
    with a star for the third."""
    scale = (1.0, 0.86, 0.76)[place - 1]
    cx = TROPHY_W / 2
    out = ""
    if place == 1:
        for k in range(12):
            a = math.radians(k * 30 + 15)
            x1, y1 = cx + 60 * math.cos(a), 150 + 60 * math.sin(a)
            x2, y2 = cx + 190 * math.cos(a), 150 + 190 * math.sin(a)
            out += line(x1, y1, x2, y2, "#fff1a8", 22, opacity=0.8)
    cup_body = cup(cx, TROPHY_BASE - 152, PLACE_COLOURS[place - 1], METAL_SHADES[place - 1])
    out += group(cup_body, f"translate({cx * (1 - scale):.1f},{TROPHY_BASE * (1 - scale):.1f}) scale({scale})")
    stars = {1: ((46, 120, 26, "#ff5fb0"), (354, 120, 26, "#3f8efc"), (84, 34, 20, "#3ecf8e"),
                 (316, 34, 20, "#a45ee5"), (200, 22, 18, "#ff8a1c")),
             2: ((88, 132, 22, "#3f8efc"), (312, 132, 22, "#ff5fb0")),
             3: ((306, 146, 20, "#3ecf8e"),)}[place]
    for x, y, r, colour in stars:
        out += polygon(star_pts(x, y, r, r * 0.45), colour, OUT, 4)
    return out


def framed_board(w, top, height, radius, inset, inner_radius):
    """An end panel's body, `w` wide: an orange frame from `top` down over `height` on a darker lip, a
    cream board `inset` inside it with a shine along its top. The run's panel has the same body."""
    out = rect(14, top + 14, w - 28, height, "#e0701a", radius, OUT, 7)
    out += rect(14, top, w - 28, height, "#ff9f1c", radius, OUT, 7)
    out += rect(14 + inset, top + inset, w - 28 - 2 * inset, height - 68, "#fff7e6", inner_radius, OUT, 6)
    out += rect(90, top + inset + 14, w - 180, 18, WHITE, 9, None, 0, opacity=0.8)
    return out


def panel():
    """The podium panel: a cream board in an orange frame; the place's cup stands on its top edge."""
    w, h = 1100, 820
    return framed_board(w, 94, h - 120, 60, 32, 40)


def main():
    base = "Race/"
    write(base + "StartMarker", 100, 120, start_marker())
    write(base + "Dizzy", 180, 80, dizzy())
    write(base + "SpeedLines", 160, 110, speed_lines())
    write(base + "Cone", 96, 112, cone())
    write(base + "ConeHit", 150, 112, cone_hit())
    write(base + "Tyres", 132, 116, tyres())
    write(base + "TyresHit", 170, 104, tyres_hit())
    write(base + "Mud", 220, 60, mud())
    write(base + "MudSplash", 200, 160, mud_splash())
    write(base + "Turbo", 100, 100, turbo())
    write(base + "Road", ROAD_W, road_height(LANE_H), road())
    write(base + "FinishStripe", 100, road_height(LANE_H), finish_stripe())
    write(base + "Hills", 2400, 500, hills())
    write(base + "Stands", 2400, 300, stands())
    write(base + "Tree", 240, 276, tree())
    write(base + "Bush", 220, 130, roadside_bush())
    for place in (1, 2, 3):
        write(base + f"Medal{place}", 160, 200, medal(place))
        write(base + f"Podium{place}", 460, 300, podium(place))
        write(base + f"Trophy{place}", TROPHY_W, TROPHY_H, trophy(place))
        write(base + f"Count{place}", 300, 300, countdown(place))
    write(base + "CountGo", 300, 300, countdown_go())
    write(base + "Panel", 1100, 820, panel())


if __name__ == "__main__":
    main()
