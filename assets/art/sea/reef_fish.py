"""The small fry of the reef."""
import math

from .anatomy import (FAN_TAIL, FORKED_TAIL, POINTED_FIN, ROUND_FIN, SIDES, band, bend, dorsal, eyes, fin, paired,
                      scales)
from .paint import (INK, SHARP, TAU, WHITE, corners, fade, flipped, oval, placed, polar, star, symmetric, tube)


def _lips(pen, y, width, colour):
    pen.flat(oval(0, y, width, width * 0.55), colour, "#5a1020", 0.6)
    pen.fill(oval(0, y + 0.3, width * 0.5, width * 0.2), "#5a1020")


def minnow(pen, pose):
    bend(pen, pose, 0.7)
    fin(pen, placed(FORKED_TAIL, 0, -27), "#ff9d1c", "#ffe76a", 4)
    for shape in paired(POINTED_FIN, 11, 17, -38 + 16 * pose.wave(), 0.85):
        fin(pen, shape, "#ff9d1c", "#ffe76a", 2)

    def marks():
        pen.fill(tube([(0, 34), (0, 5), (0, -28)], 3, 6, 1), "#2fb84a")

    pen.solid(symmetric([(0, 49), (10, 43), (16, 24), (13, -2), (5, -24), (0, -31)]), "#cdf03a", marks=marks)
    eyes(pen, pose, 10.5, 33, 6.5)


def damsel(pen, pose):
    bend(pen, pose, 0.65)
    fin(pen, placed(FORKED_TAIL, 0, -25, scale=1.1), "#ffc400", "#fff27a", 4)
    for shape in paired(POINTED_FIN, 8, -2, -62, 0.8):
        fin(pen, shape, "#e0248e", "#ff9ad5", 2)
    for shape in paired(ROUND_FIN, 15, 18, -28 + 20 * pose.wave(), 0.9):
        fin(pen, shape, "#ffc400", "#fff27a", 3)

    def marks():
        for side in SIDES:
            pen.line(flipped([(4, 42), (10, 18), (7, -6), (1, -24)], side), "#6ff7ff", 3.6)

    pen.solid(symmetric([(0, 49, SHARP), (12, 41), (21, 20), (17, -4), (6, -22), (0, -29)]), "#d02fa8",
              pen.linear((0, 45), (0, -25), "#ff5fb4", "#d02fc0", "#7a34e8"), marks)
    eyes(pen, pose, 12, 32, 6.5)


def clownfish(pen, pose):
    bend(pen, pose, 0.6)
    fin(pen, placed(FAN_TAIL, 0, -28), "#ff7410", "#ffb040", 5, rim=INK)
    for shape in paired(ROUND_FIN, 8, -8, -55, 0.7) + paired(ROUND_FIN, 16, 14, -22 + 22 * pose.wave()):
        fin(pen, shape, "#ff7410", "#ffb040", 3, rim=INK)

    def marks():
        for y, width in ((24, 4), (1, 5), (-21, 2.6)):
            pen.flat(band(y, width), WHITE, INK, 0.9)

    pen.solid(symmetric([(0, 49), (13, 43), (21, 22), (18, -3), (8, -22), (0, -31)]), "#ff7a14", marks=marks)
    dorsal(pen, pose, 14, -14, 5, "#ff6a00")
    eyes(pen, pose, 11.5, 36, 6.2)


def puffer(pen, pose):
    """`special` blows it up."""
    puff = 0.8 if pose.caught else pose.special
    bend(pen, pose, 0.55 * (1 - 0.6 * puff), still=0, head=0.06)
    rx, ry = 26 + 13 * puff, 33 + 7 * puff
    fin(pen, placed(FAN_TAIL, 0, -30 - 4 * puff, scale=0.9), "#19b79a", "#b6ffe0", 4)
    for shape in paired(ROUND_FIN, rx - 4, 12, -15 + 28 * pose.wave(rate=2), 0.8):
        fin(pen, shape, "#19b79a", "#b6ffe0", 3)
    for i in range(18):
        a = TAU * (i + 0.5) / 18
        spike = corners([(-2, -3.4), (5 + 6 * puff, 0), (-2, 3.4)])
        pen.flat(placed(spike, rx * math.cos(a) * 0.96, 8 + ry * math.sin(a) * 0.96, math.degrees(a)), "#fff3cf",
                 "#6b4310", 0.7)

    def marks():
        pen.fill(oval(0, -4, rx * 0.8, ry * 0.85), pen.radial((0, -4), ry * 0.9, "#6fae2a", "#8fc22e", "#c9d94000"))
        for x, y, r in ((0, 6, 3.4), (-12, 2, 3), (12, 2, 3), (-6, -9, 3), (6, -9, 3), (0, -19, 2.4), (-17, -10, 2),
                        (17, -10, 2)):
            pen.dot(x * rx / 26, y, r, "#3f6a1c")

    body = [(0, 8 + ry), (rx * 0.7, 8 + ry * 0.74), (rx, 8), (rx * 0.68, 8 - ry * 0.7), (6, 6 - ry), (0, -33)]
    pen.solid(symmetric(body), "#ffd95a", marks=marks)
    _lips(pen, 7 + ry, 6, "#ff8f7a")
    eyes(pen, pose, rx * 0.52, 8 + ry * 0.52, 8, "#1c9fd8")


