"""Where the screens put their telling pieces, edition by edition, for the tour of test_editions.py to check.

Each row says where the centre of the topmost visible node that shows an image must be, in window pixels (y up),
as a function of the window's width W, height H and the fit ratio R; optionally its drawn size too. A screen is
named as the tour names it when it reaches it. Rows are kept few and telling: a piece that a layout anchors, and
one piece of each edition branch.
"""
from collections import namedtuple

TE = ("teRes", "teResFan", "teResEn", "teResRb")
TE_AND_VI = (*TE, "viRes")
MIRROR = ("moRes", "neRes", "puRes", "roRes", "moResFan")
MO = (*MIRROR, "suRes")
EDITIONS = (*TE_AND_VI, *MO)


def except_(*editions):
    return tuple(edition for edition in EDITIONS if edition not in editions)


# editions: where the row holds; image: the picture; at: (W, H, R) -> (x, y); size: (W, H, R) -> (w, h), or None;
# which: the node among those that show the picture, in drawing order (the topmost unless said)
Row = namedtuple("Row", "editions image at size tolerance which", defaults=(None, 1.5, -1))

# The lobby and the screens around it. The lobby's bars are placed in units of their own pictures: the bottom half
# is 595 x 128, the top half 545 x 104 and the portrait's frame 160 x 118.
DAILY_PACKS = ("teResEn", "teResFan", "moResFan")
MIRROR_NOT_RO = except_(*TE_AND_VI, "roRes", "suRes")


def pack_x(W, R, half_swollen):
    """The pack column comes in no further than the left room card's edge, nor nearer the window's edge than lets a
    button swell whole."""
    return max(min(0.1 * W, W / 2 - 420 * R), (half_swollen + 4) * R)
