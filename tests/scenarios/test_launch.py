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
        for name in ["gamedata.xml.tmp", *(f"gamedata.xml.tmp{number}" for number in range(2, 17))]:
            (self.home / name).mkdir()
        self.expect_refusal(f"{self.home}/gamedata.xml: it can be neither read nor created")

    def test_a_taken_temporary_name_is_left_alone_and_the_diamonds_stay(self):
        (self.home / "gamedata.xml.tmp").mkdir()
        game = self.start()
        game("wait btn_start.png")
        game.native("nativeAddCoinForNum", 0, 6000)
        self.assertEqual((game.quit(), game.stderr), (0, ""))
        self.assertTrue((self.home / "gamedata.xml.tmp").is_dir())

        game = self.start()
        game("wait btn_start.png")
        self.assertEqual(game.quit(), 0)
        self.assertEqual(game.saved("diamond"), "6000", "the next launch read the diamonds and saved them again")

    def test_a_save_that_fails_says_so_once_and_the_next_one_lands(self):
        save = self.home / "gamedata.xml"
        game = self.start()
        game("wait btn_start.png")
        save.unlink()
        save.mkdir()
        game.native("nativeAddCoinForNum", 0, 6000)
        game("background")
        game("foreground")
        save.rmdir()
        game("background")
        game("foreground")
        self.assertEqual(game.saved("diamond"), "6000")
        self.assertEqual(game.quit(), 0)
        self.assertEqual(game.stderr, f"{save}: not saved: cannot rename {save}.tmp to it: Is a directory\n")


if __name__ == "__main__":
    unittest.main()
