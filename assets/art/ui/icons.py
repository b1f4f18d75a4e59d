"""Icons. Each fills -50..50 around the origin and is placed with `Pen.put`."""
from functools import partial

from art.ui.pen import (AQUA, BLUE, GOLD, GREEN, LEMON, NAVY, ORANGE, PINK, PURPLE, RED, SAND, STEEL, TEAL, WHITE,
                        WOOD, polar)

# Ornaments


def sparkle(p):
    p.glow(0, 0, 45, "#fff6b0", 0.8)
    p.path("M0 -50 Q5 -5 50 0 Q5 5 0 50 Q-5 5 -50 0 Q-5 -5 0 -50 Z").fill("#ffffff")


def bubble(p):
    p.oval(0, 0, 46).fill(("#ffffff20", "#c8f4ff70")).stroke("#e8fcff", 6)
    p.arc(0, 0, 30, -70, -20).stroke("#ffffff", 9)


def pearl(p):
    p.oval(0, 0, 44).solid(GOLD, 6)
    p.oval(0, 0, 30).stroke(GOLD.line, 5).fill(("#ffffff", "#ffeef8", "#c6b4e6"))
    p.oval(-9, -10, 9).fill("#ffffff")


def seaweed(p):
    p.path("M-4 50 C-24 20 10 0 -8 -48 C26 -10 -2 18 10 50 Z M-16 50 C-40 34 -20 10 -38 -14 C-6 6 -22 28 -4 50 Z "
           "M10 50 C14 24 34 22 34 -8 C50 26 26 32 22 50 Z").solid(TEAL, 2)


def starfish(p, tone=ORANGE):
    p.star(0, 3, 40, 17).tube(tone, 13).fill(tone.shades)
    for arm in range(5):
        for radius in (13, 24, 34):
            x, y = polar(radius, 72 * arm)
            p.oval(x, y + 3, 4.2 - radius / 18).fill("#fff6dc")


def shell(p, tone=PINK):
    p.box(-18, 24, 36, 18, 6).solid(tone)
    for degrees in (-54, 54, -28, 28, 0):
        with p.at(0, 34, degrees=degrees):
            reach = -76 + abs(degrees) * 0.34
            p.path(f"M0 0 L-15 {reach + 16} C-15 {reach - 4} 15 {reach - 4} 15 {reach + 16} Z").solid(tone, 2)


def coral(p, tone=PINK):
    p.path("M0 46 L0 10 Q0 -10 6 -40 M0 26 Q-28 20 -30 -14 M-24 10 L-42 2 M0 14 Q28 12 32 -24 M26 0 L43 -4 "
           "M2 -12 Q-14 -18 -15 -34").tube(tone, 11, 2.5)


def star(p, tone=GOLD):
    p.star(0, 4, 46, 24).solid(tone, 4).gloss()


def eye(p, x, y, radius):
    p.oval(x, y, radius, radius * 1.12).stroke("#2a1608", 3).fill("#ffffff")
    p.oval(x - radius * 0.15, y + radius * 0.1, radius * 0.6).fill("#1b1430")
    p.oval(x - radius * 0.35, y - radius * 0.2, radius * 0.24).fill("#ffffff")


def mascot(p):
    """The guide: a clownfish seen from the side, looking left."""
    p.path("M22 0 C34 -26 50 -26 48 -14 Q42 0 48 14 C50 26 34 26 22 0 Z").solid(ORANGE, 2.5)
    p.path("M-20 -24 C-12 -46 16 -42 22 -14 Z M-8 24 C-4 42 14 40 16 18 Z").solid(ORANGE, 2.5)
    p.path("M-47 4 C-44 -36 14 -40 32 0 C16 36 -40 38 -47 4 Z").solid(ORANGE, 2.5)
    with p.clipped():
        p.path("M-14 -36 Q0 0 -14 36 M16 -30 Q22 0 16 30").tube(WHITE._replace(line="#3a1604"), 9, 2)
    p.gloss(0.3)
    p.path("M-2 8 C10 2 16 12 10 20 Q2 22 -2 8 Z").solid(GOLD, 1.5)
    eye(p, -28, -7, 9)
    p.path("M-43 10 Q-34 20 -24 11").stroke("#5a1a00", 2.5)


