#!/usr/bin/env python3
"""Draws the daily spin wheel's screen and writes the wheel's animations.

Run by hand: python3 tools/art/spin_wheel.py
Writes assets/sprites/UI/Spin/{Disc,Pointer,Stand,ComeBackLater,PrizeRays}.svg,
assets/sprites/UI/Buttons/Spin.svg and assets/animations/SpinWheel.json.

The wheel has eight segments, numbered clockwise from the top; segment k shows the bonus car
SEGMENT_CARS[k - 1] (the game's scene builder places the car pictures in the same order). Trigger
"Car" + k turns the disc clockwise through several whole turns and stops with segment k under the
pointer, easing out; the turn ends with the event LoadCar carrying that segment's car name.
"""

import json
import math
import os

from ui import button_base, stroke_for
from ui_scenes import cloud
from ui_svg import OUTLINE, WHITE, circle, ellipse, group, line, outlined, path, polygon, rect, shade, star_d, write

SEGMENT_CARS = ["OldTimer", "Tractor", "FireEngine", "IceCreamVan", "SteamTrain", "SchoolBus", "Bathtub", "Digger"]
SEGMENT_COLOURS = ["#ffe066", "#8fe3ff", "#ff9ecb", "#b8ef7a", "#ffc48a", "#c9b3ff", "#7fe0d0", "#ffb3b3"]

DISC = 800
# As long as the ratchet sound ticks (3 s), and a little: the wheel creeps to its stop as the ticks end.
TURN_SECONDS = 3.6
WHOLE_TURNS = 5
KEYS = 25

ANIMATIONS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "animations"))


def polar(cx, cy, r, clockwise_from_top):
    a = math.radians(clockwise_from_top)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def make_disc():
    c = DISC / 2
    rim, inner = 390, 330
    out = [circle(c, c, rim, fill="#d93a5a", stroke=OUTLINE, stroke_width=6),
           circle(c, c, rim - 16, fill=shade("#d93a5a", 0.8))]
    for k, colour in enumerate(SEGMENT_COLOURS):
        a0, a1 = k * 45 - 22.5, k * 45 + 22.5
        x0, y0 = polar(c, c, inner, a0)
        x1, y1 = polar(c, c, inner, a1)
        out.append(path(f"M{c},{c}L{x0:.1f},{y0:.1f}A{inner},{inner} 0 0 1 {x1:.1f},{y1:.1f}Z", fill=colour))
    for k in range(8):
        x, y = polar(c, c, inner, k * 45 - 22.5)
        out.append(line(c, c, x, y, stroke=OUTLINE, stroke_width=5, stroke_linecap="round"))
    out.append(circle(c, c, inner, fill="none", stroke=OUTLINE, stroke_width=6))
    # Bulbs round the rim, lit and unlit by turns, so the turning shows.
    for i in range(24):
        x, y = polar(c, c, (rim + inner) / 2 + 2, i * 15 + 7.5)
        lit = i % 2 == 0
        out.append(circle(x, y, 11, fill="#fff3a8" if lit else "#ffb020", stroke=OUTLINE, stroke_width=3))
        if lit:
            out.append(circle(x - 3, y - 3, 3.5, fill=WHITE))
    out.append(circle(c, c, rim, fill="none", stroke=OUTLINE, stroke_width=6))
    write("UI/Spin/Disc", DISC, DISC, out)


def make_pointer():
    w, h = 140, 170
    shape = [("path", dict(d="M70,160L20,60Q10,38 26,22Q46,6 70,6Q94,6 114,22Q130,38 120,60Z"))]
    out = outlined(shape, "#ff5b4f", 6)
    out += [circle(70, 52, 22, fill="#ffd21f", stroke=OUTLINE, stroke_width=5), circle(63, 45, 6, fill=WHITE),
            path("M38,40Q50,22 70,20", fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round",
                 opacity=0.5)]
    write("UI/Spin/Pointer", w, h, out)


def make_stand():
    w, h = 560, 520
    out = [polygon([(200, 20), (360, 20), (470, 470), (90, 470)], fill="#7f6cf0", stroke=OUTLINE, stroke_width=6,
                   stroke_linejoin="round"),
           polygon([(220, 40), (250, 40), (190, 450), (150, 450)], fill=WHITE, opacity=0.25),
           rect(30, 440, 500, 70, 30, fill=shade("#7f6cf0", 0.72), stroke=OUTLINE, stroke_width=6),
           rect(60, 452, 300, 14, 7, fill=WHITE, opacity=0.3)]
    for x in (120, 280, 440):
        out.append(path(star_d(x, 476, 16, 7, 2), fill="#ffd21f", stroke=OUTLINE, stroke_width=3))
    write("UI/Spin/Stand", w, h, out)


