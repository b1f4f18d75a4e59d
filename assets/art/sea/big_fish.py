"""The large creatures of the open water."""
import math

from .anatomy import FORKED_TAIL, SIDES, band, bend, eyes, fin, paired, scales
from .paint import (INK, SHARP, TAU, WHITE, corners, darker, fade, flipped, lighter, oval, placed, polar, symmetric,
                    tube)

_SICKLE = [(-3, 7, SHARP), (10, 5), (21, -2), (28, -12, SHARP), (15, -7), (-3, -8, SHARP)]
_CRESCENT = [(0, 5), (7, 0), (15, -14, SHARP), (6, -9), (0, -6.5), (-6, -8), (-13, -12, SHARP), (-6, 0)]


def turtle(pen, pose):
    skin, stroke = "#8fd65a", pose.wave() * pose.effort
    pen.solid(tube([(0, -30), (2 * stroke, -45)], 4, 0.8), skin)
    limbs = (paired([(0, 6), (12, 7), (22, 0), (14, -6), (0, -5)], 14, -26, -52 - 12 * stroke)
             + paired([(0, 6), (14, 11), (29, 5), (39, -10, SHARP), (24, -4), (12, -3), (0, -6)], 17, 15,
                      -4 + 24 * pose.wave()))
    for shape in limbs:
        def freckles():
            for a, b, t in ((1, -2, 0.4), (2, -2, 0.35), (2, -3, 0.45), (1, -1, 0.3)):
                pen.dot(*(p + (q - p) * t for p, q in zip(shape[a][:2], shape[b])), 1.9, "#3f9440")
        pen.solid(shape, skin, marks=freckles, gloss=0.25)
    nod = 1.5 * pose.wave(0.25)
    pen.solid(placed(symmetric([(0, 29), (7, 26), (11.5, 16), (8, 5), (8, -4), (0, -6)]), 0, 21 + nod, 4 * stroke), skin,
              marks=lambda: [pen.dot(x, y + nod, 1.8, "#4fa446") for x, y in ((0, 34), (-4, 30), (4, 30))], gloss=0.3)
    eyes(pen, pose, 7.5, 40 + nod, 4.2, "#7a4a14")

    def rim():
        for i in range(18):
            pen.line([(0, -5), polar(45, TAU * i / 18, 0, -5)], "#7a4a14", 0.9)

    def plates():
        for x, y in [(0, y) for y in (-35, -20, -5, 10, 25)] + [(x, y) for x in (-15, 15) for y in (-27, -12, 3, 18)]:
            plate = corners((x + 9 * math.cos(TAU * i / 6), y + 7.6 * math.sin(TAU * i / 6)) for i in range(6))
            pen.fill(plate, pen.radial((x, y), 10, "#f0b040", "#c9741c", "#8f4614"))

    shell = symmetric([(0, 32), (17, 27), (28, 7), (24, -17), (11, -31), (0, -35)])
    pen.solid(placed(shell, 0, -4), "#f2d078", marks=rim, gloss=0.2, depth=0.5)
    pen.solid(placed(shell, 0, -4, scale=0.83), "#6a3410", marks=plates, gloss=0.55, outline=0.6)


def swordfish(pen, pose):
    bend(pen, pose, 0.55, still=12, head=0.05)
    pen.solid(placed(_CRESCENT, 0, -37, scale=1.05), "#4a7cff")
    for shape in paired(_SICKLE, 4, -17, -25, 0.35) + paired(_SICKLE, 7, 9, -8 + 9 * pose.wave(), 0.72):
        pen.solid(shape, "#38b8ff")
    pen.solid(tube([(0, 24), (0, 52)], 2.2, 0.3), "#e6eeff", outline=0.8)

    def marks():
        pen.fill(tube([(0, 28), (0, 5), (0, -36)], 3, 7.5, 1), "#2f5cf5")
        for y in range(-26, 12, 6):
            pen.fill(band(y, 0.7, 6, 20), "#7ff3ffc0")

    pen.solid(symmetric([(0, 32), (5, 26), (10.5, 11), (9, -9), (3.5, -29), (0, -38)]), "#cfeaff", marks=marks)
    lean = 8 + 3 * pose.wave(0.3)
    fin(pen, [(0, 2, SHARP), (0, 15, SHARP), (lean, 8), (lean * 1.2, -3), (lean * 0.7, -13), (0, -21, SHARP)],
        "#7a3cf0", "#ff7ae0", 7)
    eyes(pen, pose, 5.8, 20, 3, "#ffb400")