# Riches


def coin(p):
    p.oval(0, 0, 45).solid(GOLD, 4)
    p.oval(0, 0, 33).fill(("#f0980e", "#ffd23c")).stroke("#b8640a", 3)
    p.star(0, 2, 25, 12).stroke("#b8640a", 5).fill(("#fffbd0", "#ffdf55"))
    p.arc(0, 0, 39, -70, -20).stroke("#ffffffd0", 4)


def flat_coin(p, x, y, radius=19):
    p.oval(x, y + radius * 0.28, radius, radius * 0.45).stroke(GOLD.line, 4).fill(GOLD.dark)
    p.oval(x, y, radius, radius * 0.45).stroke("#9a5206", 2).fill((GOLD.light, GOLD.mid))
    p.oval(x, y, radius * 0.62, radius * 0.25).stroke("#e8940e", 1.6)


def coins(p, stacks=((-4, 14, 6), (-29, 28, 4), (28, 24, 3))):
    for x, y, count in stacks:
        for i in range(count):
            flat_coin(p, x + (i % 2) * 2, y - 9 * i)
    p.put(coin, 8, 24, 48, 10)
    p.put(sparkle, 26, -24, 26)


few_coins = partial(coins, stacks=((-18, 22, 5),))


def diamond(p, tone=AQUA):
    p.path("M-27 -36 L27 -36 47 -10 0 43 -47 -10 Z").stroke(tone.line, 8).fill(tone.mid)
    for facet, colour in (("M-27 -36 L-18 -10 -47 -10", tone.light), ("M0 -36 L18 -10 -18 -10", "#ffffff"),
                          ("M27 -36 L47 -10 18 -10", tone.dark), ("M0 -36 L27 -36 18 -10", tone.light),
                          ("M-18 -10 L18 -10 0 43", (tone.light, tone.mid)), ("M18 -10 L47 -10 0 43", tone.dark)):
        p.path(facet + " Z").fill(colour).stroke("#ffffff70", 1.2)
    p.put(sparkle, -22, -24, 30)


def diamonds(p):
    p.put(diamond, -25, 12, 50, -20)
    p.put(diamond, 26, 14, 48, 20)
    p.put(diamond, 0, 0, 76)


def _heap(p, piece, y, width):
    for row, count in ((1, 2), (0, 3)):
        for i in range(count):
            p.put(piece, (i - (count - 1) / 2) * width * 0.3, y - row * width / 5, width * 0.48,
                  (i * 47 + row * 29) % 50 - 25)


def sack(p, piece=coin, tone=WOOD):
    _heap(p, piece, -24, 54)
    p.path("M-18 -10 C-52 10 -48 46 -20 46 L20 46 C48 46 52 10 18 -10 Z").solid(tone)
    p.path("M-30 -22 Q0 -12 30 -22 L20 -6 -20 -6 Z").solid(tone, 2.5)
    p.path("M-20 -6 Q0 0 20 -6").tube(RED, 4, 1.5)
    p.put(piece, 0, 22, 36)


def chest(p, piece=None, tone=WOOD):
    """Shut, or open on a heap of `piece`."""
    if piece:
        p.path("M-40 0 L-36 -34 Q0 -50 36 -34 L40 0 Z").solid(GOLD)
        p.path("M-32 0 L-29 -29 Q0 -41 29 -29 L32 0 Z").fill((tone.line, tone.dark))
        p.glow(0, -10, 48, "#fff2a0")
        _heap(p, piece, -4, 74)
    else:
        p.path("M-44 4 L-44 -10 Q-44 -36 -20 -36 L20 -36 Q44 -36 44 -10 L44 4 Z").solid(tone).gloss(0.25)
        p.path("M-28 2 L-28 -14 Q-28 -30 -22 -34 M28 2 L28 -14 Q28 -30 22 -34").tube(GOLD, 8, 1.5)
    p.path("M-44 4 L44 4 40 42 -40 42 Z").solid(tone)
    p.path("M-40 19 L40 19 M-39 31 L39 31").stroke(tone.line + "70", 1.5)
    p.path("M-28 8 L-27 39 M28 8 L27 39").tube(GOLD, 8, 1.5)
    p.box(-46, 1, 92, 9, 4).solid(GOLD, 2)
    p.box(-10, 0, 20, 24, 7).solid(GOLD, 2)
    p.oval(0, 10, 3.5).fill(GOLD.line).path("M0 10 L0 17").stroke(GOLD.line, 3)


