"""One tour of the screens, by real touches, in each edition: every screen opens where its layout puts it and asks for
nothing that is missing. KESTREL_SHOTS=DIR keeps a screenshot of each screen; KESTREL_SIZE=WxH tours another window."""
import os
import unittest

from game import REPO, Game, Scenario
from lobby import DECLINE, REGULAR, pass_greetings
from placements import misplaced

ASSETS = os.environ.get("KESTREL_ASSETS", REPO / "build/assets")
SIZE = os.environ.get("KESTREL_SIZE", "960x640")
TE_AND_VI = ("teResEn", "teRes", "teResFan", "teResRb", "viRes")
EDITIONS = (*TE_AND_VI, "moRes", "moResFan", "neRes", "puRes", "roRes", "suRes")
WITH_DAILY_PACKS = ("teResEn", "teResFan", "moResFan")

# Has every button unlocked, and today's reward still to take.
VETERAN = dict(REGULAR, playtime=0, daily=0, level=20, nMapMax=3, bisFirstGoldEgg=1, power0=0, coin=5000000,
               diamond=90000, PlayPhone="13800000000")
CLOSE, RETURN, OK, MESSAGE_OK = "X.png", "returnUiBtn.png", "ui_queding.png", "message_ok"

# name: the button, a picture that only this screen shows, and the way out
LOBBY_PANELS = {
    "ranks": ("ui_button2.png", "rank_paihangbang.png", CLOSE),
    "vip": ("ui_button4.png", "VipComTit.png", CLOSE),
    "profile": ("portraitDialog.png", "PlayEditTit.png", CLOSE),
    "top-up": ("ui_topup.png", "act_title.png", CLOSE),
    "rebate": ("ui_rebate.png", "act_Rebatetitle.png", CLOSE),
    "continuous": ("actContinuous_ico.png", "actContinuous_tit.png", CLOSE),
    "money-tree": ("MoneyTree_Icon.png", "MoneyTree_Tit.png", CLOSE),
    "first-pack": ("ScPackBtn.png", "ScPackTit.png", CLOSE),
    "service": ("setButtonUI0.png", MESSAGE_OK, MESSAGE_OK),
    "side-menu": ("setButtonUI1.png", "MenuBtn_ComeBack.png", "MenuBtn_Play.png"),
}
DAILY_PACK_PANELS = {
    "middle-pack": ("WzPackTit.png", "PackCardMoney.png", CLOSE),
    "large-pack": ("BwPackTit.png", "PackCardMoney.png", CLOSE),
}
MONTH_CARD_PANELS = {"month-card": ("monthCardPackIcon.png", "YkPackTit.png", CLOSE)}
ROOM_PANELS = {
    "room-shop": ("MenuBtn_BuyCoin.png", "shopTit.png", CLOSE),
    "room-pack": ("ZbPackTit.png", "PackCardMoney.png", CLOSE),
    "room-wheel": ("CallActIcon.png", "ActCorona_Tit.png", CLOSE),
    "treasure-map": ("TreasureMap.png", "TreasureTitle_01.png", RETURN),
    "golden-egg": ("shop_btn_egg.png", "ui_goldegg_case.png", RETURN),
    "submarine": ("SubmairIcon.png", "SubNameDia.png", RETURN),
}
# name: the billing index, and a picture of its result board
PURCHASES = {
    "diamonds": (1, "text_gxhd.png"),
    "coins": (20, "text_gxhd.png"),
    "daily-pack": (22, "text_gxhd.png"),
    "first-pack": (25, "ui_get.png"),
    "month-card": (29, "ui_TodayGet.png"),
}


