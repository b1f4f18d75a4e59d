"""A new player's whole way, by touches alone: every lesson, the shop, a second day, and on to the last room.

KESTREL_SEED picks another run of luck.
"""
import itertools
import os
import unittest

from game import Scenario

SEED = int(os.environ.get("KESTREL_SEED", 1))
PLAY_LAYER, SHOP, HELP, TUTORIAL, BOARD = 2, 5, 8, 22, 24
COINS, LEVEL, VIP = [PLAY_LAYER, 49, 9], [PLAY_LAYER, 48, 78, 14], [PLAY_LAYER, 48, 78, 84]
OK = "ui_queding.png"

# A lesson is known by the picture that it points at.
LESSONS = {"gotoButton0.png": "go", "Speaker.png": "barrage", "Lucky_": "power bar", "uishop_003.png": "bullet",
           "btn_close.png": "close the chooser", "MenuBtn_Aim.png": "aim", "MenuBtn_Freeze.png": "freeze",
           "MenuBtn_Speed.png": "speed", "SubmairIcon.png": "submarine", "BtnLuckTit.png": "unlock the submarine",
           "shop_btn_egg.png": "golden egg"}
# The player's answer to a board, best first: on to the next room or the lobby, no to offers, yes to gifts.
ANSWERS = ("ui_goto_next.png", "ui_exit_returnUI.png", "ui_exit_cancel02.png", OK, "ui_btn_get.png", "ui_click_get.png",
           "X.png")
# Out of the barrage panel, through the egg, out of any other panel, out of the lobby.
WAYS_ON = ("ui_barr_clos.png", "ui_goldegg_001.png", "X.png", "gotoButton0.png")
# The coins that the player keeps in hand from a shown level on; the next room asks for a little less.
RESERVES = {1: 5000, 5: 40000, 9: 150000, 13: 400000}
PACK, PACK_PRICE, PACK_FIRST_COINS, PACK_COINS = "gold_03.png", 1200, 240000, 138000
SECOND_DAYS_COINS = 2500  # for each VIP level


def find(nodes, *images):
    """The highest node on the screen that shows the first of the images that is there."""
    for image in images:
        if found := [node for node in nodes if node.get("image", "").startswith(image)]:
            return max(found, key=lambda node: node["box"][1])
    return None


def under(nodes, tag):
    return [node for node in nodes if node["path"][:1] == [tag]]


def number(nodes, path):
    return next(int(node["text"]) for node in nodes if node["path"] == path)


class Playthrough(Scenario):
    def test_from_an_empty_home_to_the_last_room(self):
        self.lessons, self.rooms, self.purchases = set(), set(), 0
        self.aims = itertools.cycle(range(250, 750, 50))

        self.launch("2026-03-10T12:00:00")
        self.play_to_level(10)
        self.assertEqual(self.lessons, {*LESSONS.values(), "double gun"})
        self.repeat(self.buy_coins, until=lambda nodes: self.purchases >= 2)
        nodes = self.settle()
        level, vip = number(nodes, LEVEL), number(nodes, VIP)
        self.close()
        coins = int(self.game.saved("coin"))

        self.lessons.clear()
        self.launch("2026-03-11T09:00:00")
        self.assertEqual(self.game.saved("playtime"), "20260311")
        self.assertEqual(int(self.game.saved("coin")), coins + vip * SECOND_DAYS_COINS)
        self.assertEqual(number(self.settle(), LEVEL), level)
        self.play_to_level(13)
        self.repeat(self.move_up, until=lambda nodes: 3 in self.rooms)
        self.play_to_level(14)
        self.game.look("last_room")
        self.close()

        self.assertEqual(self.lessons, set())
        self.assertEqual(self.rooms, {0, 1, 2, 3})
        self.assertEqual(self.game.saved("nMapMax"), "3")
        self.assertEqual(int(self.game.saved("level")) + 1, 14)
        self.assertEqual(int(self.game.saved("nCostRmbNum")), self.purchases * PACK_PRICE)

    def launch(self, clock):
        self.game = self.start(seed=SEED, clock=clock)
        self.game.press("btn_start.png", 2)
        self.game.press("ui_btn_get.png", 2)  # the daily reward

    def close(self):
        self.assertEqual(self.game.missing(), [])
        self.assertEqual(self.game.quit(), 0)

    def play_to_level(self, level):
        self.repeat(self.fire, until=lambda nodes: number(nodes, LEVEL) >= level)

    def repeat(self, deed, until):
        """Does a thing again and again, and buys coins in between when they run short."""
        for _ in range(2000):
            nodes = self.settle()
            level = number(nodes, LEVEL)
            self.rooms |= {room for room in range(4) if find(nodes, f"bg/Background_0{room}")}
            if until(nodes):
                return
            if number(nodes, COINS) < max(coins for start, coins in RESERVES.items() if start <= level):
                self.buy_coins()
            else:
                deed()
        self.game.look("stuck")
        self.fail(f"{deed.__name__} leads nowhere at level {level}, after rooms {self.rooms}")

    def fire(self):
        x = next(self.aims)
        self.game(f"down 0 {x} 400")
        self.game.seconds(2)
        self.game(f"up 0 {x} 400")

    def move_up(self):
        """Leaves for the lobby, whose go button leads to the best room that the player can afford."""
        self.game("tap returnUiBtn.png")
        self.game.seconds(1)

    def settle(self):
        """Deals with whatever is up, until the cannon is free to fire, and returns the nodes."""
        for _ in range(30):
            nodes = self.game.nodes()
            if not self.interrupted(nodes):
                return nodes
            self.game.seconds(1)
            if button := self.way_on(self.game.nodes()):
                self.game.tap_node(button)
                self.game.seconds(1)
        self.game.look("stuck")
        self.fail(f"no way past {[node['image'] for node in nodes if 'image' in node][-30:]}")

    @staticmethod
    def interrupted(nodes):
        in_a_room = any(node["path"] == LEVEL for node in nodes)
        return (not in_a_room or any(under(nodes, tag) for tag in (SHOP, HELP, TUTORIAL, BOARD))
                or find(nodes, "GoldEggEdu_close.png", *WAYS_ON))

    def way_on(self, nodes):
        if board := under(nodes, BOARD):
            return find(board, *ANSWERS)
        for image, lesson in LESSONS.items():
            if button := find(under(nodes, TUTORIAL), image):
                self.lessons.add(lesson)
                return button
        if find(nodes, "doubleGun_help.png"):
            self.lessons.add("double gun")
            return find(nodes, OK)
        if find(nodes, "GoldEggEdu_close.png"):
            return [node for node in nodes if node.get("image") == "returnUiBtn.png"][-1]
        return find(nodes, *WAYS_ON)

    def buy_coins(self):
        """Buys a pack in the shop, unless a lesson or a board comes between."""
        for layer, image in (PLAY_LAYER, "MenuBtn_BuyCoin.png"), (SHOP, "uishop_006.png"), (SHOP, PACK):
            nodes = self.game.nodes()
            button = find(under(nodes, layer), image)
            if under(nodes, TUTORIAL) or under(nodes, BOARD) or not button:
                return
            self.game.tap_node(button)
            self.game.seconds(1)
        self.game.seconds(1)
        if int(self.game.saved("nCostRmbNum")) > self.purchases * PACK_PRICE:
            # Shots that were under way may add a catch.
            gain = number(self.game.nodes(), COINS) - number(nodes, COINS)
            self.assertGreaterEqual(gain, PACK_COINS if self.purchases else PACK_FIRST_COINS)
            self.purchases += 1


if __name__ == "__main__":
    unittest.main()