gold_chest = partial(chest, piece=coin)


def coupon(p):
    with p.at(0, 0, degrees=-12):
        p.path("M-44 -26 L44 -26 44 -9 C33 -8 33 8 44 9 L44 26 -44 26 -44 9 C-33 8 -33 -8 -44 -9 Z").solid(PINK)
        p.box(-30, -19, 60, 38, 5).dashed("#ffffffe0", 2, [4, 5])
        p.put(star, 0, -1, 34)


def gift(p, tone=RED):
    p.box(-36, -8, 72, 52, 6).solid(tone)
    p.box(-43, -22, 86, 20, 5).solid(tone)
    p.box(-8, -22, 16, 66, 2).solid(GOLD, 1.5)
    p.path("M0 -24 C-14 -56 -44 -40 -24 -26 Z M0 -24 C14 -56 44 -40 24 -26 Z").solid(GOLD, 2.5)
    p.oval(0, -25, 7).solid(GOLD, 2)


def crown(p):
    p.path("M-36 30 L-43 -18 -20 2 0 -32 20 2 43 -18 36 30 Z").solid(GOLD)
    for x, y in ((-42, -20), (0, -35), (42, -20)):
        p.oval(x, y, 6).solid(WHITE._replace(line=GOLD.line), 2)
    p.box(-38, 24, 76, 14, 5).solid(GOLD, 2.5)
    p.oval(0, 8, 7, 9).solid(RED, 1.5)


def trophy(p, metal=GOLD):
    p.path("M-26 -30 C-54 -34 -46 4 -18 4 M26 -30 C54 -34 46 4 18 4").tube(metal, 6, 2.5)
    p.path("M-6 10 L6 10 9 34 -9 34 Z").solid(metal, 2.5)
    p.path("M-30 -42 L30 -42 C32 -2 16 16 0 16 C-16 16 -32 -2 -30 -42 Z").solid(metal)
    p.box(-25, 32, 50, 14, 4).solid(WOOD, 2.5)
    p.put(partial(star, tone=RED), 0, -17, 30)


EGG = "M0 -47 C22 -47 37 -10 37 12 C37 36 20 47 0 47 C-20 47 -37 36 -37 12 C-37 -10 -22 -47 0 -47 Z"


def egg(p, line=2.5):
    p.path(EGG).stroke(GOLD.line, 2 * line).fill(GOLD.shades)
    with p.clipped():
        p.stroke("#c8640040", 10).glow(-12, -20, 34, "#ffffff", 0.9)
        p.path("M-40 -16 Q0 -4 40 -16").tube(RED, 5, 1)
        for x, y in ((-19, -11.5), (0, -10), (19, -11.5)):
            p.oval(x, y, 3.6).solid(AQUA, 0.8)
    with p.at(-14, -29, degrees=30):
        p.oval(0, 0, 4, 9).fill("#ffffffd0")


def packet(p):
    with p.at(0, 0, degrees=8):
        p.box(-32, -43, 64, 86, 8).solid(RED)
        p.path("M-31 -22 Q0 4 31 -22").tube(GOLD, 3, 1.2)
        p.put(coin, 0, -8, 32)
        p.path("M-16 22 L16 22 M-10 31 L10 31").stroke(GOLD.mid, 3)