class Editions(Scenario):
    def test_every_screen_opens_with_nothing_missing(self):
        self.write_save(**VETERAN)
        save = (self.home / "gamedata.xml").read_bytes()
        for self.edition in EDITIONS:
            with self.subTest(self.edition):
                home = self.home / self.edition
                home.mkdir()
                (home / "gamedata.xml").write_bytes(save)
                self.game = Game(home, "--assets", ASSETS, "--edition", self.edition, "--size", SIZE)
                try:
                    self.tour_entrance()
                    self.tour_lobby()
                    self.tour_room()
                    self.tour_purchases()
                    self.assertEqual(self.game.missing(), [])
                finally:
                    status = self.game.quit()
                self.assertEqual(status, 0, self.game.stderr)

    def tour_entrance(self):
        self.game("wait btn_start.png")
        self.game.seconds(2)
        self.see("title", "bg/gameLogo.png")
        self.game.press("btn_start.png", 2)
        self.see("daily-reward", "DailyTit.png")
        collect = "ui_btn_get.png" if self.edition in TE_AND_VI else "button3.png"
        self.open("login-offer", collect, DECLINE, settle=3)
        pass_greetings(self.game)
        self.see("lobby", "gotoButton0.png")

    def tour_lobby(self):
        self.visit(LOBBY_PANELS)
        self.visit(DAILY_PACK_PANELS if self.edition in WITH_DAILY_PACKS else MONTH_CARD_PANELS)
        partner = "setButtonUI2.png" if self.edition in TE_AND_VI else "setButtonUI3.png"
        self.visit({"partner": (partner, MESSAGE_OK, MESSAGE_OK)})

        self.open("wheel", "ui_button1.png", "ActCorona_Tit.png")
        self.open("exchange", "ui_btn_exchange.png", "exchange_tit.png")
        self.leave(CLOSE, "exchange_tit.png")
        if self.game.shows("ActCorona_Tit.png"):
            self.leave(CLOSE, "ActCorona_Tit.png")

        self.open("shop-coins", "ui_button5.png", "gold_01.png")
        self.open("shop-diamonds", "uishop_005.png", "dimond6.png")
        self.open("shop-packs", "uishop_007.png", "pack_01.png")
        self.leave(CLOSE, "shopTit.png")

        self.game("back")
        self.game.seconds(1)
        self.see("exit", "ui_exit_return.png")
        self.leave("ui_exit_return.png", "ui_exit_return.png")

    def tour_room(self):
        self.open("room", "gotoButton0.png", "MenuBtn_Aim.png", settle=11)
        self.visit(ROOM_PANELS)
        lock = "bullet_unlock.png" if self.edition in TE_AND_VI else "unlock.png"
        self.visit({"chooser": (lock, "btn_close.png", "btn_close.png")})
        if self.edition != "teResRb":  # which takes no posts
            self.visit({"barrage": ("Speaker.png", "ui_barr_inBg.png", CLOSE)})

        self.open("tower", "TowerIcon.png", "TowerTit.png")
        self.visit({"tower-ranks": ("TowerRankBtnOpen.png", "cutuverBtn.png", CLOSE)})
        if self.game.shows("TowerTit.png"):
            self.leave(RETURN, "TowerTit.png")

        self.game.tap_node(next(node for node in self.game.nodes() if node.get("image", "").startswith("Lucky_")))
        self.game.seconds(1)
        self.see("weapon-wheel", "turntable_bg.png")
        self.game.seconds(4)

        self.open("red-packet", "RP_Icon.png", "Open_card.png")
        self.leave("Open_card.png", "Open_card.png", settle=4)

        self.open("leave-room", RETURN, "ui_exit_returnUI.png")
        self.open("lobby-again", "ui_exit_returnUI.png", "gotoButton0.png", settle=3)
        pass_greetings(self.game)

    def tour_purchases(self):
        for name, (index, picture) in PURCHASES.items():
            self.assertFalse(self.game.shows(picture), name)
            self.game.native("nativeAddCoin", index)
            self.game.seconds(1)
            self.see(f"bought-{name}", picture)
            self.leave(OK, picture)

    def visit(self, panels):
        for name, (button, picture, way_out) in panels.items():
            self.open(name, button, picture)
            self.leave(way_out, picture)

    def open(self, name, button, picture, settle=1):
        self.assertFalse(self.game.shows(picture), f"{name} is open before its button is touched")
        self.game(f"tap {button}")
        self.game.seconds(settle)
        self.see(name, picture)

    def see(self, name, picture):
        """Pictures are asked for when a screen is built, so it is drawn only for those who want the screenshots."""
        if "KESTREL_SHOTS" in os.environ:
            self.game.look(f"{self.edition}-{name}")
        nodes = self.game.nodes()
        self.assertTrue(any(node.get("image") == picture for node in nodes), f"{name} was not reached")
        window = tuple(int(side) for side in SIZE.split("x"))
        self.assertEqual(misplaced(nodes, name, self.edition, window), [], f"{name} in {self.edition}")

    def leave(self, button, picture, settle=1):
        self.game(f"tap {button}")
        self.game.seconds(settle)
        self.assertFalse(self.game.shows(picture), f"{picture} stays after {button}")


if __name__ == "__main__":
    unittest.main()