GO_BUTTON = [
    Row(MIRROR, "gotoButton0.png", lambda W, H, R: (W / 2 + 0.58 * 595 * 0.7 * R, 0.08 * H)),
    Row(TE_AND_VI, "gotoButton0.png",
        lambda W, H, R: (W / 2 - R + 0.7 * 595 * 0.9 * R, 0.05 * H + 0.2 * 128 * 0.9 * R)),
    Row(("suRes",), "gotoButton0.png", lambda W, H, R: (W - 100 * R, 55 * R)),
]
# The title that logs in by two buttons, also after a log-out.
TITLE_BUTTONS = [
    Row(TE_AND_VI, "bg/gameLogo.png", lambda W, H, R: (W / 2, H / 2 + 50 * R)),
    Row(MO, "bg/gameLogo.png", lambda W, H, R: (W / 2, H / 2)),
    Row(EDITIONS, "ui_qqPlay.png", lambda W, H, R: (W / 2 + 150 * R, 90 * R)),
    Row(EDITIONS, "ui_wxplay.png", lambda W, H, R: (W / 2 - 150 * R, 90 * R)),
]
LOBBY = {
    "title-buttons": TITLE_BUTTONS,
    "title-again": TITLE_BUTTONS,
    "lobby-again": GO_BUTTON,
    "title": [
        Row(TE_AND_VI, "bg/gameLogo.png", lambda W, H, R: (W / 2, H / 2 + 50 * R)),
        Row(MO, "bg/gameLogo.png", lambda W, H, R: (W / 2, H / 2)),
        Row(TE_AND_VI, "btn_start.png", lambda W, H, R: (W / 2, 100 * R)),
        Row(MO, "btn_start.png", lambda W, H, R: (W / 2, 80 * R)),
    ],
    "lobby": [
        # The best room for a rich player stands in front, the first room to its right.
        Row(except_("suRes"), "bg/Background_003_mini.png", lambda W, H, R: (W / 2, 0.47 * H),
            lambda W, H, R: (320 * R, 352 * R)),
        Row(("suRes",), "bg/Background_003_mini.png", lambda W, H, R: (W / 2, 0.55 * H)),
        Row(except_("suRes"), "bg/Background_000_mini.png", lambda W, H, R: (W / 2 + 300 * R, 0.47 * H),
            lambda W, H, R: (240 * R, 264 * R)),
        Row(except_("suRes"), "arrow.png", lambda W, H, R: (W / 2 + 170 * R, H / 2)),
        *GO_BUTTON,
        Row(MIRROR, "portraitDialog.png", lambda W, H, R: (W / 2 - 0.3 * 595 * 0.7 * R, 0.08 * H)),
        Row(TE_AND_VI, "portraitDialog.png",
            lambda W, H, R: (W / 2 - R - 0.3 * 595 * 0.9 * R, 0.05 * H + 0.3 * 128 * 0.9 * R)),
        Row(("suRes",), "portraitDialog.png", lambda W, H, R: (W / 2 - 3 * R - 0.55 * 595 * 0.9 * R, 0.07 * H)),
        Row(TE_AND_VI, "ui_button1.png",
            lambda W, H, R: (W / 2 + (141 - 0.647 * 545) * R, 0.92 * H - 0.05 * 104 * R)),
        Row(MIRROR_NOT_RO, "ui_button1.png",
            lambda W, H, R: (W / 2 + (141 - 0.647 * 545) * R, 0.92 * H - 0.2 * 104 * R)),
        Row(("roRes",), "ui_button1.png", lambda W, H, R: (W / 2 + (138 - 0.63 * 545) * R, 0.92 * H)),
        Row(("suRes",), "ui_button1.png", lambda W, H, R: (W / 2 - 150 * R, 0.93 * H)),
        # The red packet's button, 68 across, stays whole at the top of the window at each edition's scale.
        Row(TE_AND_VI, "RP_Icon.png", lambda W, H, R: (W / 2 - 0.647 * 545 * R, 0.92 * H - 0.13 * 104 * R),
            lambda W, H, R: (68 * R, 68 * R)),
        Row(MIRROR_NOT_RO, "RP_Icon.png", lambda W, H, R: (W / 2 - 0.647 * 545 * R, 0.92 * H - 0.13 * 104 * R),
            lambda W, H, R: (102 * R, 102 * R)),
        Row(("roRes",), "RP_Icon.png", lambda W, H, R: (W / 2 - 0.63 * 545 * R, 0.92 * H),
            lambda W, H, R: (102 * R, 102 * R)),
        Row(("suRes",), "RP_Icon.png", lambda W, H, R: (W / 2 - 250 * R, 0.93 * H), lambda W, H, R: (88.4 * R, 88.4 * R)),
        Row(except_(*DAILY_PACKS), "monthCardPackIcon.png", lambda W, H, R: (pack_x(W, R, 52), 0.5 * H)),
        Row(except_(*DAILY_PACKS), "ScPackBtn.png", lambda W, H, R: (pack_x(W, R, 52), 0.7 * H)),
        Row(DAILY_PACKS, "ScPackBtn.png", lambda W, H, R: (pack_x(W, R, 52), 0.25 * H)),
        Row(DAILY_PACKS, "WzPackTit.png", lambda W, H, R: (pack_x(W, R, 68), 0.65 * H)),
        Row(DAILY_PACKS, "BwPackTit.png", lambda W, H, R: (pack_x(W, R, 68), 0.45 * H)),
        # Between the row of top buttons and the activity column, whose top button comes up beside it.
        Row(("suRes",), "setButtonUI1.png", lambda W, H, R: ((W / 2 + 302 * R + 0.95 * W - 44 * R) / 2, H - 52 * R)),
        Row(TE_AND_VI, "pedestal.png", lambda W, H, R: (W / 2 - R + 115 * R, 0.18 * H)),
    ],
    "side-menu": [
        Row(EDITIONS, "MenuBtn_Play.png", lambda W, H, R: (W - 130 * R, 300 * R)),
    ],
    # Log-out at the panel's left edge, the service button pushed to its right; the buttons are 100 wide.
    "side-menu-log-out": [
        Row(TE_AND_VI, "MenuBtn_zhuxiao.png", lambda W, H, R: (W - 260 * R + 30 * R + 45 * R, 70 * R)),
        Row(MO, "MenuBtn_zhuxiao.png", lambda W, H, R: (W - 260 * R + 30 * R + 35 * R, 70 * R)),
        Row(TE_AND_VI, "setButton0.png", lambda W, H, R: (W - 30 * R - 45 * R, 70 * R)),
        Row(MO, "setButton0.png", lambda W, H, R: (W - 30 * R - 35 * R, 70 * R)),
    ],
    # The hint beside the lit copy of the speaker, 72 square in the window's corner.
    "lesson-barrage": [
        Row(except_("teResRb"), "barrageTeach.png", lambda W, H, R: (4 * 72 * R, 2 * 72 * R)),
    ],
    # The hint over the lit copy of the unlock button (180 x 72), which covers the panel's own, 110 left of the middle.
    "lesson-unlock-submarine": [
        Row(EDITIONS, "edu_subopen.png",
            lambda W, H, R: (W / 2 - 110 * R + 0.1 * 180 * R, H / 2 - 130 * R + 2 * 72 * R)),
    ],
    # The hint over the lit copy of the lucky button, which is 90 high.
    "lesson-power": [
        Row(TE_AND_VI, "FirstPowerTit.png", lambda W, H, R: (W / 2 + 304 * R - 0.25 * 90 * R, 44 * R + 3 * 90 * R)),
        Row(MO, "FirstPowerTit.png", lambda W, H, R: (W / 2 + 314 * R - 0.25 * 90 * R, 42 * R + 3 * 90 * R)),
    ],
    "lesson-go": [
        # The lit copy of the go button: in these it covers the real one, which their bar puts short of its own place.
        Row(MIRROR, "gotoButton0.png", lambda W, H, R: (W / 2 + 0.58 * 595 * 0.7 * R, 0.08 * H)),
        Row(TE_AND_VI, "gotoButton0.png", lambda W, H, R: (W / 2 + 375 * R, 55 * R)),
        Row(("suRes",), "gotoButton0.png", lambda W, H, R: (W - 100 * R, 55 * R)),
    ],
    "partner": [
        # Pushed in from the left edge, which its own place in these would cross at 960 x 640.
        Row(("teResEn",), "setButtonUI2.png",
            lambda W, H, R: (max(W / 2 - R - (0.7 * 595 + 85) * 0.9 * R, 34 * R), 0.05 * H + 0.3 * 128 * 0.9 * R)),
    ],
}

