"""Generates the Hillhop menu buttons, driving pedals, level buttons, page dots, panels and coin badge.

Run by hand: python3 tools/art/ui.py  (writes SVGs under assets/sprites/UI).
Every button is a bright face over a darker rim with one white icon; the game draws the pressed state.
"""

import math

from ui_svg import (OUTLINE, WHITE, arc_d, circle, ellipse, group, heart_d, line, outlined, path,
                    polygon, polyline, rect, rounded_polygon_d, shade, star_d, write)


def stroke_for(size):
    return max(4.0, min(6.0, size / 48))


class Face:
    """Maps icon coordinates (a frame where the face is 100 across, centred at 0,0) onto a button."""

    def __init__(self, cx, cy, radius):
        self.cx, self.cy, self.u = cx, cy, radius / 50

    def p(self, x, y):
        return (self.cx + x * self.u, self.cy + y * self.u)

    def pl(self, points):
        return [self.p(x, y) for x, y in points]

    def s(self, v):
        return v * self.u


def rounded(face, points, r):
    return ("path", {"d": rounded_polygon_d(face.pl(points), face.s(r))})


def button_base(size, colour, square=False):
    """Rim, face, outline and soft highlight; returns (elements, Face for the icon)."""
    sw = stroke_for(size)
    depth = size * 0.045
    pad = sw + 2
    body = []
    if square:
        w = size - 2 * pad
        h = size - 2 * pad - depth
        r = w * 0.27
        body.append(rect(pad, pad + depth, w, h, r, fill=shade(colour, 0.72), stroke=OUTLINE, stroke_width=sw))
        body.append(rect(pad, pad, w, h, r, fill=colour, stroke=OUTLINE, stroke_width=sw))
        body.append(rect(pad + w * 0.1, pad + h * 0.07, w * 0.8, h * 0.2, h * 0.1, fill=WHITE, opacity=0.28))
        face = Face(size / 2, pad + h / 2, w / 2 * 0.92)
    else:
        r = (size - 2 * pad - depth) / 2
        cx, cy = size / 2, pad + r
        body.append(circle(cx, cy + depth, r, fill=shade(colour, 0.72), stroke=OUTLINE, stroke_width=sw))
        body.append(circle(cx, cy, r, fill=colour, stroke=OUTLINE, stroke_width=sw))
        body.append(ellipse(cx - r * 0.05, cy - r * 0.62, r * 0.58, r * 0.2, fill=WHITE, opacity=0.3))
        body.append(circle(cx - r * 0.62, cy - r * 0.3, r * 0.08, fill=WHITE, opacity=0.45))
        face = Face(cx, cy, r)
    return body, face


# Icons: each returns a list of elements drawn over the face.

def icon_play(f, c, sw):
    return outlined([rounded(f, [(-15, -29), (31, 0), (-15, 29)], 7)], WHITE, sw)


def icon_pause(f, c, sw):
    bars = [("rect", dict(x=f.p(x, 0)[0], y=f.p(0, -26)[1], width=f.s(15), height=f.s(52), rx=f.s(5)))
            for x in (-20, 5)]
    return outlined(bars, WHITE, sw)


def arrow_points(direction):
    pts = [(-30, 0), (-4, -26), (-4, -11), (27, -11), (27, 11), (-4, 11), (-4, 26)]
    return [(x * direction, y) for x, y in pts]


def icon_back(f, c, sw):
    return outlined([rounded(f, arrow_points(1), 4)], WHITE, sw)


def icon_home(f, c, sw):
    house = [("rect", dict(x=f.p(12, 0)[0], y=f.p(0, -28)[1], width=f.s(9), height=f.s(18), rx=f.s(2))),
             rounded(f, [(0, -31), (32, -2), (23, -2), (23, 27), (-23, 27), (-23, -2), (-32, -2)], 4)]
    out = outlined(house, WHITE, sw)
    out.append(rect(*f.p(-8, 7), f.s(16), f.s(20), f.s(4), fill=c, stroke=OUTLINE, stroke_width=sw * 0.8))
    return out


