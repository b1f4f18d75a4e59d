"""Fishing by real touches: the four rooms, and the prize wheel's six weapons."""
import unittest

from game import Scenario

VETERAN = dict(level=20, nMapMax=3, nEnterUiNum=5, bFirstSkill=0, help=0, bisFirstGoldEgg=1, FirstDoubleGun=1,
               playtime=20260310, daily=1, power0=0, diamond=90000)
ROOM_COINS = (25000, 90000, 290000, 5000000)
BADGES = {"Cannon_BG_001.png": "ChaoJi", "doubletime_001.png": "HuanLe", "title_YeCha_001.png": "YeCha",
          "title_LianSuo_001.png": "LianSuo", "title_WanPao_001.png": "WanPao", "title_YiWang_001.png": "YiWang"}
PLAYERS_COINS, PLAY_LAYER = 9, 2


class RoomScenario(Scenario):
    def enter(self, room, **save):
        self.write_save(**{**VETERAN, "coin": ROOM_COINS[room], **save})
        game = self.start()
        game.walk_to_room()
        return game


class Rooms(RoomScenario):
    def test_a_held_finger_catches_fish_in_every_room(self):
        for room in range(4):
            with self.subTest(room=room):
                game = self.enter(room, level=3 if room == 0 else 20)
                self.assertTrue(game.shows(f"bg/Background_0{room}0.jpg"))
                game.seconds(15)
                seen = set()
                game("down 0 480 400")
                for sweep in range(60):
                    game(f"move 0 {200 + sweep % 12 * 50} 400")
                    game.seconds(0.2)
                    seen |= {node.get("image", "").rsplit("_0", 1)[0] for node in game.nodes()}
                    if {"Bullet_Net", "Bullet_Net_Open", "Money_01", "spr/goldpower.spr"} <= seen and sweep > 10:
                        break
                else:
                    self.fail(f"no catch of the player among {sorted(seen)}")
                game.look(f"room{room}")
                game("up 0 480 400")
                game.seconds(12)

                shown = next(node["text"] for node in game.nodes() if node["path"][:1] == [PLAY_LAYER]
                             and node["path"][-1] == PLAYERS_COINS and "text" in node)
                self.assertEqual(game.missing(), [])
                self.assertEqual(game.quit(), 0)
                self.assertEqual(game.saved("coin"), shown)
                self.assertNotEqual(int(shown), ROOM_COINS[room])

    def test_bought_spins_give_every_weapon_and_its_banner(self):
        game = self.enter(3, diamond=900000)
        unseen = dict(BADGES)
        # A spin never gives a weapon that another seat holds, so a simulated seat that keeps one can hold it off for a
        # while: the limit and the diamonds leave room for that.
        for _ in range(80):
            game.tap_node(next(node for node in game.nodes() if node.get("image", "").startswith("Lucky_")))
            game.seconds(1.5)
            game.look("wheel")
            game.seconds(2.2)
            badge = next(node["image"] for node in game.nodes() if node.get("image") in BADGES
                         and 300 < node["box"][0] < 480)
            icon = BADGES[badge]
            game("down 0 400 400")
            game.seconds(0.5 if icon == "LianSuo" else 1.2)
            game("move 0 600 400")
            game.seconds(0.2)
            game.look(f"weapon{icon}")
            game(f"wait ico_{icon}.png")
            game("up 0 600 400")
            game.seconds(1)
            game.look(f"banner{icon}")
            game.seconds(3)
            unseen.pop(badge, None)
            if not unseen:
                break
        self.assertEqual(unseen, {})
        self.assertEqual(game.missing(), [])


if __name__ == "__main__":
    unittest.main()
