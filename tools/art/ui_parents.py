"""Generates the grown-ups' pictures: the parental gate, the parents' page and its controls, the
more-apps tiles, and the rest screen with its sleeping puppy.

Run by hand: python3 tools/art/ui_parents.py  (writes SVGs under assets/sprites/UI).
The grown-ups' screens are calm blue-greys, plainly not a child's; the rest screen is a quiet night.
"""

import math

from ui import Face, button_base, rounded, stroke_for
from ui_scenes import hill_points, smooth_d
from ui_svg import (OUTLINE, WHITE, arc_d, circle, ellipse, group, heart_d, line, outlined, path, polygon,
                    rect, rounded_polygon_d, shade, star_d, write)

SLATE = "#5b7aa6"      # answers, lit controls
MIST = "#dfe7f1"       # cards
PAPER = "#f7f9fc"
GREY_BLUE = "#8796ad"  # the lock button's colour, for every closing button
NIGHT = "#1f2c4f"


def card(w, h, fill=PAPER, rim=MIST, r=56):
    sw, depth = 6, 14
    return [rect(3, depth + 3, w - 6, h - depth - 6, r, fill=shade(rim, 0.7), stroke=OUTLINE, stroke_width=sw),
            rect(3, 3, w - 6, h - depth - 6, r, fill=rim, stroke=OUTLINE, stroke_width=sw),
            rect(26, 24, w - 52, h - depth - 48, r * 0.7, fill=fill, stroke=OUTLINE, stroke_width=4),
            rect(60, 36, w - 120, 18, 9, fill=WHITE, opacity=0.7)]


def pill(w, h, colour, r=None, lit=False):
    """A rounded control face over a darker rim; `lit` adds the bar that marks the one chosen."""
    sw, depth = 5, 10
    r = r if r is not None else h * 0.3
    out = [rect(4, 4 + depth, w - 8, h - 8 - depth, r, fill=shade(colour, 0.72), stroke=OUTLINE, stroke_width=sw),
           rect(4, 4, w - 8, h - 8 - depth, r, fill=colour, stroke=OUTLINE, stroke_width=sw),
           rect(r * 0.6, 12, w - r * 1.2, 12, 6, fill=WHITE, opacity=0.45)]
    if lit:
        out.append(rect(w * 0.2, h - depth - 30, w * 0.6, 12, 6, fill=OUTLINE))
    return out


def check(cx, cy, s, sw, colour=WHITE):
    d = f"M{cx - s:.1f},{cy:.1f}L{cx - s * 0.3:.1f},{cy + s * 0.7:.1f}L{cx + s:.1f},{cy - s * 0.7:.1f}"
    return outlined([("path", dict(d=d, stroke_width=s * 0.45))], colour, sw)


def cross(cx, cy, s, sw, colour=WHITE):
    d = f"M{cx - s:.1f},{cy - s:.1f}L{cx + s:.1f},{cy + s:.1f}M{cx + s:.1f},{cy - s:.1f}L{cx - s:.1f},{cy + s:.1f}"
    return outlined([("path", dict(d=d, stroke_width=s * 0.5))], colour, sw)


def padlock(cx, cy, s, sw, body=GREY_BLUE):
    shackle = ("path", dict(d=arc_d(cx, cy - s * 0.2, s * 0.42, 180, 360), stroke_width=s * 0.2))
    posts = [("line", dict(x1=cx + dx, y1=cy - s * 0.2, x2=cx + dx, y2=cy + s * 0.05, stroke_width=s * 0.2))
             for dx in (-s * 0.42, s * 0.42)]
    out = outlined([shackle] + posts, "#c9d3e0", sw)
    out += outlined([("rect", dict(x=cx - s * 0.7, y=cy - s * 0.05, width=s * 1.4, height=s * 1.0, rx=s * 0.22))],
                    body, sw)
    out += [circle(cx, cy + s * 0.38, s * 0.14, fill=OUTLINE),
            rect(cx - s * 0.05, cy + s * 0.42, s * 0.1, s * 0.28, s * 0.05, fill=OUTLINE),
            rect(cx - s * 0.55, cy + s * 0.05, s * 0.5, s * 0.1, s * 0.05, fill=WHITE, opacity=0.4)]
    return out


