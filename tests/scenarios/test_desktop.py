"""The command line, the script driver and the real window."""
import json
import os
import struct
import subprocess
import sys
import time
import unittest

from game import CLOCK, ENVIRONMENT, PROGRAM, Scenario


class CommandLine(Scenario):
    def run_program(self, *options, script=""):
        return subprocess.run([PROGRAM, "--home", self.home, *options], input=script, capture_output=True, text=True,
                              env={key: value for key, value in ENVIRONMENT.items() if "DISPLAY" not in key})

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

    def test_the_same_script_gives_the_same_pictures(self):
        def picture(name, seed):
            script = ["wait btn_start.png", "tap 400 300", "step 200", "tap OkButton.png", "step 200", "tap 400 300",
                      "step 200", "tap gotoButton0.png", "step 400", "down 0 300 400", "step 600",
                      f"shot {self.home / name}.png"]
            self.run_program("--home", self.home / name, "--headless", "--script", "-", "--seed", seed, "--clock",
                             CLOCK, "--size", "800x600", script="\n".join(script))
            return (self.home / f"{name}.png").read_bytes()

        first = picture("first", "7")
        self.assertEqual(struct.unpack(">II", first[16:24]), (800, 600))
        self.assertTrue(first == picture("second", "7"))
        self.assertFalse(first == picture("other", "8"))


class RealWindow(Scenario):
    """No script here: the main loop runs on the real clock, and an X server delivers the input."""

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
                              text=True, timeout=120).stdout.strip()


if __name__ == "__main__":
    unittest.main()