def fragment(p, grade=0):
    """A submarine's gear wheel; its colour and its pips tell the grade."""
    tone = (STEEL, GREEN, BLUE, PURPLE, ORANGE)[grade]
    p.poly((x, y - 3) for tooth in range(8) for x, y in (
        polar(radius, 45 * tooth + turn) for radius, turn in ((33, -15), (44, -9), (44, 9), (33, 15)))).solid(tone)
    p.oval(0, -3, 20).solid(GOLD, 2)
    p.oval(0, -3, 13).solid(AQUA, 1.5).gloss()
    for i in range(grade + 1):
        p.put(star, (i - grade / 2) * 17, 35, 28)


# Things


def lock(p):
    p.path("M-19 0 L-19 -18 C-19 -46 19 -46 19 -18 L19 0").tube(STEEL, 10)
    p.box(-33, -8, 66, 52, 11).solid(GOLD).gloss(0.3)
    p.oval(0, 12, 8).fill(GOLD.line).path("M0 12 L0 29").stroke(GOLD.line, 7)


def wheel(p, turn=0):
    p.oval(0, 0, 45).solid(GOLD)
    for i in range(8):
        tone = (RED, SAND, BLUE, SAND, GREEN, SAND, PURPLE, SAND)[i]
        p.arc(0, 0, 36, turn + 45 * i, turn + 45 * i + 45, pie=True).fill(tone.mid).stroke(GOLD.line, 1.2)
        p.oval(*polar(41, turn + 45 * i), 2.4).fill("#ffffff")
    p.oval(0, 0, 36).gloss(0.3)
    p.path("M0 -26 L8 0 -8 0 Z").solid(RED, 2)
    p.oval(0, 0, 10).solid(GOLD, 2)


def helm(p):
    for spoke in range(8):
        p.path("M0 0 L%f %f" % polar(42, 45 * spoke)).tube(WOOD, 6, 2)
        p.oval(*polar(43, 45 * spoke), 4.5).solid(WOOD, 2)
    p.oval(0, 0, 29).tube(WOOD, 9, 2).stroke(GOLD.mid, 2)
    p.oval(0, 0, 10).solid(GOLD, 2)


def clock(p):
    p.box(-9, -48, 18, 14, 4).solid(GOLD, 2.5)
    p.oval(0, 5, 41).solid(GOLD)
    p.oval(0, 5, 31).solid(WHITE, 1.5)
    for hour in range(12):
        x, y = polar(25, 30 * hour)
        p.oval(x, y + 5, 1.8).fill(NAVY.mid)
    p.path("M0 -14 L0 5 14 13").stroke(RED.mid, 5)


def calendar(p, label="30"):
    p.box(-39, -36, 78, 80, 10).solid(WHITE)
    with p.clipped():
        p.box(-39, -36, 78, 24, 0).fill(RED.shades)
    p.path("M-20 -43 L-20 -28 M20 -43 L20 -28").tube(STEEL, 6, 2)
    p.text(label, 0, 16, 66, 34, ORANGE)


def horn(p):
    p.box(-28, 8, 15, 32, 5).solid(STEEL)
    p.path("M-30 -14 Q0 -16 20 -38 L20 32 Q0 12 -30 12 Z").solid(RED).gloss(0.3)
    p.box(-44, -16, 20, 30, 7).solid(GOLD)
    p.oval(21, -3, 8, 36).solid(GOLD)
    p.path("M38 -20 L45 -26 M39 -3 L47 -3 M38 14 L45 20").tube(WHITE, 4, 2)


def chat(p):
    p.path("M-26 -36 L26 -36 Q45 -36 45 -17 L45 4 Q45 23 26 23 L-4 23 -28 42 -24 23 Q-45 23 -45 4 L-45 -17 "
           "Q-45 -36 -26 -36 Z").solid(WHITE)
    for x in (-22, 0, 22):
        p.oval(x, -6, 7).fill(BLUE.shades)


def video(p):
    p.box(-44, -34, 88, 68, 14).solid(PURPLE).gloss(0.3)
    p.put(play, 2, 0, 50)


