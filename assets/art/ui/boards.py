"""The popup board: its box, titles and button names, and the cards of its offers."""
from functools import partial

from art.ui import icons, kit
from art.ui.pen import BLUE, GOLD, GREEN, LEMON, NAVY, ORANGE, PINK, PURPLE, RED, TEAL, TITLE_FACE, WHITE

BUTTON_NAMES = {
    "ui_queding": "OK", "ui_btn_get": "Collect", "ui_stay_here": "Stay Here", "ui_goto_next": "Next Room",
    "ui_exit_return": "Keep Playing", "ui_exit_cancel": "Quit", "ui_exit_returnUI": "To Lobby",
    "ui_exit_cancel02": "Cancel", "ui_buymoney": "Buy", "ui_click_get": "Claim", "CommentBtnTit": "Rate It",
    "GetFragBtnTit": "Get Parts", "ui_qwxz": "Take a Look", "ui_btn_exchange": "Exchange",
}


def pack_title(p, text, tone, icon):
    """The packs share one outline, since the room's button lays one over another. It is also shown very small."""
    p.star(p.cx, 96, 72, 62, 16).solid(GOLD)
    p.oval(p.cx, 96, 55).solid(tone, 2)
    p.put(icon, p.cx, 80, 84)
    kit.banner(p, text, p.cx, 140, p.w - 8, 54, tone)


def offer_card(p, tone, icon):
    kit.card(p, tone)
    p.put(icon, p.cx, p.h * 0.34, p.w * 0.62)
    p.box(7, p.h * 0.61, p.w - 14, p.h * 0.39 - 7, 8).well(0.55, "#00000000")


def price_line(p, before, gap, after):
    """Words on both sides of the gap (from, to, measured from the middle) where the game prints the price."""
    p.text(before, p.cx + gap[0], p.cy, p.cx + gap[0], 17, LEMON, align=1)
    p.text(after, p.cx + gap[1], p.cy, p.cx - gap[1], 17, LEMON, align=0)


def comment_plea(p):
    for i in range(5):
        p.put(icons.star, p.cx + 66 * (i - 2), 40 + 4 * abs(i - 2) ** 2, 62, 8 * (i - 2))
    p.text("Enjoying the game?\nRate it for 10000 coins!", p.cx, 140, p.w, 26)


def streamer(p):
    """A party horn that rocks about its bottom left corner."""
    for i, (x, y) in enumerate(((96, 34), (128, 26), (152, 52), (160, 88), (122, 62), (140, 112), (74, 20))):
        p.put(partial(icons.star, tone=(GOLD, PINK, TEAL)[i % 3]), x, y, 26, 31 * i)
    p.path(f"M6 {p.h - 6} L72 58 124 110 Z").solid(GOLD)
    with p.clipped():
        p.path("M20 100 L80 160 M40 70 L110 140").stroke(RED.mid, 13)


def promotion(p):
    p.inset(0, 0).fill(BLUE.shades)
    p.rays(p.cx, p.cy, p.w * 0.6, "#ffffff", 14, 0.35)
    kit.bubbles(p, 0, 0, p.w, p.h, 24, 0.5)
    p.put(icons.mascot, 130, 170, 170, -10, True)
    p.put(icons.gold_chest, p.w - 130, 170, 160)
    p.put(icons.gamepad, p.cx, 170, 110)
    p.text("More Games Await!", p.cx, 52, p.w - 50, 36, LEMON, TITLE_FACE, rim="#ffffff")
    p.inset(0, 0).stroke(GOLD.shades, 12)


def double_gun_help(p):
    kit.plate(p, NAVY, 26)
    for x, degrees in ((62, -16), (p.w - 62, 16)):
        p.put(icons.cannon, x, p.cy, 92, degrees)
    p.text("Double Cannon!", p.cx, 46, 330, 28, LEMON, TITLE_FACE)
    p.text("Two cannons fire at once.\nSlide a finger to aim.", p.cx, 102, 330, 17)


