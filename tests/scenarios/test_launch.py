"""From a first launch to a save that the next launch takes up, and launches that must not go on."""
import subprocess
import unittest

from game import ENVIRONMENT, PROGRAM, REPO, Scenario


class Launch(Scenario):
    def test_a_newcomer_catches_fish_and_finds_the_coins_again(self):
        game = self.start()
        game("step 1")
        self.assertEqual((game.saved("coin"), game.saved("level")), ("28000", "0"))

        game.walk_to_room()
        game("down 0 400 400")
        game.seconds(10)
        game("up 0 400 400")
        game.seconds(10)
        game.look("first_catch")
        shown = game.texts()
        self.assertEqual(game.quit(), 0)
        self.assertGreater(int(game.saved("nTowerTaskFish")), 0, "the tower task counts the player's catches")
        coins = game.saved("coin")
        self.assertIn(coins, shown)

        game = self.start("--offline")
        game.walk_to_lobby()
        self.assertIn(coins, game.texts())

    def expect_refusal(self, line, *options):
        result = subprocess.run([PROGRAM, "--headless", "--script", "-", "--home", self.home, *options], input="step 1",
                                capture_output=True, text=True, env=ENVIRONMENT)
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(result.stderr, line + "\n")

    def test_a_missing_data_file_stops_the_launch_and_leaves_the_save(self):
        self.write_save(coin=5)
        save = (self.home / "gamedata.xml").read_bytes()
        assets = self.home / "assets"
        assets.mkdir()
        (assets / "billingInfo.krel").symlink_to(REPO / "build/assets/billingInfo.krel")
        self.expect_refusal("teResEn/data/resource.krel: the file is missing", "--assets", assets)
        self.assertEqual((self.home / "gamedata.xml").read_bytes(), save)

    def test_a_save_that_cannot_be_created_stops_the_launch(self):
        (self.home / "gamedata.xml.tmp").mkdir()
        self.expect_refusal(f"{self.home}/gamedata.xml: it can be neither read nor created")


if __name__ == "__main__":
    unittest.main()