def icon_replay(f, c, sw):
    a0, a1, r = -20, 245, 21
    cx, cy = 0, 3
    ex, ey = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    tx, ty = -math.sin(math.radians(a1)), math.cos(math.radians(a1))
    nx, ny = math.cos(math.radians(a1)), math.sin(math.radians(a1))
    head = [(ex + tx * 19, ey + ty * 19), (ex + nx * 17 - tx * 3, ey + ny * 17 - ty * 3),
            (ex - nx * 17 - tx * 3, ey - ny * 17 - ty * 3)]
    shapes = [("path", dict(d=arc_d(*f.p(cx, cy), f.s(r), a0, a1 - 4), stroke_width=f.s(12))),
              rounded(f, head, 3)]
    return outlined(shapes, WHITE, sw)


def icon_next(f, c, sw):
    return outlined([rounded(f, [(-28, -24), (2, 0), (-28, 24)], 5),
                     rounded(f, [(-2, -24), (28, 0), (-2, 24)], 5)], WHITE, sw)


def icon_menu(f, c, sw):
    tiles = [("rect", dict(x=f.p(x, 0)[0], y=f.p(0, y)[1], width=f.s(21), height=f.s(21), rx=f.s(5)))
             for y in (-24, 3) for x in (-24, 3)]
    return outlined(tiles, WHITE, sw)


def icon_check(f, c, sw):
    d = "M{},{}L{},{}L{},{}".format(*[round(v, 1) for v in (*f.p(-25, 1), *f.p(-8, 19), *f.p(26, -18))])
    return outlined([("path", dict(d=d, stroke_width=f.s(15)))], WHITE, sw)


def icon_gamepad(f, c, sw):
    pad = [("circle", dict(cx=f.p(-22, 0)[0], cy=f.p(0, 12)[1], r=f.s(14))),
           ("circle", dict(cx=f.p(22, 0)[0], cy=f.p(0, 12)[1], r=f.s(14))),
           ("rect", dict(x=f.p(-36, 0)[0], y=f.p(0, -18)[1], width=f.s(72), height=f.s(34), rx=f.s(16)))]
    out = outlined(pad, WHITE, sw)
    x, y = f.p(-20, -1)
    arm, thick = f.s(8), f.s(5)
    out.append(rect(x - arm, y - thick / 2, arm * 2, thick, thick / 2, fill=c))
    out.append(rect(x - thick / 2, y - arm, thick, arm * 2, thick / 2, fill=c))
    for bx, by, col in ((14, -5, "#ff5b4f"), (23, 3, "#3b8cff"), (14, 7, "#ffcf2e")):
        out.append(circle(*f.p(bx, by), f.s(4), fill=col, stroke=OUTLINE, stroke_width=sw * 0.5))
    return out


def icon_wheel(f, c, sw):
    cx, cy, r = 0, -2, 27
    out = outlined([rounded(f, [(-9, 18), (9, 18), (15, 34), (-15, 34)], 3),
                    ("circle", dict(cx=f.p(cx, 0)[0], cy=f.p(0, cy)[1], r=f.s(r)))], WHITE, sw)
    tints = [WHITE, "#ffe066", WHITE, "#ff9ecb", WHITE, "#8fe3ff", WHITE, "#b8ef7a"]
    for i, col in enumerate(tints):
        if col == WHITE:
            continue
        a0, a1 = math.radians(i * 45 - 90), math.radians(i * 45 - 45)
        x0, y0 = f.p(cx + r * math.cos(a0), cy + r * math.sin(a0))
        x1, y1 = f.p(cx + r * math.cos(a1), cy + r * math.sin(a1))
        ox, oy = f.p(cx, cy)
        out.append(path(f"M{ox:.1f},{oy:.1f}L{x0:.1f},{y0:.1f}A{f.s(r):.1f},{f.s(r):.1f} 0 0 1 {x1:.1f},{y1:.1f}Z",
                        fill=col))
    for i in range(8):
        a = math.radians(i * 45 - 90)
        out.append(line(*f.p(cx, cy), *f.p(cx + r * math.cos(a), cy + r * math.sin(a)),
                        stroke=OUTLINE, stroke_width=sw * 0.45))
    out.append(circle(*f.p(cx, cy), f.s(r), fill="none", stroke=OUTLINE, stroke_width=sw * 0.9))
    out.append(circle(*f.p(cx, cy), f.s(6), fill=c, stroke=OUTLINE, stroke_width=sw * 0.7))
    out += outlined([rounded(f, [(-8, -37), (8, -37), (0, -23)], 2)], "#ff5b4f", sw * 0.7)
    return out