def icon_spin(f, c, sw):
    """Two arrows chasing each other round: turn me."""
    out = []
    for start in (20, 200):
        a0, a1 = math.radians(start), math.radians(start + 130)
        r = 24
        x0, y0 = f.p(r * math.cos(a0), r * math.sin(a0))
        x1, y1 = f.p(r * math.cos(a1), r * math.sin(a1))
        arc = ("path", dict(d=f"M{x0:.1f},{y0:.1f}A{f.s(r):.1f},{f.s(r):.1f} 0 0 1 {x1:.1f},{y1:.1f}",
                            stroke_width=f.s(11)))
        tip = a1 + math.radians(28)
        tx, ty = math.cos(tip), math.sin(tip)
        nx, ny = math.cos(a1), math.sin(a1)
        bx, by = r * nx, r * ny
        head = [(bx + 15 * nx, by + 15 * ny), (r * tx * 1.0 + 2 * nx, r * ty * 1.0 + 2 * ny),
                (bx - 15 * nx, by - 15 * ny)]
        out += outlined([arc, ("polygon", dict(points=" ".join(f"{x:.1f},{y:.1f}" for x, y in f.pl(head))))],
                        WHITE, sw)
    return out


def make_spin_button():
    size, colour = 260, "#ff8a1f"
    body, face = button_base(size, colour)
    write("UI/Buttons/Spin", size, size, body + icon_spin(face, colour, stroke_for(size)))


def sleeping_dog(cx, cy):
    """A dog curled up asleep on a cushion: eyes shut, ears down."""
    fur, patch = "#e3a25c", "#a8642e"
    out = [ellipse(cx, cy + 64, 190, 40, fill="#7f6cf0", stroke=OUTLINE, stroke_width=6),
           ellipse(cx - 40, cy + 52, 110, 12, fill=WHITE, opacity=0.25),
           ellipse(cx + 10, cy + 18, 150, 62, fill=fur, stroke=OUTLINE, stroke_width=6),
           path(f"M{cx + 150},{cy + 30}Q{cx + 196},{cy + 10} {cx + 170},{cy - 30}", fill="none", stroke=OUTLINE,
                stroke_width=22, stroke_linecap="round"),
           path(f"M{cx + 150},{cy + 30}Q{cx + 196},{cy + 10} {cx + 170},{cy - 30}", fill="none", stroke=fur,
                stroke_width=12, stroke_linecap="round"),
           ellipse(cx + 40, cy + 2, 46, 30, fill=patch, opacity=0.8),
           ellipse(cx - 70, cy + 66, 40, 16, fill=fur, stroke=OUTLINE, stroke_width=5),
           ellipse(cx + 70, cy + 68, 40, 16, fill=fur, stroke=OUTLINE, stroke_width=5)]
    hx, hy = cx - 100, cy + 6
    out += [ellipse(hx - 52, hy + 8, 24, 48, fill=patch, stroke=OUTLINE, stroke_width=5),
            circle(hx, hy, 62, fill=fur, stroke=OUTLINE, stroke_width=6),
            ellipse(hx - 14, hy + 30, 36, 24, fill="#fff1da", stroke=OUTLINE, stroke_width=4),
            ellipse(hx - 20, hy + 20, 10, 7, fill=OUTLINE),
            ellipse(hx + 40, hy + 10, 22, 46, fill=patch, stroke=OUTLINE, stroke_width=5)]
    for ex in (hx - 40, hx + 4):
        out.append(path(f"M{ex - 12},{hy - 12}Q{ex},{hy - 2} {ex + 12},{hy - 12}", fill="none", stroke=OUTLINE,
                        stroke_width=5, stroke_linecap="round"))
    out.append(ellipse(hx + 14, hy + 16, 10, 6, fill="#ff8fa8", opacity=0.7))
    return out


