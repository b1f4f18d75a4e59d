"""Things on the sea floor. Each is `draw(pen, rng, colour)`, stands on the origin and is about 100 units tall."""
import math

from .loot import coin, gem
from .paint import (SHARP, TAU, WHITE, box, corners, darker, fade, lighter, mix, oval, placed, polar, symmetric, tube)

UP = -TAU / 4
GOLD = "#ffc526"


def rock(pen, rng, colour):
    for x, y, rx, ry in ((-8, -6, 58, 66), (50, -2, 40, 36), (-56, 2, 34, 27), (14, 8, 26, 17)):
        shape = [(x + rx * math.cos(a) * rng.uniform(0.9, 1.1), y - ry * math.sin(a) ** 0.7 * rng.uniform(0.82, 1.1))
                 for a in (0.1, 0.55, 1.15, 1.9, 2.55, 3.05)] + [(x - rx * 0.6, y + 6), (x + rx * 0.6, y + 6)]

        def marks():
            pen.glow(x - rx * 0.2, y - ry, rx * 0.9, fade(mix(colour, "#b8ffb0", 0.55), 0.8))
            for _ in range(9):
                pen.fill(oval(x + rng.uniform(-rx, rx), y - rng.uniform(0, ry), rng.uniform(2, 6), 2), fade(darker(colour), 0.4))

        pen.solid(shape, colour, marks=marks, gloss=0.08, depth=0.8)


def _branches(rng, start, heading, length, width, depth, forks=(-0.5, 0.45)):
    end = polar(length, heading, *start)
    found = [([start, polar(length / 2, heading + (heading - UP) * 0.3, *start), end], width)]
    for fork in forks if depth else ():
        found += _branches(rng, end, UP + (heading - UP) * 0.8 + fork + rng.uniform(-0.2, 0.2), length * rng.uniform(0.62, 0.9),
                           width * 0.76, depth - 1, forks)
    return found


def staghorn(pen, rng, colour):
    limbs = [limb for lean in (-0.75, 0.7, 0) for limb in _branches(rng, (0, 4), UP + lean, 34, 11, 3 - (lean != 0))]
    for spine, width in limbs:
        pen.line(spine, darker(colour, 0.65), width + 2 * pen.edge)
    for spine, width in limbs:
        pen.line(spine, pen.radial((0, 0), 105, darker(colour, 0.45), colour, lighter(colour, 0.35)), width)
    for spine, width in limbs:
        pen.line(placed(spine, -width * 0.2, -width * 0.1), pen.radial((0, 0), 90, fade(colour, 0), lighter(colour, 0.55)), width * 0.3)


def sea_fan(pen, rng, colour):
    fan = [(0, 0, SHARP)] + [polar(rng.uniform(82, 98), UP + (i - 6) * 0.16) for i in range(13)]
    pen.flat(fan, pen.radial((0, 0), 98, darker(colour), fade(colour, 0.85), fade(lighter(colour, 0.3), 0.85)), darker(colour, 0.3), 0.6)
    with pen.inside(fan):
        for lean in (-0.8, -0.27, 0.27, 0.8):
            for spine, width in _branches(rng, (0, 0), UP + lean, 32, 3.2, 4, (-0.3, 0.3)):
                pen.line(spine, lighter(colour, 0.5), width)


def sponges(pen, rng, colour):
    for x, height in ((-4, 92), (18, 72), (-24, 62), (6, 44), (30, 36)):
        top, radius = (x * 1.35 + rng.uniform(-4, 4), -height), 7 + height / 16
        pen.solid(tube([(x * 0.5, 0), (x * 1.1, -height / 2), (top[0], top[1] + radius * 0.6)], radius * 0.6, radius * 0.9, radius),
                  colour, pen.linear((0, 0), top, darker(colour, 0.35), colour, lighter(colour, 0.25)), gloss=0.15)
        pen.flat(oval(top[0], top[1] + 2, radius * 0.72, radius * 0.36), darker(colour, 0.7), lighter(colour, 0.5))


def brain_coral(pen, rng, colour):
    def grooves():
        for radius in range(8, 60, 9):
            pen.line([polar(radius + 2.4 * (-1) ** i, -TAU * i / (radius * 1.5), 0, 4) for i in range(int(radius * 0.8))],
                     fade(darker(colour, 0.5), 0.6), 2.2)

    pen.solid(symmetric([(0, -50), (32, -40), (48, -12), (36, 4), (0, 8)]), colour, marks=grooves, gloss=0.15)


