"""Bullets, which fly upwards in their frames, and the nets that they open."""
import math
import random

from .paint import (CLEAR, SHARP, TAU, WHITE, animation, box, centred, corners, darker, fade, flipped, lighter, oval,
                    placed, polar, ramp, star, symmetric, tube)

FIRE = ("#fffbd0", "#ffd83a", "#ff8a14", "#e8381c")


def jagged(start, end, steps, amount, seed):
    """A lightning path between two points."""
    rng = random.Random(seed)
    (x0, y0), (x1, y1), length = start, end, math.dist(start, end)
    offsets = [0] + [rng.uniform(0.2, 1) * rng.choice((-1, 1, (-1) ** i)) * amount for i in range(steps - 1)] + [0]
    return corners((x0 + (x1 - x0) * i / steps + (y1 - y0) * d / length, y0 + (y1 - y0) * i / steps - (x1 - x0) * d / length)
                   for i, d in enumerate(offsets))


def neon(pen, points, colour, width, closed=False):
    for scale, paint in ((4.4, fade(colour, 0.16)), (2.8, fade(colour, 0.35)), (1.7, colour), (0.8, lighter(colour, 0.9))):
        pen.line(points, paint, width * scale, closed)


def _flame(pen, t, y, half, length, colours=FIRE):
    for i, colour in enumerate(reversed(colours)):
        w, reach = half * (1 - 0.2 * i), length * (1 - 0.19 * i) * (1 + 0.12 * math.sin(TAU * t + i))
        pen.fill([(0, y - 3), (w, y + reach * 0.22), (2 * math.cos(TAU * t), y + reach, SHARP), (-w, y + reach * 0.22)], colour)


def _comet(pen, y, radius, length, colour):
    pen.fill([(-radius, y, SHARP), (radius, y, SHARP), (radius * 0.5, y + length * 0.6), (0, y + length, SHARP),
              (-radius * 0.5, y + length * 0.6)], pen.linear((0, y), (0, y + length), lighter(colour), fade(colour, 0)))
    pen.glow(0, y, radius * 1.9, colour)


def _web(pen, radius, colour, spokes, rings, twist=0):
    """A cast net: spokes, sagging rings and a weight at the end of every spoke."""
    pen.dot(0, 0, radius, pen.radial((0, 0), radius, CLEAR, CLEAR, fade(WHITE, 0.04), fade(lighter(colour), 0.2)))
    strands = [[(0, 0), polar(radius, twist + TAU * i / spokes)] for i in range(spokes)]
    for ring in range(1, rings + 1):
        r = radius * ring / rings
        strands += [[polar(r * (1, 0.93, 1)[k], twist + TAU * (i + k / 2) / spokes) for k in range(3)] for i in range(spokes)]
    for paint, width in ((fade(darker(colour, 0.6), 0.4), 3.2), (lighter(colour, 0.8), 1.8)):
        for strand in strands:
            pen.line(strand, paint, width)
    for i in range(spokes):
        pen.ball(*polar(radius, twist + TAU * i / spokes), radius / 20, colour, 0.7)


def _snowflake(pen, radius, width):
    for paint, scale in (("#1f7ae0", 1.9), ("#bff4ff", 1.15), (WHITE, 0.5)):
        for arm in range(6):
            with pen.at(degrees=60 * arm):
                pen.line([(0, 0), (0, -radius)], paint, width * scale)
                for at, twig in ((0.45, 0.26), (0.72, 0.18)):
                    pen.line(corners([(-radius * twig, -radius * (at + twig * 0.7)), (0, -radius * at),
                                      (radius * twig, -radius * (at + twig * 0.7))]), paint, width * scale * 0.75)
    pen.flat(star(0, 0, radius * 0.24, radius * 0.16, 6), WHITE, "#1f7ae0", 0.6)


