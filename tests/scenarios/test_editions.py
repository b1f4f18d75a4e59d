"""One tour of the screens, by real touches, in each edition: every screen opens where its layout puts it and asks for
nothing that is missing. KESTREL_SHOTS=DIR keeps a screenshot of each screen; KESTREL_SIZE=WxH tours another window."""
import os
import sys
import unittest
from pathlib import Path

from game import REPO, Scenario
from lobby import DECLINE, REGULAR, pass_greetings
from placements import misplaced

sys.path.insert(0, str(REPO / "tools"))
from baker.tables import make_editions  # noqa: E402

ASSETS = Path(os.environ.get("KESTREL_ASSETS", REPO / "build/assets"))
SIZE = os.environ.get("KESTREL_SIZE", "960x640")
TE_AND_VI = ("teResEn", "teRes", "teResFan", "teResRb", "viRes")
EDITIONS = (*TE_AND_VI, "moRes", "moResFan", "neRes", "puRes", "roRes", "suRes")
# The room's layer, which a shake moves sideways by at most this much.
PLAY_LAYER, SHAKE = 2, 20
TOURED = os.environ.get("KESTREL_EDITIONS", ",".join(EDITIONS)).split(",")
WITH_DAILY_PACKS = ("teResEn", "teResFan", "moResFan")
# The offer to a player out of coins, by its title, in each edition group; the editions that promote another game
# offer that instead, and are toured for it below.
PAY_PROMPTS = {"teResEn": "ScPackTit.png", "suRes": "ScPackTit.png"}

# Has taken today's reward and is a shot short of the next level, whose lessons are known by the pictures they point at.
LEARNER = dict(REGULAR, nMapMax=0, bisFirstGoldEgg=0, power0=0)
EXP_TO_NEXT_LEVEL = {1: 932, 2: 1450, 3: 2064, 6: 5604, 7: 6852}
LATER_LESSONS = {
    1: {"Speaker.png": "barrage"},
    2: {"uishop_003.png": "bullet", "btn_close.png": "close-chooser"},
    3: {"MenuBtn_Aim.png": "aim"},
    6: {"SubmairIcon.png": "submarine", "BtnLuckTit.png": "unlock-submarine"},
    7: {"shop_btn_egg.png": "golden-egg"},
}
# Each later lesson in a few editions, both groups among them, as each takes a launch of its own.
LESSON_LEVELS = {"teResEn": (2,), "teRes": (6,), "teResFan": (1,), "teResRb": (3,), "viRes": (7,), "moRes": (2,),
                 "moResFan": (6,), "neRes": (1,), "puRes": (3,), "roRes": (7,), "suRes": (2, 6)}
# Yes to what a lesson asks for.
ANSWERS = ("ui_btn_get.png", "ui_queding.png", "ui_click_get.png")
# Has every button unlocked, and today's reward still to take.
VETERAN = dict(REGULAR, playtime=0, daily=0, level=20, nMapMax=3, bisFirstGoldEgg=1, power0=0, coin=5000000,
               diamond=90000, PlayPhone="13800000000")
# Out of coins in the first room, and past the prompts that come before the offers.
BROKE = dict(REGULAR, coin=0, level=3, nMapMax=1, nBuyMoney=2)
PROMOTING = ("teResFan", "moResFan")
# Logs in by the buttons, in room 0 and early enough to be shown the power bar when it first fills.
POWER_LEARNER = dict(REGULAR, level=1, exp=0, nMapMax=0, bFirstSkill=1, help=1, power0=100000, coin=20000)
# One edition of each place of the power bar's lesson.
LOG_IN_EDITIONS = ("teRes", "moRes", "suRes")
CLOSE, RETURN, OK, MESSAGE_OK = "X.png", "returnUiBtn.png", "ui_queding.png", "message_ok"
TUTORIAL, BOARD = 22, 24
CANCELS = ("ui_stay_here.png", "ui_exit_cancel02.png")

