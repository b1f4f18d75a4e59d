"""The tower task."""
import random

from art.ui import icons, kit
from art.ui.pen import AQUA, BLUE, GOLD, GREEN, LEMON, NAVY, ORANGE, STEEL, WOOD


def wall(p):
    """Three storeys that join the next three without a seam."""
    rng = random.Random(2)
    left, width = 24, p.w - 48
    with p.box(left, -9, width, p.h + 18, 0).stroke(NAVY.line, 6).fill("#1a6a8c").clipped():
        for course in range(13):
            for x in range(left - 32 * (course % 2), left + width, 64):
                shade = rng.choice(("#3aa6b8", "#3598b2", "#46b4c0")) if course % 12 else "#3aa6b8"
                p.box(x + 1.5, course * 25 + 1.5, 61, 22, 5).fill((shade, "#2a82a0"))
        for i in range(12):
            for x in (left, left + width):
                p.box(x - 6 * i - 6, -9, 12 * i + 12, p.h + 18, 0).fill("#04204a12")
    for y in (70, 220):
        p.oval(p.cx, y, 22).solid(GOLD, 2.5).oval(p.cx, y, 15).solid(AQUA, 2).gloss()
    p.put(icons.seaweed, left + 4, 130, 70, -20)
    p.put(icons.starfish, left + width - 10, 250, 38, 15)


def ledge(p, tone):
    """A plank on two brackets."""
    for x in (28, p.w - 44):
        p.path(f"M{x} 26 L{x + 16} 26 {x + 16} 40 Q{x + 8} 62 {x} 40 Z").solid(STEEL._replace(light=STEEL.mid), 2)
    p.box(5, 12, p.w - 10, 20, 7).shadow(3, 3).solid(tone, 2.5)
    for x in range(33, p.w - 20, 28):
        p.path(f"M{x} 14 L{x} 30").stroke(tone.line + "60", 1.5)


def bead(p, tone):
    p.oval(p.cx, p.cy, p.cx - 6).solid(tone, 2.5).gloss(0.5)


def title_plate(p):
    """A plate in the middle of a wider picture, whose labels are placed from its left edge. The counters stand
    within a few points of its lower edge, so the rim is thin there."""
    p.box(143, 1, p.w - 286, p.h - 1, 24).solid(GOLD, 2)
    p.box(146, 4, p.w - 292, p.h - 6, 21).stroke(GOLD.line, 1.5).fill(NAVY.shades)


def cloud(p):
    puffs = [(p.w * (0.12 + 0.095 * i), p.cy + 22 * (-1) ** i, 74 - abs(i - 4) * 7) for i in range(9)]
    for x, y, radius in puffs:
        p.oval(x, y, radius).stroke("#9fd4f5", 6)
    for x, y, radius in puffs:
        p.oval(x, y, radius).fill(("#ffffff", "#cfeaff"), (30, p.h - 20))


def bake(art):
    s = kit.Pictures(art, "spr/Tower_UI")
    s.add("TowerMet", 320, 302, wall)
    s.add("TowerCloud", 620, 220, cloud)
    s.add("TowerBase0", 150, 58, ledge, WOOD)
    s.add("TowerBase1", 150, 58, ledge, GOLD)
    s.add("TowerBead0", 60, 60, bead, BLUE)
    s.add("TowerBead1", 60, 60, bead, ORANGE)
    # Below the floor's number, which stands on the upper half of the bead.
    s.add("TowerLuck", 36, 36, lambda p: p.put(icons.lock, p.cx, 25, 22))
    s.captioned("TowerRankBtnOpen", 130, 124, icons.trophy, "Ranking")
    s.words("TowerTit", 200, 36, "Tide Tower", LEMON)
    s.words("TowerLayerNum0", 140, 28, "Floors cleared")
    s.words("TowerLayerNum1", 90, 28, "Stage")
    s.words("TowerAwardRate", 110, 28, "Bonus")
    s.add("TowerDialog", 400, 300, lambda p: kit.panel(p, 6, 4, p.w - 12, p.h - 14, 28))
    s.title("TowerTaskTit", 260, 66, "Floor Task")
    s.words("TowerFreeTit", 150, 30, "Free today")
    s.add("TowerBtn", 220, 84, kit.button, GREEN)
    s.words("TowerBtnTit0", 170, 44, "Go Fishing")
    s.add("TowerUnLuck", 180, 44, lambda p: (p.text("Open", 2, p.cy, 70, 20, align=0),
                                             p.put(icons.diamond, 90, p.cy, 30)))
    s.add("pUnKnown", 52, 52, lambda p: (kit.well(p, 12), p.text("?", p.cx, p.cy, 40, 26, AQUA)))

    # The treasure map shows this box too.
    kit.Pictures(art, kit.ACTIVITY_SHEET).add("TowerCurrTit", 580, 84, title_plate)
