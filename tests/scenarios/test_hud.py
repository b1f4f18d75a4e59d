"""The room's HUD against the local server: a tower floor, a barrage post, and countdowns across a restart."""
import json
import re
import unittest

from lobby import LobbyScenario, pass_greetings

VETERAN = dict(level=9, nMapMax=3, bisFirstGoldEgg=1, coin=25000, diamond=1000, power0=0)


class Hud(LobbyScenario):
    def enter_room(self, **save):
        game = self.enter_lobby(**{**VETERAN, **save})
        game.press("gotoButton0.png", 3)
        return game

    def server(self):
        return json.loads((self.home / "server.json").read_text())

    def test_a_tower_floor_from_its_catches_to_its_claim(self):
        game = self.enter_room(nTowerTaskFishMax=3)
        self.assertIn("0/3", game.texts())
        game.seconds(10)
        game("down 0 480 400")
        for _ in range(400):
            # The first floor wants the smallest fish. Gifts make up for the shots, so that luck does not decide.
            prey = [node["box"] for node in game.nodes() if node.get("image", "").startswith("Fish_Lv01_Move")]
            if in_reach := [box for box in prey if 100 < box[0] < 860 and 130 < box[1] < 480]:
                x, y, w, h = min(in_reach, key=lambda box: box[1])
                game(f"move 0 {x + w / 2} {y + h / 2}")
            game.native("nativeAddGift", 500, True)
            game.seconds(0.5)
            if game.shows("TowerBtnTit1.png"):
                break
        game("up 0 480 400")
        game.seconds(1)

        fragments = self.server()["fragments"][0]
        game("tap TowerBtnTit1.png")
        game("wait Stamp_TowerCompTit.png")
        game.seconds(1.5)
        game.look("tower_reward")
        self.assertEqual(game.saved("diamond"), "1005")
        self.assertEqual(game.saved("nTowerTaskFreeDayNum"), "1")
        self.assertEqual((self.server()["towerFloors"], self.server()["fragments"][0]), (1, fragments + 1))

        game.seconds(5)
        game.press("TowerIcon.png")
        game.look("tower_panel")
        self.assertIn("4/5", game.texts())
        for _ in range(25):
            game.drag((290, 530), (290, 30))
        self.assertTrue(any(node.get("text") == "100" and 0 < node["box"][1] < 640 for node in game.nodes()))
        self.assertEqual(game.missing(), [])

    def test_a_barrage_post(self):
        game = self.enter_room()
        game.press("Speaker.png")
        game("tap ui_barr_inBg.png")
        game("type Ahoy there")
        game.look("barrage_panel")
        game("calls")
        game.press("ui_barr_inpu.png")
        self.assertIn(["sendNetMsg", 32, '{"A1":"Ahoy+there"}', 0], game("calls")["calls"])
        self.assertEqual(game.saved("diamond"), "950")
        for _ in range(15):
            game.seconds(1)
            if "Ahoy there" in game.texts():
                return
        self.fail("the post never crossed the screen")

    def test_countdowns_go_on_while_the_game_is_closed(self):
        def countdowns(game):
            clocks = (re.fullmatch(r"(\d\d):(\d\d)", text) for text in game.texts())
            return sorted(60 * int(clock[1]) + int(clock[2]) for clock in clocks if clock)

        self.enter_lobby(**VETERAN).quit()
        server = self.server()
        server["submarineOwned"][0] = 1
        server["day"].update(towerTasks=4, freeTowerTasks=4)
        (self.home / "server.json").write_text(json.dumps(server))

        game = self.enter_room(nSubmairType=0, nSubEnergyNum=1, nTowerTaskFish=3, nTowerTaskFishMax=3,
                               nTowerTimeIndex=4, nGetRPNum=4, tLastTime=1773144000)
        game.press("SubmairIcon.png")
        game.press("TowerBtnTit1.png")
        before = countdowns(game)
        self.assertEqual(len(before), 3)
        game.quit()

        game = self.start(clock="2026-03-10T12:01:40")
        game.press("btn_start.png", 2)
        pass_greetings(game)
        game.press("gotoButton0.png", 3)
        after = countdowns(game)
        self.assertEqual(len(after), 3)
        for was, now in zip(before, after):
            self.assertAlmostEqual(was - now, 100, delta=6)


if __name__ == "__main__":
    unittest.main()
