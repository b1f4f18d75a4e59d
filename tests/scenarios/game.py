"""Plays the real program, JVM and all, through its script driver.

To run one scenario by hand:  KESTREL_BUILD=build/dev /usr/bin/python3 -B tests/scenarios/test_NAME.py [Class.test]
With KESTREL_SHOTS=DIR, `Game.look` leaves its screenshots there.
"""
import contextlib
import json
import os
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("KESTREL_BUILD", REPO / "build/release")).resolve()
PROGRAM = BUILD / "kestrel-fish"
CLOCK = "2026-03-10T12:00:00"
ENVIRONMENT = {**os.environ, "TZ": "UTC", "MESA_GLES_VERSION_OVERRIDE": "2.0"}


def edit_save(home, **values):
    document = ElementTree.parse(Path(home) / "gamedata.xml")
    for key, value in values.items():
        document.find(f".//{key}").text = str(value)
    document.write(Path(home) / "gamedata.xml", encoding="UTF-8", xml_declaration=True)


def first_launch(home):
    """Launches a new player's game in `home` to the title and closes it, which leaves its save and server files."""
    game = Game(home)
    game("wait btn_start.png")
    status = game.quit()
    assert status == 0, game.stderr


class CommandFailed(AssertionError):
    pass


class Game:
    """One run of the program. `game("tap 10 20")` sends a command and returns its answer."""

    def __init__(self, home, *options, seed=1, clock=CLOCK, env=None):
        self.home = Path(home)
        self.stderr = ""
        self._errors = tempfile.TemporaryFile("w+")
        self._process = subprocess.Popen(
            [PROGRAM, "--headless", "--script", "-", "--home", home, "--seed", str(seed), "--clock", clock, *options],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._errors, encoding="utf-8",
            env={**ENVIRONMENT, **(env or {})})

    def __call__(self, command):
        self._process.stdin.write(command + "\n")
        self._process.stdin.flush()
        line = self._process.stdout.readline()
        if not line.startswith("{"):
            self._process.kill()
            raise CommandFailed(f"{command}: {line}{self._process.stdout.read()}exit {self.quit()}\n{self.stderr}")
        answer = json.loads(line)
        if not answer["ok"]:
            raise CommandFailed(f"{command}: {answer['error']}")
        return answer

    def quit(self):
        """Closes the window and returns the exit status."""
        if not self._errors.closed:
            self._process.communicate(timeout=120)
            self._errors.seek(0)
            self.stderr = self._errors.read()
            self._errors.close()
        return self._process.returncode

    def seconds(self, seconds):
        self(f"step {round(60 * seconds)}")

    def press(self, image, settle=0.7):
        """Waits for a picture, lets it come to rest, taps it and lets what follows come to rest."""
        self(f"wait {image}")
        self.seconds(settle)
        self(f"tap {image}")
        self.seconds(settle)

    def walk_to_lobby(self):
        """From the launch through the title, taking the daily reward and declining the offers."""
        self.press("btn_start.png", 2)
        for button in ("ui_btn_get.png", "ui_exit_cancel02.png"):
            if self.shows(button):
                self.press(button, 2)

    def walk_to_room(self):
        self.walk_to_lobby()
        self.press("gotoButton0.png", 3)

    def tap_node(self, node):
        x, y, w, h = node["box"]
        self(f"tap {x + w / 2} {y + h / 2}")

    def drag(self, start, end, frames=10):
        self(f"down 0 {start[0]} {start[1]}")
        for frame in range(1, frames + 1):
            x, y = (a + (b - a) * frame / frames for a, b in zip(start, end))
            self(f"move 0 {x} {y}")
            self("step 1")
        self(f"up 0 {end[0]} {end[1]}")

    def native(self, name, *arguments):
        return self(f"native {name} {json.dumps(arguments, ensure_ascii=False)}")["result"]

    def nodes(self, image=None):
        """The visible nodes, or those that show an image, in drawing order."""
        return [node for node in self("tree")["nodes"] if image in (None, node.get("image"))]

    def shows(self, image):
        return bool(self.nodes(image))

    def texts(self):
        return [node["text"] for node in self.nodes() if "text" in node]

    def missing(self):
        return self("state")["missing"]

    def look(self, name):
        """Draws the frame, into a screenshot when those are wanted."""
        self(f"shot {Path(os.environ.get('KESTREL_SHOTS', self.home)) / name}.png")

    def saved(self, key):
        """A key's text in the save file as it is on disk."""
        return ElementTree.parse(self.home / "gamedata.xml").findtext(f".//{key}")


class Scenario(unittest.TestCase):
    """A test with an empty home of its own. A game that it starts must end well."""

    def setUp(self):
        directory = tempfile.TemporaryDirectory(prefix="kestrel-scenario-")
        self.addCleanup(directory.cleanup)
        self.home = Path(directory.name)

    @classmethod
    def first_launched_home(cls):
        """A home for the tests of the class, made by a first launch (first_launch) and removed after them."""
        directory = tempfile.TemporaryDirectory(prefix="kestrel-scenario-")
        cls.addClassCleanup(directory.cleanup)
        home = Path(directory.name)
        first_launch(home)
        return home

    def start(self, *options, **settings):
        game = Game(self.home, *options, **settings)
        self.addCleanup(lambda: self.assertIn(game.quit(), (0, 1), game.stderr))
        return game

    @contextlib.contextmanager
    def launched(self, name, *options, save=None, copied_from=None, **edits):
        """A game in a home of its own, named so below this test's: the save (or the files of another home) with the
        edits. On the way out it checks that nothing was missing, and that the game ended well."""
        home = self.home / name
        home.mkdir()
        if save is not None:
            (home / "gamedata.xml").write_bytes(save)
        if copied_from is not None:
            for file in ("gamedata.xml", "server.json"):
                shutil.copy(copied_from / file, home / file)
        if edits:
            edit_save(home, **edits)
        self.game = Game(home, *options)
        try:
            yield home
            self.assertEqual(self.game.missing(), [])
        finally:
            status = self.game.quit()
        self.assertEqual(status, 0, self.game.stderr)

    def write_save(self, **values):
        """Leaves a save file of a new player with some keys changed."""
        if not (self.home / "gamedata.xml").exists():
            self.start().quit()
        edit_save(self.home, **values)
