#!/usr/bin/env python3
"""Draws the eight bonus cars of the daily spin wheel: older, funnier models with their drivers.

Run by hand from anywhere: python3 tools/art/old_cars.py
Writes assets/sprites/Cars/<Name>/{Gas,Jump,Calm,Driving,Wheel,Icon}.svg for each bonus car.

The bonus cars drive on the physics of the ten (see cars.py): the same 320 x 240 body, the solid
chassis about x 30..290, y 120..190, and the wheels turning about (75, 190) and (245, 190) with a
radius of 50. Only what sits above the chassis, and the wheels' faces, make each one itself.
"""

import math

from cars import (FACES, FRONT_BUMPER, H, INK, REAR_BUMPER, W, band, bumper, cabin, cat, circle, compose,
                  darker, dog, door, ellipse, finish_shell, flower, group, headlight, icon_picture, lighter, line,
                  path, rect, rounded, shell, shine, steering, svg, taillight, wheel_shine, windshield, write)

CHROME = "#c8cfdc"
GLASS = "#bfe9ff"
SMOKE = "#ffffff"


def puffs(points):
    """Round clouds of smoke or steam, biggest first."""
    out = []
    for x, y, r in points:
        out += [circle(x, y, r, SMOKE, INK, 3.5), circle(x - r * 0.35, y - r * 0.35, r * 0.3, "#eef6ff")]
    return out


def window(x, y, w, h):
    return [path(rounded([(x, y + h, 8), (x, y, 8), (x + w, y, 8), (x + w, y + h, 8)]), GLASS, INK, 4),
            line(x + w * 0.25, y + 8, x + w * 0.4, y + h * 0.55, "#ffffff", 5, 'opacity="0.75"')]


# ---------------------------------------------------------------- car shapes
# Each returns the layers cars.compose puts around the driver (see cars.py).

def car_old_timer(car):
    col, trim = car["color"], "#fff1d0"
    spare = [circle(24, 112, 24, "#3b3b4d", INK, 5), circle(24, 112, 16, trim, INK, 3),
             circle(24, 112, 5, col, INK, 2.5)]
    for i in range(6):
        a = i * math.pi / 3
        spare.append(line(24 + 6 * math.cos(a), 112 + 6 * math.sin(a), 24 + 15 * math.cos(a),
                          112 + 15 * math.sin(a), INK, 2.5))
    hood = [path("M44 118Q44 88 78 86L100 88L100 118Z", "#5a3b46", INK, 5),
            path("M54 98Q64 92 78 92", "none", "#ffffff", 3, 'opacity="0.35"')]
    seat = [rect(98, 74, 38, 48, 14, "#7a4032", INK, 4)]
    items, d = shell(car, [(30, 124, 18), (62, 112, 20), (150, 116, 8), (184, 108, 8), (286, 108, 10)])
    items += band(36, 284, 126, 7, trim) + door(118, 176, 120)
    items += [rect(272, 92, 20, 50, 6, CHROME, INK, 4)]
    items += [line(277 + 5 * i, 98, 277 + 5 * i, 136, "#7a8194", 2) for i in range(3)]
    items += taillight(30, 124, 10, 14) + bumper(FRONT_BUMPER, 146, 22) + bumper(REAR_BUMPER, 146, 20)
    items.append(shine(196, 114, 260, 114, 5))
    items.append(finish_shell(d))
    lamp = [line(262, 112, 262, 100, INK, 5)] + headlight(262, 94, 12)
    horn = [path("M226 98L246 90L246 106Z", "#ffd23f", INK, 3), circle(224, 98, 6, "#ff5a4a", INK, 3)]
    front = steering(204, 96) + windshield(198, 112, 204, 70, CHROME) + horn + lamp
    return dict(back=spare + hood + seat, body=items, front=front, head=(150, 72), steer=(204, 96))


