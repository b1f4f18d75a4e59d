"""A hostile world through the real program: answers that come twice or unasked, numbers out of range from the server,
the file and the Java part. Nothing may be paid twice, nothing taken, and nothing crash."""
import json
import unittest

from game import Scenario, edit_save
from lobby import REGULAR, pass_greetings

LEAST_INT = -2147483648
# What going to the background sends: the money's two syncs.
SYNCS = {20, 60}
GRANTS_BELOW_ZERO = [("nativeAddCoinByFavorable", 3, -5), ("nativeAddCoinForNum", -100000, 0),
                     ("nativeAddGift", LEAST_INT, True)]
WHEEL, SUBMARINE = "ui_button1.png", "SubmairIcon.png"
# Each answer as the server would send it, after the request that real taps made.
SPIN = (49, {"res": 0, "nAwardLevel": 5, "nNowCoupon": 900})
EGG = (85, {"res": 0, "drawCardList": [{"nItemID": 0, "nItemNum": 30000}]})
FLOOR = (77, {"res": 0, "nAllNum": 1, "strData": "1,1"})
TOWER_RANK = (79, {"res": 0, "nRank": 1, "nScore": 500, "nReceive": 0, "nStage": 1,
                   "list": [{"nRank": 1, "strNick": "Angler", "nScore": 500}]})
AWARD = (81, {"res": 0, "strItemID": "0,4", "strItemNum": "500000,100"})
# The first submarine goes from 19 to 20, the last level of its star: a further level-up there is a reform, which
# costs diamonds.
LEVEL_UP = (91, {"res": 0, "nSubID": 1, "strStart": "4,0,0,0,0", "strSubData": "1,1,20"})


class Player:
    """Plays one run, keeping the requests that it sends and reading its coins and diamonds back from the save."""

    def __init__(self, game):
        self.game = game
        self.sent = []

    def money(self):
        self.game("background")
        self.game("foreground")
        return int(self.game.saved("coin")), int(self.game.saved("diamond"))

    def requests(self):
        """The ids of the requests sent since the last look."""
        self.sent += [call[1] for call in self.game("calls")["calls"] if call[0] == "sendNetMsg"]
        sent, self.sent = self.sent, []
        return sent

    def await_request(self, request):
        for _ in range(50):
            self.sent += [call[1] for call in self.game("calls")["calls"] if call[0] == "sendNetMsg"]
            if request in self.sent:
                return
            self.game.seconds(0.1)
        raise AssertionError(f"request {request} was never sent")

    def deliver(self, answer):
        self.game.native("nativeReceiveNetMsg", *answer)
        self.game.seconds(2)

    def open_submarines(self):
        self.game.tap_node(max(self.game.nodes(SUBMARINE), key=lambda node: node["box"][0]))
        self.game.seconds(0.5)