def table_coral(pen, rng, colour):
    for x, y, radius in ((-4, -66, 38), (22, -42, 34), (-22, -24, 32)):
        pen.solid(tube([(0, 2), (x * 0.3, y / 2), (x, y + 4)], 6, 5, 10), darker(colour, 0.35), gloss=0)
        plate = [(x + radius * math.cos(TAU * i / 18), y + radius * 0.28 * math.sin(TAU * i / 18) + rng.uniform(-2, 2)) for i in range(18)]
        pen.solid(plate, colour, gloss=0.2, marks=lambda: pen.line(plate, lighter(colour, 0.55), 4, closed=True))


def anemone(pen, rng, colour):
    for row, (count, length) in enumerate(((13, 56), (10, 42), (7, 26))):
        for i in range(count):
            a = UP + (i / (count - 1) - 0.5) * 2.5
            spine = [(0, 0), polar(length * 0.55, a), polar(length * rng.uniform(0.85, 1.1), UP + (a - UP) * 0.8 + 0.15)]
            pen.flat(tube(spine, 3.6, 3, 2.6), pen.radial((0, 0), length, darker(colour), colour, lighter(colour, 0.5)),
                     darker(colour, 0.55), 0.6)
            pen.dot(*spine[-1], 2.8, lighter(colour, 0.8))


def weed(pen, rng, colour):
    for i in (-2, 2, -1, 1, 0):
        height, phase = rng.uniform(95, 135) - 18 * abs(i), rng.uniform(0, TAU)
        spine = [(i * (3 + 2 * k) + 5 * math.sin(phase + k * 1.3) * min(k, 1), -height * k / 6) for k in range(7)]
        pen.flat(tube(spine, 2, 5, 4.6, 0.3), pen.linear((0, 0), (0, -height), darker(colour, 0.5), colour, lighter(colour, 0.35)),
                 darker(colour, 0.6), 0.6)
        pen.line(spine[:6], fade(lighter(colour, 0.5), 0.5), 0.8)


def kelp(pen, rng, colour):
    phase = rng.uniform(0, TAU)
    stem = [(9 * math.sin(phase + k * 0.6), -k * 15) for k in range(12)]
    pen.line(stem, darker(colour, 0.45), 3)
    for k, point in enumerate(stem[1:]):
        leaf = placed([(0, 0, SHARP), (7, -12), (2, -26), (5, -40, SHARP), (-6, -27), (-5, -11)], *point, (-1) ** k * (52 - 3 * k))
        shade = mix(darker(colour, 0.3), lighter(colour, 0.2), k / 10)
        pen.flat(leaf, pen.radial(point, 40, darker(shade, 0.25), shade, lighter(shade, 0.25)), darker(colour, 0.6), 0.6)


