"""Around the cannon: the weapon wheel, badges and banners, the bullet chooser, and the popups of a big catch."""
from art.ui import icons, kit
from art.ui.pen import BLUE, GOLD, GREEN, LEMON, NAVY, ORANGE, PINK, PURPLE, RED, SAND, TEAL, WHITE, Pen, polar

# Weapon mode: badge, banner icon, name, emblem, colour.
WEAPONS = {
    4: ("Cannon_BG_001", "ico_ChaoJi", "Super Beam", icons.beam, BLUE),
    5: ("doubletime_001", "ico_HuanLe", "Double Time", icons.times_two, PINK),
    6: ("title_YeCha_001", "ico_YeCha", "Harpoon", icons.harpoon, TEAL),
    7: ("title_LianSuo_001", "ico_LianSuo", "Chain Net", icons.bolt, PURPLE),
    8: ("title_WanPao_001", "ico_WanPao", "Broadside", icons.battery, ORANGE),
    9: ("title_YiWang_001", "ico_YiWang", "Mega Net", icons.net, GREEN),
}
# The weapon under the pointer after the wheel has turned 0, 30, 60... degrees clockwise.
WHEEL = (9, 7, 5, 4, 8, 6, 9, 7, 5, 4, 8, 6)
BULLETS = ("Net", "Missile", "Ricochet", "Laser", "Frost", "Trident", "Thunder", "Vortex", "Splitter", "Plasma")
TAUNTS = ("Oh no!", "Caught me!", "Not again!", "Nice shot!", "Let me go!", "Ouch!", "So close!", "You win!")


def weapon_wheel(p):
    radius = p.cx - 5
    p.oval(p.cx, p.cy, radius).solid(GOLD)
    for step, mode in enumerate(WHEEL):
        *_, emblem, tone = WEAPONS[mode]
        with p.at(p.cx, p.cy, degrees=-30 * step):
            p.arc(0, 0, radius - 16, -15, 15, pie=True).fill(tone.shades).stroke(GOLD.line, 3.5).stroke(GOLD.mid, 1.5)
            p.put(emblem, 0, 48 - radius, 48)
    kit.bulbs(p, p.cx, p.cy, radius - 8, 24, size=4)
    kit.disc(p, p.cx, p.cy, 40, NAVY)


def wheel_pointer(p):
    hub = p.h * 0.8
    with p.at(p.cx, 0):
        p.path(f"M0 5 L22 52 9 48 14 {hub} -14 {hub} -9 48 -22 52 Z")
    p.shadow().stroke("#ffffff", 9).solid(RED, 2)
    kit.disc(p, p.cx, hub, 30, RED)


def badge(p, name, emblem, tone):
    p.put(emblem, p.cx, 20, 38)
    kit.banner(p, name, p.cx, p.h - 26, p.w - 6, 28, tone)


def level_line(p):
    """The game puts the old level into the gap and the new one behind it."""
    p.text("Level", 2, p.cy, 86, 20, align=0)
    p.text("upgraded to", 152, p.cy, 160, 20, align=0)


def coin_column(p):
    for y in range(p.h - 12, 4, -7):
        p.put(lambda q: icons.flat_coin(q, 0, 0, 46), p.cx, y, 38)


def star_ring(p):
    p.oval(p.cx, p.cy, p.cx - 30).halo(GOLD.mid, 12).dashed("#fff6c0", 4, [2, 12])
    for i in range(10):
        dx, dy = polar(p.cx - 30, 36 * i)
        p.put(icons.star if i % 2 else icons.coin, p.cx + dx, p.cy + dy, 38, 36 * i)


def prize_plate(p):
    p.box(8, 22, p.w - 16, p.h - 30, 34).shadow().solid(GOLD, 3)
    p.box(15, 29, p.w - 30, p.h - 44, 28).solid(PURPLE._replace(light=PURPLE.mid), 1.5).gloss(0.2)


def blast(p, tone, tips):
    with p.at(p.cx, p.cy):
        p.c.scale(1, p.h / p.w)
        p.star(0, 0, p.cx - 6, p.cx * 0.68, tips).solid(tone, 3)


def critical_title(p):
    """Keeps to the upper half, clear of the amount."""
    kit.headline(Pen(p.c, p.w, 56), "Critical!", WHITE._replace(line=RED.line))


def gold_medal(p):
    p.rays(p.cx, p.cy, p.cx, "#ffe45c", 12)
    p.star(p.cx, p.cy, 98, 86, 18).solid(GOLD)
    p.oval(p.cx, p.cy, 76).solid(BLUE, 2).glow(p.cx, p.cy, 74, "#ffffff", 0.6)