class Hostile(Scenario):
    @classmethod
    def setUpClass(cls):
        """A home that one run has made, whose server holds coupons and a submarine one level short of its cap."""
        cls.base = cls.first_launched_home()
        account = json.loads((cls.base / "server.json").read_text())
        account.update(coupons=1000, fragments=[5, 0, 0, 0, 0], submarineOwned=[1, 0, 0, 0, 0],
                       submarineLevel=[19, 21, 21, 31, 31])
        (cls.base / "server.json").write_text(json.dumps(account))
        edit_save(cls.base, **REGULAR, level=20, nMapMax=3, coin=100000, diamond=20000, bisFirstGoldEgg=1,
                  PlayPhone="13800000000", nTowerTaskFish=30, nTowerTaskFishMax=30)

    def test_each_answer_pays_or_charges_once_for_its_request_and_no_grant_takes(self):
        held = self.home / "held"
        held.mkdir()
        (held / "server.json").write_bytes((self.base / "server.json").read_bytes())
        (held / "gamedata.xml").write_text((self.base / "gamedata.xml").read_text().replace(
            "</GameData>", '<HeldInfo><Purchase index="3" multiplier="-5"/></HeldInfo></GameData>'))
        # More than one grant below zero could take, so that each would show.
        with self.launched("answers", copied_from=held, coin=300000, diamond=100000):
            game, player = self.game, Player(self.game)
            game.press("ui_queding.png")  # the board of the held purchase
            wallet = player.money()
            with self.subTest("a held purchase multiplied by -5"):
                self.assertEqual(wallet, (300000, 100000))
            for name, *arguments in GRANTS_BELOW_ZERO:
                game.native(name, *arguments)
                game.seconds(1)
                while game.shows("ui_queding.png"):
                    game.press("ui_queding.png")
                money = player.money()
                with self.subTest(name):
                    self.assertEqual(money, wallet)
                wallet = money

            game.press("btn_start.png", 2)
            pass_greetings(game)

            def room():
                game("server on")
                game.press("gotoButton0.png", 3)
                game("server mute")

            def take_prizes():
                game.press("ui_click_get.png", 2)
                while game.shows("ui_click_get.png"):  # a prize too many waits under the first
                    game.press("ui_click_get.png", 2)
                game.press("X.png")

            def smash():
                game("wait gold_03.png")
                game.seconds(4)
                game("tap 10 300")

            def last_submarine_but_one():
                player.open_submarines()
                game.drag((300, 360), (420, 360))
                game.seconds(1)

            # Each request by taps, its answer delivered twice, what one answer pays or charges (coins, diamonds), and
            # the requests that one answer sends on.
            cases = [
                ("wheel", [WHEEL, "ActCorona_btnTit.png"], SPIN, [take_prizes], (50000, 0), []),
                ("egg", [room, "shop_btn_egg.png", "ui_goldegg_001.png"], EGG, [smash], (100000 + 30000, -1000), []),
                ("floor", ["TowerIcon.png"], FLOOR, [], (1500, 5), [98]),
                ("award", ["TowerIcon.png", "TowerRankBtnOpen.png", TOWER_RANK, "TowerRankBtnAwar.png"], AWARD,
                 ["ui_queding.png", "X.png", "returnUiBtn.png"], (500000, 100), [82]),
                ("level-up", [last_submarine_but_one, "SubUpGoldTit.png"], LEVEL_UP, [], (0, 0), []),
            ]
            game("server mute")
            for name, taps, answer, closing, paid, sent_on in cases:
                player.requests()
                # A step is a picture to press, a way of its own, or an answer to deliver once its request is out.
                for tap in [*taps, answer, answer, *closing]:
                    if callable(tap):
                        tap()
                    elif isinstance(tap, tuple):
                        player.await_request(tap[0] - 1)
                        player.deliver(tap)
                    else:
                        game.press(tap)
                money, sent = player.money(), player.requests()
                with self.subTest(name):
                    self.assertEqual(tuple(now - then for now, then in zip(money, wallet)), paid)
                    once = [answer[0] - 1, *sent_on]
                    self.assertEqual([sent.count(request) for request in once], [1] * len(once), sent)
                wallet = money
            self.assertTrue(game.shows("SubReformGoldTit.png"), "the submarine stands at the last level of its star")

            for answer in (SPIN, EGG, FLOOR, AWARD, LEVEL_UP):
                player.deliver(answer)
                money, sent = player.money(), player.requests()
                with self.subTest(f"{answer[0]} with no request"):
                    self.assertEqual(money, wallet)
                    self.assertEqual(set(sent) - SYNCS, set())
                wallet = money

    def test_counts_below_zero_from_the_file_and_the_server_take_nothing(self):
        with self.launched("range", copied_from=self.base, diamond=-1000):
            game, player = self.game, Player(self.game)
            game("wait btn_start.png")
            self.assertEqual(player.money(), (100000, 0))
            game.walk_to_room()
            game("server mute")
            # The stage of the floor about to be claimed, then the one after it, as the server may send them.
            player.deliver((75, {"res": 0, "nA1": -1000, "strData": "1,1"}))
            game.press("TowerIcon.png")
            player.await_request(76)
            player.deliver((77, {"res": 0, "nAllNum": LEAST_INT, "strData": "1,1"}))
            self.assertEqual(player.money(), (100000, 0), "the floor claimed at stage -1000")
            # What the next claim would pay, drawn at the least stage.
            self.assertEqual((game.saved("nTowerTaskMoney"), game.saved("nTowerTaskDiamond")), ("0", "0"))

    def test_a_save_crafted_to_nest_without_end_is_kept_aside_and_the_game_starts_anew(self):
        crafted = (self.base / "gamedata.xml").read_bytes() + b"<='" + b"<a>" * 200_000
        with self.launched("crafted", save=crafted) as home:
            self.game("wait btn_start.png")
        self.assertEqual((home / "gamedata.xml.bad").read_bytes(), crafted)
        self.assertEqual(self.game.saved("coin"), "28000")


if __name__ == "__main__":
    unittest.main()
