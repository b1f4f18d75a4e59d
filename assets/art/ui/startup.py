"""The splash, the loading screen and the title screen."""
from art.ui import icons, kit
from art.ui.pen import AQUA, BLUE, GOLD, GREEN, NAVY, ORANGE, TITLE_FACE, WOOD


LOGO_SCALE = 0.93


def kestrel(p):
    """The studio's bird, hovering."""
    p.path("M-7 14 L-14 46 Q0 52 14 46 L7 14 Z").solid(BLUE, 1.5)
    for flip in (False, True):
        with p.at(0, 0, flip=flip):
            p.path("M4 -10 Q20 -36 50 -40 Q48 -28 40 -24 Q42 -16 32 -12 Q32 -4 22 -2 Q18 8 4 10 Z").solid(ORANGE, 1.5)
    p.oval(0, 2, 10, 22).solid(WOOD, 1.5)
    p.path("M-8 -25 L-17 -19 -8 -17 Z").solid(GOLD, 1)
    p.oval(0, -22, 10).solid(BLUE, 1.5)
    icons.eye(p, -3, -23, 2.6)


def studio_logo(p):
    p.put(kestrel, p.cx, 115, 220)
    p.text("Kestrel Games", p.cx, 275, p.w - 10, 42, NAVY, TITLE_FACE, line=0)


def game_logo(p):
    p.rays(p.cx, p.cy, p.cy, "#d8faff", 16, 0.55)
    # Drawn a little small, so that its foot stays clear of the start and log-in buttons where it stands at the
    # window's middle.
    p.c.translate(p.cx * (1 - LOGO_SCALE), 0)
    p.c.scale(LOGO_SCALE, LOGO_SCALE)
    p.c.translate(0, 76)
    p.put(icons.helm, p.cx, 74, 290)
    for x, flip in ((128, False), (p.w - 128, True)):
        p.put(icons.seaweed, x, 232, 130, -14 if not flip else 14, flip)
    p.put(icons.coral, 178, 272, 96, -16)
    p.path("M110 300 C150 250 230 262 340 262 C450 262 530 250 570 300 C520 350 420 338 340 346 "
           "C260 338 160 350 110 300 Z").shadow(5, 8).solid(BLUE, 4).gloss(0.3)
    p.text("Kestrel", p.cx, 128, 600, 98, GOLD, TITLE_FACE, rim="#ffffff", bend=22)
    p.text("Fish", p.cx - 20, 258, 380, 104, AQUA._replace(line=NAVY.dark), TITLE_FACE, rim="#ffffff")
    p.put(icons.mascot, 556, 268, 150, 12)
    p.put(icons.starfish, 120, 310, 70, -15)
    p.put(icons.shell, 476, 334, 50, 12)
    for x, y, size in ((176, 332, 34), (206, 342, 28)):
        p.put(icons.coin, x, y, size, x)
    for x, y, size in ((628, 196, 26), (648, 160, 18), (634, 130, 12), (44, 216, 24), (30, 182, 14)):
        p.put(icons.bubble, x, y, size)
    kit.sparkles(p, (104, 92, 50), (560, 96, 36), (300, 210, 30))


def loading_frame(p):
    """Lies over the fill, which shows through its tinted window."""
    p.box(8, 6, p.w - 16, p.h - 12).well(0.3)
    p.box(11, 9, p.w - 22, p.h - 18).tube(GOLD, 9, 2.5)


def loading_fill(p):
    kit.bar(p, GREEN)
    with p.inset(0).clipped():
        for x in range(0, p.w, 36):
            p.poly([(x, p.h), (x + 16, p.h), (x + 34, 0), (x + 18, 0)]).fill("#ffffff30")


def login_button(p, tone, text):
    kit.button(p, tone)
    p.put(icons.chat, 48, p.cy - 1, 38)
    p.text(text, p.cx + 22, p.cy - 2, p.w - 104, 22)


def bake(art):
    s = kit.Pictures(art, "spr/Common_UI")
    s.add("spr/companylogo.spr", 480, 320, studio_logo)
    s.add("bg/gameLogo.png", 680, 450, game_logo)
    s.add("LoadingBarBG", 760, 52, loading_frame)
    s.add("loading", 725, 29, loading_fill, trim=False)
    s.headline("btn_start", 400, 80, "Tap to Start")
    s.add("ui_qqPlay", 270, 80, login_button, BLUE, "Account Login")
    s.add("ui_wxplay", 270, 80, login_button, GREEN, "Chat Login")
