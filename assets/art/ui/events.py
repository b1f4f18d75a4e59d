"""The lobby's events: prize wheel, golden egg, lucky cards, money tree, top-up rewards and rankings."""
import math
from functools import partial

from art.ui import icons, kit
from art.ui.pen import AQUA, BLUE, BRONZE, GOLD, GREEN, LEMON, NAVY, ORANGE, PURPLE, RED, SAND, SILVER, WHITE, WOOD

DEEP_BLUE = BLUE._replace(light=BLUE.mid, mid=BLUE.dark, dark=NAVY.mid)
CRIMSON = RED._replace(light=RED.mid, mid=RED.dark, dark="#7e0c22")
MIDNIGHT = NAVY._replace(light=NAVY.mid, mid=NAVY.dark, dark=NAVY.line)
WHEEL_RADIUS = 180
LIGHTS = (202, 404)


def prize_wheel(p):
    """The sectors, counted anticlockwise from the right, suit the yellow, white and red of the names put on them."""
    for sector in range(12):
        with p.at(p.cx, p.cy, degrees=90 - 30 * sector):
            tone = (DEEP_BLUE, PURPLE._replace(light=PURPLE.mid), SAND)[sector % 3]
            p.arc(0, 0, WHEEL_RADIUS, -15, 15, pie=True).fill(tone.shades).stroke(GOLD.dark, 2.5)


def wheel_lights(p, t):
    """The left half of the rim."""
    p.oval(p.w, p.cy, WHEEL_RADIUS + 8).stroke(GOLD.line, 26).stroke(GOLD.shades, 21).stroke(RED.dark, 14)
    kit.bulbs(p, p.w, p.cy, WHEEL_RADIUS + 8, 24, round(2 * t))


def spin_button(p):
    p.path(f"M{p.w - 4} {p.cy} L90 {p.cy - 24} 90 {p.cy + 24} Z").solid(GOLD)
    kit.disc(p, p.cx - 8, p.cy - 3, 48, RED)


def nest(p):
    p.glow(p.cx, p.cy, p.cy, LEMON.mid, 0.5)
    p.oval(p.cx, 106, 160, 32).shadow().solid(GOLD)
    p.oval(p.cx, 84, 148, 40).solid(RED).gloss(0.2)
    p.put(icons.coins, 44, 104, 76)
    p.put(icons.diamonds, p.w - 46, 112, 66)


def golden_egg(p, t):
    if not t:
        p.put(partial(icons.egg, line=1.3), p.cx, p.cy, p.h)
        return
    crack = "-60 6 -30 -2 -20 10 -8 -4 4 10 16 -4 26 8 60 -2"
    with p.at(p.cx, p.cy, p.h / 100):
        p.rays(0, 0, 44, "#fff6b0", 10)
        with p.path(f"M{crack} L60 60 -60 60 Z").clipped():
            icons.egg(p, 1.3)
            with p.path(icons.EGG).clipped():
                p.path(f"M{crack}").stroke(GOLD.line, 2.6)
        for x, y in ((-16, -10), (14, -14), (0, -28)):
            p.put(icons.coin, x, y, 17, x * 2)


def card_back(p):
    kit.plate(p, RED, 16)
    with p.clipped():
        for offset in range(-220, 220, 22):
            p.path(f"M{offset} 0 L{offset + p.h} {p.h} M{offset + p.h} 0 L{offset} {p.h}").stroke("#ffd84a30", 1.5)
    kit.disc(p, p.cx, p.cy, 46, PURPLE)
    p.text("?", p.cx, p.cy, 60, 42, LEMON)