def car_tractor(car):
    col, yellow = car["color"], "#ffcf26"
    seat = [rect(58, 70, 36, 50, 14, "#4a4f66", INK, 4)]
    stack = [rect(214, 34, 12, 70, 5, "#5a5a70", INK, 4), rect(210, 30, 20, 10, 4, "#3b3b4d", INK, 3.5)]
    stack += puffs([(232, 16, 11), (250, 10, 7)])
    items, d = shell(car, [(30, 122, 10), (148, 122, 4), (160, 100, 10), (288, 102, 14)])
    items += [path("M10 150A66 66 0 0 1 140 150L128 150A54 54 0 0 0 22 150Z", yellow, INK, 4.5)]
    items += [rect(268, 108, 20, 36, 6, "#3b3b4d", INK, 3.5)]
    items += [line(272, 116 + 8 * i, 284, 116 + 8 * i, yellow, 3) for i in range(3)]
    items += headlight(256, 112, 8) + taillight(32, 128, 10, 14)
    items += band(166, 262, 128, 7, yellow) + bumper(FRONT_BUMPER, 146, 20)
    items.append(shine(170, 108, 240, 108, 5))
    items.append(finish_shell(d))
    front = steering(130, 96)
    roof = [line(40, 122, 40, 20, INK, 9), line(40, 122, 40, 20, "#5a5a70", 4),
            line(150, 100, 150, 20, INK, 9), line(150, 100, 150, 20, "#5a5a70", 4),
            rect(28, 8, 136, 16, 8, yellow, INK, 4.5), rect(40, 11, 70, 4, 2, "#ffffff", extra='opacity="0.5"')]
    return dict(back=seat + stack, body=items, front=front, top=roof, head=(94, 72), steer=(130, 96))


def car_fire_engine(car):
    col = car["color"]
    items, d = shell(car, [(30, 116, 8), (290, 116, 12)])
    items += band(34, 286, 130, 8, "#ffffff") + headlight(278, 132, 10) + taillight(30, 120, 10, 20)
    items += bumper(FRONT_BUMPER, 144, 22) + bumper(REAR_BUMPER, 144, 20)
    items.append(finish_shell(d))
    box = [path(rounded([(30, 118, 0), (30, 56, 12), (174, 56, 8), (174, 118, 0)]), col, INK, 5)]
    box += [line(30 + 16 * i, 66, 30 + 16 * i, 110, darker(col, 0.3), 3) for i in range(1, 9)]
    box += [circle(102, 86, 20, "#f4f4f0", INK, 4), circle(102, 86, 12, "none", darker(col, 0.2), 4),
            circle(102, 86, 5, "#3b3b4d", INK, 2.5)]
    cab = cabin([(166, 118, 0), (168, 24, 16), (246, 24, 24), (290, 94, 14), (290, 118, 0)],
                [(180, 114, 6), (180, 36, 10), (240, 36, 18), (280, 106, 8)], col)
    rungs = [line(30 + 14 * i, 44, 30 + 14 * i, 56, CHROME, 4) for i in range(1, 12)]
    ladder = [rect(18, 40, 170, 8, 4, CHROME, INK, 3.5), rect(18, 52, 170, 8, 4, CHROME, INK, 3.5)] + rungs
    siren = [rect(196, 22, 30, 10, 4, CHROME, INK, 3.5), path("M200 22Q200 6 211 6Q222 6 222 22Z", "#3d8bff", INK, 3.5),
             circle(207, 14, 3, "#ffffff")]
    front = steering(256, 100)
    return dict(body=items + box, front=front, top=cab + ladder + siren, head=(222, 86), steer=(256, 100),
                ear_room=0.3)


