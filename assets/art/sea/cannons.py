"""The barrels: one for each cannon level and special weapon. They point up and turn about the frame's centre."""
import math
from typing import NamedTuple

from .paint import (INK, SHARP, TAU, WHITE, animation, box, centred, corners, darker, fade, flipped, lighter, oval,
                    placed, polar, star, symmetric, tube)

SIZE = (144, 190)
GOLD, STEEL, BRONZE, IRON = "#ffc526", "#c4d2e6", "#e0913c", "#4a5278"


class Style(NamedTuple):
    body: str
    trim: str
    energy: str


# Each room has its own colours; within a room every level adds to the one before.
ROOMS = (
    (range(0, 5), Style("#ff8a1c", "#e4ecf8", "#5fe8ff")),
    (range(5, 11), Style("#1fb0f5", "#f5a850", "#d8ff5a")),
    (range(11, 16), Style("#8a46ec", GOLD, "#ff9af5")),
    (range(16, 22), Style("#e82c34", GOLD, "#ffe85a")),
)


def _metal(pen, shape, colour, half_width, x=0):
    """Shaded as an upright cylinder."""
    bands = (darker(colour, 0.35), lighter(colour, 0.15), lighter(colour, 0.75), colour, colour, darker(colour, 0.25),
             darker(colour, 0.55))
    pen.flat(shape, pen.linear((x - half_width, 0), (x + half_width, 0), *bands), darker(colour, 0.8))


def _barrel(pen, style, x, half, length, rings=1):
    top = -length
    _metal(pen, corners([(x - half * 1.12, 0), (x - half * 0.9, top + 4), (x + half * 0.9, top + 4), (x + half * 1.12, 0)]),
           style.body, half * 1.1, x)
    for i in range(rings):
        y = top + 19 + i * 9
        _metal(pen, box(x - half * 1.08, y, x + half * 1.08, y + 4, 1.5), style.trim, half * 1.1, x)
    _metal(pen, box(x - half * 1.18, top, x + half * 1.18, top + 11, 3), style.trim, half * 1.2, x)
    pen.flat(oval(x, top + 0.5, half * 1.08, 3.6), lighter(style.trim, 0.4), darker(style.trim, 0.8), 0.7)
    pen.fill(oval(x, top + 0.5, half * 0.8, 2.3), pen.radial((x, top + 1), half * 0.8, style.energy, INK))


def _wings(pen, colour, feathers, reach):
    for side in (-1, 1):
        for i in range(feathers):
            length = reach - 5 * i
            blade = [(0, 6, SHARP), (length * 0.6, 7), (length, -5, SHARP), (length * 0.55, -5), (0, -7, SHARP)]
            pen.solid(flipped(placed(blade, 20, -2 + 7 * i, -56 + 24 * i), side), colour, gloss=0.8)


def _hub(pen, style, teeth=0, gem=0):
    """The round breech, with the plate on which the game prints the cost of a shot."""
    for i in range(teeth):
        pen.flat(placed(box(32, -4.5, 42, 4.5, 2), 0, 4, 360 * (i + 0.5) / teeth), darker(style.trim, 0.15),
                 darker(style.trim, 0.8))
    pen.solid(oval(0, 4, 37), style.trim, gloss=0.9, depth=0.4)
    pen.solid(oval(0, 4, 30), style.body, gloss=0.7, outline=0.8)
    for i in range(10):
        pen.ball(*polar(33.6, TAU * (i + 0.5) / 10, 0, 4), 1.5, lighter(style.trim, 0.5), 0.4)
    pen.solid(box(-35, -4, 35, 23, 10), style.trim, gloss=0.9, depth=0.4)
    pen.flat(box(-31.5, -1, 31.5, 20, 8), pen.linear((0, -1), (0, 20), "#0a1030", "#1f3268"), INK, 0.4)
    if gem:
        pen.glow(0, -17, gem * 2.4, style.energy)
        pen.ball(0, -17, gem, style.energy)


