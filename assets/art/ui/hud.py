"""What a room shows around the water: the seats, the buttons along the top, and their notices."""
import math
import random

from art.ui import icons, kit
from art.ui.pen import (AQUA, BLUE, GOLD, GREEN, LEMON, NAVY, ORANGE, PINK, PURPLE, RED, TEAL, TITLE_FACE, WHITE,
                        faded, polar)

SEAT_HALF = (331, 96)  # At this width the two cannon-level buttons mirror each other.


def deck(p, outline):
    p.path(outline).shadow(-2, 5).stroke(GOLD.line, 10).stroke(GOLD.mid, 6).fill((BLUE.mid, NAVY.mid, NAVY.dark))
    with p.clipped():
        p.stroke("#b8f0ff70", 3)


def seat_half(p, left):
    with p.at(p.w if left else 0, p.h, flip=left):
        deck(p, "M-20 20 L-20 -40 40 -40 C70 -40 70 -60 100 -60 L290 -60 Q322 -60 324 -24 L324 20 Z")


def guest_deck(p):
    with p.at(p.cx, p.h):
        deck(p, "M-102 20 L-102 -10 Q-100 -44 -66 -44 L66 -44 Q100 -44 102 -10 L102 20 Z")


def head(p):
    """The ring around a seat's portrait."""
    p.oval(63, p.h - 47, 29).shadow(2, 3).solid(GOLD, 1.5)


def auto_fire(p, tone, text):
    p.inset(2).solid(GOLD, 1.5).inset(4.5).solid(tone, 1).gloss()
    p.text(text, p.cx, p.cy, p.w - 16, 13)


def power_caption(p):
    """Shown turned by 45 degrees; drawn so that it then lies level above the power bar, low enough to leave the lock
    button's mark above it clear."""
    with p.at(p.cx, p.cy, degrees=-45):
        p.text("Power", 11, 27.75, 70, 10.5, LEMON)


def lucky(p, t):
    p.glow(p.cx, p.cy, p.cx, "#fff2a0", 0.9, 0.7)
    p.put(lambda q: icons.wheel(q, 90 * t), p.cx, p.cy, 80)
    p.text("Lucky", p.cx, 15, 70, 14, LEMON)


def shade(p, colour):
    p.oval(p.cx, p.cy, 43).fill(colour)


def swipe_guide(p):
    """The arc that the finger follows when it shows how to steer."""
    p.path(f"M16 {p.h - 20} C26 -14 {p.w - 26} -14 {p.w - 16} {p.h - 20}")
    p.halo(AQUA.mid, 9).dashed("#ffffff", 7, [9, 14])
    for x in (16, p.w - 16):
        p.poly([(x - 12, p.h - 24), (x + 12, p.h - 24), (x, p.h - 4)]).solid(WHITE, 2)


def broken_glass(p):
    rng = random.Random(4)
    cracks = [[(p.cx + dx, p.cy + dy) for dx, dy in (polar(radius * rng.uniform(0.8, 1.1), 30 * i + rng.uniform(-8, 8))
                                                     for radius in (8, 28, 58, 94, 132))] for i in range(12)]
    p.glow(p.cx, p.cy, 60, "#ffffff", 0.6)
    for crack, neighbour in zip(cracks, cracks[1:] + cracks[:1]):
        for ring in range(4):
            if ring < 3 and rng.random() < 0.7:
                p.poly([crack[ring], crack[ring + 1], neighbour[ring + 1], neighbour[ring]])
                p.fill(faded("#ffffff", rng.uniform(0.02, 0.2))).stroke("#ffffff90", 0.6)
            p.poly(crack[ring:ring + 2]).stroke("#ffffffe0", 1.8 - ring * 0.4)


def boss_warning(p):
    p.box(0, 34, p.w, p.h - 68).fill(("#b8163200", "#b81632d0", "#b8163200"))
    for x in (56, p.w - 56):
        p.path(f"M{x} 42 L{x + 42} 116 {x - 42} 116 Z").solid(GOLD, 4)
        p.text("!", x, 90, 40, 36, RED)
    p.text("Boss Incoming!", p.cx, p.cy, p.w - 220, 52, GOLD._replace(line=RED.line), TITLE_FACE, rim="#ffffff")


def level_title(p, t):
    grown = min(1, 0.45 + t * 1.1) + 0.08 * math.sin(math.pi * min(1, t * 1.2))
    with p.at(p.cx, p.cy, grown):
        kit.banner(p, "Level Up!", 0, -6, p.w * 0.9, 72)
    kit.sparkles(p, (40 + t * (p.w - 80), 24, 40))


def level_board(p):
    kit.panel(p, 8, 6, p.w - 16, p.h - 18)
    p.rays(p.cx, p.cy - 10, p.cy - 30, "#7fd8ff", 12, 0.35)