def _vortex(pen, t, radius):
    pen.dot(0, 0, radius, pen.radial((0, 0), radius, "#08021c", "#1c0850f0", "#6a24e0a0", "#b45cff00"))
    for i in range(10):
        spiral = [polar(radius * (0.16 + 0.13 * k), TAU * (i / 10 + t / 5) + k * 0.48) for k in range(7)]
        pen.fill(tube(spiral, 0.2, radius * 0.035, radius * 0.03, 0.1), ("#f0b8ffd0", "#7a9cffb0")[i % 2])
    pen.dot(0, 0, radius * 0.2, "#05010f")
    neon(pen, oval(0, 0, radius * 0.21), "#e08aff", radius / 45, closed=True)


def _plain(pen):
    _comet(pen, -12, 13, 46, "#ffe45a")
    pen.ball(0, -12, 13, "#ff9a14")
    with pen.inside(oval(0, -12, 13)):
        for d in (-14, -7, 0, 7, 14):
            for side in (-1, 1):
                pen.line([(d - 12 * side, -24), (d + 12 * side, 0)], "#ffffffd0", 1.1)


def _rocket(pen, t):
    _flame(pen, t, 14, 10, 36)
    for side in (-1, 1):
        pen.solid(flipped([(6, -8, SHARP), (17, 4), (19, 21, SHARP), (6, 11, SHARP)], side), "#f0342c")

    def marks():
        pen.fill(box(-14, -50, 14, -26), "#f0342c")
        pen.fill(box(-14, 4, 14, 9), "#f0342c")

    pen.solid(symmetric([(0, -46, SHARP), (9, -30), (11.5, -10), (8, 14, SHARP), (0, 15)]), "#f4f6ff", marks=marks)
    pen.ball(0, -13, 5, "#2fc4ff")


def _ricochet(pen):
    pen.glow(0, 0, 20, "#b8f0ff")
    for i in range(4):
        pen.solid(placed([(0, -6, SHARP), (12, -9), (21, 1, SHARP), (11, 0), (0, 6, SHARP)], degrees=90 * i, scale=0.8), "#e8f4ff")
    pen.ball(0, 0, 5.5, "#ff4ab8")


def _laser(pen, t):
    for half, colour in ((17, "#ff2a6a30"), (11, "#ff2a6a70"), (7, "#ff4a8a"), (3.4, WHITE)):
        pen.fill([(0, -56 - half * 0.6), (half, -34), (half * 0.6, 20), (0, 62, SHARP), (-half * 0.6, 20), (-half, -34)], colour)
    for i in range(3):
        u = (i + t) / 3
        pen.line(oval(0, -40 + 84 * u, 16 - 8 * u, 3.6), fade("#ffd0e8", 1 - u), 1.8, closed=True)


def _ice(pen):
    pen.glow(0, 0, 31, "#8fe8ff")
    _snowflake(pen, 22, 3)


def _trident(pen, t):
    _comet(pen, -20, 15, 72, fade("#ffe05a", 0.7))
    pen.solid(tube([(0, -20), (0, 46)], 2.8, 2.2), "#2fb8e8")
    pen.solid(symmetric([(0, -54, SHARP), (6.5, -39, SHARP), (2.6, -40, SHARP), (2.6, -21, SHARP), (10, -25), (12, -35, SHARP),
                         (8.5, -34, SHARP), (15, -49, SHARP), (18, -29), (13, -17), (4, -13, SHARP), (0, -6, SHARP)]),
              "#ffcf26", gloss=0.9)
    pen.ball(0, -16, 3.2, "#ff3a5a", 0.6)
    pen.sparkle(*((0, -46), (14, -40), (0, -26), (-14, -40))[int(t * 4)], 9)


def _spark_ball(pen, radius, colour, seed):
    pen.glow(0, 0, radius, colour, WHITE)
    for i in range(7):
        neon(pen, jagged((0, 0), polar(radius * 0.88, TAU * i / 7 + seed), 4, radius / 7, seed * 9 + i), colour, radius / 26 + 0.4)
    pen.ball(0, 0, radius * 0.3, lighter(colour, 0.5), 0)


def _splitter(pen):
    pen.glow(0, 0, 38, "#ffb02e")
    pen.solid(star(0, 0, 27, 10, 3, TAU / 12 + TAU / 6), "#ffd83a", gloss=0.9)
    for i in range(3):
        pen.ball(*polar(18, TAU * i / 3 + TAU / 12), 9.5, "#ff6a14")
    pen.ball(0, 0, 7, "#fff6c0")