def board_box(p, right=False):
    """The left half of the box, or the right half for the editions that mirror the left copy."""
    with p.at(p.w, 0, flip=True) if right else p.at(0, 0):
        kit.left_half(p)


def bake(art):
    s = kit.Pictures(art, kit.BOARD_SHEET)
    s.add("ui_shopbox", 250, 310, board_box, trim=False)
    kit.Pictures(art, kit.BOARD_SHEET, "moRes").add("ui_shopbox", 250, 310, board_box, True, trim=False)
    for name, text in BUTTON_NAMES.items():
        s.button_name(name, text)
    s.words("BtnLuckTit", 120, 34, "Unlock")

    # A title hangs from its top edge, so its height decides how far its ribbon laps over the box.
    s.title("boardTitle_exitGame", 330, 176, "Ahoy!", RED, icons.mascot)
    s.title("publicTit", 320, 92, "Notice")
    s.title("DialogTit", 330, 150, "Notice", RED, icons.helm)
    s.title("notEnMoneyTit", 400, 120, "Out of Coins")
    s.title("CommentTit", 360, 92, "Rate Us")
    # Low enough that, centred just under the box's top or hung 10 above it, it stays above the rows it crowns.
    s.title("text_gxhd", 420, 112, "Congratulations!", RED, icons.crown)
    s.title("text_ykjl", 400, 120, "Month Card", PURPLE)
    s.title("nextLevelTit", 420, 144, "New Room Open!", GREEN, icons.helm)
    s.title("ScDoubleTit", 420, 156, "First Buy Doubled", PINK, icons.times_two)
    s.title("YkPackTit", 380, 160, "Month Card", PURPLE, icons.calendar)
    s.add("ScPackTit", 340, 190, pack_title, "Starter Pack", PINK, icons.gift)
    in_room = kit.Pictures(art, kit.HUD_SHEET)
    in_room.add("ZbPackTit", 340, 190, pack_title, "Daily Pack", RED, partial(icons.gift, tone=BLUE))
    in_room.add("WzPackTit", 340, 190, pack_title, "Royal Pack", PURPLE, icons.crown)
    in_room.add("BwPackTit", 340, 190, pack_title, "Mega Pack", TEAL, icons.gold_chest)

    # The starter pack fans its cards out 75 apart at scales 0.7 and 0.9, the upper one to the left: cards this narrow
    # leave the caption of the one below in sight.
    s.add("PackCardMoney", 100, 140, offer_card, ORANGE, icons.coins)
    s.add("PackCardDiamond", 100, 140, offer_card, BLUE, icons.diamonds)
    for i, (tone, icon) in enumerate(((RED, icons.crosshair), (TEAL, icons.snowflake), (PURPLE, icons.bolt))):
        s.add(f"PackCardSkill{i}", 100, 140, offer_card, tone, icon)
    s.icon("PackCardAdd", 46, 46, icons.sign("M-33 0 L33 0 M0 -33 L0 33", 20, GOLD))
    s.add("BullCardBack", 270, 200, kit.card, BLUE._replace(light=BLUE.mid, mid=BLUE.dark, dark=NAVY.mid), 28)
    s.add("PackCardTit", 380, 36, price_line, "Only", (-80, -4), "gets you")
    # The gap is wide enough for every edition's place of the price, the furthest left 145 from the middle.
    s.add("ScPackMoneyTit", 420, 36, price_line, "Only", (-165, -48), "for all of this")
    s.add("YkPackCardTit", 460, 36, price_line, "", (-200, -128), "for 30 days of gifts")
    s.words("ui_TodayGet", 96, 38, "Today", WHITE, 0)
    s.add("yklbRewardGet", 300, 36, price_line, "Valid for", (-22, 22), "more days")

    s.words("Tomorrow", 440, 48, "Come back tomorrow for", LEMON)
    s.add("CommentContent", 440, 190, comment_plea)
    s.add("bonus_zhibang", 180, 170, streamer)
    s.add("spr/promoAD.jpg", 600, 280, promotion)
    s.add("doubleGun_help", 560, 150, double_gun_help)
