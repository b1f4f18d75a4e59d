"""A wave of a room by real touches, in an edition of each look: the shoals swim in formation, the boss is announced,
swims in and falls to the player's first shot, and when the wave is over the tide swims its tracks.
KESTREL_SHOTS=DIR keeps the screenshots; KESTREL_SIZE=WxH plays another window."""
import math
import os
import unittest
import xml.etree.ElementTree as ElementTree

from game import REPO, Scenario
from lobby import REGULAR
from placements import misplaced

ASSETS = os.environ.get("KESTREL_ASSETS", REPO / "build/assets")
SIZE = os.environ.get("KESTREL_SIZE", "960x640")
# The scrolling map with the boss's own death picture, a still map with a short death, one with a long death.
EDITIONS = os.environ.get("KESTREL_EDITIONS", "teRes,moRes,neRes").split(",")
# A player whose first boss falls at the first net that reaches it.
FIRST_BOSS = dict(REGULAR, level=4, exp=300, nCatchBossNum=0, nMapMax=3, bisFirstGoldEgg=1, power0=0, coin=25000,
                  diamond=90000)
# One whose nets never take a boss: its hit points run out, and it turns on the room.
UNLUCKY = dict(FIRST_BOSS, level=20, nCatchBossNum=1, nGamePrincipal0=-1)
PLAY_LAYER, FISH, BOSS_DEATH = 2, [2, -1, -1], [2, -1, 24]
# The boss strikes this far ahead of itself, toward the middle of the window, at the window's cover scale; the
# glass breaks there in these editions and on the boss itself in the others.
STRIKE_REACH = 300
GLASS_AT_STRIKE = ("teRes", "teResFan", "teResEn", "teResRb", "viRes", "neRes", "puRes")
# A boss's wave lasts 400 s; then its fish leave, and the tide follows.
WAVE_SECONDS = 400
# Where the members of a shoal swim beside its route, in spacings, and the shoal of seven minnows of the fish table:
# minnows swim at one speed, so that their shoal keeps its shape across the whole window.
FORMATION = ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, -1), (1, -1))
MINNOWS, MINNOW_SPACING = "Fish_Lv01_Move", 46


def tides(width, height):
    """Each tide of the path table as its fish's tracks in window pixels: (kind, points along the track)."""
    def point(element, x="x", y="y"):
        return int(element.get(x)) * width / 1280, int(element.get(y)) * height / 720

    def mirrored(track):
        start = track[0]
        if start[0] < 0 or start[0] > width:
            return [(width - x, y) for x, y in track]
        return [(x, height - y) for x, y in track]

    result = []
    for queue in ElementTree.parse(REPO / "assets/tables/path.xml").getroot().iter("Queue"):
        tracks = []
        for base in queue.iter("base"):
            leg = base.find("path/bezier")
            for fish in base.iter("fish"):
                start, end = point(fish, "sx", "sy"), point(fish, "ex", "ey")
                if queue.get("type") == "Bezier":
                    curve = (start, point(leg.find("control_1")), point(leg.find("control_2")), point(leg.find("end")))
                    track = [bezier(curve, step / 200) for step in range(201)]
                else:
                    track = [(start[0] + (end[0] - start[0]) * step / 400, start[1] + (end[1] - start[1]) * step / 400)
                             for step in range(401)]
                tracks.append((int(fish.get("type")), track))
        if queue.get("type") == "Point":  # which swims once more, mirrored
            tracks += [(kind, mirrored(track)) for kind, track in tracks]
        result.append(tracks)
    return result


def bezier(points, t):
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = points
    u = 1 - t
    return (u ** 3 * ax + 3 * u * u * t * bx + 3 * u * t * t * cx + t ** 3 * dx,
            u ** 3 * ay + 3 * u * u * t * by + 3 * u * t * t * cy + t ** 3 * dy)