def money_tree(p, t):
    sway = 3 * math.sin(math.tau * t)
    p.glow(p.cx, 170, 170, LEMON.mid, 0.5)
    p.oval(p.cx, p.h - 30, 130, 22).solid(SAND, 2)
    with p.at(p.cx, p.h - 34, degrees=sway):
        p.path("M-52 6 Q-16 -20 -22 -110 L-70 -170 -52 -180 -4 -140 40 -190 58 -176 22 -110 Q16 -20 52 6 Q0 16 -52 6 Z")
        p.solid(WOOD)
        for x, y, radius in ((0, -276, 62), (-80, -246, 58), (80, -246, 58), (-124, -186, 52), (124, -186, 52),
                             (-50, -186, 54), (50, -186, 54), (0, -224, 52)):
            p.oval(x, y, radius, radius * 0.86).solid(GREEN).gloss(0.18)
        for i, (x, y) in enumerate(((-130, -178), (-86, -254), (-56, -170), (-10, -292), (0, -218), (62, -172),
                                    (76, -258), (134, -188), (34, -268))):
            p.put(icons.diamond if i % 4 == 0 else icons.coin, x + sway, y, 40, sway * 5)
    p.put(icons.coins, p.cx - 92, p.h - 48, 66)
    p.put(icons.few_coins, p.cx + 92, p.h - 46, 60)


def shake_button(p, t):
    kit.button(p, ORANGE)
    with p.at(p.cx, p.cy - 2, degrees=6 * t - 1.5):
        p.text("Shake!", 0, 0, p.w - 50, 30)


def tier_card(p):
    """No well for the reward: the editions print it at different heights."""
    kit.card(p, DEEP_BLUE)


def tier_heading(p):
    p.text("$", 35, p.cy, 22, 18, align=1)


def spent_title(p):
    p.text("Spent: $", p.w - 31, p.cy - 1, 80, (p.h - 4) / 1.7, LEMON, align=1)


def streak_card(p):
    """Low enough for today's card to stay under the lines above the strip in every edition."""
    kit.card(p, DEEP_BLUE, 18)
    p.box(9, 9, p.w - 18, 44, 11).well(0.7)
    p.put(icons.gift, p.cx, p.h * 0.45, 72)


def trophy_card(p, metal):
    kit.card(p, DEEP_BLUE, rim=metal)
    p.centre(partial(icons.trophy, metal=metal))


