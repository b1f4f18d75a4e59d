"""What an art module sees.

An art module is a file below assets/art/ with a function `bake(art)`, which is handed an `Art`. Files without one
are libraries; import them as `from art.sea import paint`. A drawing is a function `draw(c, *args)` that paints on a
fresh, transparent cairo context `c`: pixels, origin top left, y down. Paths count from the resource set's directory.
"""
import importlib
import math
import zlib
from typing import NamedTuple

from .jobs import EDITION, BakeError

PARTICLE_DEFAULTS = {
    "additive": False, "maxParticles": 50, "duration": -1, "life": 1, "lifeVar": 0, "angle": 90, "angleVar": 0,
    "speed": 0, "speedVar": 0, "gravityX": 0, "gravityY": 0, "radialAccel": 0, "radialAccelVar": 0,
    "tangentialAccel": 0, "tangentialAccelVar": 0, "spreadX": 0, "spreadY": 0, "startSize": 32, "startSizeVar": 0,
    "endSize": 32, "endSizeVar": 0, "startSpin": 0, "startSpinVar": 0, "endSpin": 0, "endSpinVar": 0,
    "originX": 0, "originY": 0, "emissionRate": None, "startColor": (1, 1, 1, 1), "startColorVar": (0, 0, 0, 0),
    "endColor": (1, 1, 1, 0), "endColorVar": (0, 0, 0, 0),
}


class Picture(NamedTuple):
    """The part (left, top, width, height) of a drawing of `full_size`, as deflated straight-alpha RGBA."""
    full_size: tuple
    left: int
    top: int
    width: int
    height: int
    pixels: bytes

    def image(self):
        from PIL import Image
        return Image.frombytes("RGBA", (self.width, self.height), zlib.decompress(self.pixels))


class Glyph(NamedTuple):
    """One letter: `draw(c, *args)` on a canvas of `size`, put at `offset` from the pen and the top of the line."""
    size: tuple
    advance: int
    draw: object
    args: tuple = ()
    offset: tuple = (0, 0)


class Drawn(NamedTuple):
    """All that one module made."""
    frames: list  # (folder, sheet, name, Picture)
    fonts: list   # (path, line height, [(character, advance, offset, Picture)])
    files: dict   # path: bytes


def render(size, draw, *args):
    """Runs a drawing and returns it as a straight-alpha PIL image."""
    import cairo
    from PIL import Image
    size = tuple(max(1, math.ceil(side)) for side in size)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    draw(cairo.Context(surface), *args)
    surface.flush()
    return Image.frombuffer("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)


def _picture(image, trim):
    box = (0, 0, *image.size)
    if trim:
        left, top, right, bottom = image.getchannel("A").point(lambda a: 255 * (a > 1)).getbbox() or (0, 0, 0, 0)
        # One clear pixel stays, so that a turned or scaled picture keeps a soft edge.
        box = (max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height))
    part = image.crop(box)
    return Picture(image.size, box[0], box[1], *part.size, zlib.compress(part.tobytes(), 1))


class Sheet:
    """The frames that go into `<path>.spr` and `<path>.plist`. Any number of modules may add to one sheet."""

    def __init__(self, folder, path, frames):
        self._folder, self._path, self._frames = folder, path, frames

    def frame(self, name, size, draw, *args, trim=True):
        """Adds "name.png". Bars whose texture rectangle the game cuts, and nine-slices, need `trim=False`."""
        self._frames.append((self._folder, self._path, name, _picture(render(size, draw, *args), trim)))

    def frames(self, pattern, numbers, size, draw, *args, trim=True):
        """Adds `pattern % n`, drawn by `draw(c, n, *args)`, for every n of `numbers`."""
        for number in numbers:
            self.frame(pattern % number, size, draw, number, *args, trim=trim)


class Art:
    def __init__(self):
        self.drawn = Drawn([], [], {})

    def sheet(self, path, folder=EDITION):
        """The sheet at `path`, which has no extension: "spr/fishes". In another folder of `jobs.PICTURE_SETS`, its
        frames replace those of the same name that the folder would take from the one that it is based on."""
        return Sheet(folder, path, self.drawn.frames)

    def image(self, path, size, draw, *args):
        """A picture in a file of its own: JPEG for ".jpg", else PNG (".png", ".spr")."""
        from .atlas import encode
        self.file(path, encode(render(size, draw, *args), jpeg=path.endswith(".jpg")))

    def font(self, path, line_height, glyphs):
        """A bitmap font "x/y.fnt" from {character: Glyph}. All fonts' letters go on one sheet."""
        self.drawn.fonts.append((path, line_height, [
            (character, glyph.advance, glyph.offset, _picture(render(glyph.size, glyph.draw, *glyph.args), True))
            for character, glyph in sorted(glyphs.items())]))

    def particles(self, path, texture, **settings):
        """A particle list; `texture` counts from the list's directory, `settings` replace PARTICLE_DEFAULTS."""
        import plistlib
        if unknown := settings.keys() - PARTICLE_DEFAULTS.keys():
            raise ValueError(f"{path}: unknown particle settings {sorted(unknown)}")
        values = {**PARTICLE_DEFAULTS, **settings}
        values["emissionRate"] = values["emissionRate"] or values["maxParticles"] / values["life"]
        for key, value in values.items():
            if isinstance(value, tuple):
                values[key] = ",".join(f"{part:g}" for part in value)
            elif not isinstance(value, bool):
                values[key] = float(value)
        self.file(path, plistlib.dumps({"texture": texture, **values}))

    def file(self, path, content):
        """Any other file, from text or bytes."""
        if path in self.drawn.files:
            raise BakeError(f"{path} is made twice")
        self.drawn.files[path] = content.encode() if isinstance(content, str) else content


def draw_module(name):
    art = Art()
    importlib.import_module(name).bake(art)
    return art.drawn
