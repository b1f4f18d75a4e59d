"""The submarine panel and the treasure maps."""
import math
import random
from functools import partial

from art.ui import icons, kit
from art.ui.pen import AQUA, BLUE, GOLD, GREEN, INK, LEMON, NAVY, ORANGE, PINK, PURPLE, RED, SAND, TEAL, WOOD, polar

# Name, sea, land and what lies buried.
MAPS = (("Shell Beach", AQUA, GREEN, icons.sack), ("Coral Isles", TEAL, PINK, icons.gold_chest),
        ("Skull Rock", BLUE, ORANGE, partial(icons.chest, piece=icons.diamond, tone=PURPLE)),
        ("Crown Deep", PURPLE, TEAL, icons.crown))
GRID = (100, 30, 300)  # left, top and side of the cells on a map


def dock(p):
    """The left half of the platform that the submarine floats over."""
    p.oval(p.w, 52, p.w - 8, 28).shadow().solid(NAVY._replace(light=BLUE.mid), 2.5)
    p.oval(p.w, 36, p.w - 8, 28).solid(GOLD, 2.5)
    p.oval(p.w, 35, p.w - 22, 21).stroke(GOLD.line, 3).fill((AQUA.dark, AQUA.light))


def star_sockets(p):
    for i in range(5):
        p.star(25.5 + 71 * i, p.cy + 3, 25, 13).well()


def island(p, rng, x, y, radius, land):
    shore = [rng.uniform(0.75, 1.15) for _ in range(9)]
    for share, tone in ((1, SAND), (0.72, land)):
        corners = [(x + dx, y + dy * 0.8)
                   for dx, dy in (polar(radius * share * r, 40 * i) for i, r in enumerate(shore))]
        middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(corners, corners[1:] + corners[:1])]
        p.path("M%f %f " % middles[-1] + " ".join("Q%f %f %f %f" % (*c, *m) for c, m in zip(corners, middles)) + " Z")
        if tone is SAND:
            p.stroke("#ffffff70", 14)
        p.solid(tone, 1.5)


def treasure_map(p, number):
    _, sea, land, prize = MAPS[number]
    rng = random.Random(number)
    left, top, side = GRID
    p.box(24, 14, p.w - 48, p.h - 16, 4).shadow().solid(SAND, 2)
    for x in (8, p.w - 38):
        p.box(x, 3, 30, p.h - 6, 12).solid(SAND._replace(dark=WOOD.light), 2.5)
        p.path(f"M{x + 9} 16 L{x + 9} {p.h - 16}").stroke("#ffffffa0", 4)
    with p.box(left, top, side, side, 0).stroke(WOOD.dark, 6).fill((sea.mid, sea.dark)).clipped():
        for _ in range(22):
            x, y = left + rng.random() * side, top + rng.random() * side
            p.path(f"M{x} {y} Q{x + 5} {y - 5} {x + 10} {y} Q{x + 15} {y - 5} {x + 20} {y}").stroke("#ffffff70", 1.6)
        for x, y, radius in ((62, 236, 56), (66, 62, 46), (196, 128, 104), (250, 256, 38)):
            island(p, rng, left + x, top + y, radius, land)
        p.path(f"M{left + 62} {top + 236} C{left + 190} {top + 290} {left + 20} {top + 110} {left + 170} {top + 140}")
        p.dashed(RED.dark, 4, [6, 10])
        p.put(icons.lighthouse, left + 66, top + 46, 56)
        p.put(icons.submarine, left + 60, top + 228, 54, flip=True)
        p.put(icons.starfish, left + 250, top + 254, 30)
        p.glow(left + 200, top + 118, 76, "#fff6b0")
        p.put(prize, left + 200, top + 118, 92)
    p.star(68, 74, 25, 6, 4).solid(RED, 1.2)
    p.text("N", 68, 36, 30, 13, INK, line=0)
    p.put(icons.shell, 68, p.h - 50, 40, -14)
    p.put(icons.helm, p.w - 68, 70, 48)
    p.put(icons.coral, p.w - 68, p.h - 54, 48)