# The running room: the play layer's own nodes, the cannons and their displays.
ROOM = {
    "room": [
        # The still background of the editions without the scrolling map, over the whole window (the tour plays
        # the top room).
        Row(except_(*TE), "bg/Background_003.jpg", lambda W, H, R: (W / 2, H / 2), lambda W, H, R: (W, H)),
        # The lock button beside the player's main cannon, which stands 40 to the right for its twin, and its mark.
        Row(TE_AND_VI, "bullet_unlock.png", lambda W, H, R: (W / 2 + 140 * R, 55 * R)),
        Row(MO, "unlock.png", lambda W, H, R: (W / 2 + 181 * R, 82 * R)),
        Row(TE_AND_VI, "text_unlock.png", lambda W, H, R: (W / 2 + 138 * R, 51 * R)),
        Row(MIRROR, "text_unlock.png", lambda W, H, R: (W / 2 + 210 * R, 71 * R)),
        Row(("suRes",), "text_unlock.png", lambda W, H, R: (W / 2 + 205 * R, 66 * R)),
    ],
    # A boss's wave, as test_waves.py plays it: the HUD's title over the middle of the room, then the player's kill.
    "boss-title": [
        Row(EDITIONS, "bossShowTit.png", lambda W, H, R: (W / 2, H / 2)),
    ],
    "boss-death": [
        # The dying boss grows at the middle of the window under a red flash over all of it; the te group shows a
        # picture of its own, the others the first frame of the boss's attack until its death plays.
        Row(TE_AND_VI, "Fish_Lv15_Dead_001.png", lambda W, H, R: (W / 2, H / 2)),
        Row(MO, "Fish_Lv15_Attack_001.png", lambda W, H, R: (W / 2, H / 2)),
        Row(EDITIONS, "image/shake02.png", lambda W, H, R: (W / 2, H / 2), lambda W, H, R: (W, H)),
    ],
    "boss-gone": [
        Row(EDITIONS, "image/boss_dead.png", lambda W, H, R: (W / 2, H / 2)),
    ],
    # A boss that turns on the room flashes it red all over.
    "boss-alarm": [
        Row(EDITIONS, "image/shake.png", lambda W, H, R: (W / 2, H / 2), lambda W, H, R: (W, H)),
    ],
}

# The HUD over the room.
BUBBLE = Row(EDITIONS, "Sub_ShortchDia.png", lambda W, H, R: (W - 260 * R, 308 * R), lambda W, H, R: (290 * R, 92 * R))
SCORE_BADGE = Row(EDITIONS, "ZBgameDia.png", lambda W, H, R: (243.2 * R, H - 107.64 * R),
                  lambda W, H, R: (107.1 * R, 25.2 * R))
