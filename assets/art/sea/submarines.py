"""The five submarines. They are drawn from the side, bow to the left, and stored bow down like the fish."""
import math

from .paint import SHARP, TAU, animation, box, corners, darker, fade, oval, tube

BRASS, STEEL, GLASS = "#ffc53a", "#c4d2e6", "#6fe4ff"
# name: hull, trim, rank
FLEET = {
    "Move": ("#2f9cf0", "#f4f6ff", 0), "Yellow": ("#ffc81f", "#ff6a1c", 1), "Red": ("#f03c34", "#fff0d8", 2),
    "Green": ("#2fc062", BRASS, 3), "Purple": ("#9a4cf0", BRASS, 4),
}


def _porthole(pen, x, y, radius):
    pen.ball(x, y, radius, BRASS)
    pen.ball(x, y, radius * 0.7, GLASS, 0.6)


def _stern(pen, t, trim, rank):
    for side in (-1, 1):
        pen.solid([(46, side * 16, SHARP), (66, side * (33 + 2 * rank)), (82 + rank, side * (36 + 2 * rank), SHARP),
                   (78, side * 6, SHARP)], trim)
    pen.solid(box(74, -4, 94, 4, 3), STEEL)
    for blade in range(3):
        reach = 22 * math.sin(TAU * (t + blade) / 3)
        pen.solid(oval(90, reach / 2, 4.6, abs(reach) / 2 + 1.5), BRASS)
    for i in range(4):
        u = (t + i) / 4
        pen.ring(98 + 12 * u, 14 * math.sin(i * 2.4) * (0.4 + u), 1.5 + 2 * u, fade("#e8fcff", 1 - u * 0.8), 1.1)


def _tower(pen, hull, trim, rank):
    pen.solid(tube([(-6, -40), (-6, -56), (-9, -62), (-20, -62)], 3.2, 3.2, 4.2), STEEL)
    pen.ball(-22, -62, 3.6, GLASS)
    if rank >= 2:
        pen.line([(14, -42), (18, -60)], darker(STEEL), 2)
        pen.ball(18, -61, 3, "#ff4a3a")
    pen.solid([(-28, -20, SHARP), (-22, -45, SHARP), (18, -45, SHARP), (30, -20, SHARP)], hull, depth=0.7)
    pen.solid(box(-26, -49, 22, -42, 3), trim)
    for x in (-9, 8):
        _porthole(pen, x, -35, 4.6)


def _submarine(pen, t, hull, trim, rank):
    with pen.halo("#04183c70", 2, 1, 2), pen.at(degrees=-90):
        _stern(pen, t, trim, rank)
        _tower(pen, hull, trim, rank)
        if rank >= 3:
            pen.solid([(-78, -12, SHARP), (-110, 1, SHARP), (-78, 13, SHARP)], BRASS if rank == 4 else STEEL, gloss=0.9,
                      marks=lambda: [pen.line([(x + 7 * t, -14), (x - 5 + 7 * t, 14)], "#00000050", 1.6) for x in range(-112, -76, 7)])

        def marks():
            pen.fill([(-95, 8, SHARP), (0, 17), (90, 4, SHARP), (90, 40, SHARP), (-95, 40, SHARP)], trim)
            for x in (-42, 46):
                pen.line([(x + 3, -32), (x - 2, 0), (x + 3, 32)], fade(darker(hull, 0.6), 0.7), 1.2)
                for y in range(-22, 26, 8):
                    pen.dot(x + 3 + y * y / 200, y, 1.1, "#ffffffb0")
            pen.flat(oval(-68, -12, 19, 14), pen.linear((-80, -24), (-56, 2), "#e8fcff", GLASS, "#1f8ae0"), BRASS, 1.8)
            if rank == 2:
                pen.flat(corners([(-88, 6)] + [(-82 + 6 * i, 17 - 8 * (i % 2)) for i in range(7)] + [(-60, 25)]), "#8f1428", "#3a0810", 0.6)

        pen.solid([(-88, 0), (-72, -22), (-24, -31), (34, -26), (80, -6), (80, 6), (34, 26), (-24, 31), (-72, 22)], hull,
                  marks=marks, gloss=0.7)
        for x in (-24, 2, 28):
            _porthole(pen, x, -4, 10 - x / 30)
        for gun in range(1 + rank // 2):
            x, y = -78 + 16 * gun, 22 + 7 * gun
            pen.solid(box(x, y - 4, x + 50, y + 4, 2), "#5a6490", gloss=0.8)
            pen.solid(box(x - 3, y - 5.5, x + 6, y + 5.5, 2), BRASS)


def bake(art):
    for name, style in FLEET.items():
        animation(art.sheet("spr/fishes_rare"), f"Fish_Lv20_{name}", 4, (150, 230), _submarine, *style)