def make_gate():
    write("UI/Parents/GateCard", 1280, 880, card(1280, 880))
    write("UI/Parents/Lock", 150, 150, padlock(75, 62, 80, 5))
    body, _ = button_base(160, SLATE, square=True)
    write("UI/Parents/Key", 160, 160, body)
    confirm, _ = button_base(160, "#3f6391", square=True)
    write("UI/Parents/KeyConfirm", 160, 160, confirm + check(80, 74, 34, 6))
    write("UI/Parents/AnswerBox", 130, 170, [rect(5, 5, 120, 160, 26, fill=WHITE, stroke=OUTLINE, stroke_width=5),
                                             rect(30, 136, 70, 8, 4, fill=MIST)])
    # A dot of the wait's ring: white, so that its lit and unlit states are one picture at two strengths.
    write("UI/Parents/WaitDot", 40, 40, [circle(20, 20, 15, fill=WHITE, stroke=OUTLINE, stroke_width=4)])
    body, face = button_base(160, GREY_BLUE)
    sw = stroke_for(160)
    write("UI/Buttons/Close", 160, 160,
          body + cross(face.cx, face.cy, face.s(20), sw))


def make_page():
    w, h = 1920, 1080
    out = [rect(0, 0, w, h, fill="#e8eef5")]
    # Soft, large shapes far apart: a quiet room, not a playground.
    for cx, cy, r, col in ((180, 160, 260, "#dce5f0"), (1760, 900, 320, "#dce5f0"), (1640, 140, 140, "#e1e9f3"),
                           (320, 980, 160, "#e1e9f3"), (960, 560, 620, "#edf2f8")):
        out.append(circle(cx, cy, r, fill=col))
    write("UI/Parents/Background", w, h, out)
    write("UI/Parents/SectionCard", 1400, 700, card(1400, 700, r=48))
    write("UI/Parents/PolicyCard", 1340, 1000, card(1340, 1000))
    write("UI/Parents/Tab", 230, 160, pill(230, 160, "#c9d5e4"))
    write("UI/Parents/TabOn", 230, 160, pill(230, 160, "#9fbbe0", lit=True))
    for name, w in (("Choice", 220), ("LanguageChoice", 310)):
        write(f"UI/Parents/{name}", w, 160, pill(w, 160, "#c9d5e4"))
        chosen = pill(w, 160, "#9fbbe0", lit=True)
        chosen += [circle(w - 34, 34, 22, fill=SLATE, stroke=OUTLINE, stroke_width=4)] + check(w - 34, 34, 11, 3)
        write(f"UI/Parents/{name}On", w, 160, chosen)
    write("UI/Parents/Link", 420, 160, pill(420, 160, WHITE))
    write("UI/Parents/WideLink", 600, 160, pill(600, 160, WHITE))
    make_switches()


def make_switches():
    """Off: a grey track with the knob on the left showing a cross; on: a blue track, the knob on the
    right showing a tick. Place and mark differ, not only the colour."""
    w, h = 260, 160
    for name, track, knob_x, mark in (("SwitchOff", "#b7c1cf", 82, cross), ("SwitchOn", SLATE, 178, check)):
        out = [rect(10, 28, w - 20, h - 56, (h - 56) / 2, fill=shade(track, 0.8), stroke=OUTLINE, stroke_width=5),
               rect(10, 24, w - 20, h - 60, (h - 60) / 2, fill=track, stroke=OUTLINE, stroke_width=5),
               circle(knob_x, 76, 52, fill=WHITE, stroke=OUTLINE, stroke_width=5)]
        out += mark(knob_x, 76, 20, 4, colour=track)
        write(f"UI/Parents/{name}", w, h, out)


# The promoted games: placeholders with made-up names, each tile a bright square with one picture.
def tile(colour):
    body, face = button_base(380, colour, square=True)
    return body, face


def app_puddle(f, sw):
    out = [ellipse(*f.p(0, 26), f.s(40), f.s(12), fill="#8fd3f4", stroke=OUTLINE, stroke_width=sw)]
    out += outlined([("ellipse", dict(cx=f.p(0, 0)[0], cy=f.p(0, 4)[1], rx=f.s(26), ry=f.s(20)))], "#5fd35a", sw)
    for side in (-1, 1):
        out += [circle(*f.p(side * 13, -14), f.s(9), fill=WHITE, stroke=OUTLINE, stroke_width=sw * 0.8),
                circle(*f.p(side * 13, -13), f.s(4), fill=OUTLINE)]
    out.append(path(f"M{f.p(-10, 10)[0]:.1f},{f.p(0, 10)[1]:.1f}Q{f.p(0, 18)[0]:.1f},{f.p(0, 18)[1]:.1f} "
                    f"{f.p(10, 10)[0]:.1f},{f.p(0, 10)[1]:.1f}", fill="none", stroke=OUTLINE,
                    stroke_width=sw * 0.8, stroke_linecap="round"))
    return out