def manta(pen, pose):
    bend(pen, pose, 0.5, still=-10, head=0.02)
    beat, lagging = pose.wave(), pose.wave(0.15)
    span, tip = 47 + 7 * beat, -2 + 8 * lagging
    pen.flat(tube([(0, -12), (0, -32), (0, -52)], 2.4, 0.9, 0.3), "#8058f0", "#191448", 0.7)
    for shape in paired(oval(5, 0, 8, 4), 2, -12, -62):
        pen.solid(shape, "#8a64f0")
    for side in SIDES:
        pen.solid(flipped(tube([(9, 30), (11.5, 39), (8 + beat, 47)], 3.6, 3.2, 1.6), side), "#b8a4ff")

    def marks():
        for side in SIDES:
            pen.fill(flipped([(4, 22, SHARP), (17, 23), (span * 0.68, 13 + 3 * lagging, SHARP), (18, 13), (10, 7, SHARP)],
                             side), "#eef0ffe0")
            pen.glow(side * span, tip, 22, "#5ff0ffc0")
            for u, y, r in ((0.3, 2, 1.8), (0.45, 5, 1.6), (0.6, 4, 1.3), (0.22, -5, 1.4), (0.4, -1, 1.1), (0.72, 5, 1)):
                pen.dot(side * span * u, y + 3 * lagging * u, r, "#d9f8ff")

    wing = [(0, 37), (11, 35), (22, 29), (span * 0.74, 17 + 4 * lagging), (span, tip, SHARP),
            (span * 0.62, -1 + 3 * lagging), (17, -9), (0, -19)]
    pen.solid(symmetric(wing), "#8058f0", marks=marks, gloss=0.25)
    pen.solid(symmetric([(0, 36), (9, 31), (10, 14), (5, -6), (0, -17)]), "#8058f0", outline=0, gloss=0.35)
    eyes(pen, pose, 10, 30, 3.6, "#19c8d8")


def _shark_body(pen, pose, colour, outline):
    bend(pen, pose, 0.52, 0.65)
    pen.solid(placed(_CRESCENT, 0, -37), colour)
    for shape in paired(_SICKLE, 4, -17, -28, 0.36) + paired(_SICKLE, 9, 13, -6 + 5 * pose.wave(0.2), 0.82):
        pen.solid(shape, colour, gloss=0.3)

    def marks():
        pen.line(symmetric(outline), lighter(colour, 0.75), 3.4, closed=True)
        for y in (-24, -17, -10, -3):
            pen.fill([(-6, y + 2, SHARP), (0, y), (6, y + 2, SHARP), (0, y - 2.2)], fade(darker(colour), 0.5))
        for side in SIDES:
            for y in (17, 20, 23):
                pen.line(flipped([(7.5, y), (10, y - 0.2), (12.5, y + 1.2)], side), darker(colour, 0.65), 0.7)

    pen.solid(symmetric(outline), colour, marks=marks, gloss=0.4)
    lean = 6 + 2.5 * pose.wave(0.3)
    pen.solid([(0, 15, SHARP), (lean * 0.7, 8), (lean, -4, SHARP), (1, -1), (-1.6, 0, SHARP), (-1.8, 8)],
              darker(colour, 0.15), outline=0.7)


def shark(pen, pose):
    colour = "#7f9cc4"
    _shark_body(pen, pose, colour, [(0, 50), (7, 45), (13, 30), (13.5, 11), (9, -12), (3.4, -31), (0, -39)])
    gape = 2.2 + (1.6 if pose.caught else 0.6 * pose.wave())
    mouth = [(-8, 39, SHARP), (0, 42.5), (8, 39, SHARP), (4.5, 43 + gape * 0.7), (0, 44.5 + gape), (-4.5, 43 + gape * 0.7)]
    pen.flat(mouth, "#8f1428", INK, 0.5)
    tint, pen.tint = pen.tint, None
    with pen.inside(mouth):
        for x in (-6, -3.6, -1.2, 1.2, 3.6, 6):
            y = 42.4 - x * x / 19
            pen.fill(corners([(x - 1.4, y - 1), (x + 1.4, y - 1), (x, y + 3)]), WHITE)
    pen.tint = tint
    eyes(pen, pose, 7.4, 33, 3.1, "#ffc21c", brow=darker(colour, 0.2))