def car_ice_cream_van(car):
    col, pink = car["color"], "#ff8fc8"
    items, d = shell(car, [(30, 116, 12), (290, 116, 16)])
    items += band(34, 286, 126, 8, pink) + band(34, 286, 138, 6, "#ffffff")
    items += headlight(278, 132, 11) + taillight(30, 120, 10, 20)
    items += bumper(FRONT_BUMPER, 144, 20) + bumper(REAR_BUMPER, 144, 20)
    items.append(finish_shell(d))
    outer = [(30, 118, 0), (30, 46, 20), (196, 42, 20), (286, 96, 16), (290, 118, 0)]
    hole = [(174, 114, 6), (174, 54, 10), (220, 52, 20), (280, 108, 10)]
    top = cabin(outer, hole, col)
    top += [rect(54, 66, 100, 40, 8, "#fff6e0", INK, 4), rect(48, 102, 112, 8, 4, lighter(col, 0.3), INK, 3.5)]
    for i in range(6):
        x = 48 + i * 19
        fill = pink if i % 2 == 0 else "#ffffff"
        top.append(path(f"M{x} 54L{x + 19} 54L{x + 19} 64Q{x + 9.5} 74 {x} 64Z", fill, INK, 3))
    top += [circle(80, 90, 7, pink, INK, 2.5), circle(128, 88, 7, "#ffe066", INK, 2.5)]
    cone = [path("M92 16L124 16L108 46Z", "#f0b860", INK, 4), line(98, 22, 112, 38, "#c98a3a", 2),
            line(118, 22, 104, 38, "#c98a3a", 2), circle(108, 14, 15, pink, INK, 4),
            circle(103, 9, 4, "#ffffff", extra='opacity="0.7"'), circle(114, 3, 4.5, "#ff4a5a", INK, 2.5)]
    front = steering(250, 102)
    return dict(body=items, front=front, top=top + cone, head=(212, 88), steer=(250, 102), ear_room=0.3)


def car_steam_train(car):
    col, red, gold = car["color"], "#e8413c", "#ffcf26"
    items, d = shell(car, [(30, 124, 10), (290, 124, 8)])
    items += band(34, 286, 132, 7, red)
    items += [path("M284 142L312 190L284 190Z", red, INK, 4), line(292, 156, 292, 188, INK, 2.5),
              line(300, 170, 300, 188, INK, 2.5)]
    items += taillight(30, 126, 10, 14) + bumper(REAR_BUMPER, 144, 20)
    items.append(finish_shell(d))
    boiler = [rect(116, 72, 170, 54, 26, col, INK, 5), rect(130, 78, 120, 6, 3, "#ffffff", extra='opacity="0.35"')]
    boiler += [rect(x, 72, 8, 54, 3, gold, INK, 3) for x in (156, 204, 248)]
    boiler += [ellipse(282, 99, 12, 26, "#3b3b4d", INK, 4), circle(282, 99, 5, gold, INK, 2.5)]
    boiler += [path("M186 72Q186 54 198 54Q210 54 210 72Z", gold, INK, 4)]
    boiler += [path("M244 72L240 40L264 40L260 72Z", "#3b3b4d", INK, 4), rect(234, 32, 36, 10, 4, red, INK, 3.5)]
    boiler += [line(276, 72, 276, 62, INK, 4)] + headlight(276, 56, 8)
    steam = puffs([(256, 18, 13), (282, 10, 9), (232, 14, 7)])
    cab = cabin([(22, 124, 0), (20, 34, 12), (132, 34, 12), (132, 124, 0)],
                [(32, 118, 6), (34, 46, 10), (122, 46, 10), (122, 118, 6)], red)
    roof = [rect(12, 24, 128, 14, 7, "#3b3b4d", INK, 4)]
    front = steering(110, 102)
    return dict(body=items + boiler, front=front, top=cab + roof + steam, head=(76, 86), steer=(110, 102),
                ear_room=0.3)


def car_school_bus(car):
    col = car["color"]
    items, d = shell(car, [(30, 116, 10), (290, 116, 14)])
    items += band(34, 286, 126, 6, INK) + band(34, 286, 140, 6, INK)
    items += headlight(278, 130, 10) + taillight(30, 120, 10, 20)
    items += bumper(FRONT_BUMPER, 146, 22) + bumper(REAR_BUMPER, 146, 22)
    items.append(finish_shell(d))
    outer = [(30, 118, 0), (30, 26, 18), (256, 26, 20), (290, 72, 14), (290, 118, 0)]
    hole = [(190, 114, 6), (190, 38, 10), (250, 38, 16), (280, 90, 8)]
    top = cabin(outer, hole, col)
    for x in (42, 94, 146):
        top += window(x, 40, 40, 40)
    top += [rect(30, 88, 160, 6, 3, INK), rect(30, 16, 12, 12, 4, "#ff5a4a", INK, 3),
            rect(236, 16, 12, 12, 4, "#ff5a4a", INK, 3)]
    front = steering(258, 104)
    return dict(body=items, front=front, top=top, head=(214, 88), steer=(258, 104), ear_room=0.3)


