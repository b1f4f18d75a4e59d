"""The lobby and the side menu."""
from functools import partial

from art.ui import icons, kit
from art.ui.pen import AQUA, BLUE, GOLD, GREEN, LEMON, NAVY, ORANGE, PURPLE, RED, TEAL, TITLE_FACE, WHITE, WOOD

TOP_BAR = (545, 104)  # The six top buttons are centred at this width.
ACTIVITY_BUTTON = 88
BAR_TOP = 14  # where the bottom bar's band begins, from the top of its picture
TOP_BUTTONS = ((icons.packet, "Cards"), (icons.wheel, "Wheel"), (icons.trophy, "Ranking"), (icons.horn, "News"),
               (icons.crown, "VIP"), (icons.gold_chest, "Shop"))


def top_bar(p, left):
    with p.at(p.w if left else 0, 0, flip=left):
        p.path("M-20 -20 L470 -20 C452 20 456 78 396 78 L-20 78 Z").shadow(4, 6).stroke(GOLD.line, 11)
        p.stroke("#ffc928", 7).fill((NAVY.dark, NAVY.light))
        with p.clipped():
            p.path("M-20 14 C120 34 240 0 470 22 L470 -20 -20 -20 Z").fill("#7fd8ff22")
            kit.bubbles(p, 20, 6, 420, 60, 12)


def plain_top_bar(p):
    """The same all along: the edition that puts the halves in the corners lays their inner ends over each other."""
    p.box(-9, -9, p.w + 18, 86, 0).shadow(4, 6).fill((NAVY.dark, NAVY.light))
    p.box(-9, 74, p.w + 18, 7, 0).solid(GOLD, 2)


def closed_top_bar(p):
    """The left half, which its mirror image joins on the right: its outer end is rounded, in sight on wide windows."""
    p.box(6, -40, p.w + 40, 121, 30).shadow(4, 6).solid(GOLD, 2)
    p.box(10, -40, p.w + 40, 114, 26).fill((NAVY.dark, NAVY.light))


def bottom_bar(p, right=False):
    """The left half, or the right half for the editions that mirror the left copy: rounded at its outer end and cut
    straight where its mirror image joins it, with the pearls evenly spaced across the join. One edition sets the name
    and the coupons straight on the bar, high in its band, so the band reaches nearly to the top."""
    with p.at(p.w, 0, flip=True) if right else p.at(0, 0):
        p.box(5, BAR_TOP, p.w + 40, p.h + 40, 30).shadow(-3, 6).stroke(GOLD.line, 9)
        p.stroke("#ffc928", 5).fill((NAVY.light, NAVY.dark))
        pitch = (p.w - 45) / 7
        for i in range(7):
            p.put(icons.pearl, p.w - pitch * (i + 0.5), BAR_TOP, 15)


def top_button(p, icon, text, tone=BLUE, k=1):
    """`k` scales it down from the top buttons' size."""
    kit.disc(p, p.cx, 42 * k, 39 * k, tone)
    p.put(icon, p.cx, 39 * k, 60 * k)
    p.text(text, p.cx, p.h - 15 * k, p.w - 2, 16 * k)


def go_button(p, tone):
    kit.button(p, tone)
    p.text("Play", p.cx - 13, p.cy - 4, 84, 25, WHITE._replace(line=tone.line), TITLE_FACE)
    p.put(icons.play, p.w - 32, p.cy - 2, 28)


def portrait_frame(p):
    """A plaque that the face covers but for its ends: low enough that the edit tag, a tenth of its height from the
    bottom, stays inside the window where the bar sits lowest."""
    p.box(4, 3, p.w - 10, p.h - 6, 44).shadow().solid(GOLD, 2)
    p.box(10, 9, p.w - 22, p.h - 18, 38).fill(NAVY.dark)


def player_plate(p):
    p.box(4, 5, p.w - 8, p.h - 10, 36).solid(GOLD, 3)
    p.box(10, 11, p.w - 20, p.h - 22, 30).well(1, GOLD.line)


def edit_tag(p):
    p.inset(2).solid(GREEN, 2).gloss(0.3)


def pedestal(p):
    """The left half of the stage under the room cards."""
    p.oval(p.w, 56, p.w - 12, 30).shadow(4, 6).solid(BLUE, 2.5)
    p.oval(p.w, 42, p.w - 12, 30).solid(GOLD, 2.5)
    p.oval(p.w, 41, p.w - 26, 23).stroke(GOLD.line, 3).fill((AQUA.dark, AQUA.light))
    p.put(icons.shell, 40, 52, 46, -20)


def card_flash(p, t):
    grow = 8 * t
    with p.ghost(1 - t * 0.85):
        p.box(p.cx - 98 - grow, p.cy - 113 - grow, 196 + 2 * grow, 218 + 2 * grow, 14)
        p.halo("#ffe45c", 7).stroke("#ffffff", 2.5)
        kit.sparkles(p, (p.cx - 98, p.cy + 100 - 210 * t, 34), (p.cx + 98, p.cy - 108 + 210 * t, 34))


