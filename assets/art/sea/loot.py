"""What a catch pays: coins, gems and tickets."""
import math

from .paint import SHARP, TAU, WHITE, animation, box, corners, darker, lighter, mix, oval, placed, polar, star, symmetric

GOLD = "#ffc81f"
FRAGMENTS = ("#c4d2e6", "#5fd84a", "#2fa8ff")  # as the grades are coloured in the submarine panel


def coin(pen, t, radius=17):
    """Half a turn about the upright axis as t goes from 0 to 1."""
    turn = math.cos(math.pi * t)
    squeeze, thickness = max(abs(turn), 0.1), radius * 0.13 * math.sin(math.pi * t) * (1 if turn > 0 else -1)
    for k in (1, 0.5, 0):
        pen.flat(oval(thickness * (2 * k - 1), 0, radius * squeeze, radius), "#d98208", "#7a3c00", 0.8 if k else 0.4)
    with pen.at(-thickness, 0, 0, squeeze, 1):
        pen.dot(0, 0, radius, pen.linear((-radius, -radius), (radius, radius), "#fffbd0", "#ffe04a", GOLD, "#e08a00"))
        pen.dot(0, 0, radius * 0.76, pen.linear((-radius, -radius), (radius, radius), "#d98200", "#ffc01f", "#ffe566"))
        pen.fill(star(0.7, 1.1, radius * 0.6, radius * 0.28, 5), "#b86400")
        pen.fill(star(0, 0, radius * 0.6, radius * 0.28, 5), "#fff6b0")


def gem(pen, t, colour, radius=19):
    """A cut stone, turning by one facet as t goes from 0 to 1."""
    top, girdle, tip = -0.7 * radius, -0.2 * radius, 0.95 * radius
    outline = corners(symmetric([(0, top), (0.58 * radius, top), (radius, girdle), (0, tip)]))
    pen.flat(outline, colour, darker(colour, 0.75))
    with pen.inside(outline):
        for i in range(-1, 5):
            left, right = (-radius * math.cos(min(max((i + k + t) / 4, 0), 1) * math.pi) for k in (0, 1))
            shade = mix(lighter(colour, 0.65), darker(colour, 0.35), min(max((i + t + 0.5) / 4, 0), 1))
            for facet, paint in (([(left, girdle), (right, girdle), (0, tip)], shade),
                                 ([(left, girdle), (right, girdle), (right * 0.58, top), (left * 0.58, top)], lighter(shade, 0.35))):
                pen.fill(corners(facet), paint)
                pen.line(corners(facet), "#ffffff70", 0.7, closed=True)
    pen.sparkle(-radius * 0.45, top + 3, radius * (0.3 + 0.15 * math.sin(TAU * t)))


def _twinkle(pen, t, y, colour):
    pen.glow(0, y, 40, colour + "a0")
    for i in range(3):
        pen.sparkle(*polar(31, TAU * i / 3 + 0.6, 0, y), 9 * math.sin(TAU * (t + i / 3)), colour)


def _ticket(pen, t):
    _twinkle(pen, t, 20, "#ffe86a")
    with pen.at(0, 20, -8 + 5 * math.sin(TAU * t)):
        pen.solid(symmetric([(0, -17), (31, -17, SHARP), (31, -6, SHARP), (26, 0), (31, 6, SHARP), (31, 17, SHARP), (0, 17)]),
                  "#ff58a0", depth=0.4)
        pen.line(box(-22, -12, 22, 12, 3), "#ffe9a0", 1.4, closed=True)
        pen.solid(star(0, 0.5, 10, 4.6, 5), GOLD, outline=0.6)


def _medal(pen, t):
    _twinkle(pen, t, -16, "#8fe8ff")
    with pen.at(0, -20, 6 * math.sin(TAU * t)):
        for side in (-1, 1):
            pen.solid(placed(corners([(-6, 0), (6, 0), (6, 30), (0, 25), (-6, 30)]), degrees=side * 24), "#2f8cff")
        pen.solid(star(0, 0, 21, 17, 12), GOLD, gloss=0.9, depth=0.5)
        pen.ball(0, 0, 13, "#2f8cff", 0.7)
        pen.fill(star(0, 0, 10, 4.4, 5), WHITE)


def _fragment(pen, t, colour):
    _twinkle(pen, t, 18, colour)
    with pen.at(0, 20, 45 * t):
        teeth = corners(polar((22, 22, 16, 16)[i % 4], TAU * i / 32) for i in range(32))
        pen.solid(teeth, colour, gloss=0.9, depth=0.6)
    pen.ball(0, 20, 8, GOLD)


def bake(art):
    sheet = art.sheet("spr/fish_net")
    animation(sheet, "Money_01", 8, (40, 40), coin)
    animation(sheet, "Money_02", 6, (44, 44), gem, "#ff3a7a")
    animation(sheet, "callTicket", 6, (96, 124), _ticket)
    animation(sheet, "ZB_Ticket", 6, (96, 124), _medal)
    for number, colour in enumerate(FRAGMENTS, 1):
        animation(sheet, f"fish_{number:02d}_Frag", 6, (96, 124), _fragment, colour)