def speech_bubble(p):
    """Its tail points down and to the right."""
    p.path("M85 6 C190 6 190 92 122 94 L146 112 98 96 C-22 106 -18 6 85 6 Z").solid(WHITE, 2.5)


def selection(p):
    """Around a card, whose top right corner it overhangs by its margin."""
    p.inset(8, 14).halo(LEMON.mid, 4).stroke("#fffbd0", 3)


def selection_on_rim(p):
    """On the card's own rim, for the editions that pin its top right corner to the card's."""
    p.inset(3, 12).halo(LEMON.mid, 3).stroke("#fffbd0", 3)


def power_up(p, t):
    with p.ghost(min(1, 2.2 * (1 - t))):
        p.glow(p.cx, p.cy, p.cx * (0.5 + t / 2), "#fff6b0", 0.8)
        kit.twinkle_ring(p, t, p.cx * (0.25 + 0.55 * t), GOLD.mid, 8)


def new_mark(p):
    """The burst of the lock button, small and high in its frame: beside the cannon it stands above the power bar's
    caption, with a clear gap over its first letter."""
    x, y, radius = p.cx, 12.5, 11.5
    p.star(x, y, radius, radius * 0.8, 12).solid(RED, 2)
    with p.at(x, y, degrees=-12):
        p.text("NEW", 0, 0, radius * 1.6, radius * 0.55, WHITE._replace(line=RED.line))


def bake(art):
    s = kit.Pictures(art, kit.HUD_SHEET)
    s.add("turntable_bg", 340, 340, weapon_wheel)
    s.add("turntable_pointer", 70, 170, wheel_pointer)
    for badge_name, icon_name, name, emblem, tone in WEAPONS.values():
        s.add(badge_name, 140, 80, badge, name, emblem, tone)
        s.add(icon_name, 68, 68, kit.round_button, tone, emblem, 0.62)
    s.words("ui_money", 90, 38, "coins", WHITE, 1)
    s.add("GetSubLevelTit", 316, 42, level_line)
    s.add("spr/goldpower.spr", 40, 235, coin_column)
    s.add("unlock", 52, 52, kit.round_button, NAVY, icons.lock, 0.6)
    s.add("text_unlock", 44, 44, new_mark)

    s.add("ui_barr_bg", 320, 136, lambda p: (p.box(4, 3, 2 * p.w, p.h - 6, 24).solid(GOLD, 2),
                                            p.box(10, 9, 2 * p.w, p.h - 18, 18).solid(NAVY, 1.5)))
    s.add("uishop_003", 82, 110, kit.card, BLUE._replace(light=BLUE.mid, mid=BLUE.dark, dark=NAVY.mid), 12)
    s.add("ui_FortSeclect", 102, 120, selection)
    kit.Pictures(art, kit.HUD_SHEET, "moRes").add("ui_FortSeclect", 82, 110, selection_on_rim)
    for i, name in enumerate(BULLETS):
        s.words(f"bulletTit_0{i + 1}", 80, 26, name, WHITE._replace(line=NAVY.line))
    s.words("text_unlocked", 90, 28, "Owned", GREEN._replace(mid=GREEN.light))
    s.words("text_getcoins", 120, 40, "Power")
    s.animation("SubUpEff", 8, 130, 130, power_up)
    s.add("SubBtnUpIcon", 40, 40, lambda p: p.put(lambda q: icons.arrow(q, GREEN), p.cx, p.cy, 38, 90))

    s.add("CallMaxRing", 320, 320, star_ring)
    s.add("CallDiongBouns", 270, 150, prize_plate)
    s.headline("text_HuaFeiQuan", 220, 54, "Coupons")
    s.headline("text_JinBi", 220, 54, "Coins")
    s.headline("text_qtlj", 240, 54, "Sub Part")
    s.add("CritUndelay1", 360, 280, blast, RED, 14)
    s.add("CritUndelay", 290, 210, blast, ORANGE, 11)
    s.add("critTit", 190, 100, critical_title)
    s.add("HighFishBack", 280, 280, gold_medal)
    s.add("HighFishScroll", 250, 72, lambda p: kit.ribbon(p, p.cx, 23, p.w - 8, 42, RED, 4))
    s.add("bubble_case01", 170, 116, speech_bubble)
    s.add("bubble_eff", 140, 76, lambda p: p.oval(p.cx, p.cy - 6, 62, 30).fill(SAND.light))
    for i, taunt in enumerate(TAUNTS):
        s.add(f"bubble_text0{i + 1}", 136, 56, lambda p, text: p.text(text, p.cx, 22, p.w, 20, RED, line=0), taunt)
