"""From a first launch into a room and back, and every step of the tutorial, by real touches."""
import os
import sys
import unittest
from pathlib import Path

from game import REPO
from lobby import DECLINE, REGULAR, LobbyScenario, pass_greetings

sys.path.insert(0, str(REPO / "tools"))
from baker.tables import scramble  # noqa: E402

ASSETS = Path(os.environ.get("KESTREL_ASSETS", REPO / "build/assets"))
TUTORIAL = 22
LEVEL_EXPERIENCE = (450, 932, 1450, 2064, 3468, 4476, 5604, 6852)


def overlay(game):
    return [node for node in game.nodes() if node["path"][:1] == [TUTORIAL]]


class Notes(LobbyScenario):
    def test_the_note_after_the_greetings_shows_low_in_the_window(self):
        """As a phone shows its notes: above the bottom edge, under the titles of the screens and dialogs."""
        self.write_save(**{**REGULAR, "playtime": 0, "daily": 0})
        game = self.start()
        game.press("btn_start.png", 2)
        game.press("ui_btn_get.png")
        game(f"wait {DECLINE}")
        game(f"tap {DECLINE}")
        game.seconds(0.5)
        note = [node for node in game.nodes() if node.get("text") == "There is no news today."]
        self.assertEqual(len(note), 1)
        x, y, w, h = note[0]["box"]
        self.assertTrue(0.15 * 640 < y and y + h < 0.25 * 640, note[0]["box"])
        game.look("note")


class FirstVisit(LobbyScenario):
    def play(self, *options, start="btn_start.png"):
        game = self.start(*options)
        game(f"wait {start}")
        game.look(f"title-{Path(start).stem}")
        game.press(start, 2)
        pass_greetings(game)
        self.assertTrue(overlay(game))
        game.look("teach-go")
        game.press("gotoButton0.png", 3)
        self.assertTrue(game.shows("bg/Background_000.jpg"))
        self.assertFalse(overlay(game))

        game.drag((400, 400), (560, 400), 90)
        game.seconds(10)
        game("back")
        game.press("ui_exit_returnUI.png", 2)
        game("wait gotoButton0.png")
        game.look("lobby")
        shown = game.texts()
        self.assertEqual(game.missing(), [])
        self.assertEqual(game.quit(), 0)
        coins = game.saved("coin")
        self.assertIn(coins, shown)
        self.assertGreater(int(game.saved("exp")), 0)

        game = self.start(*options)
        game.press(start, 2)
        self.assertFalse(overlay(game))
        self.assertIn(coins, game.texts())

    def test_online(self):
        self.play()

    def test_offline(self):
        self.play("--offline")

    def test_on_a_wide_screen(self):
        self.play("--size", "1920x1080")

    def test_with_the_log_in_buttons(self):
        assets = self.home / "assets"
        assets.mkdir()
        for name in ("teResEn", "fonts"):
            (assets / name).symlink_to(ASSETS / name)
        settings = (REPO / "assets/tables/billingInfo.xml").read_bytes()
        (assets / "billingInfo.krel").write_bytes(scramble(settings.replace(b'nPackageID int="1"', b'nPackageID int="0"')))
        self.play("--assets", str(assets), start="ui_qqPlay.png")


class Tutorial(LobbyScenario):
    """Each step is reached by playing, and finished by touching the pictures that it points at."""

    size = (960, 640)

    def reach(self, name, **save):
        game = self.enter_lobby("--size", "%dx%d" % self.size, **{"coin": 20000, "diamond": 5000, **save})
        game.press("gotoButton0.png", 3)
        self.fire(game)
        for _ in range(30):
            if overlay(game):
                break
            game.seconds(0.5)
        self.assertTrue(overlay(game))
        self.look(game, name)
        return game

    def reach_level(self, level):
        return self.reach(f"level{level}", level=level - 1, exp=LEVEL_EXPERIENCE[level - 1] - 1)

    def look(self, game, name):
        game.look(f"teach-{name}-{self.size[0]}")

    def fire(self, game):
        width, height = self.size
        game.drag((0.5 * width, 0.6 * height), (0.55 * width, 0.6 * height), 40)

    def touch(self, game, image):
        game.tap_node([node for node in overlay(game) if node.get("image", "").startswith(image)][0])
        game.seconds(1)

    def assert_play_goes_on(self, game):
        self.assertFalse(overlay(game))
        game.seconds(30)
        game("background")
        before = game.saved("exp")
        game("foreground")
        self.fire(game)
        game("back")
        game("wait ui_exit_returnUI.png 60")
        self.assertEqual(game.missing(), [])
        game.quit()
        self.assertNotEqual(game.saved("exp"), before)

    def test_barrage(self):
        game = self.reach_level(2)
        self.touch(game, "Speaker.png")
        self.look(game, "barrage-panel")
        game.press("ui_barr_clos.png")
        game.press("X.png")
        self.assert_play_goes_on(game)

    def test_power_bar(self):
        game = self.reach("power", level=0, exp=1, bFirstSkill=1, help=1, power0=100000)
        self.touch(game, "Lucky_")
        game.seconds(6)
        self.fire(game)  # uses the weapon that the wheel gave
        game.seconds(30)
        self.assert_play_goes_on(game)

    def test_bullet(self):
        game = self.reach_level(3)
        self.touch(game, "uishop_003.png")
        while game.shows("ui_queding.png"):
            game.press("ui_queding.png")
        self.look(game, "bullet-close")
        self.touch(game, "btn_close.png")
        self.assert_play_goes_on(game)

    def test_skills(self):
        for level, image in (4, "MenuBtn_Aim.png"), (5, "MenuBtn_Freeze.png"), (6, "MenuBtn_Speed.png"):
            with self.subTest(image):
                game = self.reach_level(level)
                game.tap_node(max((node for node in overlay(game) if node.get("image") == image), key=lambda n: n["box"][1]))
                self.assert_play_goes_on(game)

    def test_submarine(self):
        game = self.reach_level(7)
        self.touch(game, "SubmairIcon.png")
        self.look(game, "submarine-unlock")
        self.touch(game, "BtnLuckTit.png")
        self.assert_play_goes_on(game)

    def test_golden_egg(self):
        game = self.reach_level(8)
        self.touch(game, "shop_btn_egg.png")
        self.look(game, "egg")
        game.press("ui_goldegg_001.png")
        game("wait GoldEggEdu_close.png")
        game.seconds(0.5)
        self.look(game, "egg-close")
        game("tap returnUiBtn.png")
        self.assert_play_goes_on(game)
        self.assertGreater(int(game.saved("coin")), 100000)


class TutorialOnAWideScreen(Tutorial):
    size = (1920, 1080)


if __name__ == "__main__":
    unittest.main()