def _seeker(pen, t):
    pen.glow(0, 0, 25, "#2fffd0")
    for i in range(4):
        a = TAU * (i + t) / 4
        pen.flat(tube([polar(17, a + k * 0.33) for k in range(4)], 0.5, 2.4), "#eafff8", "#067a6a", 0.6)
    pen.ball(0, 0, 11, "#14e0b0")
    pen.sparkle(0, 0, 10)


def _harpoon(pen, t):
    pen.line([(3.5 * math.sin(TAU * t + k * 1.5) * min(k, 1), 26 + k * 7) for k in range(6)], "#fff0c8", 1.8)
    _comet(pen, -36, 11, 70, "#8ffff090")
    pen.solid(tube([(0, -34), (0, 26)], 3, 2.6), "#e0913c")
    pen.solid(symmetric([(0, -63, SHARP), (7, -46), (14, -30, SHARP), (4, -37, SHARP), (9, -20, SHARP), (0, -27, SHARP)]),
              "#eef6ff", gloss=0.9)


def _shell(pen, t):
    _flame(pen, t, -6, 13, 32)
    pen.glow(0, -8, 19, "#ffb02e")
    pen.ball(0, -8, 9, "#ffd83a", 0)


def _beam(pen, t, half, length):
    """A slice of beam, whose ends fade so that slices can overlap."""
    c, swell = pen.c, 1 + 0.08 * math.sin(TAU * t)
    c.push_group()
    side = ("#2f6cff00", "#2f8cff70", "#3fe0ffe0", "#e8ffff")
    pen.fill(box(-half, -length, half, length), pen.linear((-half * swell, 0), (half * swell, 0), *side, WHITE, *side[::-1]))
    for way in (-1, 1):
        pen.line([(way * half * 0.55 * math.sin(TAU * (t + k / 8)), length * 0.77 * (k / 4 - 1)) for k in range(-1, 10)],
                 "#ffffffc0", 1.6)
    c.pop_group_to_source()
    c.mask(pen.linear((0, -length), (0, length), CLEAR, *[WHITE] * 6, CLEAR))


def _muzzle_flash(pen, t):
    size = 1 - 0.6 * t
    pen.glow(0, -6, 58 * size, "#2fffd0", WHITE)
    for degrees, length in ((-55, 46), (55, 46), (-26, 62), (26, 62), (0, 88)):
        pen.fill(placed([(0, 8), (8, -length * 0.3), (0, -length, SHARP), (-8, -length * 0.3)], 0, 0, degrees, size), "#e0fff8d0")


def _blast(pen, t):
    rng, grown = random.Random(4), 0.45 + 0.55 * math.sqrt(t)
    pen.glow(0, 0, 42 * grown, "#ff8a14c0")
    pen.fill(star(0, 0, 41 * grown, 15 * grown, 11, t), fade("#ffe86a", 1 - t))
    for layer in range(3):
        for i in range(8):
            x, y = polar((22 - 8 * layer) * grown, TAU * i / 8 + rng.random())
            r, heat = rng.uniform(7, 11) * grown * (1 - 0.4 * t), 0.62 - 0.3 * layer + 0.4 * t
            pen.dot(x, y, r, pen.radial((x - 1, y - 2), r * 1.2, fade(ramp(FIRE, heat - 0.3), 1 - 0.5 * t),
                                        fade(ramp(FIRE, heat + 0.2), 0.9 - 0.6 * t)))


def _wheel_net(pen, t):
    _web(pen, 54 - 7 * math.sin(TAU * t) ** 2, "#ff6ac8", 8, 4, t * 0.6)


def _frost_net(pen):
    pen.dot(0, 0, 72, pen.radial((0, 0), 72, "#d8f8ff40", "#8fe0ff08", "#bff0ff30"))
    for radius in (44, 72):
        pen.line(star(0, 0, radius, radius * 0.8, 6), "#e8fcffc0", 1.4, closed=True)
    _snowflake(pen, 68, 2.6)


