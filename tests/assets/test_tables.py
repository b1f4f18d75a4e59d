"""Checks the baked tables against the pictures and against what the game assumes of them."""
import math
import plistlib
import re
import unittest

from PIL import Image

import baked

SUBMARINE = 29
FISH = baked.records("fish", "fishes/fish")
FORTS = {int(fort["type"]): fort for fort in baked.records("fort", "forts/fort")}


def first_frame(animation):
    """The untrimmed picture's alpha."""
    name = animation + "_001.png"
    sheet, entry = next((sheet, frames[name]) for sheet, frames in baked.sheets().items() if name in frames)
    (x, y, w, h), offset, size = (tuple(map(int, entry[key].split(","))) for key in ("rect", "offset", "size"))
    whole = Image.new("L", size)
    with Image.open(baked.EDITION / f"{sheet}.spr") as page:
        whole.paste(page.crop((x, y, x + w, y + h)).getchannel("A"), offset)
    return whole


class TablesTest(unittest.TestCase):
    def test_everything_that_a_table_names_is_loaded(self):
        animations, resident, files = baked.animations(), baked.resident_frames(), baked.files()
        used = {fish[action] for fish in FISH for action in ("moveAction", "catchAction")}
        used |= {fort["aniname"] for kind, fort in FORTS.items() if kind >= 100}
        self.assertEqual(used - animations.keys(), set())
        frames = {f"{name}_{n + 1:03d}.png" for name, count in animations.items() for n in range(count)}
        frames |= {name for fort in FORTS.values() for name in (fort["framename"], fort["aniname"] + "_001.png")}
        self.assertEqual(frames - resident, set())
        self.assertEqual({icon.get("string") for icon in baked.table("billingInfo").iter("goodsIco")} - baked.frames() - {""}, set())
        self.assertEqual({row.get("name") + ".spr" for row in baked.table("resource").iter("Image")} - files, set())
        for row in baked.table("resource").iter("Effect"):
            path = baked.EDITION / row.get("name")
            self.assertTrue((path.parent / plistlib.loads(path.read_bytes())["texture"]).exists(), path)

    def test_every_font_has_its_page_and_all_digits(self):
        fonts = list(baked.EDITION.rglob("*.fnt"))
        self.assertTrue(fonts)
        for path in fonts:
            text = path.read_text()
            self.assertTrue((path.parent / re.search(r'page file="(.*)"', text)[1]).exists(), path)
            self.assertLessEqual(set("0123456789"), {chr(int(code)) for code in re.findall(r"char id=(\d+)", text)}, path)

    def test_collision_circles_fit_the_drawings(self):
        self.assertEqual([int(fish["type"]) for fish in FISH], list(range(30)))
        for kind, fish in enumerate(FISH[:SUBMARINE]):
            alpha, scale = first_frame(fish["moveAction"]), float(fish["sprScale"])
            circles = [[int(circle.get(key)) for key in "xyr"]
                       for circle in baked.table("fish").findall(f"fishCols/fishCol[@fishtype='{kind}']/circle")]
            points = [(x, y) for x in range(0, alpha.width, 3) for y in range(0, alpha.height, 3)]
            body = {point for point in points if alpha.getpixel(point) > 200}
            target = {(x, y) for x, y in points for cx, cy, r in circles
                      if math.hypot((x - alpha.width / 2) * scale - cx, (alpha.height / 2 - y) * scale - cy) <= r}
            with self.subTest(fish["moveAction"]):
                self.assertGreater(len(body & target), 0.55 * len(body), "too much of the fish cannot be hit")
                self.assertGreater(len(body & target), 0.6 * len(target), "too much water counts as fish")

    def test_every_score_has_a_coin_burst(self):
        scores = {fish["score"] for fish in FISH} | {gem.get("value") for gem in baked.table("resource").iter("Gem")}
        self.assertEqual(scores - {combo.get("score") for combo in baked.table("fish").iter("combo")}, set())

    def test_cannon_costs_rise_through_each_rooms_range(self):
        for first, last, lowest, highest in ((0, 4, 100, 500), (5, 10, 500, 1000), (11, 15, 1000, 5000), (16, 21, 5000, 10000)):
            costs = [int(FORTS[level]["score"]) for level in range(first, last + 1)]
            self.assertEqual((costs[0], costs[-1], costs), (lowest, highest, sorted(set(costs))))

    def test_tides_fit_the_pool_and_begin_and_end_out_of_sight(self):
        tides = baked.table("path").findall("Path/Queue")
        self.assertGreaterEqual(len(tides), 14)
        for number, tide in enumerate(tides):
            with self.subTest(number):
                self.assertEqual(len({len(row) for row in tide.iter("fishes")}), 1, "the rows differ in length")
                self.assertLessEqual(len(list(tide.iter("fish"))), 250)
                for fish in tide.iter("fish"):
                    for x, y in (("sx", "sy"), ("ex", "ey")):
                        self.assertFalse(-80 < int(fish.get(x)) < 1360 and -80 < int(fish.get(y)) < 800, fish.attrib)


if __name__ == "__main__":
    unittest.main()