def bake(art):
    # The wheel's sheet is unloaded by the egg and the cards as well, so it holds only what the wheel shows at once.
    wheel = kit.Pictures(art, "spr/ActCorona")
    wheel.add("ActCorona_case", 440, 520, kit.left_half)
    wheel.add("ActCorona_textcaseLeft", 380, 450, lambda p: p.box(2, 2, p.w - 4, p.h - 4, 18).well(0.45))
    wheel.title("ActCorona_Tit", 340, 88, "Prize Wheel")
    wheel.add("ActCorona_turnTable", 366, 366, prize_wheel)
    wheel.add("ActCorona_turnTable_pointer", 136, 110, spin_button)
    wheel.words("ActCorona_btnTit", 70, 40, "Spin", LEMON)
    wheel.add("ActCorona_Textcase", 130, 44, lambda p: p.inset(2, 12).solid(SAND, 2))
    wheel.add("ActCorona_Fish", 76, 70, lambda p: p.put(icons.mascot, p.cx, p.cy, 72, flip=True))

    s = kit.Pictures(art, kit.ACTIVITY_SHEET)
    s.animation("ActCorona_turnTableEff", 2, *LIGHTS, wheel_lights)
    # The count stands at 0.7 of the width, the right edge on the case's: the width leaves room for five digits.
    s.add("CallIcon", 210, 60, lambda p: (p.box(50, 18, 150, 36).well(), p.put(icons.coupon, 38, 34, 62)))
    s.title("exchange_tit", 320, 76, "Exchange")
    # The trophies of the exchange list, gold, silver and bronze, framed in their metal.
    for tier, metal in enumerate((GOLD, SILVER, BRONZE)):
        s.add(f"CallPicture{tier}", 120, 90, trophy_card, metal)

    s.animation("ui_goldegg", 2, 240, 260, golden_egg)
    s.add("ui_goldegg_case", 380, 150, nest)
    s.title("ui_tit_goldegg", 360, 84, "Golden Egg")
    s.words("ui_tit_goldegg_02", 150, 44, "Smash!", WHITE._replace(line=GOLD.line))
    s.add("ui_btn_titone", 170, 48, kit.well)
    s.add("ui_btn_titten", 150, 56, lambda p: p.text("Smash 10", p.cx, 15, p.w, 16))

    s.add("Open_card", 140, 200, card_back)
    s.add("Close_card", 140, 200, kit.card, ORANGE, 16)
    s.icon("RP_MoneyTit_01", 96, 84, icons.coins)
    s.icon("RP_MoneyTit_02", 96, 84, icons.diamonds)

    tree = kit.Pictures(art, "spr/MoneyTree_UI")
    tree.add("ShakeRedDialog", 560, 640, kit.left_half, 0, 0, 42)
    # From under the dates down to the sack, so that its top stays clear of the title ribbon over the seam.
    tree.add("smallShakeDia", 470, 424, kit.well, 20, 0.45)
    tree.title("MoneyTree_Tit", 300, 84, "Money Tree")
    tree.icon("ShakeTreeIcon", 110, 100, icons.sack)
    s.animation("ShakeTree", 3, 400, 390, money_tree)
    s.animation("ShakeBtn", 2, 230, 90, shake_button)
    s.add("redRibbon", 300, 90, lambda p: kit.ribbon(p, p.cx, 48, p.w - 8, 48, RED, 5))

    s.add("ui_topup_case", 460, 440, kit.left_half)
    s.title("act_title", 420, 88, "Top-up Rewards")
    s.title("act_Rebatetitle", 420, 88, "Diamond Rebate")
    s.add("uishop_dia", 146, 250, tier_card)
    s.add("ui_topup_Titcase", 146, 42, lambda p: p.inset(2, 13).solid(RED._replace(light=RED.mid), 2))
    s.add("act_text", 140, 46, tier_heading)
    s.words("act_boardtext", 110, 28, "Reward", AQUA)
    s.add("button2", 160, 64, kit.button, GREEN)
    # The words end 30 short of the right edge: the amount that the game centres beside them may run to five digits.
    s.add("ui_topup_Tit", 140, 32, spent_title)
    s.button_name("act_rebatebtn", "Shop")

    s.title("actContinuous_tit", 400, 80, "Top-up Streak")
    s.add("actContinuous_case", 300, 50, kit.well)
    s.add("actContinuous_borad", 200, 210, streak_card)
    s.add("ico_alreadGet", 130, 46, kit.stamp, "Claimed", GREEN._replace(mid=GREEN.dark))
    s.add("ico_dosNotGet", 130, 46, kit.stamp, "Not claimed")

    s.title("rank_paihangbang", 300, 70, "Rankings")
    s.title("rank_paihangbang1", 340, 70, "Tower Ranking")
    s.title("rank_paihangbang2", 340, 70, "Tower Prizes")
    # Deep enough for the board's titles to read on them: yellow on the chosen tab, grey on the others.
    s.add("rank_listview_title.9", 60, 50, lambda p: p.inset(2, 14).solid(CRIMSON, 2), trim=False)
    s.add("rank_listview_titledown.9", 60, 50, lambda p: p.inset(2, 14).solid(MIDNIGHT, 2), trim=False)
    s.button_name("ui_RefreshTit", "Refresh")
    s.button_name("TowerRankBtnAwar", "Claim")
    s.add("cutuverBtn", 170, 60, lambda p: (kit.button(p, BLUE), p.put(icons.refresh, 32, p.cy - 2, 26)))
    s.words("TowerRankBtnTit0", 140, 42, "Ranking")
    s.words("TowerRankBtnTit1", 140, 42, "Prizes")