# name: the button, a picture that only this screen shows, and the way out
LOBBY_PANELS = {
    "top-up": ("ui_topup.png", "act_title.png", CLOSE),
    "rebate": ("ui_rebate.png", "act_Rebatetitle.png", CLOSE),
    "continuous": ("actContinuous_ico.png", "actContinuous_tit.png", CLOSE),
    "first-pack": ("ScPackBtn.png", "ScPackTit.png", CLOSE),
    "service": ("setButtonUI0.png", MESSAGE_OK, MESSAGE_OK),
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
}
# name: the billing index, and a picture of its result board
PURCHASES = {
    "diamonds": (1, "text_gxhd.png"),
    "coins": (20, "text_gxhd.png"),
    "daily-pack": (22, "text_gxhd.png"),
    "first-pack": (25, "ui_get.png"),
    "month-card": (29, "ui_TodayGet.png"),
}
# The treasure draw's three result boards, by a picture that only each shows, in each group and one edition more.
DRAW_RESULTS = {"treasure-cell": "text_getcoins.png", "treasure-finished": "bonus_zhibang.png",
                "treasure-consolation": "ui_get.png"}
DRAW_EDITIONS = ("teResEn", "neRes", "viRes")
# One cell of the first map still hidden: draws console until one clears the map, and the next map's first is new.
FIRST_MAP_ALL_BUT_ONE = "1" * 8 + "0" * 56
TREASURE_BOX = 107


