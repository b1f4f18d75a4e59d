"""Saves crafted through the real program: whatever a save holds, up to the size that the game reads, the launch
sets it aside, makes a new one and starts."""
import unittest

from game import Scenario

# The most that the game reads of a save.
SAVE_CAP = 1 << 20
# Each piece a reader nests a level deeper when it ends a reference at the next ';', wherever that lies.
CRAFTED = {
    "text": b"<a>&#x</a>x;",
    "double-quoted": b'<a b="&#x"></a>x;">',
    "single-quoted": b"<a b='&#x'></a>x;'>",
}


class CraftedSave(Scenario):
    @classmethod
    def setUpClass(cls):
        cls.base = cls.first_launched_home()
        cls.first_save = (cls.base / "gamedata.xml").read_bytes()

    def test_a_reference_run_over_markup_is_kept_aside_and_the_game_starts_anew(self):
        for name, piece in CRAFTED.items():
            with self.subTest(name):
                crafted = self.first_save + piece * ((SAVE_CAP - len(self.first_save)) // len(piece))
                with self.launched(name, save=crafted) as home:
                    self.game("wait btn_start.png")
                self.assertEqual((home / "gamedata.xml.bad").read_bytes(), crafted)
                self.assertEqual((home / "gamedata.xml").read_bytes(), self.first_save)


if __name__ == "__main__":
    unittest.main()