def menu_name(p, icon, text):
    p.put(icon, p.cx, p.cy - 5, 48)
    p.text(text, p.cx, p.h - 16, p.w, 15)


def bake(art):
    s = kit.Pictures(art, kit.LOBBY_SHEET)
    s.add("upMenuDialogLeft", *TOP_BAR, top_bar, True)
    s.add("upMenuDialogRight", *TOP_BAR, top_bar, False)
    s.add("upMenuDialog0", *TOP_BAR, plain_top_bar)
    mirrored = kit.Pictures(art, kit.LOBBY_SHEET, "moRes")
    mirrored.add("upMenuDialog0", *TOP_BAR, closed_top_bar)
    mirrored.add("downMenuDialog0", 595, 128, bottom_bar)
    # The corners' edition mirrors the bottom bar's left copy, as the main folder's editions do.
    corners = kit.Pictures(art, kit.LOBBY_SHEET, "suRes")
    corners.add("upMenuDialog0", *TOP_BAR, plain_top_bar)
    corners.add("downMenuDialog0", 595, 128, bottom_bar, True)
    for i, (icon, text) in enumerate(TOP_BUTTONS):
        s.add(f"ui_button{i}", 104, 98, top_button, icon, text)
    s.add("ZB_fishIcon", 80, 84, lambda p: (kit.disc(p, p.cx, 40, 38, RED), p.put(icons.trophy, p.cx, 40, 54)))

    s.add("downMenuDialog0", 595, 128, bottom_bar, True)
    s.add("downMenuDialog1", 760, 172, player_plate)
    s.add("nameDialog", 190, 48, lambda p: p.inset(2).solid(BLUE._replace(light=BLUE.mid), 1.5))
    s.add("portraitDialog", 160, 118, portrait_frame)
    s.words("VipUITit", 44, 26, "VIP", LEMON)
    s.add("edtorBut", 72, 26, edit_tag)
    s.add("gotoButton0", 150, 70, go_button, GREEN)
    s.add("gotoButton1", 150, 70, go_button, TEAL)
    for i, icon in enumerate((icons.buoy, icons.burger, icons.gamepad, icons.gamepad)):
        s.add(f"setButtonUI{i}", 84, 84, kit.round_button, BLUE, icon)

    s.add("pedestal", 230, 100, pedestal)
    s.animation("chooseMap", 8, 240, 270, card_flash)

    # The column stands a tenth of the window's width in from its right edge, and its top button comes up beside the
    # last of the top buttons on a window of 3 : 2.
    column = ACTIVITY_BUTTON / 96
    s.add("ui_topup", ACTIVITY_BUTTON, ACTIVITY_BUTTON, top_button, icons.diamonds, "Top-up", PURPLE, column)
    s.add("ui_rebate", ACTIVITY_BUTTON, ACTIVITY_BUTTON, top_button, icons.sack, "Rebate", TEAL, column)
    s.add("actContinuous_ico", ACTIVITY_BUTTON, ACTIVITY_BUTTON, top_button, partial(icons.calendar, label="7"),
          "Streak", ORANGE, column)
    s.add("MoneyTree_Icon", ACTIVITY_BUTTON, ACTIVITY_BUTTON, top_button, icons.tree, "Tree", AQUA, column)
    # Narrow enough to stand beside the left room card's title and coupons rather than over them.
    s.captioned("ScPackBtn", 104, 110, icons.gift, "Starter")
    s.captioned("monthCardPackIcon", 104, 110, icons.calendar, "Month Card")

    # The trimmings of the edition whose lobby has its bars in the corners.
    s.add("powerBtn", 96, 96, lambda p: p.glow(p.cx, p.cy, p.cx, AQUA.mid, 0.8, 0.5))
    s.add("GoGamebtn", 200, 110, lambda p: p.oval(p.cx + 28, p.h, p.cx + 20, p.h - 8).solid(WOOD))
    s.add("bottomBk", 200, 150, lambda p: (p.put(icons.seaweed, 44, 80, 140), p.put(icons.coral, 120, 100, 100)))
    s.add("selecteBtn", 230, 100, pedestal)
    s.add("select", 200, 120, lambda p: p.glow(p.w, p.h, p.h, AQUA.light, 0.35))
    s.add("Record", 120, 12, lambda p: p.inset(2).solid(GOLD, 1.5))

    for name, icon, text in (
            ("MenuBtn_budan", icons.refresh, "Restore"), ("MenuBtn_Play", icons.play, "Resume"),
            ("MenuBtn_ComeBack", icons.door, "Leave"), ("MenuBtn_SoundOn", icons.sound, "Sound"),
            ("MenuBtn_SoundOff", partial(icons.sound, on=False), "Muted"), ("setButton0", icons.buoy, "Help"),
            ("MenuBtn_MoreGame", icons.gamepad, "More"), ("MenuBtn_zhuxiao", icons.power, "Log out")):
        s.add(name, 96, 96, menu_name, icon, text)