def looks():
    """The picture family of each fish kind: "Fish_Lv03" for the one that swims as Fish_Lv03_Move."""
    # The table holds several lists side by side, so it is read as one.
    text = (REPO / "assets/tables/fish.xml").read_text(encoding="utf-8").split("?>", 1)[1]
    fishes = ElementTree.fromstring(f"<tables>{text}</tables>").find("fishes").iter("fish")
    return {int(fish.find("type").get("value")): "_".join(fish.find("moveAction").get("value").split("_")[:2])
            for fish in fishes}


def centre(node):
    x, y, w, h = node["box"]
    return x + w / 2, y + h / 2


class Waves(Scenario):
    def test_the_shoals_the_boss_and_the_tide_of_a_wave(self):
        window = tuple(int(side) for side in SIZE.split("x"))
        self.write_save(**FIRST_BOSS)
        save = (self.home / "gamedata.xml").read_bytes()
        for self.edition in EDITIONS:
            with self.subTest(self.edition):
                with self.launched(self.edition, *self.options(), save=save):
                    self.play_a_wave(window)

    def test_a_boss_that_will_not_fall_strikes_at_the_room(self):
        window = tuple(int(side) for side in SIZE.split("x"))
        self.write_save(**UNLUCKY)
        save = (self.home / "gamedata.xml").read_bytes()
        for self.edition in EDITIONS:
            with self.subTest(self.edition):
                with self.launched(f"{self.edition}-unlucky", *self.options(), save=save):
                    self.game.walk_to_room()
                    self.game("wait bossShowTit.png 4800")
                    self.watch_the_strike(window)

    def options(self):
        return "--assets", ASSETS, "--edition", self.edition, "--size", SIZE

    def watch_the_strike(self, window):
        """Holds a finger on the boss until it strikes: its blow lands ahead of it, the glass breaks and the room
        flashes red."""
        boss = self.boss_inside(window)
        self.game(f"down 0 {boss[0]} {boss[1]}")
        for _ in range(3600):
            self.game("step 1")
            nodes = self.game.nodes()
            blow = [centre(node) for node in nodes if node.get("image") == "Boss_Effect_001.png"]
            boss = self.boss(nodes) or boss
            if blow:
                break
            self.game(f"move 0 {boss[0]} {boss[1]}")
        else:
            self.fail("the boss never struck")
        self.game(f"up 0 {boss[0]} {boss[1]}")
        self.look("boss-strike")
        middle = (window[0] / 2, window[1] / 2)
        reach = STRIKE_REACH * max(window[0] / 960, window[1] / 640) / math.dist(boss, middle)
        ahead = (boss[0] + (middle[0] - boss[0]) * reach, boss[1] + (middle[1] - boss[1]) * reach)
        self.assertLess(math.dist(blow[0], ahead), 1.5, f"the blow at {blow[0]}, the boss at {boss}")

        self.game("wait image/shake.png 300")
        glass = [centre(node) for node in self.game.nodes() if node.get("image") == "glassbreak.png"]
        self.assertLess(math.dist(glass[-1], ahead if self.edition in GLASS_AT_STRIKE else boss), 1.5)
        self.see("boss-alarm", window)

    def boss_inside(self, window):
        """Waits until the boss is well inside the window."""
        width, height = window
        for _ in range(600):
            self.game.seconds(0.1)
            boss = self.boss(self.game.nodes())
            if boss and 0.15 * width < boss[0] < 0.85 * width and 0.3 * height < boss[1] < 0.8 * height:
                return boss
        self.fail("the boss did not come")

    @staticmethod
    def boss(nodes):
        swimming = [centre(node) for node in nodes if node["path"] == FISH
                    and node.get("image", "").startswith("Fish_Lv15_")]
        return swimming[0] if swimming else None

    def play_a_wave(self, window):
        self.game.walk_to_room()
        self.watch_the_shoal(window)
        self.game("wait bossShowTit.png 4800")
        self.see("boss-title", window)
        self.shoot_the_boss(window)
        self.game.seconds(0.3)
        self.see("boss-death", window)
        self.game("wait image/boss_dead.png 300")
        self.see("boss-gone", window)
        self.watch_the_tide(window)
        self.assertEqual(self.game.missing(), [])

    def watch_the_shoal(self, window):
        """The seven minnows swim their route shifted by the formation, a spacing apart at the window's cover scale."""
        width, height = window
        spacing = MINNOW_SPACING * max(width / 960, height / 640)
        for _ in range(30):
            self.game.seconds(2)
            minnows = [centre(node) for node in self.game.nodes()
                       if node["path"] == FISH and node.get("image", "").startswith(MINNOWS)]
            for first in minnows:
                route = (first[0] - spacing, first[1])
                places = [(route[0] + dx * spacing, route[1] + dy * spacing) for dx, dy in FORMATION]
                if 0 < route[0] < width and 0 < route[1] < height and all(
                        any(math.dist(place, minnow) < 2 for minnow in minnows) for place in places):
                    self.look("shoal")
                    return
        self.fail("the seven minnows were never seen in formation")

    def shoot_the_boss(self, window):
        """Holds a finger on the boss until it falls."""
        boss = self.boss_inside(window)
        self.game(f"down 0 {boss[0]} {boss[1]}")
        for _ in range(600):
            self.game("step 1")
            nodes = self.game.nodes()
            if any(node["path"] == BOSS_DEATH for node in nodes):
                break
            boss = self.boss(nodes) or boss
            self.game(f"move 0 {boss[0]} {boss[1]}")
        else:
            self.fail("the boss did not fall")
        self.game(f"up 0 {boss[0]} {boss[1]}")

    def watch_the_tide(self, window):
        """Every fish on show lies on a track of one tide, in numbers that only a tide brings."""
        self.game.seconds(WAVE_SECONDS - 80)
        family = looks()
        courses = tides(*window)
        tolerance = 24 * min(window[0] / 960, window[1] / 640)  # the width of a fish's wobble and a shake
        for _ in range(120):
            self.game.seconds(1)
            fish = [node for node in self.game.nodes()
                    if node["path"] == FISH and node.get("image", "").startswith("Fish_")]
            inside = [node for node in fish if 0 < centre(node)[0] < window[0] and 0 < centre(node)[1] < window[1]]
            if len(inside) >= 12 and any(self.on_tracks(fish, tracks, family, tolerance) for tracks in courses):
                break
        else:
            self.fail("no tide came after the wave")
        self.look("tide")
        self.game.seconds(6)
        self.look("tide-later")

    @staticmethod
    def on_tracks(fish, tracks, family, tolerance):
        kinds = {family.get(kind) for kind, _ in tracks}
        for node in fish:
            look = "_".join(node["image"].split("_")[:2])
            x, y = centre(node)
            # A tide's line fish is made from one of its own, and swims that one's track in its own picture.
            candidates = [track for kind, track in tracks if family.get(kind) == look or look not in kinds]
            if not any(math.dist((x, y), point) <= tolerance for track in candidates for point in track):
                return False
        return True

    def see(self, name, window):
        self.look(name)
        nodes = self.game.nodes()
        # The death shakes the play layer sideways; its red flash, stretched over the window, shows by how much.
        flash = [node for node in nodes
                 if node["path"][:1] == [PLAY_LAYER] and node.get("image") == "image/shake02.png"]
        shift = flash[-1]["box"][0] if flash else 0
        steady = [dict(node, box=[node["box"][0] - shift, *node["box"][1:]]) if node["path"][:1] == [PLAY_LAYER]
                  else node for node in nodes]
        self.assertEqual(misplaced(steady, name, self.edition, window), [], f"{name} in {self.edition}")

    def look(self, name):
        if "KESTREL_SHOTS" in os.environ:
            self.game.look(f"{self.edition}-{name}")


if __name__ == "__main__":
    unittest.main()
