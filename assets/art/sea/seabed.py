"""Paints a sea floor in two layers that repeat sideways: the far view, and the reef in front of it."""
import math
import random
from typing import NamedTuple

import cairo
import numpy as np

from . import scenery
from .paint import Pen, box, fade, lighter, mix, rgba, surface_of

PERIOD, HEIGHT, HORIZON = 1152, 640, 250
OVERLAP = 2  # the game lays the copies of a layer this much over each other


class Theme(NamedTuple):
    seed: int
    water: tuple      # at the surface, at the horizon, in the shade
    sand: str
    stone: str
    light: float      # strength of the sunbeams and of the ripples on the floor
    growth: list      # (drawing, colours) that make up the reefs
    tall: list        # the same, for what reaches up behind them
    landmarks: list   # (drawing, colour, x, y, scale)
    finds: list       # (drawing, colour, x, scale) in the front layer


def _noise(seed, across, down):
    """Smooth noise in about -1..1 that repeats with the period."""
    grid = np.random.RandomState(seed).uniform(-1, 1, (down + 2, across)).astype(np.float32)

    def cells(length, count):
        at = np.arange(length, dtype=np.float32) * count / length
        return at.astype(int), (at % 1) ** 2 * (3 - 2 * (at % 1))

    (i, u), (j, v) = cells(PERIOD, across), cells(HEIGHT, down)
    rows = grid[:, i] * (1 - u) + grid[:, (i + 1) % across] * u
    return rows[j] * (1 - v[:, None]) + rows[j + 1] * v[:, None]


def _caustics(seed, u, v, across):
    """The net of light that waves throw: bright along the borders between scattered points."""
    jitter = np.random.RandomState(seed).uniform(0.1, 0.9, (2, 32, across)).astype(np.float32)
    column, row = np.floor(u).astype(int), np.floor(v).astype(int)
    nearest = second = np.full(u.shape, 9, np.float32)
    for j in (row - 1, row, row + 1):
        for i in (column - 1, column, column + 1):
            distance = np.hypot(i + jitter[0, j % 32, i % across] - u, j + jitter[1, j % 32, i % across] - v)
            nearest, second = np.minimum(nearest, distance), np.minimum(second, np.maximum(nearest, distance))
    return (np.exp(-(second - nearest) * 13) * 0.75 + 0.4 * nearest ** 2) * np.minimum(nearest * 1.6, 1)


def _blend(a, b, t):
    a, b = (np.float32(rgba(side)[:3]) if isinstance(side, (str, tuple)) else side for side in (a, b))
    return a + (b - a) * np.clip(t, 0, 1)[..., None]


def _lay(c, colours, alpha):
    alpha = np.clip(alpha, 0, 1)
    c.set_source_surface(surface_of(*(colours[..., i] * alpha for i in range(3)), alpha))
    c.paint()


def _grid():
    return np.meshgrid(np.arange(PERIOD, dtype=np.float32), np.arange(HEIGHT, dtype=np.float32))


def _water(c, theme):
    x, y = _grid()
    surface, horizon, _ = theme.water
    water = _blend(surface, horizon, (y / HORIZON) ** 0.8 + 0.14 * _noise(theme.seed, 4, 2))
    swell = np.clip(1 - np.abs(_noise(theme.seed + 1, 16, 56) + 0.5 * _noise(theme.seed + 2, 40, 70)) * 3.2, 0, 1)
    _lay(c, _blend(water, lighter(surface, 0.7), swell * np.clip(1 - y / 95, 0, 1) ** 2 * 0.6 * theme.light), np.ones_like(x))


def _cliffs(c, theme, rng):
    """Two ranges of stacked boulders in the haze, with weed on their ledges."""
    _, horizon, shade = theme.water
    for depth, height in ((0.3, 200), (0.62, 125)):
        silhouette, outline = _layer()
        for i in range(7):
            x, top, seed = (i + rng.random()) * PERIOD / 7, HORIZON - height * rng.uniform(0.25, 1), rng.random()
            for shift in (-PERIOD, 0, PERIOD):
                if -250 < x + shift < PERIOD + 250:
                    _stack(Pen(outline), random.Random(seed), x + shift, top)
        pen = Pen(c)
        c.set_source(pen.linear((0, 40), (0, HORIZON + 40), mix(horizon, shade, depth * 0.5), mix(horizon, shade, depth),
                                mix(horizon, shade, depth * 0.35)))
        c.mask_surface(silhouette)
        c.set_source_surface(silhouette)
        c.paint_with_alpha(0.07)


