"""Reads a baked asset root, the one in KESTREL_ASSETS, as the game would."""
import functools
import os
import plistlib
import re
from pathlib import Path
from xml.etree import ElementTree

REPO = Path(__file__).resolve().parents[2]
ROOT = Path(os.environ.get("KESTREL_ASSETS") or REPO / "build/assets")
EDITION = ROOT / "teResEn"


@functools.cache
def table(name):
    """A data file's top-level elements under one root."""
    data = (ROOT / "billingInfo.krel" if name == "billingInfo" else EDITION / f"data/{name}.krel").read_bytes()
    keys = re.findall(r"0x\w+", (REPO / "src/foundation/RandomKey.inc").read_text())
    key = int(keys[int.from_bytes(data[:4], "little")], 16) & 0xFF
    text = re.sub(r"<\?xml.*?\?>", "", bytes(byte ^ key for byte in data[4:]).decode())
    return ElementTree.fromstring(f"<file>{text}</file>")


def records(name, path):
    """Records whose fields are child elements with a "value"."""
    return [{field.tag: field.get("value") for field in record} for record in table(name).findall(path)]


@functools.cache
def sheets():
    """{"spr/fishes": {frame name: entry}}"""
    return {f"spr/{path.stem}": plistlib.loads(path.read_bytes())["frames"] for path in EDITION.glob("spr/*.plist")}


def frames():
    return {name for sheet in sheets().values() for name in sheet}


def resident_frames():
    """The frames that the loading screen loads for good."""
    return {name for row in table("resource").iter("Image") if row.get("plist") == "1" for name in sheets()[row.get("name")]}


def files():
    return {str(path.relative_to(EDITION)) for path in EDITION.rglob("*") if path.is_file()} | {path.name for path in ROOT.iterdir()}


def animations():
    return {row.get("framename"): int(row.get("framenum")) for row in table("resource").iter("Action")}


def texts():
    return plistlib.loads((EDITION / "data/chineseString.plist").read_bytes())


def picture(folder, name):
    """A frame as it was drawn, from the sheet that holds it in an edition's folder."""
    from PIL import Image
    for plist in (ROOT / folder).glob("spr/*.plist"):
        entry = plistlib.loads(plist.read_bytes())["frames"].get(name)
        if entry:
            (x, y, w, h), offset, size = (tuple(map(int, entry[key].split(","))) for key in ("rect", "offset", "size"))
            whole = Image.new("RGBA", size)
            with Image.open(plist.with_suffix(".spr")) as page:
                whole.paste(page.crop((x, y, x + w, y + h)), offset)
            return whole
    raise KeyError(f"{folder} has no frame {name}")
