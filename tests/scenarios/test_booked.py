"""A prize that the local server books as it draws it, on its board as the program is killed: after the relaunch the
save and the server hold it once, and offline it shows until the server's figure comes."""
import json
import signal
import unittest

from game import Game, Scenario, edit_save, first_launch
from lobby import REGULAR, pass_greetings

# The local server's draws follow the seed: with these the first spin of the day wins phone money of 200, or 500
# coupons.
PHONE_MONEY_SEED, PHONE_MONEY = 2, 200
COUPONS_SEED, COUPON_PRIZE = 18, 500
# The server's coupons after the spin's price, which only its login answer tells the game.
COUPONS = 800
LOGIN = 1
# The game's first wait before it tries to log in again, with a margin.
RELOGIN_SECONDS = 15


class Booked(Scenario):
    def setUp(self):
        super().setUp()
        first_launch(self.home)
        account = self.account()
        account.update(coupons=1000)
        (self.home / "server.json").write_text(json.dumps(account))
        edit_save(self.home, **REGULAR)

    def account(self):
        return json.loads((self.home / "server.json").read_text())

    def held(self):
        return "HeldInfo" in (self.home / "gamedata.xml").read_text()

    def spin_and_kill(self, seed=PHONE_MONEY_SEED):
        """A real spin, killed while the board of the prize that the server drew shows."""
        game = Game(self.home, seed=seed)
        game.press("btn_start.png", 2)
        pass_greetings(game)
        game.press("ui_button1.png")
        game.press("ActCorona_btnTit.png")
        game("wait ui_click_get.png")
        self.assertTrue(self.held())
        if seed == PHONE_MONEY_SEED:
            self.assertEqual(self.account()["phoneMoney"], PHONE_MONEY, "the server booked the prize")
            self.assertEqual(game.saved("nPhoneMoney"), "0")
        game._process.send_signal(signal.SIGKILL)
        self.assertEqual(game.quit(), -signal.SIGKILL)

    def relaunch(self, *options):
        game = self.start(*options)
        game.press("btn_start.png", 2)
        pass_greetings(game)
        game.seconds(2)
        return game

    def saved_after_a_save(self, game):
        game("background")
        game("foreground")
        return int(game.saved("nPhoneMoney"))

    def test_a_booked_prize_killed_on_its_board_is_counted_once(self):
        self.spin_and_kill()
        game = self.relaunch()
        self.assertFalse(self.held())
        self.assertEqual(self.saved_after_a_save(game), PHONE_MONEY)
        self.assertEqual(self.account()["phoneMoney"], PHONE_MONEY)

    def test_booked_coupons_killed_on_their_board_are_counted_once(self):
        self.spin_and_kill(COUPONS_SEED)
        coupons = self.account()["coupons"]
        self.assertEqual(coupons, COUPONS + COUPON_PRIZE, "the server booked the prize")
        game = self.relaunch()
        self.assertFalse(self.held())
        self.assertIn(str(coupons), game.texts())
        self.assertNotIn(str(coupons + COUPON_PRIZE), game.texts())
        self.assertEqual(self.account()["coupons"], coupons)

    def test_offline_the_prize_shows_until_the_servers_figure_comes(self):
        self.spin_and_kill()
        game = self.relaunch("--offline")
        self.assertFalse(self.held())
        self.assertEqual(self.saved_after_a_save(game), PHONE_MONEY)
        self.assertNotIn(str(COUPONS), game.texts())
        game("calls")
        game("server on")
        game.seconds(RELOGIN_SECONDS)
        self.assertIn(LOGIN, [call[1] for call in game("calls")["calls"] if call[0] == "sendNetMsg"])
        self.assertIn(str(COUPONS), game.texts(), "the lobby shows the server's coupons: its login answer came")
        self.assertEqual(self.saved_after_a_save(game), PHONE_MONEY)
        self.assertEqual(self.account()["phoneMoney"], PHONE_MONEY)


if __name__ == "__main__":
    unittest.main()