def firework(p, t):
    reach = p.cx * 0.9 * (1 - (1 - min(1, t + 0.12)) ** 3)
    alpha = min(1, 2.4 * (1 - t))
    p.glow(p.cx, p.cy, reach, "#fff2c0", max(0, 0.9 - 1.6 * t))
    for count, share, tones in ((18, 1, (PINK, GOLD)), (12, 0.66, (AQUA, GREEN)), (7, 0.34, (LEMON,))):
        for i in range(count):
            colour = tones[i % len(tones)].mid
            (ax, ay), (bx, by) = (polar(reach * share * part, 360 * i / count + 40 * share)
                                  for part in (0.6 + 0.34 * t, 1))
            x, y = p.cx + bx, p.cy + by + 10 * t * t
            p.poly([(p.cx + ax, p.cy + ay + 6 * t * t), (x, y)]).stroke(faded(colour, alpha * 0.8), 2.4)
            p.glow(x, y, 9, colour, alpha)
            p.oval(x, y, 2).fill(faded("#ffffff", alpha))


def rising_sparks(p, t):
    for i in range(6):
        height = (t + i * 0.37) % 1
        p.put(icons.sparkle, p.w * (0.15 + 0.14 * i), p.h * (0.9 - 0.75 * height), 2 + 13 * math.sin(math.pi * height))


def speech_plate(p):
    """Points at the submarine button, below it to the right."""
    right, bottom = p.w - 16, p.h - 12
    p.path(f"M18 4 L{right - 14} 4 Q{right} 4 {right} 18 L{right} {bottom - 18} {p.w - 4} {p.h - 4} "
           f"{right - 24} {bottom} 18 {bottom} Q4 {bottom} 4 {bottom - 14} "
           "L4 18 Q4 4 18 4 Z").tube(GOLD, 3, 1.5).fill((NAVY.mid, NAVY.dark))


def hazard_band(p):
    """White, since the game tints it."""
    with p.inset(0, 0).fill("#00000070").clipped():
        for x in range(-60, p.w, 90):
            p.poly([(x, p.h), (x + 45, p.h), (x + 45 + p.h, 0), (x + p.h, 0)]).fill("#ffffff")


def stamp_words(p, text, left=0.0, right=1.0, y=0.5, size=40):
    """Words in a share of the stamp's width, so that the game's plates and numbers find room beside them."""
    p.text(text, p.w * (left + right) / 2, p.h * y, p.w * (right - left) - 8, size, LEMON, TITLE_FACE, rim="#ffffff")


def award_words(p):
    """Room is left for the stage at 0.36 of the width and for the bonus at 0.86."""
    stamp_words(p, "Stage", 0, 0.28)
    stamp_words(p, "bonus", 0.44, 0.74)


def map_button(p):
    """The word keeps clear of the sides: in the te and vi rooms the left guest's VIP badge comes up to the button."""
    p.put(icons.chart, p.cx, p.cy - 14, 118)
    p.text("Treasure", p.cx, p.h - 22, p.w - 54, 34)


