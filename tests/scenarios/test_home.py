"""A home holds one running game: a second one on it is turned away before it touches anything there."""
import subprocess
import unittest

from game import ENVIRONMENT, PROGRAM, Game, Scenario


class OneGameToAHome(Scenario):
    def files(self):
        return {path.name: (path.read_bytes(), path.stat().st_mtime_ns) for path in self.home.iterdir()}

    def second_game(self, *options):
        return subprocess.run([PROGRAM, "--headless", *options, "--home", self.home], input="step 1\nquit\n",
                              capture_output=True, text=True, env=ENVIRONMENT, timeout=60)

    def test_a_second_game_is_turned_away_and_the_first_keeps_what_it_buys(self):
        first = Game(self.home)
        self.addCleanup(first.quit)
        first("wait btn_start.png")
        diamonds = int(first.saved("diamond"))
        before = self.files()
        for options in (("--script", "-"), ()):
            with self.subTest("script" if options else "window"):
                refused = self.second_game(*options)
                self.assertEqual((refused.returncode, refused.stdout), (2, ""))
                line = f"kestrel-fish: {self.home}: the game is already running on this home\n"
                self.assertEqual(refused.stderr, line)
                self.assertEqual(self.files(), before, "the second game read or wrote nothing in the home")

        first.native("nativeAddCoinForNum", 0, 6000)
        first("step 60")
        self.assertEqual(int(first.saved("diamond")), diamonds + 6000)
        first._process.kill()
        self.assertEqual(first.quit(), -9)

        game = self.start()
        game("step 1")  # the killed game left no lock behind
        self.assertEqual(int(game.saved("diamond")), diamonds + 6000)


if __name__ == "__main__":
    unittest.main()