def icon_parents(f, c, sw):
    shackle = ("path", dict(d=arc_d(*f.p(0, -10), f.s(15), 180, 360), stroke_width=f.s(8)))
    posts = [("line", dict(x1=f.p(x, 0)[0], y1=f.p(0, -10)[1], x2=f.p(x, 0)[0], y2=f.p(0, -2)[1],
                           stroke_width=f.s(8))) for x in (-15, 15)]
    body = ("rect", dict(x=f.p(-26, 0)[0], y=f.p(0, -6)[1], width=f.s(52), height=f.s(40), rx=f.s(9)))
    out = outlined([shackle] + posts + [body], WHITE, sw)
    # A grown-up holding a child's hand: the parents' corner, drawn in the button's own colour.
    out.append(circle(*f.p(-9, 3), f.s(6.5), fill=c))
    out.append(rect(*f.p(-17, 11), f.s(16), f.s(19), f.s(6), fill=c))
    out.append(circle(*f.p(11, 11), f.s(5), fill=c))
    out.append(rect(*f.p(5, 17.5), f.s(12), f.s(12.5), f.s(5), fill=c))
    out.append(line(*f.p(-3, 19), *f.p(7, 21), stroke=c, stroke_width=f.s(4), stroke_linecap="round"))
    return out


def icon_more_apps(f, c, sw):
    out = []
    tiles = ((-25, -25, "#ff5b4f"), (3, -25, "#ffcf2e"), (-25, 3, "#5fd35a"), (3, 3, "#31c6f2"))
    for x, y, col in tiles:
        out += outlined([("rect", dict(x=f.p(x, 0)[0], y=f.p(0, y)[1], width=f.s(22), height=f.s(22),
                                       rx=f.s(6), colour=col))], col, sw * 0.8)
    out.append(circle(*f.p(-14, -14), f.s(5), fill=WHITE))
    out.append(polygon(f.pl([(14, -20), (20, -9), (8, -9)]), fill=WHITE, stroke=WHITE,
                       stroke_width=f.s(1.5), stroke_linejoin="round"))
    out.append(path(star_d(*f.p(-14, 14), f.s(7), f.s(3.2)), fill=WHITE))
    out.append(path(heart_d(*f.p(14, 14), f.s(5.5)), fill=WHITE))
    return out


def icon_star(f, c, sw):
    return outlined([("path", dict(d=star_d(*f.p(0, 3), f.s(33), f.s(15), f.s(4))))], WHITE, sw)


def icon_jump(f, c, sw):
    arrow = rounded(f, [(0, -36), (23, -12), (9, -12), (9, -1), (-9, -1), (-9, -12), (-23, -12)], 3)
    coil = [(-13, 4), (13, 9), (-13, 14), (13, 19), (-13, 24)]
    spring = ("polyline", dict(points=" ".join(f"{x:.1f},{y:.1f}" for x, y in f.pl(coil)),
                               stroke_width=f.s(5.5)))
    plate = ("rect", dict(x=f.p(-21, 0)[0], y=f.p(0, 26)[1], width=f.s(42), height=f.s(8), rx=f.s(3)))
    return outlined([spring, plate, arrow], WHITE, sw)


BUTTONS = [
    # name, size, colour, square face, icon
    ("Play", 360, "#ff8a1f", False, icon_play),
    ("Pause", 180, "#ffd84a", False, icon_pause),
    ("Back", 240, "#3b8cff", False, icon_back),
    ("Home", 240, "#9b5cf0", False, icon_home),
    ("Replay", 240, "#ff5fb0", False, icon_replay),
    ("Next", 240, "#8fd13a", False, icon_next),
    ("Menu", 240, "#ff5b4f", False, icon_menu),
    ("Continue", 240, "#1fc2b0", False, icon_play),
    ("Select", 300, "#34c45e", False, icon_check),
    ("Minigames", 240, "#31c6f2", True, icon_gamepad),
    ("DailySpin", 240, "#d94fcf", True, icon_wheel),
    ("Parents", 180, "#8796ad", True, icon_parents),
    ("MoreApps", 180, "#5560e0", True, icon_more_apps),
    ("Rate", 180, "#ffc61a", False, icon_star),
    ("Jump", 260, "#4cc35a", False, icon_jump),
]


