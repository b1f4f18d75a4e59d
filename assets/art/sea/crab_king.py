"""The boss."""
import math

from .anatomy import SIDES, eyes
from .paint import INK, SHARP, WHITE, corners, fade, flipped, oval, placed, polar, symmetric, tube

SHELL, LIMB, IVORY, GOLD = "#e8301f", "#f5552a", "#fff0c8", "#ffc81f"


def _spike(pen, x, y, degrees, length, side=1):
    shape = [(0, -length * 0.33, SHARP), (length * 0.6, -length * 0.2), (length, 0, SHARP), (0, length * 0.33, SHARP)]
    shape = flipped(placed(shape, x, y, degrees), side)
    pen.flat(shape, pen.linear(shape[0], shape[2], "#f0a050", IVORY), "#5a1408", 0.7)


def _legs(pen, pose, side):
    for i in range(4):
        step = pose.wave(i * 0.37 + side / 4) * pose.effort
        heading = math.radians(-62 + i * 22 + 7 * step)
        hip = (17 + i * 2.5, -22 + i * 5)
        knee = polar(17, heading, *hip)
        bent = heading + (0.75 if i > 1 else -0.55) + 0.15 * step
        foot = [knee, polar(8, (heading + bent) / 2, *knee), polar(16, bent, *knee)]
        pen.solid(flipped(tube(foot, 2.7, 2.2, 0.3), side), LIMB,
                  pen.linear(*flipped([knee, foot[2]], side), LIMB, "#ff9a3a", IVORY))
        pen.solid(flipped(tube([hip, knee], 2.8, 3.5, 2.7), side), SHELL)


def _claw(pen, pose, side):
    """At `special` -1 the claw is drawn back wide open, at 1 it has struck."""
    strike = pose.special
    gape = 16 + 11 * pose.wave(side / 4) if strike == 0 else 18 - 19 * strike
    elbow = (35 - 7 * strike, 8 + 9 * strike)
    wrist = (33 - 13 * strike, 19 + 14 * strike + 1.2 * pose.wave(side / 4))
    pen.solid(flipped(tube([(20, 0), elbow], 4, 4.6), side), SHELL)
    pen.solid(flipped(tube([elbow, wrist], 4.6, 5), side), LIMB)
    _spike(pen, elbow[0] + 3, elbow[1] - 2, -30, 7, side)

    def hand(points):
        return flipped(placed(points, *wrist, 20 + 12 * strike, 1 + 0.18 * max(strike, 0)), side)

    thumb = [(2, -2), (2, 4, SHARP), (0, 5.5, SHARP), (2.4, 8, SHARP), (1, 10, SHARP), (4, 17, SHARP), (-3.4, 11), (-4.4, 2)]
    thumb = hand(placed(thumb, -5, 12, gape))
    pen.solid(thumb, LIMB, pen.linear(thumb[0], thumb[5], LIMB, "#ff9a3a", IVORY))
    palm = hand([(0, -3), (9, 0), (13, 11), (10, 23), (0, 32, SHARP), (2.6, 24, SHARP), (0, 22, SHARP), (2.4, 19.5, SHARP),
                 (-0.6, 17, SHARP), (-8, 14), (-9, 4)])
    for x, y, degrees in ((10, 2, -25), (12.4, 9, 0), (12, 16, 15)):
        _spike(pen, *placed([(x, y)], *wrist, 20 + 12 * strike, 1 + 0.18 * max(strike, 0))[0], degrees + 20, 5, side)
    pen.solid(palm, SHELL, pen.linear(palm[0], palm[4], SHELL, SHELL, "#ff7a2a", IVORY), gloss=0.7,
              marks=lambda: [pen.ball(*point, 1.1, "#ff9a6a", 0) for point in hand([(6, 5), (8, 11), (3, 10), (6, 16)])])
    pen.solid(hand(tube([(-6, -0.5), (0, -2), (7, -1)], 1.8, 1.8)), GOLD, gloss=0.9)


def _crown(pen):
    pen.solid(symmetric([(0, -33, SHARP), (4, -22, SHARP), (8.5, -30, SHARP), (10, -20, SHARP), (16, -26, SHARP),
                         (12, -11, SHARP), (0, -9)]), GOLD, gloss=0.9, depth=0.6)
    pen.solid(tube([(-12, -11.5), (0, -9.5), (12, -11.5)], 1.9, 1.9), "#ffe066", gloss=0.9, outline=0.7)
    for x, y in ((0, -33), (8.5, -30), (-8.5, -30), (16, -26), (-16, -26)):
        pen.ball(x, y, 1.8, "#fff6e8", 0.7)
    for x, radius, colour in ((0, 2.8, "#19c8ff"), (-7.5, 1.7, "#2fe06a"), (7.5, 1.7, "#2fe06a")):
        pen.ball(x, -16.5, radius, colour, 0.6)


def crab_king(pen, pose):
    with pen.at(0, -3 + 3 * pose.special, 2 * pose.effort * pose.wave(0.1)):
        for side in SIDES:
            _legs(pen, pose, side)
            _claw(pen, pose, side)
            for x, y, degrees, length in ((28, -9, -8, 9), (25, -18, -35, 8), (17, -25, -58, 6), (26, 0, 22, 6)):
                _spike(pen, x, y, degrees, length, side)

        def marks():
            for side in SIDES:
                pen.line(flipped([(13, -26), (17, -14), (15, -4), (21, 5)], side), "#8f100c90", 0.9)
                for x, y, r in ((22, -12, 1.8), (24, -5, 1.3), (20, -19, 1.3), (20, -3, 1)):
                    pen.ball(side * x, y, r, "#ff9a6a", 0)
            pen.fill(oval(0, 19, 24, 9), "#ffc890")

        pen.solid(symmetric([(0, 18), (14, 15), (26, 3), (30, -10), (22, -23), (0, -29)]), SHELL,
                  pen.radial((0, -6), 32, "#ff6a2e", SHELL, "#c41a24"), marks, gloss=0.5)
        gape = 3.5 + 3 * abs(pose.special) + 2 * pose.caught
        mouth = [(-10, 8.5, SHARP), (0, 9), (10, 8.5, SHARP), (6, 10 + gape), (-6, 10 + gape)]
        pen.flat(mouth, "#5a0814", INK, 0.6)
        with pen.inside(mouth):
            for x in (-7.5, -4.5, -1.5, 1.5, 4.5, 7.5):
                pen.fill(corners([(x - 1.6, 8), (x + 1.6, 8), (x, 12.4)]), WHITE)
        _crown(pen)
        if pose.special:
            for side in SIDES:
                pen.glow(side * 8, 0, 13, fade("#fff04a", abs(pose.special)))
        eyes(pen, pose, 7.6, 0, 5.6, "#ffb400", brow="#b0160f")
