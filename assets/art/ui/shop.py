"""The shop."""
from functools import partial

from art.ui import icons, kit
from art.ui.pen import AQUA, BLUE, GOLD, GREEN, LEMON, ORANGE, PINK, PURPLE, RED, TEAL

TAB = (112, 60)
GOODS = (96, 84)


def row(p):
    p.box(3, 3, p.w - 6, p.h - 8, 18).shadow(2, 2).solid(BLUE._replace(light="#3aa6f2", mid="#1f7ad8"), 2).gloss(0.14)
    with p.clipped():
        p.rays(54, p.cy, 62, "#ffffff", 10, 0.3)
        p.glow(54, p.cy, 56, "#d8faff", 0.6)
    # The price stands on the row's top band, at the right; the band reaches to the row's end, for the lists that set
    # their price further right than the coins do.
    left = p.w * 0.84 - 42
    p.box(left, 3, p.w - 7 - left, 30, 14).solid(GREEN, 1.5).gloss(0.3)


def tab(p, tone):
    kit.button(p, tone, 18)


def tag(p, text, tone):
    p.inset(2).solid(tone, 1.5).gloss(0.3)
    p.text(text, p.cx, p.cy, p.w - 12, p.h * 0.46)


def corner(p):
    p.put(icons.seaweed, 34, 36, 66, -24)
    p.put(icons.shell, 40, 54, 50, -16)


def shore(p):
    p.put(icons.coral, 74, 44, 80, 8)
    p.put(icons.starfish, 38, 70, 52, -12)
    p.put(partial(icons.shell, tone=AQUA), 92, 78, 40, 16)


def hoard(p, piece, tone):
    p.put(partial(icons.chest, piece=piece, tone=tone), 0, -4, 90)
    for x, y in ((-38, 36), (38, 36), (20, 40)):
        p.put(piece, x, y - 2, 26, x)
    kit.sparkles(p, (36, -34, 28), (-38, -22, 20))


def bake(art):
    s = kit.Pictures(art, kit.BOARD_SHEET)
    s.add("spr/shopDialog.spr", 450, 520, kit.left_half)
    s.title("shopTit", 320, 100, "Shop")
    s.add("shopTit_Case", 80, 84, corner)
    s.icon("clock", 60, 60, icons.helm)
    s.add("decoration", 120, 100, shore)
    s.add("uishop_dia0", 356, 100, row)

    for names, tone in ((("buttonGold", "button1", "botton0"), ORANGE), (("buttondDiamond", "botton2"), ORANGE),
                        (("buttonGold_0", "buttondDiamond _0", "button0", "botton1", "botton3"), BLUE)):
        for name in names:
            s.add(name, *TAB, tab, tone)
    s.words("uishop_006", 90, 32, "Coins")
    s.words("uishop_005", 90, 32, "Diamonds")
    s.words("uishop_007", 90, 32, "Packs")
    s.add("uishop_008", 60, 60, lambda p: p.glow(p.cx, p.cy, p.cx, LEMON.mid, 0.6))
    # Narrow enough to stand between the tabs when enlarged by half.
    s.words("buyGold", 190, 26, "Stock up on coins", LEMON)
    s.words("buyDiamond", 190, 26, "Stock up on diamonds", AQUA)

    s.icon("uishop_001", 34, 34, icons.sign("M-30 0 L30 0 M0 -30 L0 30", 20, GOLD))
    s.add("uishop_Fishresh", 108, 26, tag, "First buy x2", RED)
    s.add("uishop_XianGou", 108, 26, tag, "Once only", PURPLE)
    s.add("uishop_new", 50, 50, kit.burst, GREEN, "NEW")
    s.add("roundDia", 50, 50, kit.burst, RED, "HOT")
    s.icon("uishop_DimondIcon", 64, 64, icons.diamond)

    # The pictures that the billing table can name, from the smallest amount to the largest.
    for name, icon in {
        "gold_01": icons.few_coins, "gold_02": icons.coins, "gold_04": partial(icons.sack, tone=RED),
        "gold_05": icons.gold_chest, "gold_06": partial(hoard, piece=icons.coin, tone=RED),
        "dimond3": partial(icons.sack, piece=icons.diamond, tone=TEAL),
        "dimond4": partial(icons.sack, piece=icons.diamond, tone=PURPLE),
        "dimond5": partial(icons.chest, piece=icons.diamond),
        "dimond6": partial(hoard, piece=icons.diamond, tone=PURPLE),
        "pack_01": icons.gift, "pack_02": partial(icons.gift, tone=PURPLE), "pack_03": partial(icons.gift, tone=TEAL),
        "pack_04": partial(icons.gift, tone=PINK),
    }.items():
        s.icon(name, *GOODS, icon)