def app_bubbles(f, sw):
    out = []
    for x, y, r in ((-18, 10, 16), (12, -8, 20), (22, 20, 10), (-24, -20, 9)):
        out += [circle(*f.p(x, y), f.s(r), fill="#e8f7ff", stroke=OUTLINE, stroke_width=sw * 0.8),
                ellipse(*f.p(x - r * 0.35, y - r * 0.4), f.s(r * 0.3), f.s(r * 0.16), fill=WHITE)]
    return out


def app_paint(f, sw):
    out = outlined([("path", dict(d=rounded_polygon_d(f.pl([(-34, -8), (-10, -30), (28, -22), (34, 12),
                                                             (6, 30), (-26, 24)]), f.s(14))))], "#ffe9b8", sw)
    for x, y, col in ((-16, -12, "#ff5b4f"), (6, -16, "#3b8cff"), (20, 2, "#ffd21f"), (-18, 10, "#5fd35a")):
        out.append(circle(*f.p(x, y), f.s(6), fill=col, stroke=OUTLINE, stroke_width=sw * 0.6))
    out.append(circle(*f.p(4, 14), f.s(7), fill="#c9a46a", stroke=OUTLINE, stroke_width=sw * 0.6))
    return out


def app_kite(f, sw):
    out = [path(f"M{f.p(4, 30)[0]:.1f},{f.p(0, 30)[1]:.1f}Q{f.p(20, 36)[0]:.1f},{f.p(0, 36)[1]:.1f} "
                f"{f.p(16, 44)[0]:.1f},{f.p(0, 44)[1]:.1f}", fill="none", stroke=OUTLINE, stroke_width=sw * 0.7)]
    out += outlined([("path", dict(d=rounded_polygon_d(f.pl([(0, -36), (24, -4), (4, 30), (-22, -2)]), f.s(4))))],
                    "#ff5fb0", sw)
    out += [line(*f.p(0, -36), *f.p(4, 30), stroke=OUTLINE, stroke_width=sw * 0.6),
            line(*f.p(-22, -2), *f.p(24, -4), stroke=OUTLINE, stroke_width=sw * 0.6)]
    return out


def app_farm(f, sw):
    out = outlined([rounded(f, [(-30, -4), (0, -30), (30, -4), (30, 30), (-30, 30)], 5)], "#ff6a4f", sw)
    out += outlined([("rect", dict(x=f.p(-10, 0)[0], y=f.p(0, 6)[1], width=f.s(20), height=f.s(24),
                                   rx=f.s(3)))], WHITE, sw * 0.8)
    out += [line(*f.p(-10, 6), *f.p(10, 30), stroke=OUTLINE, stroke_width=sw * 0.5),
            line(*f.p(10, 6), *f.p(-10, 30), stroke=OUTLINE, stroke_width=sw * 0.5)]
    return out


def app_night(f, sw):
    moon = f"M{f.p(6, -30)[0]:.1f},{f.p(0, -30)[1]:.1f}A{f.s(30):.1f},{f.s(30):.1f} 0 1 0 {f.p(30, 8)[0]:.1f}," \
           f"{f.p(0, 8)[1]:.1f}A{f.s(24):.1f},{f.s(24):.1f} 0 0 1 {f.p(6, -30)[0]:.1f},{f.p(0, -30)[1]:.1f}Z"
    out = outlined([("path", dict(d=moon))], "#ffe066", sw)
    out.append(path(star_d(*f.p(22, -22), f.s(8), f.s(3.5)), fill=WHITE, stroke=OUTLINE, stroke_width=sw * 0.5))
    return out


def app_blocks(f, sw):
    out = []
    for x, y, col in ((-26, 8, "#ff5b4f"), (2, 8, "#3b8cff"), (-12, -20, "#ffd21f")):
        out += outlined([("rect", dict(x=f.p(x, 0)[0], y=f.p(0, y)[1], width=f.s(26), height=f.s(26),
                                       rx=f.s(5)))], col, sw)
    out.append(path(heart_d(*f.p(1, -7), f.s(5)), fill=WHITE))
    return out


APPS = [("PuddleJumpers", "#31c6f2", app_puddle), ("BubbleBath", "#7f8cf0", app_bubbles),
        ("PaintPals", "#ff9a1f", app_paint), ("SkyKites", "#4fc3a1", app_kite),
        ("FarmFriends", "#8fd13a", app_farm), ("NightLights", "#5560e0", app_night),
        ("BlockTowers", "#ff5fb0", app_blocks)]


def make_more_apps():
    for name, colour, picture in APPS:
        body, face = tile(colour)
        write(f"UI/MoreApps/{name}", 380, 380, body + picture(face, stroke_for(380)))