def _storm_net(pen, t):
    seed = round(t * 40)
    pen.glow(0, 0, 58, "#ff4a3a80")
    for radius in (26, 49):
        for i in range(8):
            neon(pen, jagged(polar(radius, TAU * i / 8), polar(radius, TAU * (i + 1) / 8), 3, 3.5, seed + i), "#ff5a3a", 1.3)
    for i in range(8):
        neon(pen, jagged((0, 0), polar(53, TAU * i / 8), 5, 4, seed + 9 + i), "#ffb02e", 1.2)


def _sun_net(pen, t):
    radius = 66 * min(1, 0.35 + 1.2 * t)
    pen.glow(0, 0, 74, fade("#ffb02e", 1 - 0.7 * t), fade(WHITE, 1 - t))
    for i in range(12):
        pen.line(placed(oval(radius / 2, 0, radius / 2, radius / 3.4), degrees=30 * i + 20 * t), "#ffe9a0", 1.1, closed=True)
    neon(pen, oval(0, 0, radius), "#ff8a14", 1.9, closed=True)
    for i in range(12):
        pen.sparkle(*polar(radius, TAU * i / 12 + 0.35 * t), 7, "#ffe86a")


def _energy_net(pen, t):
    with pen.inside(oval(0, 0, 46)):
        pen.dot(0, 0, 46, pen.radial((0, 0), 46, "#2fffd010", "#2fffd020", "#2fffd070"))
        for row in range(-4, 5):
            for column in range(-4, 5):
                x, y = (column + row % 2 / 2) * 14, row * 12.1
                cell = star(x, y, 8, 8, 3)
                pen.fill(cell, fade("#b8fff0", 0.4 * math.sin(math.hypot(x, y) / 9 - TAU * t)))
                pen.line(cell, "#d8fff8d0", 0.8, closed=True)
    neon(pen, oval(0, 0, 46), "#14e0b0", 1.6, closed=True)


def bake(art):
    sheet = art.sheet("spr/fish_net")
    for name, side, draw, *args in (
            ("Bullet_Net_001", 76, _plain), ("Bullet_NetLv08", 50, _ricochet), ("Bullet_XueHua_001", 64, _ice),
            ("Bullet_NetLv09", 40, _spark_ball, 19, "#ff5a3a", 1), ("Bullet_HeiDong", 60, _vortex, 0, 29),
            ("Bullet_NetLv20", 80, _splitter), ("Bullet_NetLianSuo", 130, _spark_ball, 62, "#c85aff", 2),
            ("Bullet_Cannon_001", 72, _beam, 0, 20, 36), ("Bullet_Net_Open_001", 180, _web, 83, "#ffd24a", 12, 4),
            ("Bullet_Open_XueHua_001", 160, _frost_net)):
        sheet.frame(f"{name}.png", (side, side), centred(draw, 1.1), *args)
    for name, count, size, draw, *args in (
            ("Bullet_FeiDan", 4, (48, 112), _rocket), ("Bullet_JiGuang", 4, (44, 136), _laser),
            ("Bullet_NetChaZi", 4, (60, 112), _trident), ("Bullet_YouNengWang", 6, (52, 52), _seeker),
            ("Bullet_YuCha", 4, (44, 132), _harpoon), ("WanPao", 4, (44, 64), _shell),
            ("Bullet_LinkCannon", 4, (84, 44), _beam, 40, 22), ("BulletFire", 4, (130, 190), _muzzle_flash),
            ("Bullet_Net_OpenLv05", 8, (88, 88), _blast), ("Bullet_NetOpenLv09", 4, (120, 120), _storm_net),
            ("Bullet_Open_HeiDong", 6, (120, 120), _vortex, 58), ("Bullet_NetOpenLv20", 8, (152, 152), _sun_net),
            ("Bullet_NetYouNengWang", 6, (104, 104), _energy_net), ("Bullet_NetOpenLv08", 6, (130, 130), _wheel_net)):
        animation(sheet, name, count, size, draw, *args)