def car_bathtub(car):
    col, water = car["color"], "#8fd4ff"
    tap = [path("M36 118L36 66Q36 52 50 52L62 52", "none", INK, 13), path("M36 118L36 66Q36 52 50 52L62 52", "none",
                                                                           CHROME, 7),
           rect(56, 46, 12, 16, 4, CHROME, INK, 3.5), circle(36, 82, 7, "#ff5a4a", INK, 3)]
    items, d = shell(car, [(30, 104, 22), (80, 112, 20), (240, 112, 20), (290, 104, 22)])
    items += [path("M36 112Q160 122 284 112", "none", INK, 11), path("M36 112Q160 122 284 112", "none", water, 6)]
    items += [circle(x, y, 7, "#ffffff", INK, 2.5) for x, y in ((110, 150), (150, 160), (188, 148))]
    items += headlight(280, 126, 9) + bumper(FRONT_BUMPER, 146, 20) + bumper(REAR_BUMPER, 146, 20)
    items.append(shine(60, 130, 120, 134, 5))
    items.append(finish_shell(d))
    foam = []
    for x, y, r in ((84, 106, 14), (104, 100, 12), (196, 102, 13), (218, 106, 12), (240, 100, 10), (70, 98, 9)):
        foam += [circle(x, y, r, "#ffffff", INK, 3), circle(x - r * 0.3, y - r * 0.35, r * 0.28, water)]
    duck = [ellipse(268, 92, 16, 11, "#ffd23f", INK, 3.5), circle(276, 78, 9, "#ffd23f", INK, 3.5),
            path("M283 78L292 80L283 83Z", "#ff8a1f", INK, 2.5), circle(278, 76, 2, INK)]
    front = steering(214, 96) + foam + duck
    return dict(back=tap, body=items, front=front, head=(150, 74), steer=(214, 96))


def car_digger(car):
    col, steel = car["color"], "#5a5a70"
    engine = [rect(28, 84, 46, 36, 8, darker(col, 0.08), INK, 4)]
    engine += [line(36, 94 + 8 * i, 66, 94 + 8 * i, INK, 2.5, 'opacity="0.6"') for i in range(3)]
    engine += [rect(40, 58, 10, 28, 4, steel, INK, 3.5)] + puffs([(50, 44, 9), (62, 34, 6)])
    items, d = shell(car, [(30, 118, 10), (290, 118, 14)])
    items += band(34, 286, 130, 7, INK) + headlight(278, 130, 9) + taillight(30, 122, 10, 16)
    items += bumper(FRONT_BUMPER, 146, 20)
    items.append(finish_shell(d))
    boom = "M178 104L236 40L262 46"
    arm = [path(boom, "none", INK, 17), path(boom, "none", col, 9),
           path("M262 46L292 70", "none", INK, 13), path("M262 46L292 70", "none", col, 6),
           line(196, 98, 232, 58, CHROME, 4), circle(236, 40, 6, steel, INK, 3), circle(262, 46, 5, steel, INK, 3)]
    bucket = [path("M280 62L316 64L312 98L292 100Z", steel, INK, 4)]
    bucket += [path(f"M{296 + 6 * i} 99L{299 + 6 * i} 108L{302 + 6 * i} 99Z", CHROME, INK, 2) for i in range(3)]
    cab = cabin([(66, 118, 0), (68, 22, 14), (176, 22, 14), (182, 118, 0)],
                [(78, 114, 6), (80, 34, 10), (166, 34, 10), (170, 114, 6)], col)
    beacon = [rect(112, 12, 20, 10, 4, CHROME, INK, 3), path("M114 12Q114 0 122 0Q130 0 130 12Z", "#ff8a1f", INK, 3)]
    front = steering(156, 102)
    return dict(back=engine, body=items, front=front, top=cab + beacon + arm + bucket, head=(124, 86),
                steer=(156, 102), ear_room=0.3)


# ---------------------------------------------------------------- hats and drivers
# Drawn in head coordinates (the head is 44 x 40 around (0, 0)), over the ears.