def bake(art):
    s = kit.Pictures(art, kit.HUD_SHEET)
    s.add("ui_RigthfortBG_01", *SEAT_HALF, seat_half, True)
    s.add("ui_LeftfortBG", *SEAT_HALF, seat_half, True)
    s.add("ui_RigthfortBG", *SEAT_HALF, seat_half, False)
    s.add("ui_NpcFortBg", 220, 56, guest_deck)
    s.add("Min_Strip", 170, 26, kit.well)
    s.add("Min_Strip01", 170, 26, kit.well)
    s.add("protMax", 110, 84, head)
    s.add("LV_BK", 60, 60, lambda p: p.star(p.cx, p.cy, 26, 21, 10).solid(ORANGE, 2.5))
    s.add("expTit", 124, 16, kit.well)
    s.add("exp", 110, 7, kit.bar, GREEN, trim=False)
    s.add("ui_powerBarup", 98, 22, kit.well)
    s.add("ui_powerBar", 92, 14, kit.bar, ORANGE, trim=False)
    s.add("Add_Normal", 56, 56, kit.round_button, GREEN, icons.plus)
    s.add("Cut_Normal", 56, 56, kit.round_button, ORANGE, icons.minus)
    s.add("Aut_Normal", 110, 30, auto_fire, BLUE, "Auto: off")
    s.add("Aut_Select", 110, 30, auto_fire, GREEN, "Auto: on")
    s.animation("Lucky", 10, 90, 90, lucky)
    s.add("TurnBtn", 90, 90, lucky, 0)
    s.add("bulletTit", 110, 110, power_caption)
    s.icon("bulletIcon", 28, 28, icons.net)
    s.icon("boomFin", 28, 28, icons.bolt)
    s.add("ui_RightBullet", 40, 40, kit.round_button, NAVY, icons.cannon)
    s.words("Text_WaitNewPlayer", 250, 36, "Waiting for a player...")

    s.add("BtnShade", 96, 96, shade, "#020a20b0")
    s.add("BtnShade02", 96, 96, shade, "#ffb400a8")
    s.captioned("MenuBtn_BuyCoin", 72, 72, icons.gold_chest, "Shop")
    # Small enough to stay whole at the lobby's largest scale, at the top of the window.
    s.add("RP_Icon", 68, 68, kit.round_button, BLUE, icons.packet, 0.66)
    s.icon("VedioIcon", 56, 56, icons.video)
    s.captioned("shop_btn_egg", 104, 88, icons.egg, "Gold Egg")
    s.add("CallActIcon", 96, 92, lambda p: (p.put(icons.coupon, p.cx, 36, 84), p.box(6, 66, 84, 24).well()))
    s.add("TowerIcon", 104, 92, lambda p: (kit.disc(p, p.cx, 42, 40, TEAL), p.box(2, 62, 100, 26).well()))
    s.words("TowerBtnTit1", 130, 44, "Claim", LEMON)
    s.animation("towerBtnEff", 8, 48, 48, kit.twinkle_ring, 16, GOLD.mid)
    s.add("TreasureMap", 220, 130, map_button)
    s.add("Speaker", 72, 72, kit.round_button, BLUE, icons.chat)
    s.add("MenuDiaLogBg", 330, 80, kit.plate, NAVY, 22)

    s.add("SubmairIcon", 92, 92, kit.round_button, TEAL, icons.submarine, 0.68)
    s.animation("SubEnergy", 8, 120, 120, kit.twinkle_ring, 44, AQUA.mid)
    s.animation("SubEnergy1", 10, 44, 44, rising_sparks)
    s.headline("subFire", 92, 44, "Go!")
    s.add("Sub_ShortchDia", 290, 92, speech_plate)
    s.add("SubChargeRing", 92, 92, lambda p: p.oval(p.cx, p.cy - 1, 39).stroke(PINK.line, 10).stroke(PINK.mid, 6.5))
    s.add("subMarPath", 8, 8, lambda p: p.inset(0, 0).fill((AQUA.line, AQUA.light, AQUA.mid, AQUA.line)), trim=False)
    s.icon("PathOrigin", 14, 14, icons.pearl)
    s.add("subArrows", 130, 110, lambda p: p.put(icons.arrow, p.cx, p.cy, 120, 180))
    s.headline("SubWarGoTit", 420, 84, "Dive! Dive!", AQUA)

    s.add("icofinger_bk", 170, 80, swipe_guide)
    s.add("glassbreak", 300, 300, broken_glass)
    s.add("bossShowTit", 760, 160, boss_warning)
    s.add("spr/ui_levelup.spr", 460, 320, level_board)
    s.animation("LevelTit", 8, 420, 130, level_title)
    s.add("LevelUpStar", 116, 116, lambda p: p.star(p.cx, p.cy, 53, 44, 12).solid(PURPLE, 3))
    s.add("ico_VIPaddition", 140, 52, kit.stamp, "VIP Bonus", PURPLE)
    s.animation("fireworks", 12, 200, 200, firework)

    # The floor's plate lies to the right of the first and across the second, whose words run below it; the plate
    # carries the number above its own word.
    s.add("Stamp_TowerOpenTit", 176, 84, stamp_words, "Next:", 0, 0.64)
    s.add("Stamp_TowerCompTit", 260, 172, stamp_words, "cleared!", 0.04, 0.96, 0.89, 22)
    s.add("Stamp_TowerLayerTit", 176, 108, stamp_words, "Floor", 0.05, 0.85, 0.83, 13)
    s.add("TowerAwardTit", 500, 72, award_words)

    s.add("ZBgameDia", 170, 40, lambda p: (kit.well(p), p.put(icons.trophy, 26, p.cy, 34)))
    s.words("ico_ZBDisTime", 124, 26, "Contest in")
    # The warning crosses the window at the fit ratio's scale, in windows as wide as 2.25 to 1; its bands are shown
    # at half their width.
    s.add("caveat0", 1440, 170, lambda p: p.inset(0, 0).fill("#04102eb0"))
    s.headline("caveat1", 640, 96, "The Contest Begins!", WHITE)
    s.add("caveat2", 2880, 50, hazard_band)
    s.title("ico_ZBComplete", 400, 90, "Contest Over")
    s.words("ZbScoreMax", 170, 42, "Best score", WHITE, 0)
    s.words("ZbScoreCurr", 170, 42, "Your score", WHITE, 0)
    s.add("ZbNewScore", 220, 76, kit.stamp, "New Best!")