def tree(p):
    p.path("M-16 46 Q-4 30 -7 0 L7 0 Q4 30 16 46 Z").solid(WOOD)
    for x, y, radius in ((0, -24, 22), (-25, -6, 21), (25, -6, 21), (0, -2, 22)):
        p.oval(x, y, radius).solid(GREEN, 2.5)
    for x, y in ((-26, -4), (2, -26), (24, 0), (-2, 4)):
        p.put(coin, x, y, 21)


def chart(p):
    p.path("M-45 -30 L-15 -38 15 -30 45 -38 45 30 15 38 -15 30 -45 38 Z").solid(SAND)
    p.path("M-15 -38 L15 -30 15 38 -15 30 Z").fill("#b0763030")
    p.path("M-34 22 C-26 -20 -4 30 16 -4").dashed(WOOD.dark, 4, [4, 8])
    p.path("M18 -22 L36 -4 M36 -22 L18 -4").stroke(RED.mid, 7)


def lighthouse(p):
    p.glow(0, -26, 34, "#fff2a0")
    p.path("M-14 -14 L14 -14 22 44 -22 44 Z").solid(WHITE)
    with p.clipped():
        p.path("M-30 8 L30 -4 M-30 34 L30 22").stroke(RED.mid, 12)
    p.box(-11, -33, 22, 18, 2).solid(LEMON, 2.5)
    p.path("M-17 -33 L0 -47 17 -33 Z").solid(RED, 2.5)
    p.box(-20, -17, 40, 7, 3).solid(STEEL, 2.5)


def submarine(p):
    p.path("M2 -24 L2 -38 -10 -38").tube(STEEL, 6, 2.5)
    p.box(-14, -26, 28, 20, 6).solid(GOLD, 2.5)
    p.path("M28 8 L46 -10 46 26 Z").solid(RED, 2.5)
    p.oval(-5, 8, 41, 24).solid(GOLD).gloss(0.35)
    for x in (-26, -5, 16):
        p.oval(x, 8, 6.5).solid(AQUA, 2.5)


def cannon(p, tone=BLUE):
    p.path("M-13 -36 L13 -36 20 22 -20 22 Z").solid(tone)
    p.path("M-6 -28 L-9 10").stroke("#ffffff80", 4)
    p.box(-19, -45, 38, 14, 5).solid(GOLD, 2.5)
    p.path("M-34 42 C-34 0 34 0 34 42 Z").solid(GOLD)
    p.oval(0, 29, 7).solid(RED, 1.5)


def net(p):
    p.oval(0, 0, 43).fill("#62e0fa50")
    with p.clipped():
        for offset in range(-60, 61, 20):
            p.path(f"M{offset - 50} -50 L{offset + 50} 50 M{offset + 50} -50 L{offset - 50} 50").stroke("#ffffff", 3.5)
    p.tube(GOLD, 6, 2.5)


def harpoon(p):
    p.path("M0 46 L0 -30 M-24 -26 C-26 10 26 10 24 -26").tube(GOLD, 8)
    for x, y in ((-24, -22), (0, -30), (24, -22)):
        p.path(f"M{x} {y - 18} L{x + 10} {y} {x - 10} {y} Z").solid(STEEL, 2.5)


def bolt(p, tone=LEMON):
    p.path("M14 -46 L-30 8 -4 8 -14 46 30 -12 4 -12 Z").solid(tone, 3.5)


def beam(p):
    p.path("M0 30 L0 -34").halo("#62e0fa", 14).stroke(AQUA.mid, 20).stroke("#ffffff", 10)
    p.put(cannon, 0, 22, 54)
    p.put(sparkle, 0, -28, 52)


def battery(p):
    for x, degrees in ((-25, -24), (25, 24)):
        p.put(partial(cannon, tone=RED), x, 10, 58, degrees)
    p.put(partial(cannon, tone=RED), 0, 0, 80)


def times_two(p):
    p.text("x2", 0, 0, 98, 56, LEMON)


def crosshair(p):
    p.oval(0, 0, 31).tube(WHITE._replace(line=RED.line), 8)
    p.path("M0 -44 L0 -20 M0 44 L0 20 M-44 0 L-20 0 M44 0 L20 0").tube(WHITE._replace(line=RED.line), 7)
    p.oval(0, 0, 7).solid(LEMON, 2.5)