def straw_hat():
    return [ellipse(-2, -34, 62, 11, "#f2c866", INK, 4.5), path("M-28 -36Q-26 -68 0 -68Q26 -68 26 -36Z", "#f2c866",
                                                                 INK, 4.5),
            path("M-27 -44Q0 -40 26 -44L26 -37Q0 -33 -27 -37Z", "#ff5a4a")]


def fire_helmet():
    return [path("M-36 -28Q-34 -70 4 -70Q42 -70 42 -28Z", "#ffd21f", INK, 4.5), ellipse(3, -28, 50, 8, "#ffd21f", INK, 4),
            path("M4 -70L4 -30", "none", darker("#ffd21f", 0.25), 4), circle(4, -48, 9, "#ff5a4a", INK, 3)]


def engineer_cap():
    out = [path("M-32 -30Q-30 -60 4 -60Q38 -60 38 -30Z", "#3d6fd8", INK, 4.5)]
    out += [path(f"M{x} -58Q{x + 2} -44 {x} -31", "none", "#ffffff", 4) for x in (-16, 4, 22)]
    out.append(path("M22 -34Q52 -36 60 -27L22 -27Z", "#2b4fa8", INK, 4))
    return out


def hard_hat():
    return [path("M-34 -30Q-32 -68 4 -68Q40 -68 40 -30Z", "#ffd21f", INK, 4.5),
            rect(-40, -34, 88, 9, 4.5, "#ffd21f", INK, 4), rect(-4, -68, 14, 36, 6, darker("#ffd21f", 0.15), INK, 3)]


def shower_cap():
    out = [ellipse(2, -42, 46, 22, "#ff9ccf", INK, 4.5)]
    out += [circle(x, -24 - abs(x) * 0.08, 6, "#ff9ccf", INK, 3) for x in range(-38, 44, 12)]
    out += [circle(x, y, 3.5, "#ffffff") for x, y in ((-20, -48), (2, -56), (24, -46), (-6, -38), (16, -34))]
    return out


def cloche_hat():
    return [ellipse(2, -34, 50, 9, "#7a4fc8", INK, 4), path("M-30 -36Q-28 -68 4 -68Q36 -68 34 -36Z", "#7a4fc8", INK,
                                                             4.5),
            path("M-29 -44Q4 -40 34 -44", "none", "#ffd23f", 5), path("M26 -48Q44 -70 40 -84Q30 -66 22 -50Z",
                                                                        "#ff8fb0", INK, 3)]


def bow():
    return [path("M22 -46L8 -58L8 -34Z", "#ff5a9a", INK, 3.5), path("M22 -46L36 -58L36 -34Z", "#ff5a9a", INK, 3.5),
            circle(22, -46, 6, "#ff8fc8", INK, 3)]


def glasses():
    return [circle(-10, -4, 16, "none", INK, 4), circle(24, -4, 16, "none", INK, 4), line(6, -6, 8, -6, INK, 4),
            path("M-24 -10L-40 -14", "none", INK, 4)]


