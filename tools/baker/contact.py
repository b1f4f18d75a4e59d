"""Contact sheets: many pictures on one page with their names, for looking them over."""
import io
import re

from PIL import Image, ImageDraw

from .jobs import EDITION, BakeError

PAGE_WIDTH, PAGE_HEIGHT, GAP, CAPTION = 1800, 1400, 8, 12
WATER, CELL = (18, 84, 128, 255), (26, 104, 150, 255)


def _whole(picture):
    image = Image.new("RGBA", picture.full_size)
    image.paste(picture.image(), (picture.left, picture.top))
    return image


def _specimen(line_height, glyphs):
    image = Image.new("RGBA", (PAGE_WIDTH - 2 * GAP, 8 * round(line_height)))
    x = y = 8
    for _, advance, (dx, dy), p in glyphs:
        if x + p.full_size[0] > image.width:
            x, y = 8, y + line_height
        image.alpha_composite(p.image(), (max(0, round(x + dx + p.left)), max(0, round(y + dy + p.top))))
        x += advance
    return image.crop(image.getbbox())


def _pictures(drawn):
    for folder, _, name, picture in drawn.frames:
        yield (name if folder == EDITION else f"{folder}/{name}"), _whole(picture)
    for path, line_height, glyphs in drawn.fonts:
        yield path, _specimen(line_height, glyphs)
    for path, content in drawn.files.items():
        if path.endswith((".png", ".spr", ".jpg")):
            yield path, Image.open(io.BytesIO(content)).convert("RGBA")


def write(modules, pattern, zoom, destination):
    """Lays the pictures whose names match `pattern` out in rows. Returns the paths of the pages."""
    pages, x, y, row = [], GAP, PAGE_HEIGHT, 0
    for name, image in (entry for drawn in modules.values() for entry in _pictures(drawn)):
        if not re.search(pattern, name):
            continue
        scale = min(zoom, (PAGE_WIDTH - 2 * GAP) / image.width, (PAGE_HEIGHT - 40) / image.height)
        image = image.resize([max(1, round(side * scale)) for side in image.size], Image.LANCZOS)
        name = name.removesuffix(".png")
        width = max(image.width, 6 * len(name))
        if x + width > PAGE_WIDTH:
            x, y, row = GAP, y + row + GAP, 0
        if y + image.height + CAPTION > PAGE_HEIGHT:
            pages.append([Image.new("RGBA", (PAGE_WIDTH, PAGE_HEIGHT), WATER), 0])
            x, y, row = GAP, GAP, 0
        page = pages[-1][0]
        page.paste(CELL, (x, y + CAPTION, x + image.width, y + CAPTION + image.height))
        page.alpha_composite(image, (x, y + CAPTION))
        ImageDraw.Draw(page).text((x, y), name, fill="white")
        x, row = x + width + GAP, max(row, image.height + CAPTION)
        pages[-1][1] = y + row + GAP
    if not pages:
        raise BakeError("no picture matches")
    paths = [destination] + [destination.with_stem(f"{destination.stem}-{n + 1}") for n in range(1, len(pages))]
    for (page, height), path in zip(pages, paths):
        page.crop((0, 0, PAGE_WIDTH, height)).convert("RGB").save(path, compress_level=2)
    return paths