def sleep_z(x, y, s):
    """The sleeper's zig-zag, drawn as a shape."""
    pts = [(x, y), (x + s, y), (x, y + s), (x + s, y + s)]
    d = "M" + " L".join(f"{px:.1f},{py:.1f}" for px, py in pts)
    return [path(d, fill="none", stroke=OUTLINE, stroke_width=s * 0.34 + 6, stroke_linecap="round",
                 stroke_linejoin="round"),
            path(d, fill="none", stroke=WHITE, stroke_width=s * 0.34, stroke_linecap="round", stroke_linejoin="round")]


def make_come_back_later():
    w, h = 900, 700
    out = [rect(10, 24, 880, 666, 80, fill=shade("#2c3e8f", 0.7), stroke=OUTLINE, stroke_width=6),
           rect(10, 10, 880, 666, 80, fill="#2c3e8f", stroke=OUTLINE, stroke_width=6),
           rect(60, 26, 780, 26, 13, fill=WHITE, opacity=0.15)]
    for x, y, r in ((120, 110, 16), (250, 70, 10), (420, 130, 12), (780, 300, 14), (130, 330, 10),
                    (560, 70, 9), (700, 420, 9), (80, 470, 12)):
        out.append(path(star_d(x, y, r, r * 0.45, r * 0.15), fill="#ffe066", stroke=OUTLINE, stroke_width=3))
    # A crescent moon: a full disc with the sky's colour bitten out of it.
    out += [circle(700, 184, 96, fill="#ffe066", stroke=OUTLINE, stroke_width=6),
            circle(654, 146, 82, fill="#2c3e8f"),
            path("M640,256A96,96 0 0 0 786,142", fill="none", stroke=WHITE, stroke_width=10, opacity=0.35,
                 stroke_linecap="round")]
    out += cloud(470, 200, 0.9, fill="#5d6fc4", sw=0)
    out += sleeping_dog(400, 470)
    out += sleep_z(250, 330, 44) + sleep_z(200, 262, 32) + sleep_z(166, 210, 22)
    # The time left is written below the picture, on this strip, for a parent.
    out.append(rect(250, 590, 400, 70, 35, fill="#1d2a66", stroke=OUTLINE, stroke_width=4))
    write("UI/Spin/ComeBackLater", w, h, out)


def make_prize_rays():
    size, c = 1000, 500
    out = []
    for i in range(16):
        a0, a1 = i * 22.5 - 6, i * 22.5 + 6
        x0, y0 = polar(c, c, 500, a0)
        x1, y1 = polar(c, c, 500, a1)
        out.append(path(f"M{c},{c}L{x0:.1f},{y0:.1f}L{x1:.1f},{y1:.1f}Z", fill="#fff3a8", opacity=0.55))
    out.append(circle(c, c, 260, fill="#fff3a8", opacity=0.5))
    write("UI/Spin/PrizeRays", size, size, out)


def segment_clip(k):
    """Clockwise whole turns, then the last part of a turn that stops segment k at the top, easing out."""
    end = (k - 1) * 45 - 360 * WHOLE_TURNS
    keys = []
    for i in range(KEYS):
        t = TURN_SECONDS * i / (KEYS - 1)
        eased = 1 - (1 - t / TURN_SECONDS) ** 3
        keys.append([round(t, 3), round(end * eased, 2)])
    return {"length": TURN_SECONDS,
            "tracks": [{"path": "Disc", "property": "rotation", "keys": keys}],
            "events": [{"time": TURN_SECONDS, "handler": "LoadCar", "argument": SEGMENT_CARS[k - 1]}]}


def make_animation():
    controller = {
        "clips": {"Still": {"tracks": [{"path": "Disc", "property": "rotation", "keys": [[0, 0]]}]}},
        "states": {"Idle": {"clip": "Still"}},
        "parameters": {"triggers": [f"Car{k}" for k in range(1, 9)]},
        "transitions": [],
        "defaultState": "Idle",
    }
    for k in range(1, 9):
        controller["clips"][f"Turn{k}"] = segment_clip(k)
        controller["states"][f"Spin{k}"] = {"clip": f"Turn{k}"}
        controller["transitions"].append({"from": "Idle", "to": f"Spin{k}", "trigger": f"Car{k}"})
    with open(os.path.join(ANIMATIONS, "SpinWheel.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(controller, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    make_disc()
    make_pointer()
    make_stand()
    make_spin_button()
    make_come_back_later()
    make_prize_rays()
    make_animation()
