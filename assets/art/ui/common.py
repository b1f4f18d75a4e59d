"""Buttons, currencies and prizes that many screens show."""
from functools import partial

from art.ui import icons, kit
from art.ui.pen import BLUE, GOLD, GREEN, LEMON, PURPLE, RED, TEAL, WHITE


def chevron(p):
    p.path("M8 38 L40 7 54 17 34 38 54 59 40 69 Z").shadow(2, 2).solid(GOLD, 3).gloss(0.3)


def skill(p, tone, icon):
    kit.disc(p, p.cx, p.cy, 40, tone)
    p.centre(icon, 0.6)


def light_rays(p):
    p.rays(p.cx, p.cy, p.cx, "#ffe45c", 14)
    p.glow(p.cx, p.cy, p.cx * 0.75, "#fff6c0")


def vip_plate(p):
    p.put(icons.crown, p.cx, 15, 34)
    p.box(4, 17, p.w - 8, p.h - 30, 14).solid(GOLD, 2.5)
    p.box(8, 21, p.w - 16, p.h - 38, 10).solid(PURPLE, 1)


def bake(art):
    s = kit.Pictures(art, kit.HUD_SHEET)
    s.add("OkButton", 180, 72, kit.button, GREEN)
    s.add("ui_rectbtn", 180, 72, kit.button, GREEN)
    s.add("ui_rectbtn1", 180, 72, kit.button, TEAL)
    s.add("MenuBtn_normal", 100, 100, kit.round_button, BLUE)
    s.add("X", 60, 60, kit.round_button, RED, icons.cross)
    s.add("btn_close", 52, 52, kit.round_button, RED, icons.cross)
    s.add("returnUiBtn", 64, 64, kit.round_button, BLUE, icons.back)
    s.add("arrow", 62, 76, chevron)
    s.add("ui_one", 22, 22, lambda p: (p.inset(2).solid(RED, 1.5), p.text("1", p.cx, p.cy, 14, 10, WHITE, line=0)))
    s.icon("icofinger", 54, 64, icons.hand, 1.18)
    s.icon("bullet_unlock", 44, 48, icons.lock, 1.05)
    s.add("CallMinRing", 300, 300, light_rays)
    s.add("VIP", 130, 76, vip_plate)
    s.words("VipTit", 80, 48, "VIP", LEMON)
    s.words("ui_get", 96, 38, "You get", WHITE, 0)

    s.add("MenuBtn_Aim", 84, 84, skill, RED, icons.crosshair)
    s.add("MenuBtn_Freeze", 84, 84, skill, BLUE, icons.snowflake)
    s.add("MenuBtn_Speed", 84, 84, skill, PURPLE, icons.bolt)

    for i, icon in enumerate((icons.coin, icons.diamond, icons.coupon)):
        s.icon(f"DataIcon{i}", 40, 40, icon, 1)
    s.icon("MoneyIcon", 30, 30, icons.coin, 1)
    s.icon("money0", 84, 70, icons.coins, 1)
    s.icon("money2", 100, 90, icons.coins)
    s.icon("uishop_money1", 84, 68, icons.sack, 1)
    s.icon("callIcon1", 80, 60, icons.coupon, 1.25)
    s.icon("dimond0", 48, 44, icons.diamond, 1)
    s.icon("dimond1", 70, 62, icons.diamond, 1)
    s.icon("dimond2", 84, 72, icons.diamonds, 1.1)
    s.icon("gold_03", 96, 84, icons.sack, 1)
    s.icon("box2", 84, 76, icons.chest, 1.05)
    s.icon("boxOpen2", 84, 76, icons.gold_chest, 1.02)
    for grade in range(5):
        s.icon(f"SubFrag{grade}", 60, 60, partial(icons.fragment, grade=grade), 0.98)
