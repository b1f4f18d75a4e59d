"""The local server and the test payments, through the real JVM."""
import json
import unittest

from game import Scenario
from lobby import REGULAR

LOGIN = 1
PLAY_LAYER = 2
NEXT_DAY = "2026-03-11T12:00:00"


def requests(game):
    """The ids of the requests sent since the last look."""
    return [call[1] for call in game("calls")["calls"] if call[0] == "sendNetMsg"]


def open_submarines(game):
    game.tap_node(max(game.nodes("SubmairIcon.png"), key=lambda node: node["box"][0]))
    game.seconds(0.5)


class Server(Scenario):
    def account(self):
        return json.loads((self.home / "server.json").read_text())

    def test_a_first_launch_logs_in_and_lists_the_activities(self):
        game = self.start()
        game("wait btn_start.png")
        self.assertLessEqual({LOGIN, 46, 50, 74}, set(requests(game)))
        game.quit()
        self.write_save(**REGULAR)
        game = self.start()
        game.walk_to_lobby()
        game.look("activities")
        for button in ("ui_rebate.png", "actContinuous_ico.png"):
            self.assertTrue(game.shows(button), button)

    def test_profile_coupons_tower_and_submarine_outlast_a_restart(self):
        self.write_save(**{**REGULAR, "playtime": 0, "daily": 0}, level=20, coin=90000, nMapMax=3, bisFirstGoldEgg=1,
                        nTowerTaskFish=30, nTowerTaskFishMax=30, diamond=100)
        game = self.start()
        game.walk_to_lobby()
        game.press("portraitDialog.png")
        game.tap_node(max(game.nodes("EditBuleEnter.png"), key=lambda node: node["box"][1] - node["box"][0]))
        game("type &")
        game.press("OkTit.png")
        game.press("gotoButton0.png", 3)
        game.press("TowerBtnTit1.png", 6)
        open_submarines(game)
        game.press("BtnLuckTit.png")
        open_submarines(game)
        game.press("SubUpGoldTit.png")
        game.quit()

        game = self.start()
        game.walk_to_lobby()
        self.assertLessEqual({"Angler&", "99"}, set(game.texts()))
        game.press("gotoButton0.png", 3)
        self.assertIn("2nd floor", game.texts())
        open_submarines(game)
        game.look("submarineKept")
        self.assertTrue(game.shows("BtnAlrWarTit.png"))
        self.assertIn("2", [node.get("text") for node in game.nodes() if node["path"][:1] != [PLAY_LAYER]])

    def test_offline_logins_back_off_until_the_server_is_there(self):
        game = self.start("--offline")
        game("wait btn_start.png")

        def waits_between_logins(seconds):
            requests(game)
            times = [0]
            for second in range(1, seconds + 1):
                game.seconds(1)
                times += [second] * requests(game).count(LOGIN)
            return [round(later - earlier, -1) for earlier, later in zip(times, times[1:])]

        self.assertEqual(waits_between_logins(125), [10, 20, 30, 60])
        game("server on")
        self.assertEqual(len(waits_between_logins(250)), 1)
        game("server off")
        game.native("nativeReceiveNetMsg", 14, {"res": 999})
        self.assertEqual(waits_between_logins(35), [10, 20])

    def test_the_next_day_renews_the_daily_flags(self):
        self.write_save(**REGULAR)
        game = self.start()
        game("wait btn_start.png")
        game.quit()
        account = self.account()
        account["day"]["flags"][11:14] = [1, 1, 1]
        (self.home / "server.json").write_text(json.dumps(account))

        for settings, launches in (({}, "3"), ({"clock": NEXT_DAY}, "0")):
            game = self.start(**settings)
            game("wait btn_start.png")
            game.quit()
            self.assertEqual(game.saved("nSubMarineNum"), launches)

    def test_a_payment_succeeds_unless_offline(self):
        self.write_save(**REGULAR, diamond=0)
        game = self.start()
        game.walk_to_lobby()
        game.press("ui_button5.png")
        game.press("uishop_005.png")
        for mode, paid in (("off", False), ("on", True)):
            game(f"server {mode}")
            game.tap_node(game.nodes("uishop_dia0.png")[1])
            game.seconds(2)
            self.assertIn("addCoinMsg", [call[0] for call in game("calls")["calls"]])
            self.assertEqual(game.saved("diamond") != "0", paid)

    def test_a_damaged_state_file_is_kept_aside(self):
        for number, damage in enumerate((b'{"id": 5, "crea', b'{"id": 5, "fragments": [1]}', b"\xff\xfe", b""), 1):
            (self.home / "server.json").write_bytes(damage)
            game = self.start()
            game("wait btn_start.png")
            self.assertEqual(game.quit(), 0)
            self.assertEqual(len([line for line in game.stderr.splitlines() if "server.json" in line]), 1)
            kept = self.home / f"server.json.damaged{number if number > 1 else ''}"
            self.assertEqual(kept.read_bytes(), damage)
            self.assertGreater(self.account()["id"], 5)


if __name__ == "__main__":
    unittest.main()