def _charge(pen, pose, points):
    """A glowing zigzag, the mark of the fish that call lightning."""
    pen.line(corners(points), fade("#fff04a", 0.35 + 0.2 * pose.wave(rate=2)), 4.5)
    pen.line(corners(points), "#fffbc0", 1.7)


def hammerhead(pen, pose):
    colour = "#e8483c"
    _shark_body(pen, pose, colour, [(0, 44), (6, 41), (10, 28), (12.5, 11), (9, -12), (3.4, -31), (0, -39)])
    pen.solid(symmetric([(0, 49), (11, 48), (21, 44), (21, 37), (11, 37.5), (6, 33), (0, 32)]), colour, gloss=0.4)
    _charge(pen, pose, [(0, 44), (-3, 35), (3, 29), (-2, 19)])
    eyes(pen, pose, 19.5, 41, 4, "#ffc21c", brow=darker(colour, 0.2))


def electric_ray(pen, pose):
    bend(pen, pose, 0.7, still=0, head=0.04)
    fin(pen, placed(FORKED_TAIL, 0, -36, scale=0.62), "#14a8d8", "#b8fbff", 4)
    pen.solid(tube([(0, 0), (0, -20), (0, -37)], 10, 5.5, 2), "#14b4d8")
    for shape in paired(oval(8, 0, 11, 7), 4, -8, -48):
        pen.solid(shape, "#3fd8e8")
    disc = [polar(33 + 1.8 * pose.effort * math.sin(6 * abs(a) + TAU * pose.t) * abs(math.sin(a)), a + TAU / 4, 0, 16)
            for a in (TAU * (i / 28 - 0.5) for i in range(28))]

    def marks():
        pen.line(disc, "#c8fff8", 6, closed=True)
        for x, y in ((0, 9), (-8, -3), (8, -3)):
            pen.dot(x, y, 4.4, "#ffe23a")
            pen.dot(x, y, 2.8, "#1c3ab0")
        for side in SIDES:
            _charge(pen, pose, flipped([(20, 30), (24, 19), (16, 15), (21, 3)], side))

    pen.solid(disc, "#14b4d8", marks=marks)
    pen.line([(-5, 40), (0, 42.5), (5, 40)], "#0c3a6a", 1.3)
    eyes(pen, pose, 8, 30, 5.5, "#ffb400")


def _arms(pen, pose, count, spread, length, width, root, colour):
    for i in sorted(range(count), key=lambda i: -abs(i - (count - 1) / 2)):
        fan = (i - (count - 1) / 2) / (count - 1) * 2
        x, y, heading = fan * 9, root, -TAU / 4 + fan * spread * (1 + 0.22 * pose.wave())
        spine = [(x, y)]
        for k in range(7):
            heading += 0.3 * pose.effort * pose.wave(k * 0.14 + i * 0.13) + fan * k * k * 0.018 * spread
            spine.append(polar(length / 7, heading, *spine[-1]))
        pen.solid(tube(spine, width, width * 0.7, 0.8), colour,
                  marks=lambda: [pen.dot(*point, width * 0.36 - k * 0.16, "#ffe6f4") for k, point in enumerate(spine[1:])])


def octopus(pen, pose):
    colour = "#b04cf0"
    _arms(pen, pose, 8, 1.35, 44, 5.6, 4, colour)
    swell = 1.2 * pose.wave(0.2)
    pen.solid(symmetric([(0, 48), (17 + swell, 42), (23 + swell, 26), (16, 10), (16, 0), (0, -5)]), colour,
              marks=lambda: _charge(pen, pose, [(3, 44), (-5, 33), (5, 31), (-2, 20)]), gloss=0.7)
    eyes(pen, pose, 9.5, 9, 6.5, "#ffc21c")


