"""Shop, bullet chooser, daily reward, profile, red packet and treasure map, by real touches against the local server."""
import unittest
import xml.etree.ElementTree as ElementTree

from game import Scenario

REGULAR = dict(level=20, nMapMax=3, nEnterUiNum=5, bFirstSkill=0, help=0, bisFirstGoldEgg=1, FirstDoubleGun=1,
               playtime=20260310, daily=1, coin=5000000, diamond=90000)
GOLDEN_FISH = ("Fish_Lv08_Gold_Move", "Fish_Lv10_Gold_Move", "Fish_Lv12_Gold_Move")
OK = "ui_queding.png"


class Dialogs(Scenario):
    def lobby(self, **save):
        self.write_save(**{**REGULAR, **save})
        game = self.start()
        game.walk_to_lobby()
        return game

    def room(self, **save):
        game = self.lobby(**save)
        game.press("gotoButton0.png", 3)
        return game

    def test_a_diamond_pack_is_doubled_on_its_first_purchase_only(self):
        game = self.lobby(diamond=0)
        for amount, total in (("1200", "1200"), ("660", "1860")):
            game.press("ui_button5.png")
            game.press("uishop_005.png")
            game.look("shop")
            game.tap_node(game.nodes("uishop_dia0.png")[1])
            game("wait text_gxhd.png")
            self.assertIn(amount, game.texts())
            game.press(OK)
            self.assertEqual(game.saved("diamond"), total)
        self.assertEqual(game.saved("nCostRmbNum"), "1200")

        game.press("ui_button4.png")
        game.look("vip")
        self.assertIn("Y8", game.texts())
        self.assertEqual(game.missing(), [])

    def test_a_bullet_type_is_bought_in_the_chooser(self):
        game = self.room(diamond=3500)
        game.press("bullet_unlock.png")
        game.drag((700, 184), (300, 184), 20)
        game.look("chooser")
        game.press("bulletTit_06.png")
        game.press(OK)
        game.press("btn_close.png")
        self.assertEqual((game.saved("diamond"), game.saved("CurBulletType")), ("500", "5"))
        self.assertEqual(game.missing(), [])

    def test_the_daily_reward_over_eight_days(self):
        self.write_save(**{**REGULAR, "playtime": 0, "daily": 0, "coin": 0, "diamond": 0})
        totals = []
        for day in range(10, 18):
            game = self.start(clock=f"2026-03-{day}T12:00:00")
            game.press("btn_start.png", 2)
            game.look(f"daily{day}")
            game.press("ui_btn_get.png")
            totals.append((int(game.saved("coin")), int(game.saved("diamond"))))
            game.quit()
        self.assertEqual(totals, [(2000, 0), (4500, 0), (7500, 20), (11000, 20), (15000, 45), (19500, 45),
                                  (24500, 75), (29500, 105)])

        game = self.start(clock="2026-03-17T20:00:00")
        game.press("btn_start.png", 2)
        self.assertFalse(game.shows("DailyTit.png"))

    def test_a_chinese_nickname_is_typed_accepted_and_kept_by_the_server(self):
        game = self.lobby()
        game.press("portraitDialog.png")
        game.tap_node(max(game.nodes("EditBuleEnter.png"), key=lambda node: node["box"][1] - node["box"][0]))
        game("type " + "\b" * 7 + "深海捕鱼小达人啊")
        game.look("profile")
        game.press("OkTit.png")
        self.assertFalse(game.shows("PlayEditTit.png"))
        game.quit()

        game = self.start()
        game.walk_to_lobby()
        self.assertIn("深海捕鱼小达人", game.texts())

    def test_a_red_packet_pays_into_the_save_in_the_lobby_and_in_a_room(self):
        game = self.lobby()
        purse = ("coin", "diamond", "nSkillAimNum", "nSkillFreezeNum", "nSkillSpeedNum")
        for place in ("lobby", "room"):
            if place == "room":
                game.press("gotoButton0.png", 3)
            game("skip 200")
            game.press("RP_Icon.png")
            before = sum(int(game.saved(key)) for key in purse)
            game("tap 430 370")
            game.seconds(0.6)
            game.look(f"packet_{place}")
            shown = int(game.texts()[-1].lstrip("x"))
            game.seconds(2)
            self.assertEqual(sum(int(game.saved(key)) for key in purse) - before, shown)
        self.assertEqual(game.missing(), [])

    def test_a_red_packet_picked_as_the_window_closes_pays_at_the_next_launch(self):
        game = self.lobby()
        purse = ("coin", "diamond", "nSkillAimNum", "nSkillFreezeNum", "nSkillSpeedNum")
        game("skip 200")
        game.press("RP_Icon.png")
        game("tap 430 370")
        game.seconds(0.6)
        shown = int(game.texts()[-1].lstrip("x"))
        before = sum(int(game.saved(key)) for key in purse)
        self.assertEqual(game.quit(), 0)

        game = self.start()
        game.walk_to_lobby()
        game.look("packet_paid_late")
        self.assertEqual(sum(int(game.saved(key)) for key in purse) - before, shown)
        self.assertIsNone(ElementTree.parse(self.home / "gamedata.xml").find("HeldInfo"))

    def test_from_golden_fish_to_a_finished_treasure_map(self):
        game = self.room(coin=150000000)
        game.press("SubmairIcon.png")
        game.press("BtnLuckTit.png")
        if game.shows("BtnAlrWarTit.png"):
            game.press("returnUiBtn.png")

        self.hunt_golden_fish(game)
        game.look("charged")
        game.press("subFire.png", 2)
        game.look("trip")
        game("skip 180")
        self.draw(game)
        self.assertIn("(1/9)", game.texts())
        self.assertEqual(game.saved("sChouJiangNum").count("1"), 1)

        for _ in range(60):
            game.press(OK)
            game.press("AttactTit.png")
            game.seconds(6)
            coins = int(game.saved("coin"))
            self.draw(game)
            if game.shows("bonus_zhibang.png"):
                break
        game.look("map_finished")
        # The submarine earns a little on the side.
        self.assertAlmostEqual(int(game.saved("coin")) - coins, 888888, delta=100000)
        game.press(OK)
        game.look("map_open")
        self.assertEqual(game.missing(), [])
        game.quit()
        self.assertEqual(game.saved("nDrawMapId"), "2")

    def hunt_golden_fish(self, game):
        """Keeps firing, at a golden fish whenever there is one, until the submarine is charged. That has taken
        20 to 25 game minutes, depending on the course of the run; the limit is about an hour."""
        for _ in range(8000):
            nodes = game.nodes()
            if any(node.get("image") == "subFire.png" for node in nodes):
                return
            centres = [(x + w / 2, y + h / 2) for x, y, w, h in
                       (node["box"] for node in nodes if node.get("image", "").startswith(GOLDEN_FISH))]
            x, y = next(((x, y) for x, y in centres if 170 < x < 790 and 150 < y < 480), (480, 400))
            game(f"down 0 {x} {y}")
            game.seconds(0.5)
            game(f"up 0 {x} {y}")
        self.fail("the submarine was never charged")

    @staticmethod
    def draw(game):
        """Opens the treasure box, stops the light and waits for the result."""
        game.press("box2.png")
        game.look("light")
        game("tap 480 350")
        game(f"wait {OK}")
        game.seconds(1)


if __name__ == "__main__":
    unittest.main()