FREE_COINS = [
    Row(EDITIONS, "MenuDiaLogBg.png", lambda W, H, R: (W / 2, 129.6 * R), lambda W, H, R: (297 * R, 72 * R)),
    Row(EDITIONS, "uishop_money1.png", lambda W, H, R: (W / 2 - 118.8 * R, 135.36 * R)),
]
HUD = {
    "room": [
        # The player's panel: two halves that meet at the bottom centre, and the buttons along them.
        Row(EDITIONS, "ui_RigthfortBG.png", lambda W, H, R: (W / 2 + 148.95 * R, 43.2 * R),
            lambda W, H, R: (297.9 * R, 86.4 * R)),
        Row(TE_AND_VI, "ui_RigthfortBG_01.png", lambda W, H, R: (W / 2 - 148.95 * R, 43.2 * R)),
        Row(("suRes",), "ui_LeftfortBG.png", lambda W, H, R: (W / 2 - 148.95 * R, 43.2 * R)),
        Row(EDITIONS, "Cut_Normal.png", lambda W, H, R: (W / 2 - 83.7 * R, 25.2 * R)),
        Row(EDITIONS, "Add_Normal.png", lambda W, H, R: (W / 2 + 83.7 * R, 25.2 * R)),
        Row(EDITIONS, "Aut_Normal.png", lambda W, H, R: (W / 2 + 196.2 * R, 13.5 * R)),
        Row(EDITIONS, "ui_powerBarup.png", lambda W, H, R: (W / 2 + 221.4 * R, 37.8 * R)),
        # The turntable, which spins in te and vi and shows its still face in the others.
        Row(MO, "TurnBtn.png", lambda W, H, R: (W / 2 + 301.5 * R, 40.5 * R)),
        # The diamonds, and under them the player's coins, whose icon is the first of the seats' and stands whole
        # above the window's bottom edge.
        Row(EDITIONS, "DataIcon1.png", lambda W, H, R: (W / 2 - 234.9 * R, 38.7 * R)),
        Row(EDITIONS, "DataIcon0.png", lambda W, H, R: (W / 2 - 234.9 * R, 13.5 * R),
            lambda W, H, R: (21.6 * R, 21.6 * R), which=0),
        # Along the top.
        Row(EDITIONS, "TowerIcon.png", lambda W, H, R: (W - 236.8 * R, H - 41.4 * R)),
        Row(EDITIONS, "CallActIcon.png", lambda W, H, R: (243.2 * R, H - 41.4 * R)),
        Row(TE, "TreasureMap.png", lambda W, H, R: (110 * R, H - 120 * R)),
        Row(except_(*TE), "TreasureMap.png", lambda W, H, R: (90 * R, H - 120 * R)),
        Row(TE_AND_VI, "shop_btn_egg.png", lambda W, H, R: (142 * R, H - 44 * R)),
        Row(MO, "shop_btn_egg.png", lambda W, H, R: (142 * R, H - 49 * R)),
        Row(TE_AND_VI, "returnUiBtn.png", lambda W, H, R: (35.2 * R, 0.98 * H - 35.2 * R)),
        Row(MO, "returnUiBtn.png", lambda W, H, R: (22.4 * R, 0.98 * H - 22.4 * R)),
        # The contest's waiting title under the call button, where its score badge comes during a run.
        Row(EDITIONS, "ico_ZBDisTime.png", lambda W, H, R: (243.2 * R, H - 107.64 * R)),
    ],
    # The submarine button's two bubbles share a place in from the right seat, above the prize wheel.
    "gold-fish-hint": [BUBBLE],
    "submarine-shortcut": [BUBBLE],
    "contest-warning": [
        Row(EDITIONS, "caveat0.png", lambda W, H, R: (W / 2, H / 2), lambda W, H, R: (1440 * R, 170 * R)),
    ],
    "contest-run": [SCORE_BADGE],
    "contest-last-seconds": [SCORE_BADGE],
    "contest-result": [
        # The board at the window's centre: the level-up board (460 x 320) in these, two halves of the shop's box
        # (500 x 310) in the others. The best score's title, 170 wide, ends at the middle.
        Row(TE_AND_VI, "ico_ZBComplete.png", lambda W, H, R: (W / 2, H / 2 + 0.35 * 320 * R)),
        Row(TE_AND_VI, "ZbScoreMax.png", lambda W, H, R: (W / 2 - 85 * R, H / 2 + 0.05 * 320 * R)),
        Row(MO, "ico_ZBComplete.png", lambda W, H, R: (W / 2, H / 2 + 0.35 * 310 * R)),
        # The new best's stamp lands on the board's bottom right corner.
        Row(TE_AND_VI, "ZbNewScore.png", lambda W, H, R: (W / 2 + 0.4 * 460 * R, H / 2 - 0.35 * 320 * R)),
        Row(MO, "ZbNewScore.png", lambda W, H, R: (W / 2 + 0.4 * 500 * R, H / 2 - 0.35 * 310 * R)),
    ],
    # The free coins' notice stands over the middle of the player's panel, half as high again as the panel.
    "pay-prompt": FREE_COINS,
    "free-coins-waiting": FREE_COINS,
    "free-coins-ready": FREE_COINS,
}

