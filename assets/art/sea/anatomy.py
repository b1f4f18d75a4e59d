"""What the creatures have in common. Each is drawn from above, 100 units long, with its head towards +y."""
import math
from typing import NamedTuple

import numpy as np

from .paint import INK, SHARP, TAU, WHITE, curve, darker, fade, flipped, lighter, oval, placed

SIDES = (-1, 1)


class Pose(NamedTuple):
    t: float = 0          # place in the cycle, 0..1
    caught: bool = False
    special: float = 0    # how far a creature's own trick has gone (puffing up, striking)

    def wave(self, lag=0, rate=1):
        return math.sin(TAU * (self.t * rate - lag))

    @property
    def effort(self):
        return 1.9 if self.caught else 1


def bend(pen, pose, swing=0.5, waves=0.7, still=22, head=0.12):
    """Sends a wave down the spine: `swing` radians at the tail, `head` of that at y = `still`."""
    y = np.linspace(-80, 80, 161)
    reach = head + (1 - head) * np.clip((still - y) / (still + 50), 0, 1.2) ** 1.3
    angle = swing * reach * np.sin(TAU * (pose.t + waves * y / 100))
    if pose.caught:
        angle = 0.5 * angle - pose.wave(0.125) * (y - 8) / 55
    spine_x, spine_y = np.cumsum(np.sin(angle)), np.cumsum(np.cos(angle))
    spine_x -= spine_x[55:125].mean()
    spine_y -= spine_y[80]

    def warp(points):
        a, x0, y0 = (np.interp(points[:, 1], y, values) for values in (angle, spine_x, spine_y))
        return np.stack([x0 + points[:, 0] * np.cos(a), y0 - points[:, 0] * np.sin(a)], 1)

    pen.warp = warp


def fin(pen, shape, inner, outer, rays=5, rim=None):
    """A membrane that fans out from the first point of `shape`."""
    root = shape[0][:2]
    reach = max(math.dist(root, point[:2]) for point in shape)
    pen.flat(shape, pen.radial(root, reach, darker(inner, 0.15), inner, outer), darker(inner, 0.7), 0.8)
    with pen.inside(shape):
        if rim:
            pen.line(shape[1:], rim, reach * 0.2)
        margin = curve(shape[1:], closed=False)
        for i in range(rays):
            tip = tuple(margin[int((i + 1) / (rays + 1) * len(margin))])
            pen.line([root, tip], fade(darker(inner, 0.5), 0.4), pen.edge * 0.6)


def paired(shape, x, y, degrees, scale=1):
    """A limb drawn pointing along +x, set on the right side at (x, y), and its mirror image."""
    return [flipped(placed(shape, x, y, degrees, scale), side) for side in SIDES]


ROUND_FIN = [(0, 0, SHARP), (9, -7), (18, -7), (22, 0), (18, 7), (9, 6)]
POINTED_FIN = [(0, 0, SHARP), (6, -6), (15, -6), (26, -3, SHARP), (18, 4), (8, 5)]
FORKED_TAIL = [(0, 5, SHARP), (9, -5), (17, -23, SHARP), (7, -18), (0, -12, SHARP), (-7, -18), (-17, -23, SHARP), (-9, -5)]
FAN_TAIL = [(0, 6, SHARP), (10, -5), (15, -15), (9, -21), (0, -22), (-9, -21), (-15, -15), (-10, -5)]


def band(y, width, bow=4, reach=40):
    """A stripe across the body, bowed towards the tail."""
    return [(-reach, y + width + bow, SHARP), (0, y + width - bow), (reach, y + width + bow, SHARP),
            (reach, y - width + bow, SHARP), (0, y - width - bow), (-reach, y - width + bow, SHARP)]


def scales(pen, top, bottom, size, colour, reach=24):
    for row, y in enumerate(np.arange(top, bottom, size * 0.75)):
        count = int(reach / size) + 1
        for x in (np.arange(-count, count + 1) + row % 2 / 2) * size:
            pen.line([(x - size / 2, y), (x, y - size / 2), (x + size / 2, y)], colour, pen.edge * 0.55)


def dorsal(pen, pose, front, back, height, colour):
    """The back fin, leaning over as the fish turns."""
    lean, middle = height * (0.55 + 0.45 * pose.wave(0.3)), (front + back) / 2
    shape = [(0, front, SHARP), (lean * 0.8 + 1, middle), (lean, back - 3, SHARP), (-0.6, back + 3), (-1.4, middle)]
    pen.flat(shape, pen.linear((0, front), (lean, back), colour, lighter(colour, 0.45)), darker(colour, 0.6), 0.55)


def eyes(pen, pose, x, y, radius, iris=None, brow=None):
    """A pair of cartoon eyes, crossed out when caught; a `brow` colour makes them scowl."""
    tint, pen.tint = pen.tint, None
    for side in SIDES:
        cx, r = side * x, radius * (1.2 if pose.caught else 1)
        pen.dot(cx, y, r + pen.edge * 0.8, INK)
        pen.dot(cx, y, r, pen.radial((cx, y + r * 0.2), r * 1.2, WHITE, WHITE, "#b9cbe6"))
        if pose.caught:
            for way in SIDES:
                pen.line([(cx - r * 0.48, y - way * r * 0.48), (cx + r * 0.48, y + way * r * 0.48)], INK, r * 0.36)
            continue
        px, py = cx + side * r * 0.1, y + r * 0.24
        if iris:
            pen.dot(px, py, r * 0.72, iris)
        pen.dot(px, py, r * (0.45 if iris else 0.62), INK)
        pen.dot(px - r * 0.22, py - r * 0.24, r * 0.23, WHITE)
    pen.tint = tint
    if brow and not pose.caught:
        for side in SIDES:
            with pen.inside(oval(side * x, y, radius + pen.edge * 0.4)):
                lid = [(side * (x - 2 * radius), y + radius * 0.6), (side * (x + 2 * radius), y - radius * 1.2)]
                pen.flat([(*lid[0], SHARP), (*lid[1], SHARP), (side * x, y - 3 * radius, SHARP)], brow, INK, 0.8)
