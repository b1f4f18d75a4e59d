"""Everything that is not drawn or heard: tables, lists, texts, system fonts and the editions."""
import plistlib
import re
import struct
import zlib
from pathlib import Path
from xml.etree import ElementTree

from .jobs import EDITION, PICTURE_SETS, REPO, SHARED_DIRECTORIES, SHARED_FOLDERS, BakeError, Job

KEY_TABLE = REPO / "src/foundation/RandomKey.inc"
OTHER_EDITIONS = "teRes teResFan teResRb viRes moRes moResFan neRes puRes roRes suRes".split()
SYSTEM_FONTS = {
    "fonts/system.ttf": "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "fonts/fallback.ttf": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
}


def parse(path):
    """The file's top-level elements, of which a table may have several, under one root."""
    text = re.sub(r"<\?xml.*?\?>", "", path.read_text("utf-8"))
    try:
        return ElementTree.fromstring(f"<file>{text}</file>")
    except ElementTree.ParseError as error:
        raise BakeError(f"{path}: {error}") from None


def scramble(text):
    words = [int(word, 16) for word in re.findall(r"0[xX][0-9a-fA-F]+", KEY_TABLE.read_text())]
    index = zlib.crc32(text) % len(words)
    return struct.pack("<I", index) + text.translate(bytes(byte ^ (words[index] & 0xFF) for byte in range(256)))


def make_table(source):
    parse(source)
    return {f"{EDITION}/data/{source.stem}.krel": scramble(source.read_bytes())}


def make_editions(source):
    parse(source)
    text = source.read_bytes()
    files = {"billingInfo.krel": scramble(text)}
    for name in [EDITION, *OTHER_EDITIONS]:
        renamed, count = re.subn(rb'(?<=[">])%b(?=/?["<])' % EDITION.encode(), name.encode(), text)
        if count == 0:
            raise BakeError(f"{source}: the resource directory must be {EDITION}")
        files[f"editions/{name}/billingInfo.krel"] = scramble(renamed)
    return files


def make_links(links):
    return dict(links)


def make_list(source):
    return {f"{EDITION}/data/{source.name}": source.read_bytes()}


def make_texts(sources):
    texts, homes = {}, {}
    for source in sources:
        for element in parse(source).iter("text"):
            key = element.get("key")
            if not key:
                raise BakeError(f"{source}: a text has no key")
            if key in texts:
                raise BakeError(f"{source}: the text {key} is already defined in {homes[key].name}")
            texts[key], homes[key] = element.text or "", source
    return {f"{EDITION}/data/chineseString.plist": plistlib.dumps(texts)}


def jobs(assets):
    for font in SYSTEM_FONTS.values():
        if not Path(font).exists():
            raise BakeError(f"{font} is missing; install the packages in packages.txt")
    links = {**SYSTEM_FONTS, **SHARED_FOLDERS,
             **{f"{folder}/{directory}": f"../{EDITION}/{directory}" for folder in PICTURE_SETS
                for directory in SHARED_DIRECTORIES}}
    result = [Job("links", make_links, sorted(links.items())),
              Job("texts", make_texts, sorted(assets.glob("texts/*.xml")))]
    for source in sorted(assets.glob("tables/*.xml")):
        make = make_editions if source.stem == "billingInfo" else make_table
        result.append(Job(source.name, make, source, inputs=[KEY_TABLE]))
    return result + [Job(source.name, make_list, source) for source in sorted(assets.glob("lists/*.csv"))]