def _level(pen, room, step):
    style = ROOMS[room][1]
    length = 68 + 2.6 * step + 2 * room
    with pen.halo("#04183c90", 2, 1, 2):
        if feathers := min(3, (step + room + 1) // 2):
            _wings(pen, style.trim, feathers, 36 + 2 * step + 3 * room)
        if step < 2:
            _barrel(pen, style, 0, 14 + 2 * step + room, length, 1 + step)
        elif step < 4:
            for side in (-1, 1):
                _barrel(pen, style, side * (10.5 + step / 2), 8 + step / 2, length, step - 1)
        else:
            for side in (-1, 1):
                _barrel(pen, style, side * (15 + step), 7.5, length - 13)
            _barrel(pen, style, 0, 7 + step, length, step - 2)
        if room >= 2:
            pen.solid(symmetric([(0, -54 - step, SHARP), (7, -40), (17, -44, SHARP), (20, -22), (0, -18)]), style.trim, gloss=0.9)
        _hub(pen, style, teeth=(0, 10, 12, 16)[room], gem=4 + step * 0.6 + room * 0.5)


def _pulse(t):
    return 0.5 + 0.5 * math.sin(TAU * t)


def _beam_gun(pen, t):
    style = Style("#eef4ff", "#2f7cf5", "#5ff6ff")
    _wings(pen, style.trim, 2, 46)
    pen.flat(box(-9, -72, 9, 0, 8), pen.linear((-9, 0), (9, 0), "#149ae8", WHITE, "#149ae8"), "#0a2a6a")
    for i in range(4):
        _metal(pen, box(-14, -64 + i * 9, 14, -60 + i * 9, 2), GOLD if i == int(t * 4) else STEEL, 14)
    for side in (-1, 1):
        pen.solid(flipped([(12, -88, SHARP), (26, -66), (31, -36), (26, -10), (15, -20, SHARP), (18, -56)], side), style.body)
    _hub(pen, style, 12, 7)
    pen.glow(0, -76, 15 + 4 * _pulse(t), style.energy, WHITE)


def _coil_gun(pen, t):
    style = Style("#5a34c8", STEEL, "#f08aff")
    _wings(pen, "#b06af5", 3, 44)
    _metal(pen, box(-8, -66, 8, 0), IRON, 8)
    for i in range(4):
        _metal(pen, box(-14 - 3 * i, -60 + i * 9, 14 + 3 * i, -53 + i * 9, 3.5), BRONZE, 14 + 3 * i)
    _hub(pen, style, 10, 6)
    pen.glow(0, -72, 22, style.energy)
    pen.ball(0, -72, 11, style.energy)
    for i in range(3):
        a = TAU * (i + t) / 3
        pen.line(corners(polar(6 + 4.5 * k, a + 0.3 * (-1) ** k, 0, -72) for k in range(4)), WHITE, 1.5)


def _mortar(pen, t):
    style = Style("#1f9cf0", IRON, "#ffe85a")
    _wings(pen, GOLD, 2, 46)
    _metal(pen, symmetric([(0, -76), (32, -74, SHARP), (22, -48), (24, 0, SHARP), (0, 0)]), style.body, 30)
    _metal(pen, box(-24, -46, 24, -39, 2), GOLD, 24)
    pen.solid(oval(0, -75, 34, 11), GOLD, gloss=0.9)
    pen.fill(oval(0, -75, 28, 7.5), pen.radial((0, -74), 22 + 8 * _pulse(t), style.energy, "#c8480c", INK))
    _hub(pen, style._replace(trim=GOLD), 12, 7)


def _twin_gun(pen, t):
    style = Style("#ff4a9a", GOLD, "#fff06a")
    _wings(pen, "#fff2f8", 3, 48)
    for side in (-1, 1):
        _barrel(pen, style, side * 14, 11, 80 + side * 4 * math.cos(TAU * t), 2)
    _hub(pen, style, 16)
    pen.solid(star(0, -21, 15 + 2 * _pulse(t), 7.5, 5), style.energy, gloss=0.9)


def _gatling(pen, t):
    style = Style("#3f4a6e", "#ff9a24", "#ff5a2a")
    _wings(pen, STEEL, 2, 44)
    for a in sorted((TAU * (i + t) / 6 for i in range(6)), key=math.cos):
        x = 17 * math.sin(a)
        _metal(pen, box(x - 5, -86 + 2 * math.cos(a), x + 5, 0, 2), darker(STEEL, 0.25 - 0.25 * math.cos(a)), 5, x)
    for y in (-74, -48):
        _metal(pen, box(-25, y, 25, y + 9, 3), style.trim, 25)
    _hub(pen, style, 12, 7)


def _harpoon_gun(pen, t):
    style = Style("#12b0b0", BRONZE, "#b8fff0")
    for side in (-1, 1):
        pen.line(flipped([(56, -26), (0, -12)], side), "#fff0c8", 1.6)
        pen.solid(flipped(tube([(0, -48), (30, -46), (57, -26)], 6, 5, 2), side), BRONZE)
    _metal(pen, box(-11, -60, 11, 0, 4), style.body, 11)
    _metal(pen, box(-2.6, -70, 2.6, -10), STEEL, 3)
    pen.solid(symmetric([(0, -92, SHARP), (7, -76), (14, -60, SHARP), (4, -66, SHARP), (0, -62)]), "#eef6ff", gloss=0.9)
    _hub(pen, style, 10, 6)
    pen.sparkle(3, -80, 4 + 8 * _pulse(t))


WEAPONS = {"Fort_Beam": _beam_gun, "Fort_Chain": _coil_gun, "Fort_BigNet": _mortar, "Fort_Double": _twin_gun,
           "Fort_Field": _gatling, "Fort_Harpoon": _harpoon_gun}


def _weapon(pen, t, draw):
    with pen.halo("#04183c90", 2, 1, 2):
        draw(pen, t)


def _mount(pen):
    pen.solid(oval(0, 0, 52), IRON, depth=0.4)
    pen.ring(0, 0, 44, fade(GOLD, 0.9), 3)


def bake(art):
    sheet = art.sheet("spr/fish_net")
    for room, (levels, _) in enumerate(ROOMS):
        for step, level in enumerate(levels):
            sheet.frame(f"Fort_Lv{level + 1:02d}_001.png", SIZE, centred(_level, 1.1), room, step)
    for name, draw in WEAPONS.items():
        animation(sheet, name, 4, SIZE, _weapon, draw)
    sheet.frame("Fort_Lv50_001.png", (110, 110), centred(_mount))
