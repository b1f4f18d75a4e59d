"""Orders that are out at once through the real program: each answer pays what its own request asked for."""
import json
import unittest

from game import Scenario, edit_save
from lobby import DECLINE, REGULAR, pass_greetings

EGG_BUTTON = "shop_btn_egg.png"
RECORD = 60  # a consumption record
SMASH = {1: "ui_goldegg_001.png", 10: "ui_btn_titten.png"}
NO_DIAMONDS = "You do not have enough diamonds."


def draw(eggs):
    """The server's answer to a smash: a prize of 7 diamonds for each egg."""
    return 85, {"res": 0, "nDrawNum": 0, "drawCardList": [{"nItemID": 4, "nItemNum": 7}] * eggs}


class Orders(Scenario):
    @classmethod
    def setUpClass(cls):
        cls.base = cls.first_launched_home()
        edit_save(cls.base, **REGULAR, level=20, nMapMax=3, coin=100000, diamond=40000, bisFirstGoldEgg=1)

    def money(self):
        self.game("background")
        self.game("foreground")
        return int(self.game.saved("coin")), int(self.game.saved("diamond"))

    def records(self):
        """The deals named by the consumption records sent since the last look."""
        return [json.loads(call[2])["A1"] for call in self.game("calls")["calls"]
                if call[0] == "sendNetMsg" and call[1] == RECORD]

    def smash(self, eggs):
        """Opens the egg, smashes it and waits until its request is out."""
        game = self.game
        game.press(EGG_BUTTON)
        game.press(SMASH[eggs])
        for _ in range(60):
            if any(call[:2] == ["sendNetMsg", 84] for call in game("calls")["calls"]):
                return
            game.seconds(0.1)
        raise AssertionError("the smash sent no request")

    def deliver(self, eggs):
        self.game.native("nativeReceiveNetMsg", *draw(eggs))
        self.game.seconds(2)

    def enter_room_with_the_server_mute(self):
        """Through the title into room 0, online; then the server takes requests and answers none."""
        self.game.press("btn_start.png", 2)
        pass_greetings(self.game)
        self.game("server on")
        self.game.press("gotoButton0.png", 3)
        self.game("server mute")

    def close_egg(self):
        """By the room's back key, whose board closes the egg; then that board is declined."""
        self.game("back")
        self.game.press(DECLINE)

    def test_two_egg_orders_out_at_once_move_the_wallet_by_what_each_alone_moves_it(self):
        with self.launched("eggs", copied_from=self.base):
            self.enter_room_with_the_server_mute()

            alone = {}
            for eggs in (1, 10):
                before = self.money()
                self.smash(eggs)
                self.deliver(eggs)
                self.close_egg()
                alone[eggs] = tuple(now - then for now, then in zip(self.money(), before))
            self.records()
            self.assertEqual(alone[1][1], -1000 + 7)
            self.assertEqual(alone[10][1], -8888 + 70)

            for first, second in ((1, 10), (10, 1)):
                with self.subTest(f"{first} then {second}"):
                    before = self.money()
                    self.smash(first)
                    self.close_egg()
                    self.smash(second)
                    self.deliver(first)
                    self.deliver(second)
                    self.close_egg()
                    moved = tuple(now - then for now, then in zip(self.money(), before))
                    self.assertEqual(moved, tuple(a + b for a, b in zip(alone[first], alone[second])))
                    self.assertEqual(sorted(self.records()), ["OnceGoldEgg", "TenGoldEgg"])

                    wallet = self.money()
                    self.deliver(second)
                    self.assertEqual(self.money(), wallet, "an answer with no order out")
                    self.assertEqual(self.records(), [])

    def test_a_second_egg_that_the_diamonds_do_not_cover_on_top_of_the_first_is_refused(self):
        with self.launched("short", copied_from=self.base, diamond=1000):
            game = self.game
            self.enter_room_with_the_server_mute()

            before = self.money()
            self.assertEqual(before[1], 1000)
            self.smash(1)
            self.close_egg()
            game.press(EGG_BUTTON)
            game.press(SMASH[1])
            game.seconds(3)
            self.assertNotIn(84, [call[1] for call in game("calls")["calls"] if call[0] == "sendNetMsg"])
            self.assertTrue(any(NO_DIAMONDS in node.get("text", "") for node in game.nodes()), game.nodes())
            self.assertEqual(self.money(), before, "nothing is taken before the answer")

            game.press("X.png")
            self.deliver(1)
            self.close_egg()
            moved = tuple(now - then for now, then in zip(self.money(), before))
            self.assertEqual(moved[1], -1000 + 7)
            self.assertEqual(self.records(), ["OnceGoldEgg"])


if __name__ == "__main__":
    unittest.main()