def make_buttons():
    for name, size, colour, square, icon in BUTTONS:
        body, face = button_base(size, colour, square)
        write(f"UI/Buttons/{name}", size, size, body + icon(face, colour, stroke_for(size)))


def pedal(name, colour, outline_pts, arrow_dir, grooves, arrow_scale):
    size, sw, depth = 300, 6, 14
    body = [path(rounded_polygon_d([(x, y + depth) for x, y in outline_pts], 38), fill=shade(colour, 0.7),
                 stroke=OUTLINE, stroke_width=sw),
            path(rounded_polygon_d(outline_pts, 38), fill=colour, stroke=OUTLINE, stroke_width=sw)]
    xs = [p[0] for p in outline_pts]
    ys = [p[1] for p in outline_pts]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    for x1, y1, x2, y2 in grooves:
        body.append(line(x1, y1, x2, y2, stroke=shade(colour, 0.75), stroke_width=10, stroke_linecap="round"))
        body.append(line(x1, y1 - 3, x2, y2 - 3, stroke=WHITE, stroke_width=3, stroke_linecap="round",
                         opacity=0.35))
    body.append(ellipse(cx - 20, min(ys) + 22, 55, 10, fill=WHITE, opacity=0.3))
    face = Face(cx, cy, 50 * arrow_scale)
    body += outlined([rounded(face, arrow_points(-arrow_dir), 5)], WHITE, sw)
    write(f"UI/Buttons/{name}", size, size, body)


def make_pedals():
    # The gas pedal is tall and narrow like a real accelerator; the brake is a broad, low block.
    pedal("Gas", "#ff6a2b", [(88, 14), (212, 14), (240, 270), (60, 270)], 1,
          [(108, 46, 192, 46), (104, 70, 196, 70), (96, 214, 204, 214), (94, 238, 206, 238)], 2.15)
    pedal("Brake", "#3a7bd5", [(18, 66), (282, 66), (282, 238), (18, 238)], -1,
          [(42, 98, 42, 206), (258, 98, 258, 206)], 2.75)


def level_face(colour, flat=False):
    x, y, w, h, r, depth, sw = 22, 18, 176, 166, 42, 10, 5
    out = []
    if not flat:
        out.append(rect(x, y + depth, w, h, r, fill=shade(colour, 0.72), stroke=OUTLINE, stroke_width=sw))
    out.append(rect(x, y, w, h, r, fill=colour, stroke=OUTLINE, stroke_width=sw))
    out.append(rect(x + 22, y + 12, w - 44, 24, 12, fill=WHITE, opacity=0.3 if not flat else 0.2))
    return out


def make_level_buttons():
    passed = level_face("#46a6ff")
    passed += outlined([("path", dict(d=star_d(182, 40, 32, 15, 4)))], "#ffd21f", 5)
    passed.append(ellipse(176, 30, 7, 4, fill=WHITE, opacity=0.6))
    write("UI/Level/Passed", 220, 220, passed)

    glow = [rect(3, 1, 214, 212, 58, fill="#fff2a6", opacity=0.9),
            rect(10, 7, 200, 200, 52, fill="#ffd93b", opacity=0.9),
            rect(10, 7, 200, 200, 52, fill="none", stroke=WHITE, stroke_width=4, opacity=0.8)]
    for sx, sy, s in ((14, 26, 10), (206, 118, 8), (20, 200, 7)):
        glow.append(path(star_d(sx, sy, s, s * 0.4, 1.2), fill=WHITE, stroke=OUTLINE, stroke_width=2))
    nxt = glow + level_face("#ff9a1f")
    badge_face = Face(180, 176, 30)
    nxt += outlined([("circle", dict(cx=180, cy=176, r=30, colour="#34c45e"))], "#34c45e", 5)
    nxt += outlined([rounded(badge_face, [(-16, -26), (28, 0), (-16, 26)], 6)], WHITE, 3)
    write("UI/Level/Next", 220, 220, nxt)

    write("UI/Level/Pending", 220, 220, level_face("#b9c0d6", flat=True))


def make_dots():
    on = [circle(30, 30, 24, fill="#ffcf2e", stroke=OUTLINE, stroke_width=4),
          ellipse(25, 20, 10, 5, fill=WHITE, opacity=0.55)]
    write("UI/Dots/On", 60, 60, on)
    off = [circle(30, 30, 19, fill=WHITE, fill_opacity=0.55, stroke=OUTLINE, stroke_width=4, opacity=0.7)]
    write("UI/Dots/Off", 60, 60, off)