def _stack(pen, rng, x, top):
    half, y = rng.uniform(20, 42), top
    while y < HORIZON + 40:
        x += rng.uniform(-14, 14)
        if y < HORIZON - 20:
            with pen.at(x + rng.uniform(-0.7, 0.7) * half, y + 4, 0, rng.uniform(0.22, 0.36)):
                rng.choice((scenery.weed, scenery.staghorn))(pen, rng, "#406080")
        boulder = [(x + half * u * rng.uniform(0.9, 1.1), y + v + rng.uniform(-5, 5))
                   for u, v in ((-0.85, 6), (-0.3, 0), (0.4, 0), (0.9, 8), (1, 40), (0.6, 70), (-0.6, 70), (-1, 40))]
        pen.fill(boulder, pen.linear((x - 8, y), (x, y + 42), "#ffffff", "#406080", "#000020"))
        half, y = half + rng.uniform(4, 22), y + rng.uniform(24, 40)


def _floor(c, theme):
    x, y = _grid()
    _, horizon, shade = theme.water
    near = np.clip((y - HORIZON) / (HEIGHT - HORIZON), 0, 1)
    far = np.log(near + 0.22)
    sand = _blend(mix(horizon, shade, 0.12), theme.sand, near ** 0.75 * 1.05)
    for i, level in enumerate((45, 105, 190, 290)):
        below = y - HORIZON - level - _noise(theme.seed + 10 + i, 5, 1)[0] * (16 + 7 * i)
        sand = _blend(sand, shade, np.where(below < 0, np.exp(np.minimum(below, 0) / (14 + 7 * i)), np.exp(-np.abs(below) / 2.5)) * 0.2)
    ripples = np.sin(far * 120 + 5 * _noise(theme.seed + 3, 14, 12) + 1.5 * _noise(theme.seed + 4, 44, 24))
    sand *= (1 + near * (0.03 * ripples + 0.022 * _noise(theme.seed + 5, 640, 400)) + 0.04 * _noise(theme.seed + 6, 9, 9))[..., None]
    net = _caustics(theme.seed, x * 12 / PERIOD + 0.2 * _noise(theme.seed + 7, 34, 26), far * 7.5 + 0.2 * _noise(theme.seed + 8, 34, 26), 12)
    sand = _blend(sand, lighter(theme.water[0], 0.7), net * near ** 0.6 * theme.light * (0.42 + 0.2 * _noise(theme.seed + 9, 6, 4)))
    _lay(c, sand, (y - HORIZON + 14 - 16 * _noise(theme.seed, 7, 1)[0]) / 30)


def _sunbeams(c, theme):
    x, y = _grid()
    slanted = (x + 0.38 * y).astype(int) % PERIOD
    beams = np.clip(_noise(theme.seed + 20, 13, 1)[0] + 0.45 * _noise(theme.seed + 21, 43, 1)[0], 0, 1)[slanted]
    glare = lighter(theme.water[0], 0.65)
    _lay(c, _blend(glare, glare, x), beams * np.clip(1 - y / 560, 0, 1) ** 1.5 * 0.42 * theme.light)


def _veiled(picture, water, haze):
    """Distance takes the water's hue before it takes contrast; a plain mix would turn warm colours grey."""
    picture.flush()
    blue, green, red, alpha = np.ndarray((picture.get_height(), picture.get_width(), 4), np.uint8,
                                         picture.get_data()).transpose(2, 0, 1) / np.float32(255)
    relief = (0.3 * red + 0.5 * green + 0.2 * blue - 0.45 * alpha) * 1.3 * (1 - haze)
    share = min(1, 1.25 * haze)
    return surface_of(*(np.minimum(own * (1 - share) + (tone * alpha + relief) * share, alpha)
                        for own, tone in zip((red, green, blue), water)), alpha)


def _stand(c, theme, rng, draw, colour, x, y, scale, haze):
    """Sets a thing on the floor, veiled by the water in front of it, and again a period to either side."""
    half, above, below = (math.ceil(units * scale) for units in (160, 215, 60))
    picture = cairo.ImageSurface(cairo.FORMAT_ARGB32, 2 * half, above + below)
    pen = Pen(cairo.Context(picture), 1 / scale)
    with pen.at(half, above, 0, scale):
        with pen.at(4, 3, 0, 1, 0.22):
            pen.glow(0, 0, 150 if draw in (scenery.rock, scenery.wreck, scenery.temple) else 62, fade(theme.water[2], 0.8))
        draw(pen, rng, colour)
    veiled = _veiled(picture, mix(theme.water[1], theme.water[2], 0.12), haze)
    for shift in (-PERIOD, 0, PERIOD):
        c.set_source_surface(veiled, round(x) + shift - half, round(y) - above)
        c.paint()


