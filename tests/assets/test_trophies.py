"""Fails when the exchange list's trophies do not each show their own metal."""
import colorsys
import unittest

import baked

STEM = (58, 64, 63, 69)  # a patch of the cup's stem, which is bare metal


class Trophies(unittest.TestCase):
    def test_gold_silver_and_bronze_each_show_their_metal(self):
        looks = {}
        for tier, metal in enumerate(("gold", "silver", "bronze")):
            patch = baked.picture("teResEn", f"CallPicture{tier}.png").convert("RGB").crop(STEM)
            mean = [sum(channel) / len(channel) / 255 for channel in zip(*patch.getdata())]
            looks[metal] = colorsys.rgb_to_hsv(*mean)
        (gold_hue, gold_saturation, _), (_, silver_saturation, _), (bronze_hue, bronze_saturation, _) = looks.values()
        self.assertLess(silver_saturation, 0.2, looks)
        self.assertGreater(min(gold_saturation, bronze_saturation), 0.5, looks)
        self.assertGreater(360 * (gold_hue - bronze_hue), 8, f"gold is yellower than bronze: {looks}")


if __name__ == "__main__":
    unittest.main()
