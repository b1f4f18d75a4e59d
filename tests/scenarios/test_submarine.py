"""The submarine panel against the local server: unlocking, fusing, levelling up and choosing."""
import json
import unittest

from test_rooms import RoomScenario


class Submarine(RoomScenario):
    def open_panel(self, game):
        game.tap_node(max(game.nodes("SubmairIcon.png"), key=lambda node: node["box"][0]))
        game.seconds(0.5)

    def test_unlock_fuse_level_up_and_choose(self):
        self.enter(1).quit()
        account = self.home / "server.json"
        account.write_text(json.dumps({**json.loads(account.read_text()), "fragments": [11, 0, 0, 0, 0]}))
        game = self.enter(1, diamond=6000)

        self.open_panel(game)
        game.look("submarineLocked")
        self.assertIn("x5000", game.texts())
        game.press("BtnLuckTit.png")
        self.assertFalse(game.shows("SubNameDia.png"))
        self.assertEqual(game.saved("diamond"), "1000")

        self.open_panel(game)
        self.assertTrue(game.shows("BtnAlrWarTit.png"))
        game.press("SubFusionGoldTit.png")
        game.look("submarineFused")
        game.press("OkButton.png")
        game("tap SubUpGoldTit.png")
        game("wait SubUpEff_004.png")
        game.look("submarineUpgraded")
        self.assertIn("22", game.texts())

        game.drag((300, 360), (420, 360))
        game.press("BtnLuckTit.png")
        self.open_panel(game)
        game.drag((420, 360), (300, 360))
        game.press("BtnWarTit.png")
        self.assertEqual(game.missing(), [])
        game.quit()
        self.assertEqual(game.saved("nSubmairType"), "1")


if __name__ == "__main__":
    unittest.main()