def sprinkle(points, sw):
    """Tiny stars and dots used to decorate panels."""
    out = []
    for x, y, s, col, kind in points:
        if kind == "star":
            out.append(path(star_d(x, y, s, s * 0.45, s * 0.12), fill=col, stroke=OUTLINE, stroke_width=sw))
        else:
            out.append(circle(x, y, s, fill=col, stroke=OUTLINE, stroke_width=sw))
    return out


def make_panels():
    border, cream = "#7f6cf0", "#fff6e0"
    p = [rect(8, 22, 984, 610, 72, fill=shade(border, 0.7), stroke=OUTLINE, stroke_width=6),
         rect(8, 8, 984, 610, 72, fill=border, stroke=OUTLINE, stroke_width=6),
         rect(40, 40, 920, 546, 48, fill=cream, stroke=OUTLINE, stroke_width=4),
         rect(70, 54, 860, 30, 15, fill=WHITE, opacity=0.6)]
    p += [circle(500, 148, 70, fill="#ffcf2e", stroke=OUTLINE, stroke_width=6),
          ellipse(490, 104, 36, 10, fill=WHITE, opacity=0.45)]
    p += outlined([("rect", dict(x=x, y=118, width=22, height=60, rx=7)) for x in (470, 508)], WHITE, 5)
    p += sprinkle([(110, 110, 20, "#ffcf2e", "star"), (890, 112, 16, "#ff5fb0", "star"),
                   (160, 530, 10, "#31c6f2", "dot"), (850, 536, 12, "#8fd13a", "dot"),
                   (340, 120, 9, "#ff8a1f", "dot"), (660, 110, 12, "#31c6f2", "star")], 3)
    write("UI/Panels/Pause", 1000, 640, p)

    border = "#ff8a1f"
    c = [rect(10, 124, 1080, 626, 76, fill=shade(border, 0.7), stroke=OUTLINE, stroke_width=6),
         rect(10, 110, 1080, 626, 76, fill=border, stroke=OUTLINE, stroke_width=6),
         rect(42, 142, 1016, 562, 52, fill=cream, stroke=OUTLINE, stroke_width=4)]
    c.append(rect(230, 318, 640, 116, 58, fill="#ffe9b8", stroke="#d9c08a", stroke_width=4))
    ribbon = "#ff4f6d"
    c += [path(rounded_polygon_d([(120, 150), (250, 150), (250, 250), (120, 250), (160, 200)], 8),
               fill=shade(ribbon, 0.72), stroke=OUTLINE, stroke_width=6),
          path(rounded_polygon_d([(980, 150), (850, 150), (850, 250), (980, 250), (940, 200)], 8),
               fill=shade(ribbon, 0.72), stroke=OUTLINE, stroke_width=6),
          path(rounded_polygon_d([(200, 120), (900, 120), (900, 226), (200, 226)], 14), fill=ribbon,
               stroke=OUTLINE, stroke_width=6),
          rect(230, 132, 640, 16, 8, fill=WHITE, opacity=0.35)]
    for sx, sy, r in ((380, 150, 62), (720, 150, 62), (550, 104, 88)):
        c += outlined([("path", dict(d=star_d(sx, sy, r, r * 0.48, r * 0.12)))], "#ffd21f", 6)
        c.append(ellipse(sx - r * 0.18, sy - r * 0.28, r * 0.16, r * 0.08, fill=WHITE, opacity=0.65))
    c += sprinkle([(90, 60, 14, "#31c6f2", "dot"), (1010, 70, 18, "#8fd13a", "star"),
                   (250, 40, 10, "#9b5cf0", "dot"), (860, 36, 12, "#ffcf2e", "dot"),
                   (130, 660, 12, "#ff5fb0", "dot"), (975, 655, 16, "#31c6f2", "star"),
                   (60, 200, 11, "#ffcf2e", "star"), (1050, 210, 9, "#ff5fb0", "dot")], 3)
    write("UI/Panels/Completed", 1100, 760, c)

    write("UI/Panels/Overlay", 16, 16, [rect(0, 0, 16, 16, fill="#000000", fill_opacity=0.5)])