def _reef(theme, rng, x, y, scale, count):
    """A rock with things growing behind and around it, as (drawing, colour, x, y, scale)."""
    def pick(choices):
        draw, colours = rng.choice(choices)
        return draw, rng.choice(colours)

    things = [(*pick(theme.tall), x + side * rng.uniform(25, 75) * scale, y - 14 * scale, scale * rng.uniform(0.9, 1.25)) for side in (-1, 1)]
    things.append((*pick(theme.growth), x - 10 * scale, y - 52 * scale, scale * 0.8))
    things.append((scenery.rock, theme.stone, x, y, scale))
    for i in range(count):
        across = (i + rng.uniform(0.2, 0.8)) / count * 2 - 1
        things.append((*pick(theme.growth), x + across * 115 * scale, y + rng.uniform(6, 24) * scale, scale * rng.uniform(0.5, 0.8)))
    return things


def _bubbles(c, theme, rng):
    pen = Pen(c)
    for _ in range(110):
        pen.glow(rng.uniform(8, PERIOD - 8), rng.uniform(0, HEIGHT), rng.uniform(1.5, 4.5), fade(lighter(theme.water[0], 0.7), 0.55))
    for i in range(5):
        x, y = (i + rng.uniform(0.2, 0.8)) * PERIOD / 5, rng.uniform(240, 400)
        for k in range(9):
            bx, by, r = x + rng.uniform(-10, 10), y - k * 26 - rng.uniform(0, 14), rng.uniform(1.5, 3) + k * 0.4
            pen.dot(bx, by, r, pen.radial((bx, by), r, "#ffffff08", "#ffffff14", "#ffffff70"))
            pen.dot(bx - r * 0.35, by - r * 0.35, r * 0.22, "#ffffffa0")


def _layer():
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, PERIOD, HEIGHT)
    return surface, cairo.Context(surface)


def back_layer(theme):
    surface, c = _layer()
    rng = random.Random(theme.seed)
    _water(c, theme)
    _cliffs(c, theme, rng)
    _floor(c, theme)
    groups = [[landmark] for landmark in theme.landmarks]
    for count, y, scale in ((6, 272, 0.42), (3, 335, 0.66)):
        for i in range(count):
            x = (i + rng.uniform(0.2, 0.8)) * PERIOD / count
            if y < 300 or all(abs(x - landmark[2]) > 125 * landmark[4] for landmark in theme.landmarks):
                groups.append(_reef(theme, rng, x, y + rng.uniform(-10, 22), scale * rng.uniform(0.8, 1.2), 4))
    for i in range(12):
        draw, colour, scale = ((scenery.rock, theme.stone, 0.2), (scenery.sea_star, "#ff9a7a", 0.6),
                               (scenery.weed, theme.tall[0][1][0], 0.3), (scenery.rock, theme.stone, 0.12))[i % 4]
        groups.append([(draw, colour, (i + rng.random()) * PERIOD / 12, rng.uniform(400, 570), scale)])
    for group in sorted(groups, key=lambda things: things[-1][3]):
        haze = float(np.interp(group[-1][3], (265, 350, 440), (0.74, 0.55, 0.44)))
        for thing in group:
            _stand(c, theme, rng, *thing, haze)
    _sunbeams(c, theme)
    _bubbles(c, theme, rng)
    return surface


def front_layer(theme):
    surface, c = _layer()
    rng = random.Random(theme.seed + 1)
    for i, scale in enumerate((1.25, 0.75, 0.65, 1.2, 0.7)):
        for thing in _reef(theme, rng, 50 + i * PERIOD / 5 + rng.uniform(-20, 20), HEIGHT - 8, scale, 4):
            _stand(c, theme, rng, *thing, 0.2)
    for draw, colour, x, scale in theme.finds:
        _stand(c, theme, rng, draw, colour, x, HEIGHT - 22, scale, 0.16)
    # The foot of the reef lies in shade, so that it stays behind the fish and under the small print.
    pen = Pen(c)
    pen.fill(box(0, 0, PERIOD, HEIGHT), pen.linear((0, HEIGHT - 170), (0, HEIGHT), *(fade(theme.water[2], a) for a in (0, 0.1, 0.3, 0.72))))
    return surface


def show(c, *layers):
    for layer in layers:
        c.set_source_surface(layer)
        c.get_source().set_extend(cairo.EXTEND_REPEAT)
        c.paint()