# The popup boards, the shop, VIP, the profile editor, the daily reward, the chooser.
DIALOGS = {
    "next-room": [
        # The title hangs 100 above the box, whose height is 310; the finger bobs over the right-hand button.
        Row(EDITIONS, "nextLevelTit.png", lambda W, H, R: (W / 2, H / 2 + 183 * R)),
        Row(TE_AND_VI, "ui_goto_next.png", lambda W, H, R: (W / 2 + 100 * R, H / 2 - 150 * R)),
        Row(TE_AND_VI, "ui_stay_here.png", lambda W, H, R: (W / 2 - 90 * R, H / 2 - 150 * R)),
        Row(MO, "ui_goto_next.png", lambda W, H, R: (W / 2 + 100 * R, H / 2 - 155 * R)),
        Row(MO, "ui_stay_here.png", lambda W, H, R: (W / 2 - 100 * R, H / 2 - 155 * R)),
    ],
    "exit": [
        Row(TE_AND_VI, "ui_exit_return.png", lambda W, H, R: (W / 2 + 100 * R, H / 2 - 150 * R)),
        Row(TE_AND_VI, "ui_exit_cancel.png", lambda W, H, R: (W / 2 - 90 * R, H / 2 - 150 * R)),
        Row(MO, "ui_exit_return.png", lambda W, H, R: (W / 2 + 100 * R, H / 2 - 155 * R)),
        Row(MO, "ui_exit_cancel.png", lambda W, H, R: (W / 2 - 100 * R, H / 2 - 155 * R)),
    ],
    "first-pack": [
        Row(TE_AND_VI, "ScPackMoneyTit.png", lambda W, H, R: (W / 2, H / 2 + 75 * 1.1 * R)),
        Row(MO, "ScPackMoneyTit.png", lambda W, H, R: (W / 2, H / 2 + 75 * R)),
    ],
    "daily-reward": [
        Row(TE_AND_VI, "DailyDialog.png", lambda W, H, R: (W / 2 + 150 * R, H / 2 - 110 * R)),
        Row(MO, "DailyDialog.png", lambda W, H, R: (W / 2 + 150 * R, H / 2 - 80 * R)),
    ],
    "vip": [
        Row(TE_AND_VI, "VipComTit.png", lambda W, H, R: (W / 2, H / 2 + 224 * R), lambda W, H, R: (276 * R, 141.6 * R)),
        Row(MO, "VipComTit.png", lambda W, H, R: (W / 2, H / 2 + 201.6 * R), lambda W, H, R: (460 * R, 236 * R)),
        Row(TE_AND_VI, "TopTit.png", lambda W, H, R: (W / 2, H / 2 + 128.8 * R)),
        Row(MO, "TopTit.png", lambda W, H, R: (W / 2, H / 2 + 140 * R)),
    ],
    "shop-packs": [
        Row(TE_AND_VI, "uishop_008.png", lambda W, H, R: (W / 2 + 336.5 * R, H / 2 + 197.6 * R)),
        Row(MO, "uishop_008.png", lambda W, H, R: (W / 2 + 337.5 * R, H / 2 + 171.6 * R)),
    ],
    "promotion": [
        # The picture fills the box's middle and the title hangs 20 under the box's height above its centre.
        Row(("teResFan", "moResFan"), "spr/promoAD.jpg", lambda W, H, R: (W / 2, H / 2 - 12 * R),
            lambda W, H, R: (420 * R, 196 * R)),
        Row(("teResFan", "moResFan"), "DialogTit.png", lambda W, H, R: (W / 2, H / 2 + 215 * R)),
        Row(("teResFan",), "ui_qwxz.png", lambda W, H, R: (W / 2 + 100 * R, H / 2 - 150 * R)),
        Row(("teResFan",), "ui_stay_here.png", lambda W, H, R: (W / 2 - 90 * R, H / 2 - 150 * R)),
        Row(("moResFan",), "ui_qwxz.png", lambda W, H, R: (W / 2 + 100 * R, H / 2 - 155 * R)),
        Row(("moResFan",), "ui_stay_here.png", lambda W, H, R: (W / 2 - 100 * R, H / 2 - 155 * R)),
    ],
    "profile": [
        Row(TE_AND_VI, "PlayEditTit.png", lambda W, H, R: (W / 2, H / 2 + 184 * R)),
        Row(MO, "PlayEditTit.png", lambda W, H, R: (W / 2, H / 2 + 170.2 * R)),
        Row(TE_AND_VI, "portTit0.png", lambda W, H, R: (W / 2 - 277.2 * R, H / 2 + 69 * R)),
        Row(MO, "portTit0.png", lambda W, H, R: (W / 2 - 308 * R, H / 2 + 92 * R)),
    ],
}

