"""The command line, the script driver and the real window."""
import json
import shutil
import struct
import subprocess
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

from PIL import Image, ImageGrab

from game import CLOCK, ENVIRONMENT, PROGRAM, Game, Scenario


class CommandLine(Scenario):
    def run_program(self, *options, script="", env=None):
        environment = {key: value for key, value in ENVIRONMENT.items() if "DISPLAY" not in key}
        return subprocess.run([PROGRAM, "--home", self.home, *options], input=script, capture_output=True, text=True,
                              env={**environment, **(env or {})})

    def test_bad_input_gets_one_line_and_a_failure(self):
        cases = {"--fast": "--fast", "--size 960": "--size", "--size 0x0": "--size", "--seed x": "--seed",
                 "--seed": "needs a value", "--clock 2026-02-30T10:00:00": "--clock", "--edition ../x": "edition",
                 "--assets /nowhere": "/nowhere", "--script /nowhere": "script", "--script /": "script",
                 "--home /dev/null/x": "home", "--offline": "no display"}
        for options, word in cases.items():
            with self.subTest(options):
                result = self.run_program(*options.split())
                self.assertEqual((result.returncode, result.stdout, result.stderr.count("\n")), (2, "", 1))
                self.assertIn(word, result.stderr)

    def test_a_bad_script_line_is_answered_and_the_script_goes_on(self):
        bad = ["jump", "step", "step -1", "step 1 2", "tap 5", "tap none.png", "wait none.png 3", "down 0 nan 1",
               "type x", "server maybe", "native nope []", "native nativeGetString [", "native nativeGetString [null]",
               "shot /nowhere/x.png"]
        lines = ["# a comment", "", *bad, "native nativeGetPlayerInfo [0]  # level", "quit", "step 1"]
        result = self.run_program("--headless", "--script", "-", script="\n".join(lines))
        answers = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual([answer["ok"] for answer in answers], [False] * len(bad) + [True, True])
        self.assertEqual(answers[-2]["result"], 1)
        self.assertEqual((result.returncode, result.stderr.count("\n")), (1, len(bad)))

    def test_a_native_argument_too_large_for_the_java_heap_is_refused_as_a_bad_line(self):
        # A small heap lets a modest argument outgrow it.
        lines = [f"native nativeAddGift [{' ' * 40_000_000}500, true]", "native nativeGetPlayerInfo [0]", "quit"]
        result = self.run_program("--headless", "--script", "-", script="\n".join(lines),
                                  env={"KESTREL_JAVA_OPTIONS": "-Xmx24m"})
        answers = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual([answer["ok"] for answer in answers], [False, True, True], result.stderr)
        self.assertIn("OutOfMemoryError", answers[0]["error"])
        self.assertEqual(result.returncode, 1)
        self.assertEqual(ElementTree.parse(self.home / "gamedata.xml").findtext(".//coin"), "28000")

    def test_the_same_script_gives_the_same_pictures(self):
        def picture(name, seed):
            script = ["wait btn_start.png", "tap 400 300", "step 200", "tap OkButton.png", "step 200",
                      "tap ui_exit_cancel02.png", "step 60", "tap gotoButton0.png", "step 400", "down 0 300 400", "step 600",
                      f"shot {self.home / name}.png"]
            result = self.run_program("--home", self.home / name, "--headless", "--script", "-", "--seed", seed,
                                      "--clock", CLOCK, "--size", "800x600", script="\n".join(script))
            self.assertEqual(result.returncode, 0, result.stderr)
            return (self.home / f"{name}.png").read_bytes()

        first = picture("first", "7")
        self.assertEqual(struct.unpack(">II", first[16:24]), (800, 600))
        self.assertTrue(first == picture("second", "7"))
        self.assertFalse(first == picture("other", "8"))


class RealWindow(Scenario):
    """No script here: the main loop runs on the real clock, and an X server delivers the input."""

    BAR = 200  # The width of the black bars that the widened window has at its sides.

    def setUp(self):
        super().setUp()
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1400x900x24"], stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(server.communicate)
        self.addCleanup(server.terminate)
        self.env = {**ENVIRONMENT, "DISPLAY": ":" + server.stdout.readline().strip(), "SDL_VIDEODRIVER": "x11",
                    "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(self.home / "sound.raw")}

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.env, check=True, capture_output=True,
                              text=True, timeout=60).stdout.strip()

    def rehearse(self, images):
        """Taps each picture in a scripted run on a copy of the home; returns its place, y down, and its colour there."""
        marks = {}
        with tempfile.TemporaryDirectory() as home:
            shutil.copy(self.home / "gamedata.xml", home)
            game = Game(home)
            game.press("btn_start.png")
            for image in images:
                game(f"wait {image}")
                game.seconds(5)
                x, y, w, h = max((node["box"] for node in game.nodes(image)), key=lambda box: (box[1], -box[0]))
                point = (round(x + 0.8 * w), round(640 - y - h / 2))
                game(f"shot {home}/shot.png")
                with Image.open(f"{home}/shot.png") as shot:
                    marks[image] = (point, shot.getpixel(point))
                game(f"tap {point[0]} {640 - point[1]}")
            game.quit()
        return marks

    def wait_until(self, condition, what):
        deadline = time.monotonic() + 120
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"gave up waiting for {what}")
            time.sleep(0.1)

    def shows(self, point, colour):
        """Whether the screen has that colour there, and keeps it."""
        for _ in range(5):
            pixel = ImageGrab.grab(xdisplay=self.env["DISPLAY"]).getpixel((point[0] + self.BAR, point[1]))
            if any(abs(a - b) > 4 for a, b in zip(pixel, colour)):
                return False
            time.sleep(0.1)
        return True

    def click(self, point):
        self.xdotool("mousemove", point[0] + self.BAR, point[1], "click", 1)

    def test_a_letterboxed_window_takes_clicks_and_keys_makes_sound_and_saves_when_closed(self):
        self.write_save(level=1)
        (self.home / "server.json").unlink(missing_ok=True)
        daily, offer, profile, name, accept = "OkButton.png", "ui_exit_cancel02.png", "portraitDialog.png", \
            "EditBuleEnter.png", "OkTit.png"
        marks = self.rehearse([daily, offer, profile, name, accept])

        program = subprocess.Popen([PROGRAM, "--home", self.home, "--seed", "1", "--clock", CLOCK], env=self.env,
                                   stderr=subprocess.DEVNULL)
        self.addCleanup(program.wait)
        self.addCleanup(program.kill)
        window = self.xdotool("search", "--sync", "--onlyvisible", "--class", "kestrel-fish")
        self.xdotool("windowmove", window, 0, 0, "windowsize", "--sync", window, 960 + 2 * self.BAR, 640,
                     "windowfocus", window)

        self.wait_until(lambda: self.shows(*marks[daily]) or self.click((5, 320)), "the title to give way")
        for image, (point, colour) in marks.items():
            self.wait_until(lambda: self.shows(point, colour), image)
            self.click(point)
            if image == name:
                self.xdotool("key", *["BackSpace"] * 16)
                self.xdotool("type", "Bess")
        self.wait_until(lambda: '"Bess"' in (self.home / "server.json").read_text(), "the name to reach the server")

        program.terminate()
        self.assertEqual(program.wait(120), 0)
        self.assertIn("<coin>30000</coin>", (self.home / "gamedata.xml").read_text())
        self.assertTrue(any((self.home / "sound.raw").read_bytes()))


if __name__ == "__main__":
    unittest.main()
