"""Packs pictures into sheets, and the bitmap fonts' letters with them."""
import io
import plistlib
import posixpath

from .jobs import EDITION, BakeError

PADDING = 2
# The letters share the sheet of the play screen's panels, which stays loaded: the numbers on those panels are then
# drawn in the same call as the panels.
FONT_SHEET = "spr/Hud_UI"


def encode(image, jpeg=False):
    stream = io.BytesIO()
    if jpeg:
        image.convert("RGB").save(stream, "JPEG", quality=93, subsampling=0)
    else:
        image.save(stream, "PNG", compress_level=2)
    return stream.getvalue()


def _skyline(sizes, width):
    """Drops each box, tallest first, where it rests lowest. Returns the corners and the height used."""
    import numpy as np
    skyline = np.zeros(width, int)
    corners = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i)):
        w, h = sizes[index]
        steps = [0, *(np.flatnonzero(np.diff(skyline)) + 1).tolist()]
        y, x = min((int(skyline[x:x + w].max()), x) for x in steps if x + w <= width)
        skyline[x:x + w] = y + h
        corners[index] = (x, y)
    return corners, int(skyline.max())


def pack(name, pictures):
    """Returns the page as a PNG and each picture's corner in it. Equal pictures share their place."""
    import numpy as np
    from PIL import Image
    distinct = list({(p.width, p.pixels): p for p in pictures}.values())
    sizes = [(p.width + 2 * PADDING, p.height + 2 * PADDING) for p in distinct]
    area = sum(w * h for w, h in sizes)
    for width in (256, 512, 1024, 2048, 4096):
        if width >= max(w for w, _ in sizes) and width * width >= area:
            corners, height = _skyline(sizes, width)
            if height <= width:
                break
    else:
        raise BakeError(f"{name} does not fit into 4096 x 4096 pixels")
    page = np.zeros((height, width, 4), np.uint8)
    places = {}
    for picture, (x, y), (w, h) in zip(distinct, corners, sizes):
        page[y:y + h, x:x + w] = np.pad(np.asarray(picture.image()), ((PADDING,), (PADDING,), (0,)), "edge")
        places[picture.width, picture.pixels] = (x + PADDING, y + PADDING)
    return encode(Image.fromarray(page)), [places[p.width, p.pixels] for p in pictures]


def make_sheet(path, frames, fonts=(), folder=EDITION):
    """The sheet's page and frame list, and for each font (path, line height, glyphs) its .fnt, placed on that page."""
    glyphs = [glyph for _, _, font_glyphs in fonts for glyph in font_glyphs]
    png, corners = pack(path, [picture for _, picture in frames] + [picture for *_, picture in glyphs])
    entries = {name: {"rect": f"{x},{y},{p.width},{p.height}", "offset": f"{p.left},{p.top}",
                      "size": "%d,%d" % p.full_size} for (name, p), (x, y) in zip(frames, corners)}
    files = {f"{folder}/{path}.spr": png, f"{folder}/{path}.plist": plistlib.dumps({"frames": entries})}
    places = iter(corners[len(frames):])
    for font_path, line_height, font_glyphs in fonts:
        page = posixpath.relpath(f"{path}.spr", posixpath.dirname(font_path) or ".")
        lines = [f"common lineHeight={round(line_height)}", f'page file="{page}"']
        for (character, advance, (dx, dy), p), (x, y) in zip(font_glyphs, places):
            lines.append(f"char id={ord(character)} x={x} y={y} width={p.width} height={p.height} "
                         f"xoffset={round(dx) + p.left} yoffset={round(dy) + p.top} xadvance={round(advance)}")
        files[f"{folder}/{font_path}"] = "\n".join(lines + [""]).encode()
    return files