def bone(cx, cy, length, thick, sw, colour="#fff8e8"):
    """A cartoon bone lying horizontally: a bar with two round knobs at each end."""
    half, knob = length / 2, thick * 0.62
    shapes = [("rect", dict(x=cx - half + knob, y=cy - thick / 2, width=length - 2 * knob, height=thick))]
    for ex in (cx - half + knob, cx + half - knob):
        for ey in (cy - knob * 0.78, cy + knob * 0.78):
            shapes.append(("circle", dict(cx=ex, cy=ey, r=knob)))
    return outlined(shapes, colour, sw)


def make_coin_badge():
    b = [rect(14, 22, 336, 108, 54, fill="#d9cdb0", stroke=OUTLINE, stroke_width=5),
         rect(14, 12, 336, 108, 54, fill="#fffaf0", stroke=OUTLINE, stroke_width=5),
         rect(140, 22, 180, 14, 7, fill=WHITE, opacity=0.9),
         circle(70, 70, 58, fill="#e3a112", stroke=OUTLINE, stroke_width=5),
         circle(70, 64, 58, fill="#ffc928", stroke=OUTLINE, stroke_width=5),
         circle(70, 64, 44, fill="none", stroke="#e3a112", stroke_width=4)]
    b += group(bone(70, 64, 64, 18, 4), transform="rotate(-30 70 64)"),
    b.append(ellipse(52, 30, 18, 7, fill=WHITE, opacity=0.5))
    write("UI/CoinBadge", 360, 140, b)


def make_focus_frame():
    """The gamepad's focus: a thick white frame with a dark edge, seen on any button colour. Its line
    runs along a rounded square 16 pixels in, corners of radius 60; the game draws its 80-pixel
    corners as they are and stretches only the straight pieces between them."""
    size, inset, r = 240, 16, 60
    span = size - 2 * inset
    write("UI/FocusFrame", size, size, [
        rect(inset, inset, span, span, r, fill="none", stroke=OUTLINE, stroke_width=32),
        rect(inset, inset, span, span, r, fill="none", stroke=WHITE, stroke_width=22),
        rect(inset, inset, span, span, r, fill="none", stroke="#ffd84a", stroke_width=10),
    ])


def make_app_icon():
    """The desktop's icon: a red car with a dog driver on a green hill under a blue sky."""
    size = 256
    sw = 8
    body = [rect(8, 8, 240, 240, 56, fill="#8fd3f4", stroke=OUTLINE, stroke_width=sw),
            circle(196, 64, 26, fill="#ffd84a", stroke=OUTLINE, stroke_width=6),
            path("M12,178 C70,138 150,150 244,170 L244,196 C244,226 226,244 196,244 L60,244 "
                 "C30,244 12,226 12,196 Z", fill="#4cc35a", stroke=OUTLINE, stroke_width=sw),
            # the driver's head, ears and face above the door
            ellipse(112, 104, 30, 28, fill="#c98a4b", stroke=OUTLINE, stroke_width=6),
            ellipse(86, 104, 10, 20, fill="#8a5a2b", stroke=OUTLINE, stroke_width=5),
            ellipse(138, 104, 10, 20, fill="#8a5a2b", stroke=OUTLINE, stroke_width=5),
            circle(102, 98, 5, fill=OUTLINE), circle(122, 98, 5, fill=OUTLINE),
            ellipse(112, 112, 9, 6, fill=OUTLINE),
            # the car: body, window line, wheels with hubs
            path("M40,170 L52,136 L176,136 L208,150 L216,172 C216,180 210,186 202,186 L50,186 "
                 "C42,186 38,180 40,170 Z", fill="#ff5b4f", stroke=OUTLINE, stroke_width=sw),
            rect(62, 146, 60, 12, 6, fill=WHITE, opacity=0.35),
            circle(78, 188, 24, fill="#3a3a4a", stroke=OUTLINE, stroke_width=6),
            circle(78, 188, 9, fill="#ffd84a"),
            circle(180, 188, 24, fill="#3a3a4a", stroke=OUTLINE, stroke_width=6),
            circle(180, 188, 9, fill="#ffd84a")]
    write("UI/AppIcon", size, size, body)


if __name__ == "__main__":
    make_focus_frame()
    make_app_icon()
    make_buttons()
    make_pedals()
    make_level_buttons()
    make_dots()
    make_panels()
    make_coin_badge()