def squid(pen, pose):
    colour = "#ff8a9a"
    _arms(pen, pose, 6, 0.3, 42, 3.4, -8, colour)
    flap = 22 + 3 * pose.wave()
    fin(pen, [(0, 30, SHARP), (0, 14, SHARP), (flap, 27), (0, 51, SHARP), (-flap, 27), (0, 14, SHARP)], colour, "#ffe0e0", 8)
    pen.solid(oval(0, -5, 11, 9), colour)
    pen.solid(symmetric([(0, 48, SHARP), (8, 32), (13, 10), (12, 1, SHARP), (0, -1)]), colour,
              marks=lambda: [pen.dot(5 * math.sin(y * 2.4), y, 1.7, "#d02f5a") for y in range(5, 38, 4)])
    eyes(pen, pose, 8.5, -6, 4.6)


def dragon(pen, pose):
    green, gold, flame = "#14c48a", "#ffd23a", "#ff4a24"
    bend(pen, pose._replace(caught=False), 0.75 * (1.2 if pose.caught else 1), 1.5, still=45, head=0.22)
    for degrees in (-32, 32, 0):
        tuft = [(0, 3, SHARP), (3.4, -5), (0, -15, SHARP), (-3.4, -5)]
        fin(pen, placed(tuft, 0, -41, degrees), flame, gold, 2)
    for y in range(-36, 30, 5):
        for shape in paired([(0, 2.6, SHARP), (3.4, 1), (5.4, -3, SHARP), (0, -2, SHARP)], 1.6 + (y + 40) / 19, y, -10):
            pen.flat(shape, flame, "#6a1408", 0.6)
    for y, lag in ((13, 0), (-18, 0.5)):
        for side in SIDES:
            paw = (13.5, y + 3 * pose.wave(lag + side / 4))
            for degrees in (-15, 35, 85):
                pen.flat(flipped(placed(tube([(0, 0), (4.6, 0)], 1.1, 0.15), *paw, degrees), side), "#fff6d8", "#5a3a10", 0.6)
            pen.solid(flipped(tube([(3, y), (9, y - 3), paw], 2.8, 1.7, 1.9), side), green)

    def marks():
        scales(pen, -42, 32, 3, "#04603fb0", 6)
        pen.line([(0, y) for y in range(-44, 36, 4)], gold, 2)

    pen.solid(tube([(0, y) for y in range(32, -43, -6)], 5.4, 6.2, 5.4, 4, 1.2), green, marks=marks)
    for y in range(-34, 26, 5):
        pen.flat(corners([(0, y + 2), (1.3, y), (0, y - 3), (-1.3, y)]), flame, "#6a1408", 0.4)

    x, y = pen.warp_point((0, 33))
    pen.warp = None
    with pen.at(x, y, -7 * pose.wave(-0.5)):
        for degrees in (-85, 85, -58, 58, -30, 30, 0):
            lock = [(0, 0, SHARP), (3.6, -7), (pose.wave(degrees / 200), -15, SHARP), (-3.6, -7)]
            fin(pen, placed(lock, 0, 1, degrees), flame, "#ffb02e", 1)
        for side in SIDES:
            whisker = [(3, 14), (9, 16), (14, 12 + pose.wave(0.1)), (16 + 2 * pose.wave(0.3), 5), (20, -1 + pose.wave(0.5))]
            pen.flat(flipped(tube(whisker, 0.7, 0.15), side), gold, "#6a3a08", 0.5)
        pen.solid(symmetric([(0, 17.5), (4.6, 16), (4.8, 10.5), (8, 4), (6.5, -3), (0, -5)]), green,
                  marks=lambda: [pen.fill(band(y, 0.5, 1.5, 3), gold) for y in (8, 10, 12)])
        for side in SIDES:
            pen.solid(flipped(tube([(5, -6), (9.5, -8)], 0.9, 0.3), side), "#ffeeb0", outline=0.7)
            pen.solid(flipped(tube([(3, -1), (5, -7), (5.5, -14)], 1.5, 1.1, 0.3), side), "#ffeeb0", outline=0.7)
            pen.ball(side * 2.6, 15, 1.5, green, 0.5)
            pen.dot(side * 2.6, 15.3, 0.7, INK)
        pen.ball(0, 0, 1.5, "#ff2a5a", 0.5)
        eyes(pen, pose, 4.3, 4.6, 2.5, "#ff9a14", brow=gold)
