"""Fails when a panel that the game completes with its mirror image has its frame on the side where the copies meet."""
import unittest

import baked

# picture: {folder: the side of the picture that faces away from its mirror image}
OUTER_SIDES = {
    "ui_shopbox.png": {"teResEn": "left", "moRes": "right", "suRes": "right"},
    "downMenuDialog0.png": {"teResEn": "right", "moRes": "left", "suRes": "right"},
}


class Halves(unittest.TestCase):
    def test_each_folder_frames_the_outer_side_and_runs_on_through_the_join(self):
        for name, sides in OUTER_SIDES.items():
            for folder, outer in sides.items():
                with self.subTest(name, folder=folder):
                    image = baked.picture(folder, name)
                    alpha = image.getchannel("A")
                    middle = image.height * 2 // 3
                    left, right = alpha.getpixel((0, middle)), alpha.getpixel((image.width - 1, middle))
                    rim, join = (left, right) if outer == "left" else (right, left)
                    self.assertEqual(join, 255, "opaque where the copies meet")
                    self.assertLess(rim, 255, "a frame that ends inside the picture, a shadow at most beyond it")


if __name__ == "__main__":
    unittest.main()