def snowflake(p):
    for colour, width in ((AQUA.line, 13), ("#ffffff", 7)):
        for arm in range(6):
            with p.at(0, 0, degrees=60 * arm):
                p.path("M0 0 L0 -43 M-12 -35 L0 -24 12 -35").stroke(colour, width)


def hand(p):
    """A glove that points down."""
    p.path("M-22 -34 C-36 -24 -40 -8 -33 2 C-29 7 -22 4 -20 -2 L-20 38 C-20 51 -2 51 -2 38 L-2 14 C0 22 12 21 12 11 "
           "C15 18 25 16 25 7 C29 12 36 8 36 0 C36 -16 32 -26 24 -34 Z").solid(WHITE)
    p.path("M-2 14 L-2 2 M12 11 L12 1 M25 7 L25 -2").stroke("#7f9fc8", 2.5)
    p.box(-26, -47, 54, 15, 6).solid(ORANGE, 2.5)


# Signs


def sign(data, width=16, tone=WHITE):
    """An icon of thick strokes."""
    return lambda p: p.path(data).tube(tone, width, 5)


cross = sign("M-27 -27 L27 27 M27 -27 L-27 27", 19, WHITE._replace(line=RED.line))
plus = sign("M-33 0 L33 0 M0 -33 L0 33", 20)
minus = sign("M-33 0 L33 0", 20)
tick = sign("M-33 2 L-10 26 34 -26", 18, GREEN)
burger = sign("M-32 -28 L32 -28 M-32 0 L32 0 M-32 28 L32 28", 13)
power = sign("M-20 -24 C-52 2 -30 38 0 38 C30 38 52 2 20 -24 M0 -38 L0 0", 12)


def play(p):
    p.path("M-26 -38 L38 0 -26 38 Z").solid(WHITE, 5)


def arrow(p, tone=GOLD):
    """Points left."""
    p.path("M-44 0 L0 -40 0 -18 42 -18 42 18 0 18 0 40 Z").solid(tone, 4).gloss(0.3)


def back(p):
    p.path("M-44 -8 L-6 -42 -6 -22 C36 -22 48 10 36 40 C30 16 18 8 -6 8 L-6 26 Z").solid(WHITE, 5)


def refresh(p):
    p.arc(0, 2, 31, 80, 375).tube(WHITE, 13, 4)
    p.path("M8 -47 L38 -22 2 -9 Z").solid(WHITE, 4)


def sound(p, on=True):
    p.path("M-43 -15 L-25 -15 2 -37 2 37 -25 15 -43 15 Z").solid(WHITE, 4)
    if on:
        p.path("M17 -15 Q27 0 17 15 M29 -30 Q52 0 29 30").tube(WHITE, 7, 4)
    else:
        p.path("M18 -13 L43 13 M43 -13 L18 13").tube(RED, 9)


def door(p):
    p.box(-40, -42, 52, 84, 6).solid(WOOD)
    p.oval(-28, 2, 4).solid(GOLD, 1.5)
    p.put(partial(arrow, tone=GREEN), 20, 0, 58, 180)


def buoy(p):
    p.oval(0, 0, 32).tube(WHITE, 22)
    for quarter in range(4):
        p.c.set_line_cap(0)
        p.arc(0, 0, 32, 90 * quarter + 22, 90 * quarter + 68).stroke(RED.mid, 22)
    p.c.set_line_cap(1)
    p.arc(0, 0, 36, -70, -15).stroke("#ffffff90", 4)


def gamepad(p):
    p.path("M-24 -26 L24 -26 C44 -26 54 32 36 32 Q26 32 18 14 L-18 14 Q-26 32 -36 32 C-54 32 -44 -26 -24 -26 Z")
    p.solid(WHITE, 4).path("M-32 -6 L-14 -6 M-23 -15 L-23 3").stroke(NAVY.mid, 6)
    p.oval(18, -2, 5).fill(RED.mid).oval(28, -11, 5).fill(GREEN.dark)