def bannerfish(pen, pose):
    bend(pen, pose, 0.55)
    for side in SIDES:
        sway = 4 * pose.wave(0.3)
        pen.flat(flipped(tube([(22, 0), (32, -18), (30 + sway, -36), (24 - sway, -52)], 4, 2, 0.4), side), WHITE,
                 "#39406a", 0.7)
    fin(pen, placed(FAN_TAIL, 0, -25, scale=0.9), "#2a2a48", "#4a4f86", 4, rim="#ffe44a")
    for shape in paired([(0, 0, SHARP), (4, -14), (20, -16), (33, -6, SHARP), (22, 7), (8, 12)], 8, 10,
                        -42 + 7 * pose.wave()):
        fin(pen, shape, "#ffc914", "#fff08a", 5)

    def marks():
        pen.fill(band(-4, 13), "#ffd21c")
        pen.fill(band(46, 5, 1), "#ff8a1c")
        for y, width in ((17, 5.5), (-12, 4)):
            pen.fill(band(y, width, 7), "#232345")

    pen.solid(symmetric([(0, 52), (3.6, 49), (6, 41), (17, 30), (23, 11), (17, -9), (6, -22), (0, -28)]), "#f4f6ff",
              marks=marks)
    dorsal(pen, pose, 14, -16, 5, "#ffe14a")
    eyes(pen, pose, 11, 29, 5.6, "#e88a00")


def lionfish(pen, pose):
    bend(pen, pose, 0.45)
    fin(pen, placed(FAN_TAIL, 0, -27), "#f0523c", "#ffe2cf", 6)
    for side in SIDES:
        for i in range(7):
            angle = -76 + i * 16 + (7 + i) * pose.wave(i * 0.05) * 0.8
            length = (34, 40, 43, 42, 39, 33, 26)[i]
            plume = [(0, 0, SHARP), (length * 0.55, -3.8), (length, -1.5, SHARP), (length * 0.6, 3.6)]
            shape = flipped(placed(plume, 8, 13, angle), side)
            pen.flat(shape, "#fff0e0", "#6e1420", 0.7)
            with pen.inside(shape):
                for radius in (13, 23, 33, 42):
                    pen.ring(side * 8, 13, radius, "#e8382e", 5)

    def marks():
        for y in range(-24, 44, 11):
            pen.fill(band(y, 1.9, 6), "#fff0e0")

    pen.solid(symmetric([(0, 47), (11, 42), (16, 24), (13, 0), (6, -21), (0, -30)]), "#dc2f2c", marks=marks)
    for y in range(-14, 22, 8):
        pen.flat(tube([(0, y), (3 * pose.wave(y / 80), y - 11)], 1.4, 0.3), "#ffe9d0", "#6e1420", 0.5)
    _lips(pen, 46, 5, "#ffb09a")
    eyes(pen, pose, 9.5, 34, 5.2, "#ffb400", brow="#b81f24")


def jellyfish(pen, pose):
    squeeze = pose.wave() * pose.effort
    for i, x in enumerate((-22, -14, 14, 22, -5, 5)):
        frilly = abs(x) < 20
        spine = [(x * (1 - 0.06 * squeeze) + k * 1.1 * pose.effort * pose.wave(k * 0.2 + i * 0.3) + x * k * 0.02,
                  14 - k * (12.5 if abs(x) < 10 else 10.5)) for k in range(6)]
        if frilly:
            pen.flat(tube(spine, 3, 3.8, 2.6, 0.6), pen.linear((0, 10), (0, -50), "#d860f0", "#ffb8ee"), "#5d1f8f", 0.7)
            pen.line(spine[:5], "#ffffff90", 1)
        else:
            pen.flat(tube(spine, 1.4, 0.5), "#a8f4ff", "#3a4aa8", 0.55)
            pen.glow(*spine[-1], 5, "#a8f4ff", WHITE)
    width, top = 31 + 3.5 * squeeze, 46 - 2.5 * squeeze
    for i in range(7):
        pen.ball((i - 3) * width * 0.29, 8 + abs(i - 3) ** 2 * 0.4, 5.6, "#ffa8e6", 0.8)

    def marks():
        for x, y, r in ((-19, 18, 3), (20, 20, 3.6), (0, 16, 4), (-9, 13, 1.8), (10, 13, 2), (0, 41, 2.2)):
            pen.dot(x, y, r, "#ffffff80")

    pen.solid(symmetric([(0, top), (width * 0.62, top - 6), (width * 0.97, 24), (width * 0.95, 12), (14, 9.5), (0, 9)]),
              "#e862e0", pen.linear((0, top), (0, 8), "#ffc2f2", "#f574e0", "#b45cf5"), marks, gloss=0.8)
    eyes(pen, pose, 10, 29, 5.4, "#7a3cf0")


