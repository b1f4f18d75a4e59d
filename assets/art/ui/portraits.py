"""The six sea creatures that a player picks a portrait from."""
from art.ui import icons
from art.ui.icons import eye
from art.ui.kit import HUD_SHEET, Pictures
from art.ui.pen import AQUA, BLUE, GOLD, GREEN, NAVY, ORANGE, PINK, PURPLE, RED, SAND, STEEL, TEAL, WHITE, polar


def face(p, y, gap=13, size=8):
    for x in (-gap, gap):
        p.oval(x * 1.7, y + 13, 5.5, 3.5).fill("#ff5a7a70")
        eye(p, x, y, size)
    p.path(f"M-9 {y + 14} Q0 {y + 28} 9 {y + 14} Z").stroke("#3a0c14", 2.5).fill(("#7a1428", "#ff6a7c"))


def captain_octopus(p):
    p.path("M-18 20 C-26 44 -44 40 -40 24 M18 20 C26 44 44 40 40 24 M-8 24 L-13 52 M8 24 L13 52").tube(PINK, 11, 2)
    p.oval(0, 2, 31, 29).solid(PINK, 2)
    face(p, 2)
    p.path("M-25 -18 C-44 -44 44 -44 25 -18 Z").solid(WHITE, 2)
    p.path("M-27 -20 L27 -20 Q24 -10 0 -10 Q-24 -10 -27 -20 Z").solid(NAVY, 1.5)
    p.put(icons.star, 0, -28, 14)


def pirate_shark(p):
    p.path("M-8 -26 Q0 -44 14 -46 L12 -24 Z").solid(BLUE, 2)
    p.path("M-38 52 C-44 -54 44 -54 38 52 Z").solid(BLUE, 2)
    p.path("M-33 52 C-38 -4 38 -4 33 52 Z").fill(WHITE.shades)
    p.path("M-21 20 Q0 26 21 20 Q0 54 -21 20 Z").stroke("#3a0c14", 2.5).fill("#a01c34")
    p.path("M-19 21 L-14 29 -9 23 -4 31 0 23 4 31 9 23 14 29 19 21 Z").fill("#ffffff")
    eye(p, -14, -3, 8)
    p.path("M-12 -26 L33 6").stroke("#161222", 3).oval(15, -4, 9).fill("#161222")


def turtle(p):
    p.oval(0, 46, 48, 30).solid(ORANGE._replace(light="#c98a40", mid="#a3642a", dark="#7a3e18"), 2)
    p.oval(0, 52, 24, 26).solid(SAND, 1.5)
    p.oval(0, -2, 32, 30).solid(GREEN, 2)
    for x, y, radius in ((-8, -24, 4), (4, -25, 3), (14, -21, 3.5)):
        p.oval(x, y, radius).fill("#24922a90")
    face(p, -3)


def crab(p):
    for flip in (False, True):
        with p.at(0, 0, flip=flip):
            p.path("M24 24 Q38 16 34 -4 M11 4 L13 -14 M22 36 L38 46").tube(RED, 6, 2)
            p.path("M34 0 C18 -8 24 -26 30 -28 L34 -14 41 -27 C50 -18 48 -4 34 0 Z").solid(RED, 2)
    p.oval(0, 22, 32, 23).solid(RED, 2)
    for x in (-12, 12):
        eye(p, x, -14, 8.5)
    p.path("M-13 18 Q0 38 13 18 Z").stroke("#3a0c14", 2.5).fill(("#7a1428", "#ff9aa6"))


def puffer(p):
    for spike in range(14):
        p.poly([polar(30, spike * 25.7 - 10), polar(44, spike * 25.7), polar(30, spike * 25.7 + 10)]).solid(ORANGE, 1.5)
    p.oval(0, 0, 34).solid(GOLD, 2)
    with p.clipped():
        p.oval(0, 34, 38, 26).fill("#fff8e0")
    face(p, -6, 14, 9.5)


def princess_jelly(p):
    p.path("M-20 16 C-30 30 -12 36 -22 52 M-7 16 C-14 32 2 36 -7 54 M7 16 C14 32 -2 36 7 54 "
           "M20 16 C30 30 12 36 22 52").tube(PINK, 5, 1.5)
    p.path("M-34 16 C-42 -42 42 -42 34 16 Q26 27 17 19 Q8 28 0 20 Q-8 28 -17 19 Q-26 27 -34 16 Z").solid(PURPLE, 2)
    face(p, -4)
    p.put(icons.crown, 4, -34, 28, 10)


PORTRAITS = ((captain_octopus, AQUA), (pirate_shark, GOLD), (turtle, BLUE), (crab, TEAL), (puffer, PURPLE),
             (princess_jelly, STEEL._replace(mid="#a8ecff", dark="#ff9ccb")))


def portrait(p, creature, backdrop):
    p.oval(p.cx, p.cy, p.cx - 2).fill(backdrop.shades)
    with p.clipped():
        p.rays(p.cx, p.cy, p.w * 0.7, "#ffffff", 10, 0.3)
        p.centre(creature, 0.96)
    p.stroke(NAVY.line, 3)


def bake(art):
    sheet = Pictures(art, HUD_SHEET)
    for i, (creature, backdrop) in enumerate(PORTRAITS):
        sheet.add(f"portrait{i}", 128, 128, portrait, creature, backdrop)
