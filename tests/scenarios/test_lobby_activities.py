"""The lobby's activities, each from its button to its reward in the save file, against the local server."""
import json
import unittest

from lobby import LobbyScenario

DIAMOND_PACK = 3
TOWER = "15"


class Activities(LobbyScenario):
    def finish(self, game):
        self.assertEqual(game.missing(), [])
        self.assertEqual(game.quit(), 0)

    def money(self, game):
        """Coins and diamonds, as going to the background saves them."""
        game("background")
        game("foreground")
        return int(game.saved("coin")), int(game.saved("diamond"))

    def tap_text(self, game, text):
        game.tap_node([node for node in game.nodes() if node.get("text") == text][-1])
        game.seconds(0.5)

    def top_up(self, game):
        game.native("nativeAddCoin", DIAMOND_PACK)
        game.press("ui_queding.png", 2)

    def test_prize_wheel_and_exchange(self):
        game = self.enter_lobby(PlayPhone="13800000000")
        game.quit()
        self.edit_account(coupons=1000, phoneMoney=1000)
        game = self.enter_lobby(PlayPhone="13800000000")
        game.press("ui_button1.png")
        game.look("wheel")
        game.press("ActCorona_btnTit.png")
        game("wait ui_click_get.png")
        game.seconds(0.6)
        game.look("wheel-prize")
        game.press("ui_click_get.png", 2)
        game.look("wheel-after")

        game.press("ui_btn_exchange.png")
        game.drag((700, 330), (300, 330))
        game.seconds(1)
        game.look("exchange-scrolled")
        game.drag((300, 330), (700, 330))
        game.seconds(1)
        game.tap_node(game.nodes("CallPicture2.png")[0])  # the bronze trophy, which the phone money buys
        game.look("exchange")
        game.press("ui_btn_exchange.png")
        game.press("ui_queding.png")
        game.press("ui_queding.png")
        self.finish(game)
        self.assertEqual(game.saved("nActCoronaYetGetNum"), "9")
        self.assertLess(int(game.saved("nPhoneMoney")), 1000)

    def test_golden_eggs(self):
        game = self.enter_lobby(level=10, coin=50000, diamond=9888)
        game.press("gotoButton0.png", 3)
        for name, button in ("ten", "ui_btn_titten.png"), ("one", "ui_goldegg_001.png"):
            game.press("shop_btn_egg.png")
            game.look("egg")
            game.press(button)
            game("wait gold_03.png")
            game.seconds(4)
            game.look(f"egg-{name}")
            game("tap 10 300")
            self.assertFalse(game.shows("ui_goldegg_case.png"))
        self.finish(game)
        self.assertGreaterEqual(int(game.saved("coin")), 1350000)
        self.assertLess(int(game.saved("diamond")), 2300)

    def test_a_purchase_earns_shakes_a_tier_and_the_days_reward(self):
        game = self.enter_lobby()
        self.top_up(game)
        game.look("lobby-badges")

        before = self.money(game)
        game.press("MoneyTree_Icon.png")
        game.look("tree")
        game("shake")
        game.seconds(1)
        game.look("tree-prize")
        game.seconds(2)
        game.press("X.png")
        self.assertGreater(sum(self.money(game)), sum(before))

        coins, diamonds = self.money(game)
        game.press("ui_topup.png")
        game.look("top-up")
        game.tap_node(game.nodes("ui_btn_get.png")[0])
        game.seconds(4)
        game.look("top-up-after")
        game.press("X.png")
        self.assertEqual(self.money(game), (coins, diamonds + 400))

        game.press("actContinuous_ico.png")
        game.look("continuous")
        game.press("ui_btn_get.png", 4)
        game.look("continuous-after")
        game.press("X.png")
        self.assertIn(self.money(game), [(coins + 50000, diamonds + 400), (coins, diamonds + 900)])
        self.finish(game)

    def test_rebate(self):
        self.enter_lobby().quit()  # the activity's first day clears what was spent before
        game = self.enter_lobby(coin=1000, nActDiamond=1600)
        game.press("ui_rebate.png")
        game.look("rebate")
        game.tap_node(game.nodes("ui_btn_get.png")[1])
        game.seconds(4)
        game.look("rebate-after")
        self.finish(game)
        self.assertEqual((game.saved("coin"), game.saved("nActDiamondSwitch1")), ("31000", "1"))

    def test_rankings(self):
        game = self.enter_lobby(level=10, coin=50000)
        game.press("ui_button2.png")
        game.look("ranks")
        self.assertIn("Captain Marlow", game.texts())
        self.tap_text(game, "Coupons")
        game.press("ui_RefreshTit.png")
        game.look("ranks-refreshed")
        game.press("X.png")

        game.press("gotoButton0.png", 5)
        game.press("TowerIcon.png")
        game.press("TowerRankBtnOpen.png")
        game.look("ranks-tower")
        game.press("cutuverBtn.png")
        game.look("ranks-tower-award")
        self.finish(game)

    def test_last_seasons_tower_reward(self):
        self.enter_lobby().quit()
        activities = json.loads((self.home / "server.json").read_text())["activities"]
        activities[TOWER]["score"] = 500
        self.edit_account(activities=activities)
        game = self.enter_lobby("--clock", "2026-03-17T12:00:00", level=10, coin=50000, playtime=20260317)
        game.press("gotoButton0.png", 5)
        game.press("TowerIcon.png")
        game.press("TowerRankBtnOpen.png")
        game.look("ranks-tower-reward")
        game.press("TowerRankBtnAwar.png")
        game.press("ui_queding.png")
        self.finish(game)
        self.assertEqual(game.saved("coin"), "550000")

    def edit_account(self, **values):
        path = self.home / "server.json"
        path.write_text(json.dumps({**json.loads(path.read_text()), **values}))


if __name__ == "__main__":
    unittest.main()