def bomb_fish(pen, pose):
    bend(pen, pose, 0.5, still=0, head=0.05)
    fin(pen, placed(FORKED_TAIL, 0, -25, scale=1.05), "#e8281c", "#ffb02e", 4)
    for shape in paired(POINTED_FIN, 27, 12, -25 + 22 * pose.wave(), 0.85):
        fin(pen, shape, "#e8281c", "#ffb02e", 3)
    for degrees in (-140, -40, 35, 145):
        pen.solid(placed(tube([(28, 0), (38, 0)], 4, 3), 0, 10, degrees), "#9aa6c4")
    heat = 0.5 + 0.5 * pose.wave()

    def marks():
        pen.flat(band(3, 5, 8), "#ffcf1c", INK, 0.6)
        with pen.inside(band(3, 5, 8)):
            for x in range(-36, 40, 12):
                pen.line([(x, -12), (x + 12, 18)], INK, 4.6)
        pen.glow(0, 34, 30, fade("#ff3018", 0.25 + 0.5 * heat))

    pen.solid(oval(0, 10, 33), "#3c4266", marks=marks, gloss=0.8)
    pen.flat([(-12, 35, SHARP), (0, 37), (12, 35, SHARP), (0, 43)], WHITE, INK, 0.7)
    for x in (-6, 0, 6):
        pen.line([(x, 36.5), (x, 41)], INK, 0.9)
    eyes(pen, pose, 13, 24, 7.5, "#ff3a1c", brow="#2c3050")
    pen.ball(0, -11, 7, "#b9c2d8")
    pen.flat(tube([(0, -11), (5, -19), (14, -22), (20, -30)], 1.7, 1.5), "#f0d49a", "#5a3410", 0.7)
    pen.glow(20, -31, 15 + 3 * heat, "#ff8a14", "#fff7b0")
    pen.fill(star(20, -31, 9 + 2 * heat, 3, 7, pose.t * TAU), "#fff7b0")


def koi(pen, pose):
    bend(pen, pose, 0.6, 0.8)
    veil = [(0, 4, SHARP), (10, -6), (15, -20), (11, -35, SHARP), (4, -27), (-4, -31, SHARP), (-7, -16)]
    for side in SIDES:
        fin(pen, flipped(placed(veil, 0, -16, 20 + 6 * pose.wave(0.2)), side), "#ff3f48", "#ffe9dc", 6)
    for shape in paired(POINTED_FIN, 7, 2, -58, 0.65) + paired(ROUND_FIN, 11, 25, -30 + 16 * pose.wave(), 1.05):
        fin(pen, shape, "#ff3f48", "#fff1e4", 5)
    for side in SIDES:
        pen.flat(flipped(tube([(4, 46), (12, 49), (18, 45 + 2 * pose.wave())], 1, 0.3), side), "#ffd86a", "#7a3a10", 0.5)

    def marks():
        for x, y, rx, ry in ((0, 38, 5.5, 6), (-7, 18, 12, 9), (8, 2, 10, 8), (-3, -13, 7, 6)):
            pen.fill(oval(x, y, rx, ry), "#f5302c")
        scales(pen, -18, 28, 5, "#c9781c80", 14)

    pen.solid(symmetric([(0, 49), (9, 44), (15, 26), (13, 4), (6, -13), (0, -22)]), "#fff6ee", marks=marks)
    dorsal(pen, pose, 20, -8, 4, "#ffc43a")
    _lips(pen, 48, 3.6, "#ffb08a")
    eyes(pen, pose, 9.5, 37, 4)


def wrasse(pen, pose):
    bend(pen, pose, 0.65, 0.9)
    fin(pen, placed(FAN_TAIL, 0, -30, scale=0.85), "#7a3cf0", "#ff8ae0", 5)
    for shape in paired(POINTED_FIN, 10, 20, -35 + 18 * pose.wave(), 0.8):
        fin(pen, shape, "#14c8c0", "#d8fff0", 3)
    pen.solid(symmetric([(0, 50), (8, 43), (14, 22), (12, -6), (6, -26), (0, -33)]), "#3fd06a",
              pen.linear((0, 48), (0, -30), "#ff4a4a", "#ffb81c", "#5fe04a", "#1cb8f5", "#8a4af5"),
              lambda: scales(pen, -26, 26, 7, "#ffffff80", 12))
    eyes(pen, pose, 9, 35, 5)


def starfish(pen, pose):
    outline = []
    for i in range(5):
        a, curl = TAU * (i / 5 + 0.25), 0.14 * pose.effort * pose.wave(i / 5)
        outline += [polar(19, a - TAU / 10), polar(35, a - 0.2 + curl / 2), polar(48, a + curl),
                    polar(35, a + 0.2 + curl / 2)]

    def marks():
        for i in range(5):
            for radius in (20, 29, 38):
                pen.ball(*polar(radius, TAU * (i / 5 + 0.25) + 0.003 * radius * pose.wave(i / 5)), 4.4 - radius / 16,
                         "#ffe9a0", 0)

    pen.solid(outline, "#ff6a4a", marks=marks, gloss=0.3)
    eyes(pen, pose, 7, 2, 5.5)