def cover(p):
    p.inset(2, 8).solid(NAVY, 2).gloss(0.15)
    p.text("?", p.cx, p.cy, 60, 38, AQUA)


def grid_corners(p):
    for quarter in range(4):
        with p.at(p.cx + 8.7, p.cy, degrees=90 * quarter):
            p.path("M-164 -136 L-164 -165 -136 -165").tube(GOLD, 5, 2)


def smash(p, t):
    with p.ghost(min(1, 2 * (1 - t))):
        p.glow(p.cx, p.cy, p.cx * (0.5 + t / 2), "#fff6b0")
        reach = p.cx * (0.3 + 0.55 * math.sqrt(t))
        p.star(p.cx, p.cy, reach * 0.8, reach * 0.3, 8).fill("#ffffff").stroke(LEMON.mid, 2)
        for i in range(8):
            dx, dy = polar(reach, 45 * i + 22)
            p.put(icons.star, p.cx + dx, p.cy + dy, 18, 200 * t)


def bake(art):
    # The bullet chooser unloads the submarine's own sheet, so only what the panel shows once lives there.
    own = kit.Pictures(art, "spr/Submarine_UI")
    own.add("Submair_Base", 190, 90, dock)
    own.add("Sub_RedDia", 220, 44, kit.well)
    own.add("SubNameDia", 300, 72, lambda p: kit.ribbon(p, p.cx, 28, p.w - 8, 48, PURPLE, 4))
    own.add("SubFusionBack", 420, 200, kit.plate, NAVY, 22)
    own.add("SubFusionTitDia", 240, 36, lambda p: p.inset(2).solid(BLUE, 2).gloss(0.25))
    own.icon("SubFragIcon", 36, 36, partial(icons.fragment, grade=2))
    own.add("Sub_GreeArrow", 34, 30, lambda p: p.put(partial(icons.arrow, tone=GREEN), p.cx, p.cy, 32, 180))

    s = kit.Pictures(art, kit.ACTIVITY_SHEET)
    s.add("Submair_StarUnder", 355, 64, star_sockets, trim=False)
    s.icon("Submair_star", 58, 58, icons.star, 1)
    s.add("shortBlueBtn", 62, 36, lambda p: p.inset(2, 10).solid(BLUE, 2).gloss(0.3))
    s.words("SubFusionGoldTit", 56, 26, "Fuse", LEMON)
    s.button_name("BtnWarTit", "Select")
    s.button_name("BtnAlrWarTit", "In Service")
    s.button_name("SubUpGoldTit", "Upgrade")
    s.button_name("SubReformGoldTit", "Refit")
    s.icon("TreasureJL01", 48, 48, icons.coins)
    # Shown at 0.4 and at 0.5 of their size.
    s.icon("TreasureJL02", 110, 110, icons.diamond)
    s.icon("TreasureJL03", 100, 88, icons.coupon, 1.1)

    for i, (name, *_) in enumerate(MAPS):
        s.add(f"bg/TreasureMap_{i + 1:02d}.png", 500, 340, treasure_map, i)
        s.words(f"TreasureTitle_0{i + 1}", 300, 40, name, LEMON)
    s.add("bg/bd.png", 100, 100, cover)
    s.add("xz", 100, 100, lambda p: p.inset(8, 8).fill("#fff6b070").halo(LEMON.mid, 4).stroke("#ffffff", 6))
    s.add("shape", 380, 380, grid_corners)
    s.button_name("AttactTit", "Quick Dive")
    s.words("Treasuring", 104, 26, "Diving...")
    s.words("text_treasureNotice", 600, 28, "Uncover a new square to power up a bullet")
    s.words("text_treasureNotice02", 600, 28, "That square was open already. Better luck next dive!")
    s.words("text_treasureNotice03", 600, 28, "Unlock a better submarine to explore this map", LEMON)
    s.animation("zaEggEff", 8, 140, 140, smash)
