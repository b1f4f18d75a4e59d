"""Fails when the code names a picture, font, animation, sound or text that the bake lacks."""
import re
import unittest

import baked

LITERAL = r'"((?:[^"\\\n]|\\.)*)"'
PLACEHOLDER = r"%\d*d"

# The numbers that the code puts into each name. A pattern that is not listed only has to match something.
NUMBERS = {
    "bg/Background_0%d0.jpg": range(4), "bg/Background_0%d1.png": range(4), "bg/Background_00%d.jpg": range(4),
    "bg/Background_%03d.jpg": range(4), "bg/Background_00%d_mini.png": range(4), "bg/TreasureMap_%02d.png": range(1, 5),
    "Fish_Lv%02d_Move_001.png": range(1, 11), "Fish_Lv15_Attack_%03d.png": range(1, 15), "DataIcon%d.png": range(3),
    "bubble_text0%d.png": range(1, 9), "bulletTit_0%d.png": range(1, 11), "MapArea%d": range(1, 5),
    "TreasureMap%d": range(1, 5), "map%d": range(1, 5), "SubmairName%d": range(5), "SubFrag%d.png": range(5),
}
# Names that the code only drops from the texture cache, in case another screen loaded them: nothing shows them.
DROPPED_ONLY = {"bg/Background_0%d2.png"}


def _without_comments(code):
    return re.sub(rf"({LITERAL}|'(?:[^'\\]|\\.)')|//.*|#include.*", lambda match: match[1] or "", code)


CODE = {str(path.relative_to(baked.REPO)): _without_comments(path.read_text())
        for folder in ("foundation", "play", "hud", "lobby", "dialogs", "activities")
        for path in (baked.REPO / "src" / folder).glob("*") if path.suffix in (".h", ".cpp")}


def found(pattern):
    """{first group: a file that has it} for every match in the code."""
    return {match[1]: file for file, code in CODE.items() for match in re.finditer(pattern, code)}


def passed_to(function, known):
    """The names written in calls of `function`, and those in constant tables that mostly hold `known` names."""
    names = {}
    for file, code in CODE.items():
        for arguments in re.findall(rf"\b{function}\(((?:[^()]|\([^()]*\))*)\)", code):
            names.update(dict.fromkeys(re.findall(LITERAL, arguments), file))
        for rows in re.findall(r"\bconstexpr\b[^;]*;", code):
            words = [word for word in re.findall(LITERAL, rows) if re.fullmatch(r"\w+", word)]
            if 2 * sum(word in known for word in words) > len(words):
                names.update(dict.fromkeys(words, file))
    return names


def lacking(names, known):
    def absent(name):
        if name in DROPPED_ONLY:
            return []
        if name in NUMBERS:
            return [name % number for number in NUMBERS[name] if name % number not in known]
        pattern = re.compile(re.sub(PLACEHOLDER, r"\\d+", re.escape(name)).replace("%s", ".+"))
        return [] if any(map(pattern.fullmatch, known)) else [name]

    return sorted(f"{each} ({file})" for name, file in names.items() for each in absent(name))


def enumerators(header):
    return {name: int(value) for name, value in re.findall(r"\b(k\w+) = (\d+)", CODE[header])}


class NamesTest(unittest.TestCase):
    maxDiff = None

    def check(self, names, known, at_least):
        self.assertGreaterEqual(len(names), at_least, "the search no longer finds the names in the code")
        self.assertEqual(lacking(names, known), [])

    def test_pictures_fonts_and_other_files(self):
        names = found(r'"([A-Za-z%][\w%/]*\.(?:png|jpg|spr|plist|fnt|vsh|fsh|krel|csv))"')
        self.check(names, baked.frames() | baked.files(), 300)

    def test_animations(self):
        known = {*baked.animations(), *found(r'addAction\("(\w+)"'), "Fish_Lv15_Dead_Effect"}  # the code builds the last two
        self.check(passed_to("(?:animate|animateBackwards|getAnimate|addLightning)", known), known, 15)
        for name, count in (match for code in CODE.values() for match in re.findall(r'addAction\("(\w+)", (\d+)', code)):
            self.assertLessEqual({f"{name}_{n + 1:03d}.png" for n in range(int(count))}, baked.frames(), name)

    def test_texts_by_key(self):
        self.check(passed_to("localText", baked.texts()), baked.texts(), 50)

    def test_texts_by_id(self):
        ids = {int(row.get("id")) for row in baked.table("resource").iter("text") if row.get("chinese")}
        self.assertEqual([name for name, value in enumerators("src/foundation/GameText.h").items() if value not in ids], [])

    def test_sounds(self):
        named = enumerators("src/foundation/SoundId.h")
        wanted = {*named.values(), *range(named["kMusicRoomFirst"], named["kMusicRoomFirst"] + 4)}
        for last in (name for name in named if name.endswith("Last")):
            wanted.update(range(named[last.replace("Last", "First")], named[last]))
        files = baked.files()
        present = {int(row.get("id")) for row in baked.table("resource").iter("Sound") if f"sound/{row.get('name')}.ogg" in files}
        self.assertFalse(sorted(wanted - present))


if __name__ == "__main__":
    unittest.main()
