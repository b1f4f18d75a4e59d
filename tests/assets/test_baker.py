"""Runs the real baker on a tiny set of sources."""
import os
import plistlib
import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

REPO = Path(__file__).resolve().parents[2]

SOURCES = {
    "art/shapes.py": """
RED = 1

def block(c, width):
    c.rectangle(10, 20, width, 5)
    c.set_source_rgba(RED, 0, 0, 0.5)
    c.fill()
""",
    "art/blocks.py": """
from .shapes import block

def bake(art):
    art.sheet("spr/mixed").frames("block%d.png", range(1, 21), (40, 30), block)
    art.sheet("spr/mixed").frame("bar.png", (40, 30), block, 8, trim=False)
""",
    "art/blank.py": """
def bake(art):
    art.sheet("spr/mixed").frame("blank.png", (9, 9), lambda c: None)
    art.image("image/blank.png", (9, 9), lambda c: None)
""",
    "tables/billingInfo.xml": '<config><resourceDir string="teResEn"/></config><billing/>',
    "texts/one.xml": '<texts><text key="A">Fish &amp; chips</text></texts>',
}

LETTERS = """
from baker.art import Glyph


def paint(c, width, height, green):
    c.rectangle(2, 3, width, height)
    c.set_source_rgba(0, green, 1 - green, 1)
    c.fill()


def bake(art):
    art.font("image/digits.fnt", 12, {"1": Glyph((8, 12), 9, paint, (4, 6, 0))})
    art.sheet("spr/Hud_UI").frame("panel.png", (40, 30), paint, 30, 20, 1)
"""


MIRRORED = """
from .shapes import block

def bake(art):
    art.sheet("spr/mixed", "moRes").frame("bar.png", (40, 30), block, 20, trim=False)
"""


class BakerTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.home)
        self.edition = self.home / "out/teResEn"
        for name, text in SOURCES.items():
            self.write(name, text)

    def write(self, name, text):
        path = self.home / "sources" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def run_baker(self, out="out", cache="cache", jobs=2):
        return subprocess.run(
            [REPO / "tools/bake", "--source", self.home / "sources", "--out", self.home / out, "--jobs", str(jobs), "--verbose"],
            env={**os.environ, "KESTREL_BAKE_CACHE": str(self.home / cache)}, capture_output=True, text=True)

    def bake(self, **options):
        """Returns the names of the jobs that ran."""
        result = self.run_baker(**options)
        self.assertEqual(result.returncode, 0, result.stderr)
        return set(result.stdout.splitlines()) - {""}

    def files(self, out):
        root = self.home / out
        return {path.relative_to(root): path.read_bytes() for path in root.rglob("*") if path.is_file() and not path.is_symlink()}

    def test_a_changed_library_redraws_only_its_users_and_ends_like_a_fresh_bake(self):
        self.bake()
        self.assertEqual(self.bake(), set())
        self.write("art/shapes.py", SOURCES["art/shapes.py"].replace("RED = 1", "RED = 0"))
        self.assertEqual(self.bake(), {"art.blocks", "spr/mixed"})
        self.bake(out="fresh", cache="fresh-cache", jobs=1)
        self.assertEqual(self.files("out"), self.files("fresh"))

    def test_lost_files_come_back_and_orphans_go(self):
        self.bake()
        (self.edition / "spr/mixed.spr").unlink()
        self.assertEqual(self.bake(), set())
        self.assertTrue((self.edition / "spr/mixed.spr").exists())
        (self.home / "sources/art/blank.py").unlink()
        self.bake()
        self.assertFalse((self.edition / "image/blank.png").exists())

    def test_frames_come_back_out_of_their_sheet_as_they_were_drawn(self):
        self.bake()
        frames = plistlib.loads((self.edition / "spr/mixed.plist").read_bytes())["frames"]
        self.assertEqual(frames["bar.png"]["rect"].split(",")[2:], ["40", "30"])
        with Image.open(self.edition / "spr/mixed.spr") as page:
            for width in range(1, 21):
                (x, y, w, h), offset, size = (tuple(map(int, frames[f"block{width}.png"][key].split(",")))
                                              for key in ("rect", "offset", "size"))
                whole = Image.new("RGBA", size)
                whole.paste(page.crop((x, y, x + w, y + h)), offset)
                self.assertEqual((size, whole.getbbox()), ((40, 30), (10, 20, 10 + width, 25)))
                self.assertEqual(whole.getpixel((10, 20)), (255, 0, 0, 128))
                self.assertLess(w * h, 40 * 30 / 4)

    def test_letters_share_the_panels_sheet_and_come_back_out_as_drawn(self):
        self.write("art/letters.py", LETTERS)
        self.bake()
        font = (self.edition / "image/digits.fnt").read_text()
        self.assertIn('page file="../spr/Hud_UI.spr"', font)
        letter = dict(re.findall(r"(\w+)=(-?\d+)", re.search(r"^char id=49 .*$", font, re.M)[0]))
        x, y, w, h = (int(letter[key]) for key in ("x", "y", "width", "height"))
        panel = plistlib.loads((self.edition / "spr/Hud_UI.plist").read_bytes())["frames"]["panel.png"]
        px, py, pw, ph = map(int, panel["rect"].split(","))
        with Image.open(self.edition / "spr/Hud_UI.spr") as sheet:
            self.assertEqual(sheet.crop((x, y, x + w, y + h)).getbbox(), (1, 1, 5, 7))
            self.assertEqual(sheet.getpixel((x + 2, y + 3)), (0, 0, 255, 255))
            self.assertEqual(set(sheet.crop((px + 1, py + 1, px + pw - 1, py + ph - 1)).getdata()), {(0, 255, 0, 255)})
        self.assertEqual((letter["xoffset"], letter["yoffset"], letter["xadvance"]), ("1", "2", "9"))
        self.assertEqual(list(self.edition.glob("image/*.png")), [self.edition / "image/blank.png"])

    def test_every_edition_gets_a_scrambled_configuration_that_names_it(self):
        self.bake()
        keys = [int(word, 16) for word in re.findall(r"0x\w+", (REPO / "src/foundation/RandomKey.inc").read_text())]
        editions = list((self.home / "out/editions").iterdir())
        self.assertEqual(len(editions), 11)
        for edition in editions:
            data = (edition / "billingInfo.krel").read_bytes()
            key = keys[int.from_bytes(data[:4], "little")] & 0xFF
            self.assertEqual(bytes(byte ^ key for byte in data[4:]).decode(),
                             SOURCES["tables/billingInfo.xml"].replace("teResEn", edition.name))
            self.assertTrue((self.home / "out" / edition.name / "spr/mixed.plist").exists())

    def test_a_folder_of_its_own_replaces_some_frames_and_takes_the_rest_from_the_one_it_is_based_on(self):
        self.write("art/mirrored.py", MIRRORED)
        self.bake()
        out = self.home / "out"

        def bar(folder):
            frames = plistlib.loads((out / folder / "spr/mixed.plist").read_bytes())["frames"]
            x, y, w, h = map(int, frames["bar.png"]["rect"].split(","))
            with Image.open(out / folder / "spr/mixed.spr") as page:
                return page.crop((x, y, x + w, y + h)).getbbox()

        self.assertEqual([bar(folder) for folder in ("teResEn", "viRes", "moRes", "roRes", "suRes")],
                         [(10, 20, 18, 25), (10, 20, 18, 25), (10, 20, 30, 25), (10, 20, 30, 25), (10, 20, 30, 25)])
        for folder in ("moRes", "suRes"):
            self.assertEqual((out / folder / "image/blank.png").read_bytes(), (self.edition / "image/blank.png").read_bytes())
            self.assertTrue((out / folder / "data/chineseString.plist").exists())
        # All else is links: suRes takes moRes's sheet as it is.
        self.assertEqual({path for path in self.files("out") if path.parts[0] in ("moRes", "suRes")},
                         {Path("moRes/spr/mixed.spr"), Path("moRes/spr/mixed.plist")})

    def test_faulty_sources_stop_the_bake_with_one_line(self):
        for name, text, complaint in (
                ("texts/two.xml", SOURCES["texts/one.xml"], "already defined in one.xml"),
                ("tables/fish.xml", "<fishes><fish></fishes>", "fish.xml"),
                ("art/again.py", SOURCES["art/blank.py"], "already has a frame blank.png"),
                ("art/stray.py", MIRRORED.replace("bar.png", "gone.png"), "has no frame gone.png")):
            with self.subTest(name):
                self.write(name, text)
                result = self.run_baker()
                (self.home / "sources" / name).unlink()
                self.assertEqual((result.returncode, len(result.stderr.splitlines())), (1, 1), result.stderr)
                self.assertIn(complaint, result.stderr)


if __name__ == "__main__":
    unittest.main()