# The activities.


def wheel_rows():
    return [
        Row(EDITIONS, "ActCorona_Tit.png", lambda W, H, R: (W / 2, H / 2 + 260 * R)),
        Row(EDITIONS, "ActCorona_turnTable.png", lambda W, H, R: (W / 2 + 220 * R, H / 2)),
        Row(EDITIONS, "ActCorona_turnTable_pointer.png", lambda W, H, R: (W / 2 + 228 * R, H / 2 - 3 * R)),
        Row(EDITIONS, "CallIcon.png", lambda W, H, R: (W / 2 + 330.6 * R, H / 2 - 224.8 * R)),
    ]


def tier_rows(title, title_height):
    return [
        Row(EDITIONS, title, lambda W, H, R: (W / 2, H / 2 + title_height * R)),
        Row(TE_AND_VI, "uishop_dia.png", lambda W, H, R: (W / 2 + 368 * R, H / 2), lambda W, H, R: (146 * R, 250 * R)),
        Row(MO, "uishop_dia.png", lambda W, H, R: (W / 2 + 368 * R, H / 2 + 10 * R),
            lambda W, H, R: (116.8 * R, 200 * R)),
        Row(TE_AND_VI, "button2.png", lambda W, H, R: (W / 2 + 368 * R, H / 2 - 113.1 * R)),
        Row(MO, "button2.png", lambda W, H, R: (W / 2 + 368 * R, H / 2 - 90.6 * R)),
    ]