def make_night():
    w, h = 1920, 1080
    out = [rect(0, 0, w, h, fill=NIGHT)]
    for k in range(46):
        x = (k * 397 + 131) % w
        y = (k * 211 + 67) % 620
        s = 6 + (k % 4) * 3
        out.append(path(star_d(x, y, s, s * 0.45, s * 0.15), fill="#fff3c4", opacity=0.55 + (k % 3) * 0.15))
    cx, cy, r = 1420, 230, 110
    out += [circle(cx, cy, r * 1.6, fill="#2d3c66", opacity=0.6),
            circle(cx, cy, r, fill="#ffe7a3", stroke=OUTLINE, stroke_width=6),
            circle(cx + r * 0.45, cy - r * 0.2, r * 0.86, fill=NIGHT)]
    for base, amp, waves, phase, col in ((760, 60, 1.3, 0.6, "#2c4470"), (860, 50, 1.7, 2.3, "#263c63")):
        pts = hill_points(-40, w + 40, base, amp, waves, phase, 14)
        out.append(path(smooth_d(pts, close_to=h + 10), fill=col, stroke=OUTLINE, stroke_width=5))
    write("UI/Rest/Night", w, h, out)


def make_sleeping_puppy():
    """A puppy curled up asleep on a round cushion: eyes shut, chin on its paws, tail round its side."""
    w, h, sw = 960, 600, 6
    fur, patch, inner = "#e3a25c", "#a8642e", "#fff1da"
    out = [ellipse(480, 500, 400, 80, fill="#7a5ab8", stroke=OUTLINE, stroke_width=sw),
           ellipse(480, 470, 390, 70, fill="#9b7ae0", stroke=OUTLINE, stroke_width=sw),
           ellipse(420, 446, 220, 22, fill=WHITE, opacity=0.25)]
    # The curled body and the tail wrapped round it.
    out += outlined([("ellipse", dict(cx=520, cy=380, rx=250, ry=120))], fur, sw)
    out.append(ellipse(580, 330, 130, 50, fill=patch, opacity=0.85))
    out.append(path("M760,410Q820,350 760,300Q740,290 735,305Q780,345 730,395Z", fill=fur, stroke=OUTLINE,
                    stroke_width=sw, stroke_linejoin="round"))
    # Front paws stretched out in front, the head resting on them.
    for x in (300, 380):
        out += outlined([("ellipse", dict(cx=x, cy=452, rx=58, ry=26))], inner, sw)
    hx, hy, r = 330, 360, 120
    out.append(group([ellipse(0, 0, r * 0.36, r * 0.7, fill=patch, stroke=OUTLINE, stroke_width=sw)],
                     transform=f"translate({hx + r * 0.8:.1f} {hy + r * 0.1:.1f}) rotate(-28)"))
    out += [ellipse(hx, hy, r * 1.05, r * 0.92, fill=fur, stroke=OUTLINE, stroke_width=sw),
            ellipse(hx - r * 0.4, hy + r * 0.36, r * 0.55, r * 0.38, fill=inner, stroke=OUTLINE,
                    stroke_width=sw * 0.8),
            ellipse(hx - r * 0.75, hy + r * 0.22, r * 0.16, r * 0.11, fill=OUTLINE)]
    out.append(group([ellipse(0, 0, r * 0.34, r * 0.68, fill=patch, stroke=OUTLINE, stroke_width=sw)],
                     transform=f"translate({hx - r * 0.55:.1f} {hy - r * 0.45:.1f}) rotate(52)"))
    for ex in (hx - r * 0.3, hx + r * 0.25):
        out.append(path(f"M{ex - r * 0.16:.1f},{hy - r * 0.08:.1f}Q{ex:.1f},{hy + r * 0.08:.1f} "
                        f"{ex + r * 0.16:.1f},{hy - r * 0.08:.1f}", fill="none", stroke=OUTLINE,
                        stroke_width=sw * 0.9, stroke_linecap="round"))
    out.append(ellipse(hx + r * 0.15, hy + r * 0.3, r * 0.14, r * 0.08, fill="#ff8fa8", opacity=0.7))
    # Sleep shown without letters: three soft bubbles rising from the nose.
    for x, y, s in ((210, 220, 18), (170, 160, 26), (120, 84, 34)):
        out.append(circle(x, y, s, fill="#e8f0ff", stroke=OUTLINE, stroke_width=4, opacity=0.9))
        out.append(ellipse(x - s * 0.35, y - s * 0.35, s * 0.3, s * 0.16, fill=WHITE))
    write("UI/Rest/SleepingPuppy", w, h, out)


if __name__ == "__main__":
    make_gate()
    make_page()
    make_more_apps()
    make_night()
    make_sleeping_puppy()