class Editions(Scenario):
    def test_every_screen_opens_with_nothing_missing(self):
        self.write_save(**VETERAN)
        save = (self.home / "gamedata.xml").read_bytes()
        for self.edition in TOURED:
            with self.subTest(self.edition):
                with self.launched("tour", save) as home:
                    self.tour_entrance()
                    self.tour_lobby()
                    self.tour_room()
                    self.tour_purchases()
                self.tour_treasure_draws(home)
                self.tour_first_game()
                self.tour_pay_prompt(save)
                for level in LESSON_LEVELS[self.edition]:
                    self.tour_lessons(save, level, LATER_LESSONS[level])
                self.tour_promotion(save)
                self.tour_log_in_again(save)

    def launched(self, name, save=None, copied_from=None, assets=ASSETS, **edits):
        """A launch of this edition, in a home named after it."""
        return super().launched(f"{self.edition}-{name}", "--assets", assets, "--edition", self.edition, "--size", SIZE,
                                save=save, copied_from=copied_from, **edits)

    def tour_first_game(self):
        """A newcomer's first minute: the first lesson, the first level and the help that it brings."""
        with self.launched("new"):
            self.game("wait btn_start.png")
            self.game.seconds(2)
            self.game.press("btn_start.png", 2)
            self.game.press(self.collect(), 2)
            pass_greetings(self.game)
            self.see("lesson-go", "icofinger.png")
            self.game(f"tap {self.lesson('gotoButton0.png')}")
            self.game.seconds(4)
            if self.game.shows("TreasureMap.png"):  # which some editions keep for later levels
                self.open("treasure-locked", "TreasureMap.png", OK)
                self.leave(OK, OK)
            self.game("down 0 480 400")
            for _ in range(120):
                self.game.seconds(0.5)
                if any(node.get("image", "").startswith("LevelTit_") for node in self.game.nodes()):
                    break
            self.game.seconds(0.5)
            self.see("level-up", "LevelUpStar.png")
            self.game("wait doubleGun_help.png 600")
            self.game("up 0 480 400")
            self.game.seconds(1)
            self.see("double-gun-help", "doubleGun_help.png")
            self.leave(OK, "doubleGun_help.png")

    def tour_lessons(self, save, level, lessons):
        """A player one shot short of a level that teaches something: its lessons, followed by their own touches."""
        with self.launched(str(level), save, **LEARNER, level=level, exp=EXP_TO_NEXT_LEVEL[level] - 1):
            self.game.press("btn_start.png", 2)
            pass_greetings(self.game)
            self.game.press("gotoButton0.png", 4)
            self.game("tap 480 400")
            self.game.seconds(1)
            taught = []
            for _ in range(12):
                nodes = self.game.nodes()
                lesson = [node for node in nodes if node["path"][:1] == [TUTORIAL] and self.taught_by(node, lessons)]
                board = [node for node in nodes if node["path"][:1] == [BOARD] and node.get("image") in ANSWERS]
                if board:
                    self.game.tap_node(board[0])
                elif lesson:
                    # The copy of the control comes before the pictures that hint at it.
                    name = self.taught_by(lesson[0], lessons)
                    taught.append(name)
                    self.see(f"lesson-{name}", lesson[0]["image"])
                    self.game.tap_node(lesson[0])
                elif taught:
                    break
                self.game.seconds(1.5)
            self.assertEqual(taught, list(lessons.values()))

    def tour_promotion(self, save):
        """The editions that promote another game offer it to a player whose coins ran out in a room."""
        if self.edition not in PROMOTING:
            return
        with self.launched("broke", save, **BROKE):
            self.game.press("btn_start.png", 2)
            pass_greetings(self.game)
            self.game.press("gotoButton0.png", 4)
            for _ in range(3):
                if self.game.shows("spr/promoAD.jpg"):
                    break
                self.game("tap 480 400")
                self.game.seconds(1)
            self.see("promotion", "spr/promoAD.jpg")
            self.leave("ui_stay_here.png", "spr/promoAD.jpg")
            self.dismiss_boards()

    def tour_log_in_again(self, save):
        """With the log-in buttons: in, out through the side menu and in again; then the first full power bar."""
        if self.edition not in LOG_IN_EDITIONS:
            return
        with self.launched("log-in", save, assets=self.log_in_assets(), **POWER_LEARNER):
            self.game("wait ui_qqPlay.png")
            self.game.seconds(1)
            self.see("title-buttons", "ui_qqPlay.png")
            self.open("lobby-logged-in", "ui_qqPlay.png", "gotoButton0.png", settle=2)
            pass_greetings(self.game)
            self.open("side-menu-log-out", "setButtonUI1.png", "MenuBtn_zhuxiao.png")
            self.open("title-again", "MenuBtn_zhuxiao.png", "ui_qqPlay.png")
            self.assertFalse(self.game.shows("gotoButton0.png"), "the lobby shows through the title")
            self.open("lobby-again", "ui_qqPlay.png", "gotoButton0.png", settle=2)
            self.open("first-room", "gotoButton0.png", "MenuBtn_Aim.png", settle=4)
            self.game("tap 480 400")
            self.game.seconds(1)
            self.see("lesson-power", "FirstPowerTit.png")
            lucky = [node for node in self.game.nodes() if node["path"][:1] == [TUTORIAL]
                     and node.get("image", "").startswith("Lucky_")]
            self.game.tap_node(lucky[0])
            self.game.seconds(1)
            self.see("lesson-power-spins", "turntable_bg.png")
            self.assertFalse(self.game.shows("FirstPowerTit.png"), "the power lesson stays")
            self.game.seconds(4)

    def log_in_assets(self):
        """The baked assets with a configuration that logs in by the two buttons, not by a tap."""
        assets = self.home / "assets-log-in"
        if not assets.exists():
            source = self.home / "billingInfo.xml"
            settings = (REPO / "assets/tables/billingInfo.xml").read_bytes()
            source.write_bytes(settings.replace(b'nPackageID int="1"', b'nPackageID int="0"'))
            for name, content in make_editions(source).items():
                (assets / name).parent.mkdir(parents=True, exist_ok=True)
                (assets / name).write_bytes(content)
            for entry in ASSETS.iterdir():
                if not (assets / entry.name).exists():
                    (assets / entry.name).symlink_to(entry)
        return assets

    @staticmethod
    def taught_by(node, lessons):
        return next((name for image, name in lessons.items() if node.get("image", "").startswith(image)), None)

    def collect(self):
        """The daily reward's button."""
        return "ui_btn_get.png" if self.edition in TE_AND_VI else "button3.png"

    def lesson(self, image):
        """The centre of the lesson's copy of a control, which lies over the control itself."""
        node = next(node for node in self.game.nodes(image) if node["path"][:1] == [TUTORIAL])
        x, y, w, h = node["box"]
        return f"{x + w / 2} {y + h / 2}"

    def tour_entrance(self):
        if self.game.shows("spr/companylogo.spr"):
            self.see("logo", "spr/companylogo.spr")
        self.game("wait LoadingBarBG.png")
        self.game.seconds(0.5)
        self.see("loading", "LoadingBarBG.png")
        self.game("wait btn_start.png")
        self.game.seconds(2)
        self.see("title", "bg/gameLogo.png")
        self.game.press("btn_start.png", 2)
        self.see("daily-reward", "DailyTit.png")
        self.open("login-offer", self.collect(), DECLINE, settle=3)
        pass_greetings(self.game)
        self.see("lobby", "gotoButton0.png")

    def tour_lobby(self):
        self.visit(LOBBY_PANELS)
        self.tour_lobby_pages()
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

    def tour_lobby_pages(self):
        """The pages inside the lobby's panels: a typed name, the next VIP card, the rank board's tabs."""
        self.open("profile", "portraitDialog.png", "PlayEditTit.png")
        name_box = max(self.game.nodes("EditBuleEnter.png"), key=lambda node: (node["box"][1], -node["box"][0]))
        self.game.tap_node(name_box)
        self.game("type Neptune")
        self.game.seconds(0.5)
        self.see("profile-typing", "PlayEditTit.png")
        self.leave(CLOSE, "PlayEditTit.png")

        self.open("vip", "ui_button4.png", "VipComTit.png")
        next_card = max(self.game.nodes("arrow.png"), key=lambda node: node["box"][0])
        self.game.tap_node(next_card)
        self.game.seconds(1)
        self.see("vip-next", "VipComTit.png")
        # The last cards ask for the largest amounts.
        for _ in range(6):
            self.game.tap_node(next_card)
            self.game.seconds(0.5)
        self.see("vip-last", "VipComTit.png")
        self.leave(CLOSE, "VipComTit.png")

        self.open("ranks", "ui_button2.png", "rank_paihangbang.png")
        for tab in range(1, len(self.game.nodes("rank_listview_title.9.png"))):
            self.game.tap_node(self.game.nodes("rank_listview_title.9.png")[tab])
            self.game.seconds(1)
            self.see(f"ranks-tab-{tab}", "rank_paihangbang.png")
        self.leave(CLOSE, "rank_paihangbang.png")

        self.open("money-tree", "MoneyTree_Icon.png", "MoneyTree_Tit.png")
        self.game("shake")
        self.game.seconds(2)
        self.see("money-tree-shaken", "MoneyTree_Tit.png")
        for way_out in (OK, CLOSE):
            while self.game.shows(way_out):
                self.game(f"tap {way_out}")
                self.game.seconds(1)

        self.open("side-menu", "setButtonUI1.png", "MenuBtn_ComeBack.png")
        sound = "MenuBtn_SoundOn.png"
        self.game(f"tap {sound}")
        self.game.seconds(0.5)
        self.see("side-menu-silent", "MenuBtn_SoundOff.png")
        self.game("tap MenuBtn_SoundOff.png")
        self.game.seconds(0.5)
        self.open("side-menu-exit", "MenuBtn_ComeBack.png", "ui_exit_return.png")
        self.leave("ui_exit_return.png", "ui_exit_return.png")

    def tour_room(self):
        self.open("room", "gotoButton0.png", "MenuBtn_Aim.png", settle=11)
        self.visit(ROOM_PANELS)
        lock = "bullet_unlock.png" if self.edition in TE_AND_VI else "unlock.png"
        self.open("chooser", lock, "btn_close.png")
        self.game.tap_node(self.game.nodes("uishop_003.png")[2])
        self.game.seconds(1)
        self.see("buy-bullet", "ui_shopbox.png")
        self.dismiss_boards()
        self.leave("btn_close.png", "btn_close.png")

        self.open("submarine", "SubmairIcon.png", "SubNameDia.png")
        self.game("tap BtnLuckTit.png")
        self.game.seconds(2)
        self.see("submarine-unlocked", "SubmairIcon.png")
        self.dismiss_boards()
        if self.game.shows("SubNameDia.png"):
            self.leave(RETURN, "SubNameDia.png")

        self.open("treasure-map", "TreasureMap.png", "TreasureTitle_01.png")
        # With a submarine the board sends it on a dive, and the board closes.
        self.game("tap AttactTit.png")
        self.game.seconds(1)
        self.see("treasure-dive", "TreasureMap.png")
        self.game.seconds(6)
        self.see("treasure-dive-back", "TreasureMap.png")
        self.tour_bubble("gold-fish-hint")
        self.dismiss_boards()
        if self.game.shows("TreasureTitle_01.png"):
            self.leave(RETURN, "TreasureTitle_01.png")

        self.open("golden-egg", "shop_btn_egg.png", "ui_goldegg_case.png")
        self.game("tap ui_goldegg_001.png")
        self.game.seconds(3)
        self.see("golden-egg-smashed", "ui_goldegg_case.png")
        self.dismiss_boards()
        self.leave(RETURN, "ui_goldegg_case.png")
        self.tour_bubble("submarine-shortcut")

        if self.edition != "teResRb":  # which takes no posts
            self.visit({"barrage": ("Speaker.png", "ui_barr_inBg.png", CLOSE)})

        self.open("tower", "TowerIcon.png", "TowerTit.png")
        self.visit({"tower-ranks": ("TowerRankBtnOpen.png", "cutuverBtn.png", CLOSE)})
        self.tour_tower_prizes()
        if self.game.shows("TowerTit.png"):
            self.leave(RETURN, "TowerTit.png")

        self.game.tap_node(
            next(node for node in self.game.nodes() if node.get("image", "").startswith(("Lucky_", "TurnBtn"))))
        self.game.seconds(1)
        self.see("weapon-wheel", "turntable_bg.png")
        self.game.seconds(4)

        self.open("red-packet", "RP_Icon.png", "Open_card.png")
        self.leave("Open_card.png", "Open_card.png", settle=4)

        self.tour_contest()
        self.open("leave-room", RETURN, "ui_exit_returnUI.png")
        self.open("lobby-again", "ui_exit_returnUI.png", "gotoButton0.png", settle=3)
        pass_greetings(self.game)
        self.tour_next_room()

    def tour_next_room(self):
        """The second room suggests the third to a player who can afford it, after a while in it."""
        self.tap_second_room()
        self.game("wait nextLevelTit.png 9000")
        self.game.seconds(1)
        self.see("next-room", "nextLevelTit.png")
        self.leave("ui_stay_here.png", "nextLevelTit.png")
        self.open("leave-second-room", RETURN, "ui_exit_returnUI.png")
        self.open("lobby-once-more", "ui_exit_returnUI.png", "gotoButton0.png", settle=3)
        pass_greetings(self.game)

    def tour_tower_prizes(self):
        """The tower ranking's other view, of the season that ended and its prizes, from the panel that it returns to."""
        self.open("tower-ranks-again", "TowerRankBtnOpen.png", "rank_paihangbang1.png")
        self.game("tap cutuverBtn.png")
        self.game.seconds(1)
        self.see("tower-prizes", "rank_paihangbang2.png")
        self.leave(CLOSE, "rank_paihangbang2.png")

    def tour_treasure_draws(self, toured):
        """Back from the tour with a submarine of its own, a cell short of clearing the first map: the boards of each
        draw's result, and, with the tower's stage beyond the second room, that room's suggestion of the next."""
        if self.edition not in DRAW_EDITIONS:
            return
        with self.launched("draws", copied_from=toured, sChouJiangNum=FIRST_MAP_ALL_BUT_ONE, nDrawMapId=1,
                           isSubMarineEnd=0, isSubGoTreasure=0, nTowerTaskFish=0):
            self.game.press("btn_start.png", 2)
            pass_greetings(self.game)
            self.game.native("nativeReceiveNetMsg", 75, {"res": 0, "nA1": 60, "strData": "0,0"})
            self.enter_second_room()
            self.game("wait nextLevelTit.png 9000")
            self.game.seconds(1)
            self.see("next-room-tower-limit", "nextLevelTit.png")
            self.leave("ui_stay_here.png", "nextLevelTit.png")
            seen = set()
            for _ in range(10):
                seen.add(self.draw_treasure())
                if seen >= set(DRAW_RESULTS):
                    break
            self.assertEqual(seen, set(DRAW_RESULTS))

    def tap_second_room(self):
        """Turns the lobby's carousel until the second room's card is in front, and taps it."""
        def front_card():
            cards = [node for node in self.game.nodes() if node.get("image", "").endswith("_mini.png")]
            return max(cards, key=lambda node: node["box"][2])

        for _ in range(4):
            if front_card()["image"] == "bg/Background_001_mini.png":
                break
            self.game.tap_node(self.game.nodes("arrow.png")[-1])
            self.game.seconds(1.5)
        self.game.tap_node(front_card())

    def enter_second_room(self):
        """From the lobby, by its carousel."""
        self.tap_second_room()
        self.game("wait MenuBtn_Aim.png")
        self.game.seconds(10)

    def draw_treasure(self):
        """Sends the submarine from the board, collects its treasure and stops the light: the result's name."""
        self.game("tap TreasureMap.png")
        self.game.seconds(1)
        self.game("tap AttactTit.png")
        self.game.seconds(6)
        box = next(node for node in self.game.nodes() if node["path"][-1:] == [TREASURE_BOX])
        self.game.tap_node(box)
        self.game("wait xz.png 3000")
        self.game.seconds(0.5)
        maps = [node for node in self.game.nodes() if node.get("image", "").startswith("bg/TreasureMap_")]
        self.game.tap_node(maps[0])
        for _ in range(40):
            self.game.seconds(0.5)
            board = [node.get("image") for node in self.game.nodes() if node["path"][:1] == [BOARD]]
            result = next((name for name, picture in DRAW_RESULTS.items() if picture in board), None)
            if result:
                break
        self.game.seconds(1)
        self.see(result, DRAW_RESULTS[result])
        self.dismiss_boards()
        self.leave(RETURN, "TowerCurrTit.png")
        return result

    def tour_bubble(self, name):
        """The submarine button's bubble: the treasure map's while the submarine dives, then the better submarine's.
        Looked at once the room has stopped shaking, if a catch has shaken it, and no longer: the tour runs on time."""
        window = tuple(int(side) for side in SIZE.split("x"))
        for _ in range(60):
            if not misplaced(self.game.nodes(), "room", self.edition, window):
                break
            self.game("step 1")
        self.see(name, "Sub_ShortchDia.png")

    def tour_contest(self):
        """The timed contest, which the top room runs: its warning, the run, its last seconds and its result, on which
        the first catches of the run stand as a new best."""
        self.game("wait caveat0.png 12000")
        self.game.seconds(1)
        self.see("contest-warning", "caveat0.png")
        self.game.seconds(5)
        self.see("contest-run", "ZBgameDia.png")
        self.game("down 0 480 400")
        self.game.seconds(8)
        self.game("up 0 480 400")
        self.game.seconds(277)
        self.see("contest-last-seconds", "ZBgameDia.png")
        self.game("wait ico_ZBComplete.png 1200")
        self.game.seconds(1)
        self.see("contest-result", "ZbNewScore.png")
        self.game.seconds(4)
        self.assertFalse(self.game.shows("ico_ZBComplete.png"), "the contest's result stays")

    def tour_pay_prompt(self, save):
        """A player out of coins: the first shot brings the offer of coins, and the free coins' countdown."""
        if self.edition not in PAY_PROMPTS:
            return
        with self.launched("pay-prompt", save, **BROKE):
            self.game.press("btn_start.png", 2)
            pass_greetings(self.game)
            self.game.press("gotoButton0.png", 10)
            self.game("tap 480 400")
            self.game.seconds(1.5)
            self.see("pay-prompt", PAY_PROMPTS[self.edition])
            self.dismiss_boards()
            if self.game.shows("shopTit.png"):  # to which declining the offer leads
                self.leave(CLOSE, "shopTit.png")
            self.see("free-coins-waiting", "MenuDiaLogBg.png")
            self.game.seconds(30)
            self.see("free-coins-ready", "MenuDiaLogBg.png")

    def tour_purchases(self):
        for name, (index, picture) in PURCHASES.items():
            self.assertFalse(self.game.shows(picture), name)
            self.game.native("nativeAddCoin", index)
            self.game.seconds(1)
            self.see(f"bought-{name}", picture)
            self.leave(OK, picture)
        self.game.native("nativeAddCoinForNum", 20000, 30)
        self.game.seconds(1)
        self.see("granted", "ui_shopbox.png")
        self.dismiss_boards()

    def dismiss_boards(self):
        """Answers the popup boards that an action left, with their cancel, close or OK button."""
        for _ in range(5):
            board = [node for node in self.game.nodes() if node["path"][:1] == [BOARD] and "image" in node]
            buttons = [node for image in (*CANCELS, CLOSE, OK) for node in board if node["image"] == image]
            if not buttons:
                return
            self.game.tap_node(buttons[0])
            self.game.seconds(1)
        self.fail("the boards keep coming")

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
        # A catch may be shaking the play layer, and the panels on it: they are measured once it is at rest.
        for _ in range(60):
            if not any(0 < abs(node["box"][0]) <= SHAKE for node in self.game.nodes() if node["path"] == [PLAY_LAYER]):
                break
            self.game("step 6")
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
