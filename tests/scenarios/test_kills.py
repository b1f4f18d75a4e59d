"""A purchase and a golden egg through the real program, killed as each of their saves begins, then launched again: the
wallet and the counters of what was spent are those of before the flow or those of after it, never a mix."""
import shutil
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from game import CommandFailed, Game, edit_save, first_launch
from lobby import REGULAR, pass_greetings

# What the player owns and what was spent, as the save file holds them.
OWNED = ("coin", "diamond", "nCostRmbNum", "nActRmbNum", "nCostDiamondNum", "nDrawNum")
EGG = (85, {"res": 0, "drawCardList": [{"nItemID": 0, "nItemNum": 30000}]})
MOST_SAVES = 20


def owned(home):
    document = ElementTree.parse(home / "gamedata.xml")
    return tuple(document.findtext(f".//{key}") for key in OWNED)


def in_lobby(game):
    game.press("btn_start.png", 2)
    pass_greetings(game)


def before_the_egg(game):
    """In a room, the egg smashed, its request out and its answer held back."""
    in_lobby(game)
    game.press("gotoButton0.png", 3)
    game("server mute")
    game.press("shop_btn_egg.png")
    game.press("ui_goldegg_001.png")
    for _ in range(50):
        if ["sendNetMsg", EGG[0] - 1] in [call[:2] for call in game("calls")["calls"]]:
            return
        game.seconds(0.1)
    raise AssertionError("the egg's request was never sent")


def before_the_purchase(game):
    """In the lobby, with the server's answers to what the purchase reports held back: each is a change of its own."""
    in_lobby(game)
    game("server mute")


def bought(game):
    game.native("nativeAddCoin", 3)
    game.seconds(1)


def egg_answered(game):
    game.native("nativeReceiveNetMsg", *EGG)
    game.seconds(2)


class Kills(unittest.TestCase):
    def setUp(self):
        directory = tempfile.TemporaryDirectory(prefix="kestrel-scenario-")
        self.addCleanup(directory.cleanup)
        self.root = Path(directory.name)
        self.base = self.root / "base"
        self.base.mkdir()
        first_launch(self.base)
        edit_save(self.base, **REGULAR, level=20, nMapMax=3, coin=100000, diamond=5000, bisFirstGoldEgg=1)

    def run_flow(self, name, arrange, flow, end_at_save=None):
        """Plays the flow in a home of its own; returns the home and whether the game was killed by then."""
        home = self.root / name
        shutil.copytree(self.base, home)
        game = Game(home)
        try:
            arrange(game)
            game("background")
            game("foreground")
            if end_at_save:
                game(f"killsave {end_at_save}")
            flow(game)
            game("killsave 0")
        except CommandFailed:
            self.assertLess(game.quit(), 0, "the game ended only by its kill")
            return home, True
        self.assertEqual(game.quit(), 0, game.stderr)
        return home, False

    def check_each_save(self, arrange, flow):
        home, _ = self.run_flow("before", arrange, lambda game: None)
        before = owned(home)
        home, _ = self.run_flow("after", arrange, flow)
        after = owned(home)
        self.assertNotEqual(before, after, "the flow moved nothing")

        kills = 0
        for save in range(1, MOST_SAVES):
            home, killed = self.run_flow(f"killed{save}", arrange, flow, end_at_save=save)
            if not killed:
                break
            kills += 1
            relaunch = Game(home, "--offline")
            relaunch("wait btn_start.png")
            relaunch.seconds(1)
            self.assertEqual(relaunch.quit(), 0, relaunch.stderr)
            with self.subTest(killed_at_save=save):
                self.assertIn(owned(home), (before, after))
        self.assertEqual(kills, 1, "the flow reaches the disk in one save")

    def test_a_purchase_killed_at_any_save_comes_back_whole(self):
        self.check_each_save(before_the_purchase, bought)

    def test_a_golden_egg_killed_at_any_save_comes_back_whole(self):
        self.check_each_save(before_the_egg, egg_answered)


if __name__ == "__main__":
    unittest.main()