def sea_star(pen, rng, colour):
    with pen.at(0, 0, 0, 1, 0.62):
        turn = rng.uniform(0, TAU)
        pen.solid([polar(8 if i % 2 else 21, turn + TAU * i / 10) for i in range(10)], colour, gloss=0.2)
        for i in range(10):
            pen.dot(*polar(7 + i // 5 * 7, turn + TAU * i / 5), 1.3, lighter(colour, 0.7))


def clam(pen, rng, colour):
    for squash, y in ((1, -4), (-0.36, -8)):
        with pen.at(0, y, 0, 1, squash):
            rim = [polar(50 + 3 * (i % 2), UP + (i - 7) * 0.19) for i in range(15)]
            pen.solid([(0, 4, SHARP)] + rim, colour, pen.radial((0, 0), 52, WHITE, lighter(colour), colour), gloss=0.2,
                      marks=lambda: [pen.line([(0, 0), tip], fade(darker(colour), 0.5), 1.2) for tip in rim[::2]])
    pen.glow(0, -10, 34, "#ffffffa0")
    pen.ball(0, -10, 11, "#f0ecff", 0.5)


def crystals(pen, rng, colour):
    pen.glow(0, -40, 95, fade(colour, 0.5))
    for degrees, length in ((-50, 52), (46, 58), (-24, 84), (22, 76), (-2, 112), (-30, 36), (24, 40)):
        w = 5 + length / 12
        with pen.at(degrees * 0.35, 4, degrees + rng.uniform(-5, 5)):
            shoulder = -length + w * 1.4
            pen.flat(corners([(-w * 0.7, 0), (-w, shoulder), (0, -length), (w, shoulder), (w * 0.7, 0)]),
                     pen.linear((0, 0), (0, -length), darker(colour, 0.5), colour, lighter(colour, 0.4)), darker(colour, 0.6), 0.7)
            pen.fill(corners([(-w * 0.7, 0), (-w, shoulder), (0, -length), (-w * 0.35, shoulder + 3), (-w * 0.25, 0)]), "#ffffff60")
            pen.fill(corners([(w * 0.7, 0), (w, shoulder), (0, -length), (w * 0.4, shoulder + 3), (w * 0.3, 0)]), fade(darker(colour), 0.5))
    pen.sparkle(-6, -96, 12, colour)


def lantern_weed(pen, rng, colour):
    for i in (-2, 2, -1, 1, 0):
        tip = (i * 17 + rng.uniform(-6, 6), -rng.uniform(70, 105) + 14 * abs(i))
        pen.flat(tube([(i * 3, 0), (i * 5 - 6, tip[1] * 0.55), tip], 2.4, 1), darker(colour, 0.45), darker(colour, 0.75), 0.6)
        pen.glow(*tip, 22, fade(colour, 0.7))
        pen.ball(*tip, 5.5, lighter(colour, 0.4), 0)


def hoard(pen, rng, colour):
    """An open chest on a heap of coins."""
    pen.glow(0, -45, 100, "#ffe06a80")
    pen.solid([(-42, -44, SHARP), (-46, -80), (-34, -94), (34, -94), (46, -80), (42, -44, SHARP)], colour, gloss=0.1, depth=0.4)
    pen.flat(box(-36, -84, 36, -44, 6), darker(colour, 0.6), GOLD, 2)
    pen.solid(oval(0, -44, 40, 17), GOLD)

    def scatter(count, x, y, rx, ry):
        for dy in sorted(rng.uniform(-ry, ry) for _ in range(count)):
            with pen.at(x + rng.uniform(-rx, rx), y + dy, rng.uniform(-25, 25), 0.32, 0.22):
                coin(pen, 0)

    scatter(40, 0, -50, 32, 8)
    with pen.at(14, -60, 15, 0.5):
        gem(pen, 0, "#ff3a7a")
    pen.solid(box(-44, -44, 44, 0, 3), colour, gloss=0.1, depth=0.4,
              marks=lambda: [pen.line([(-44, y), (44, y)], darker(colour), 1.2) for y in (-28, -14)])
    for shape in (box(-46, -46, 46, -38, 2), box(-36, -44, -27, 1), box(27, -44, 36, 1), box(-7, -40, 7, -22, 4)):
        pen.solid(shape, GOLD)
    scatter(36, 0, 6, 66, 7)


def anchor(pen, rng, colour):
    with pen.at(0, 6, 16):
        pen.ring(0, -104, 9, darker(colour, 0.7), 7)
        pen.ring(0, -104, 9, colour, 4)
        pen.solid(tube([(0, -94), (0, -8)], 4.5, 5.5), colour)
        pen.solid(tube([(-24, -80), (24, -80)], 4, 4), colour)
        pen.solid(symmetric([(0, -14), (22, -19), (33, -34, SHARP), (25, -35, SHARP), (44, -54, SHARP), (48, -26, SHARP),
                             (42, -30, SHARP), (28, -9), (0, 2, SHARP)]), colour)


def cask(pen, rng, colour):
    def staves():
        for x in (-14, -5, 5, 14):
            pen.line([(x, -54), (x * 1.3, -26), (x, 4)], darker(colour), 1)
        for y in (-42, -12):
            pen.line([(-26, y), (0, y + 4), (26, y)], "#7f8cb0", 4.5)

    with pen.at(degrees=rng.uniform(-22, 22)):
        pen.solid(symmetric([(0, -54), (19, -52, SHARP), (25, -26), (19, 0, SHARP), (0, 4)]), colour, marks=staves, gloss=0.15)
        pen.flat(oval(0, -52, 18, 5), darker(colour, 0.3), darker(colour, 0.7))


def wreck(pen, rng, colour):
    with pen.at(0, 0, -7):
        for x, height in ((-40, 128), (24, 150), (78, 84)):
            pen.line([(x, 10 - height), (x - 52, -38)], fade(darker(colour, 0.6), 0.7), 0.6)
            pen.line([(x, 10 - height), (x + 40, -40)], fade(darker(colour, 0.6), 0.7), 0.6)
            pen.solid(tube([(x, -30), (x, -height)], 2.8, 1.6), colour, gloss=0.1)
            if height > 100:
                y = 22 - height
                rags = [(x + 30 - 7.5 * i, y + (54 if i % 2 else 42) + rng.uniform(-9, 9), SHARP) for i in range(9)]
                pen.solid([(x - 26, y, SHARP), (x + 26, y, SHARP), (x + 33, y + 22), *rags, (x - 23, y + 22)], "#e8e0c0", gloss=0, depth=1.4)
                pen.solid(tube([(x - 31, y), (x + 31, y)], 1.5, 1.5), colour)
        pen.solid(tube([(-96, -44), (-146, -68)], 2.6, 1.2), colour)

        def planks():
            for y in range(-66, 10, 7):
                pen.line([(-115, y - 12), (0, y + 2), (115, y - 6)], fade(darker(colour, 0.6), 0.7), 0.7)
            pen.line([(-115, -42), (0, -28), (115, -36)], "#d8a840", 2.4)
            for x in (-66, -42, 30, 54):
                pen.flat(oval(x, -20 - abs(x) / 16, 4), "#10202c", "#d8a840", 1.6)
            for x in (72, 84, 96):
                pen.flat(box(x - 3, -58, x + 3, -47, 2), "#ffe98a", darker(colour, 0.7))
            pen.fill(corners([(-24, 8), (-20, -10), (-12, -7), (-9, -22), (-1, -13), (8, -19), (8, -7), (17, 8)]), "#10202c")

        pen.solid([(-112, -54, SHARP), (-60, -40), (10, -36), (58, -40, SHARP), (60, -62, SHARP), (110, -70, SHARP), (104, -30),
                   (86, 12, SHARP), (0, 10), (-72, 0, SHARP), (-98, -24)], colour, marks=planks, gloss=0.05, depth=0.6)


def _shaft(pen, colour, x, top, base=0, broken=False):
    end = [(x - 10, top), (x - 4, top - 7), (x + 1, top - 1), (x + 10, top - 10)] if broken else [(x - 10, top), (x + 10, top)]
    pen.solid(corners([(x - 11.5, base), *end, (x + 11.5, base)]), colour, gloss=0.1,
              marks=lambda: [pen.line([(x + d, base), (x + d * 0.9, top - 10)], fade(darker(colour), 0.45), 1.2) for d in (-7, -2.3, 2.3, 7)])
    pen.solid(box(x - 15, base - 6, x + 15, base + 3, 2), colour, gloss=0.1)
    if not broken:
        pen.solid(box(x - 15, top - 7, x + 15, top + 1, 3), colour, gloss=0.1)
        for side in (-1, 1):
            pen.ball(x + side * 13, top - 1, 4.2, colour, 0.7)


def column(pen, rng, colour):
    _shaft(pen, colour, 0, -125)


def stump(pen, rng, colour):
    with pen.at(degrees=rng.uniform(-10, 10)):
        _shaft(pen, colour, 0, -rng.uniform(40, 75), broken=True)


def temple(pen, rng, colour):
    pen.fill(box(-92, -112, 92, -14), darker(colour, 0.68))
    pen.glow(0, -52, 66, "#6ff0ff", WHITE)
    for i in range(3):
        pen.solid(box(-106 - 9 * i, -20 + 8 * i, 106 + 9 * i, -11 + 8 * i, 1), colour, gloss=0.05)
    for x in (-90, -58, -26, 26, 58, 90):
        _shaft(pen, colour, x, -102, -22)
    pen.solid(box(-108, -122, 108, -108, 1), colour, gloss=0.05, depth=0.5,
              marks=lambda: [pen.fill(box(x, -118, x + 5, -112), GOLD) for x in range(-102, 104, 10)])
    pen.solid(corners([(-114, -122), (0, -164), (58, -143), (62, -135), (76, -136), (114, -122)]), colour, gloss=0.05, depth=0.3)
    pen.fill(corners([(-80, -127), (0, -156), (52, -137), (56, -127)]), fade(darker(colour), 0.5))
    pen.ball(0, -139, 8, GOLD)


def amphora(pen, rng, colour):
    with pen.at(degrees=rng.uniform(-30, 30)):
        for side in (-1, 1):
            pen.solid(tube([(side * 7, -56), (side * 21, -55), (side * 18, -38)], 2.2, 2.2), colour)
        pen.solid(symmetric([(0, -65), (12, -64, SHARP), (7, -53), (21, -35), (17, -12), (8, 2, SHARP), (0, 3)]), colour,
                  marks=lambda: pen.line(corners((x, -32 + 3 * (-1) ** (x // 5)) for x in range(-25, 26, 5)), "#ffe9b0", 2))