CARS = {
    "OldTimer": dict(shape=car_old_timer, color="#b8324f", hub="#fff1d0", wheel="spokes",
                     driver=cat("#c8c4d8", "#ffffff", lashes=True, iris="#8a4fd8", ear_in="#ffb3c7", chest="#ffffff",
                                neck=[circle(x, 2 + abs(x) * 0.12, 3.5, "#ffffff", INK, 2) for x in range(-18, 20, 7)],
                                decor=cloche_hat())),
    "Tractor": dict(shape=car_tractor, color="#3f9e3a", hub="#ffcf26", wheel="lugs",
                    driver=dog("#c98a52", "#f4dcb8", "#8a5530", decor=straw_hat())),
    "FireEngine": dict(shape=car_fire_engine, color="#e0322c", hub="#f4f4f0", wheel="plain",
                       driver=dog("#d9743b", "#ffe3c4", "#a8481e", ear="folded", decor=fire_helmet())),
    "IceCreamVan": dict(shape=car_ice_cream_van, color="#8ee6cf", hub="#ff8fc8", wheel="plain",
                        driver=cat("#ffffff", "#fff1f6", size=0.9, eyes=1.35, mood="sweet", ear_in="#ff9ccf",
                                   iris="#4aa3e8", chest="#fff1f6", decor=bow())),
    "SteamTrain": dict(shape=car_steam_train, color="#2f63d8", hub="#e8413c", wheel="spokes",
                       driver=dog("#f0e0c0", "#ffffff", "#8a6a4a", size=0.86, eyes=1.5, mood="sweet",
                                  decor=engineer_cap())),
    "SchoolBus": dict(shape=car_school_bus, color="#ffc21a", hub="#3b3b4d", wheel="plain",
                      driver=dog("#e0b07a", "#fff1dc", "#9a6438", chest="#fff1dc", decor=glasses())),
    "Bathtub": dict(shape=car_bathtub, color="#f4f8ff", hub="#8fd4ff", wheel="plain",
                    driver=cat("#ff9a3d", "#fff1dd", mood="grumpy", iris="#5fd35a", ear_in="#ffc7a0",
                               lid="#ff9a3d", decor=shower_cap())),
    "Digger": dict(shape=car_digger, color="#ff9d1a", hub="#ffd21f", wheel="lugs",
                   driver=dog("#ffe6bf", "#fff8ec", "#c97f3c", size=0.86, eyes=1.5, mood="sweet",
                              lids=("#ffe6bf", "#c97f3c"), decor=hard_hat())),
}


# ---------------------------------------------------------------- wheels (100 x 100, turning about the centre)

def wheel_spokes(hub):
    """An old wire wheel: a white-wall tyre and thin spokes."""
    items = [circle(50, 50, 46.5, "#3b3b4d", INK, 5), circle(50, 50, 36, "#f4f4f0", INK, 3),
             circle(50, 50, 30, lighter(hub, 0.2), INK, 3)]
    for i in range(10):
        a = i * math.pi / 5
        items.append(line(50 + 8 * math.cos(a), 50 + 8 * math.sin(a), 50 + 29 * math.cos(a), 50 + 29 * math.sin(a),
                          INK, 2.5))
    items += [circle(50, 50, 9, hub, INK, 3), circle(50, 50, 3.5, "#ffffff")]
    return items + wheel_shine()


def wheel_lugs(hub):
    """A work tyre with deep tread blocks round its edge."""
    items = [circle(50, 50, 46.5, "#3b3b4d", INK, 5)]
    for i in range(14):
        a = i * 2 * math.pi / 14
        items.append(line(50 + 34 * math.cos(a), 50 + 34 * math.sin(a), 50 + 44 * math.cos(a), 50 + 44 * math.sin(a),
                          "#22222e", 7))
    items += [circle(50, 50, 28, hub, INK, 4), circle(50, 50, 16, darker(hub, 0.2), INK, 3)]
    for i in range(6):
        a = i * math.pi / 3
        items.append(circle(50 + 22 * math.cos(a), 50 + 22 * math.sin(a), 3, INK))
    items.append(circle(50, 50, 6, "#ffffff", INK, 2.5))
    return items + wheel_shine()


def wheel_plain(hub):
    items = [circle(50, 50, 46.5, "#3b3b4d", INK, 5), circle(50, 50, 26, hub, INK, 4)]
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        items.append(circle(50 + 15 * math.cos(a), 50 + 15 * math.sin(a), 4.5, darker(hub, 0.35), INK, 2))
    items.append(circle(50, 50, 8, "#ffffff", INK, 3))
    return items + wheel_shine()


WHEELS = dict(spokes=wheel_spokes, lugs=wheel_lugs, plain=wheel_plain)


def main():
    for name, car in CARS.items():
        wheel = WHEELS[car["wheel"]](car["hub"])
        for face in FACES:
            write(f"{name}/{face}.svg", svg(W, H, compose(car["shape"](car), car["driver"], face)))
        write(f"{name}/Wheel.svg", svg(100, 100, wheel))
        icon = icon_picture(compose(car["shape"](car), car["driver"], "Driving"), wheel)
        write(f"{name}/Icon.svg", svg(400, 300, icon))


if __name__ == "__main__":
    main()