ACTIVITIES = {
    # The tower panel, its ranking, the submarine panel, the treasure board and the rank board.
    "tower": [
        Row(EDITIONS, "TowerCurrTit.png", lambda W, H, R: (0.25 * W, 0.92 * H)),
        Row(EDITIONS, "TowerRankBtnOpen.png", lambda W, H, R: (0.5 * W, 0.9 * H)),
        Row(EDITIONS, "TowerDialog.png", lambda W, H, R: (0.77 * W, 0.45 * H), lambda W, H, R: (400 * R, 300 * R)),
        Row(TE_AND_VI, "TowerBtnTit0.png", lambda W, H, R: (0.77 * W, 0.15 * H)),
        Row(MO, "TowerBtnTit0.png", lambda W, H, R: (0.77 * W, 0.15 * H + 8.4 * R)),
    ],
    "tower-ranks": [
        Row(TE_AND_VI, "cutuverBtn.png", lambda W, H, R: (W / 2 - 349.8 * R, H / 2 + 168 * R)),
        Row(MO, "cutuverBtn.png", lambda W, H, R: (W / 2 - 382.5 * R, H / 2 + 208 * R)),
    ],
    # The season that ended: its title, and the claim's word on the button low in the middle. The board's picture is
    # 560 high in the te/vi group, 520 in the mo group.
    "tower-prizes": [
        Row(TE_AND_VI, "rank_paihangbang2.png", lambda W, H, R: (W / 2 - R, H / 2 + 184.8 * R)),
        Row(MO, "rank_paihangbang2.png", lambda W, H, R: (W / 2, H / 2 + 197.6 * R)),
        Row(TE_AND_VI, "TowerRankBtnAwar.png", lambda W, H, R: (W / 2 - R, H / 2 - 263.2 * R)),
        Row(MO, "TowerRankBtnAwar.png", lambda W, H, R: (W / 2, H / 2 - 244.4 * R)),
    ],
    "ranks": [
        Row(TE_AND_VI, "rank_paihangbang.png", lambda W, H, R: (W / 2 - R, H / 2 + 184.8 * R)),
        Row(MO, "rank_paihangbang.png", lambda W, H, R: (W / 2, H / 2 + 197.6 * R)),
        Row(TE_AND_VI, "X.png", lambda W, H, R: (W / 2 + 415 * R, H / 2 + 168 * R)),
        Row(MO, "X.png", lambda W, H, R: (W / 2 + 440 * R, H / 2 + 182 * R)),
    ],
    "submarine": [
        Row(EDITIONS, "SubNameDia.png", lambda W, H, R: (W / 2 - 110 * R, H / 2 + 214 * R)),
        Row(EDITIONS, "Sub_RedDia.png", lambda W, H, R: (W / 2 + 250 * R, H / 2 + 284 * R)),
    ],
    "treasure-map": [
        Row(EDITIONS, "TowerCurrTit.png", lambda W, H, R: (W / 2, H - 50 * R)),
        Row(EDITIONS, "TreasureTitle_01.png", lambda W, H, R: (W / 2, H - 38 * R)),
        Row(EDITIONS, "bg/TreasureMap_01.png", lambda W, H, R: (W / 2, H / 2 + 30 * R)),
        # In the top-left corner of the content, which stands 30 above the middle.
        Row(EDITIONS, "returnUiBtn.png", lambda W, H, R: (55 * R, H - 25 * R)),
    ],
    # The boards of a draw's result, over the treasure board. Their titles hang from above the box, whose height is
    # 310; "Congratulations!" is 112 high and hangs from higher up in the te/vi group than in the mo group.
    "treasure-cell": [
        Row(EDITIONS, "boardTitle_exitGame.png", lambda W, H, R: (W / 2, H / 2 + 197 * R)),
        Row(EDITIONS, "text_getcoins.png", lambda W, H, R: (W / 2 + 60 * R, H / 2 - 30 * R)),
    ],
    "treasure-finished": [
        Row(TE_AND_VI, "text_gxhd.png", lambda W, H, R: (W / 2, H / 2 + 199 * R)),
        Row(MO, "text_gxhd.png", lambda W, H, R: (W / 2, H / 2 + 109 * R)),
        Row(EDITIONS, "gold_03.png", lambda W, H, R: (W / 2 + 100 * R, H / 2 - 60 * R)),
    ],
    "treasure-consolation": [
        Row(TE_AND_VI, "text_gxhd.png", lambda W, H, R: (W / 2, H / 2 + 199 * R)),
        Row(MO, "text_gxhd.png", lambda W, H, R: (W / 2, H / 2 + 109 * R)),
        # Its left edge at 170 left of the middle; the caption is 96 wide.
        Row(EDITIONS, "ui_get.png", lambda W, H, R: (W / 2 - 122 * R, H / 2)),
    ],
    # The next room's suggestion while the tower counts no catches in this room, which tells so in place of its rows.
    "next-room-tower-limit": [
        Row(EDITIONS, "nextLevelTit.png", lambda W, H, R: (W / 2, H / 2 + 183 * R)),
        Row(TE_AND_VI, "ui_goto_next.png", lambda W, H, R: (W / 2 + 100 * R, H / 2 - 150 * R)),
        Row(MO, "ui_goto_next.png", lambda W, H, R: (W / 2 + 100 * R, H / 2 - 155 * R)),
    ],
    # The prize wheel, the exchange list, the reward cards, the money tree, the golden egg and the barrage panel.
    "wheel": wheel_rows(),
    "room-wheel": wheel_rows(),
    "exchange": [
        Row(TE_AND_VI, "exchange_tit.png", lambda W, H, R: (W / 2, H / 2 + 179.2 * R)),
        Row(MO, "exchange_tit.png", lambda W, H, R: (W / 2, H / 2 + 197.6 * R)),
        Row(TE_AND_VI, "X.png", lambda W, H, R: (W / 2 + 426 * R, H / 2 + 168 * R)),
        Row(MO, "X.png", lambda W, H, R: (W / 2 + 440 * R, H / 2 + 182 * R)),
    ],
    "top-up": [
        *tier_rows("act_title.png", 198),
        Row(EDITIONS, "ui_topup_Tit.png", lambda W, H, R: (W / 2 - 368 * R, H / 2 - 176 * R)),
        Row(TE_AND_VI, "ui_topup_Titcase.png", lambda W, H, R: (W / 2 + 368 * R, H / 2 + 105 * R)),
    ],
    "rebate": [
        *tier_rows("act_Rebatetitle.png", 220),
        Row(EDITIONS, "OkButton.png", lambda W, H, R: (W / 2 + 368 * R, H / 2 - 176 * R)),
        Row(TE_AND_VI, "DataIcon0.png", lambda W, H, R: (W / 2 + 328.58 * R, H / 2 - 42.5 * R)),
        Row(MO, "DataIcon0.png", lambda W, H, R: (W / 2 + 338.8 * R, H / 2 - 50 * R)),
    ],
    "continuous": [
        Row(TE_AND_VI, "actContinuous_tit.png", lambda W, H, R: (W / 2, H / 2 + 156.8 * R)),
        Row(MO, "actContinuous_tit.png", lambda W, H, R: (W / 2, H / 2 + 182 * R)),
        Row(TE_AND_VI, "actContinuous_case.png", lambda W, H, R: (W / 2 + 218 * R, H / 2 + 56 * R)),
        Row(MO, "actContinuous_case.png", lambda W, H, R: (W / 2 + 225 * R, H / 2 + 52 * R)),
    ],
    "money-tree": [
        Row(EDITIONS, "MoneyTree_Tit.png", lambda W, H, R: (W / 2 + 44.8 * R, H / 2 + 204.8 * R)),
        Row(EDITIONS, "ShakeTreeIcon.png", lambda W, H, R: (W / 2 + 44.8 * R, H / 2 - 204.8 * R)),
        # The rules' well ends under the dates, short of the title ribbon that hangs over the seam.
        Row(EDITIONS, "smallShakeDia.png", lambda W, H, R: (W / 2 - 201.6 * R, H / 2 - 5.12 * R),
            lambda W, H, R: (376 * R, 339.2 * R)),
    ],
    "golden-egg": [
        Row(EDITIONS, "ui_goldegg_case.png", lambda W, H, R: (W / 2, 0.35 * H)),
        Row(EDITIONS, "ui_goldegg_001.png", lambda W, H, R: (W / 2, 0.53 * H)),
        Row(EDITIONS, "OkButton.png", lambda W, H, R: (W / 2, 0.15 * H), lambda W, H, R: (180 * R, 72 * R)),
        # The return button is the larger in these.
        Row((*TE_AND_VI, "suRes"), "returnUiBtn.png", lambda W, H, R: (0.05 * W, 0.95 * H),
            lambda W, H, R: (64 * R, 64 * R)),
        Row(MIRROR, "returnUiBtn.png", lambda W, H, R: (0.05 * W, 0.95 * H), lambda W, H, R: (44.8 * R, 44.8 * R)),
    ],
    # The last card of the fan, 250 right of the middle, on the level of the first.
    "red-packet": [
        Row(EDITIONS, "Open_card.png", lambda W, H, R: (W / 2 + 250 * R, H / 2)),
    ],
    "barrage": [
        Row(except_("teResRb"), "ui_barr_hint.png", lambda W, H, R: (W / 2, 69.6 * R)),
        Row(except_("teResRb"), "ui_barr_inBg.png", lambda W, H, R: (W / 2 - 80 * R, 117.2 * R)),
    ],
}

PLACEMENTS = {}
for section in (LOBBY, ROOM, HUD, DIALOGS, ACTIVITIES):
    for screen, rows in section.items():
        PLACEMENTS.setdefault(screen, []).extend(rows)


def misplaced(nodes, screen, edition, window):
    """The rows of a screen that the tree does not bear out, each as a line that says what was found."""
    width, height = window
    ratio = min(width / 960, height / 640)
    faults = []
    for row in PLACEMENTS.get(screen, ()):
        if edition not in row.editions:
            continue
        shown = [node for node in nodes if node.get("image") == row.image]
        if not shown:
            faults.append(f"{row.image}: not shown")
            continue
        x, y, w, h = shown[row.which]["box"]
        found, wanted = (x + w / 2, y + h / 2), row.at(width, height, ratio)
        if any(abs(a - b) > row.tolerance for a, b in zip(found, wanted)):
            faults.append(f"{row.image}: centre at ({found[0]:.1f}, {found[1]:.1f}), wanted {wanted}")
        if row.size:
            wanted = row.size(width, height, ratio)
            if any(abs(a - b) > row.tolerance for a, b in zip((w, h), wanted)):
                faults.append(f"{row.image}: drawn {w:.1f} x {h:.1f}, wanted {wanted}")
    return faults
