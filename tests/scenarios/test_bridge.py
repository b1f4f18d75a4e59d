"""Every crossing between the library and the Java class, in a JVM that checks each JNI call."""
import re
import struct
import subprocess
import unittest
from unittest import mock

from game import BUILD, PROGRAM, REPO, Scenario

JAVA_CLASS = (REPO / "src/host/com/kestrel/fish/fish.java").read_text()
FOREIGN = "Caf\u00e9 \u9c7c \U0001F41F"
# The JVM prints its warnings on stdout, where the script driver's reader refuses them.
CHECKED = {"KESTREL_JAVA_OPTIONS": "-Xcheck:jni"}


def edited(text, old, new):
    assert old in text, old
    return text.replace(old, new)


class Bridge(Scenario):
    def start_with_class(self, source, *options):
        """Starts the program with another text of the Java class."""
        (self.home / "fish.java").write_text(source)
        subprocess.run(["javac", "-encoding", "UTF-8", "-cp", BUILD / "host.jar", "-d", self.home,
                        self.home / "fish.java"], check=True)
        program = self.home / "program"
        program.write_text(edited(PROGRAM.read_text(), "-cp '", f"-cp '{self.home}:"))
        program.chmod(0o755)
        with mock.patch("game.PROGRAM", program):
            return self.start(*options, env=CHECKED)

    def assets_with_config(self, old, new):
        baked, assets = REPO / "build/assets", self.home / "assets"
        assets.mkdir()
        for entry in baked.iterdir():
            if entry.name not in ("billingInfo.krel", "editions"):
                (assets / entry.name).symlink_to(entry)
        key = int(re.search(r"0x\w+", (REPO / "src/foundation/RandomKey.inc").read_text())[0], 16) & 0xFF
        text = edited((REPO / "assets/tables/billingInfo.xml").read_text(), old, new).encode()
        (assets / "billingInfo.krel").write_bytes(struct.pack("<I", 0) + bytes(byte ^ key for byte in text))
        return assets

    def test_all_methods_cross_in_both_directions(self):
        # A store that has a music switch and random pay prompts of its own, and a name outside ASCII.
        source = edited(edited(JAVA_CLASS, "cm,Kestrel Fish,", f"cm,{FOREIGN},"), 'return "0";', 'return "1";')
        self.write_save(nEnterUiNum=5, nShakeNum=2, strShakeEndTime="2099-01-01", nSkillFreezeNum=60)
        game = self.start_with_class(source, "--assets", self.assets_with_config('configId int="0"', 'configId int="1"'))
        natives = set()

        def native(name, *arguments):
            natives.add(name)
            return game.native(name, *arguments)

        native("nativeInitConfig")
        self.assertTrue(native("nativeGetConfigString", 99).startswith(f"{FOREIGN}, version 1.0\n"))
        self.assertEqual([len(native("nativeGetString", key)) for key in range(6)], [0, 44, 64, 20, 64, 0])
        self.assertEqual([native("nativeGetPlayerInfo", which) for which in (0, 1, 5)], [1, 0, 0])
        self.assertRegex(native("nativeMatchData"), r"^1,0,28000,\d+$")
        native("nativeAddGift", 500, True)
        native("nativeEnterGame")
        game("wait btn_start.png")
        game.seconds(1)
        self.assertEqual(game.saved("coin"), "28500")

        native("nativeSendMsgToC", 2, 0)
        game.press("ui_btn_get.png", 2)
        game.press("ui_buymoney.png", 2)
        self.assertGreater(int(game.saved("nCostRmbNum")), 0, "the offer was paid through the Java part")
        diamonds = int(game.saved("diamond"))
        native("nativeAddCoin", 6)
        native("nativeAddCoinByFavorable", 7, 1.5)
        native("nativeAddCoinForNum", 0, 9)
        self.assertEqual(int(game.saved("diamond")), diamonds + 300 + 3000 + 9)
        native("nativeAddCoin", -1)

        game.press("MoneyTree_Icon.png")
        native("nativeCallShake")
        native("nativeBackPay")
        self.assertEqual(game.saved("nShakeNum"), "1")
        game.seconds(8)
        game.press("X.png")

        game.press("gotoButton0.png", 3)
        calls = []
        for _ in range(60):  # About one skill use in three ends in cancelPay.
            game("tap MenuBtn_Freeze.png")
            game.seconds(31)
            calls += game("calls")["calls"]
            if any(call[0] == "cancelPay" for call in calls):
                break
        native("activityOnPause")
        native("activityOnResume")
        native("nativeReceiveNetMsg", 2, {"res": 0, "gamePlayerID": FOREIGN})
        game("step 1")
        calls += game("calls")["calls"]
        self.assertIn(["modeMsg", 27, FOREIGN, 0, 0], calls)
        native("nativeExit")

        self.assertEqual((game.quit(), game.stderr), (0, ""))
        self.assertEqual(natives, set(re.findall(r"static native \w+ (\w+)", JAVA_CLASS)))
        self.assertEqual({call[0] for call in calls},
                         set(re.findall(r"public static \w+ (\w+)\(", JAVA_CLASS)) - {"main"})
        self.assertEqual((len(natives), len({call[0] for call in calls})), (17, 11))

    def test_the_game_goes_on_when_java_methods_are_missing_or_throw(self):
        source = re.sub(r"\b(modeMsg|getSysTime|getOnlineConfig)\(", r"\1Gone(", JAVA_CLASS)
        source = edited(source, 'return "cm,Kestrel Fish,1.0";', 'throw new IllegalStateException("no store");')
        game = self.start_with_class(edited(source, 'return "1";', "return null;"))
        game.walk_to_room()
        self.assertEqual(game.quit(), 0)
        self.assertEqual(game.saved("dailyPresentTime"), "-1")
        self.assertIn("no store", game.stderr)
        self.assertNotIn("WARNING", game.stderr)


if __name__ == "__main__":
    unittest.main()
