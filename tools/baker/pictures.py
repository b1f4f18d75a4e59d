"""Finds the art modules, has them drawn, and turns what they drew into jobs that write files."""
import re
import sys
from pathlib import Path

from . import art, atlas
from .jobs import EDITION, BakeError, Job

_IMPORT = re.compile(r"^\s*(?:from\s+([\w.]+)\s+)?import\s+(\([^)]*\)|.*)", re.M)


def _sources(path, assets, found):
    """Collects `path` and every file below `assets` that it imports, directly or not."""
    if path in found or not path.is_file():
        return found
    found.add(path)
    for origin, names in _IMPORT.findall(path.read_text()):
        dots = len(origin) - len(origin.lstrip("."))
        base = (path.parents[dots - 1] if dots else assets) / origin[dots:].replace(".", "/")
        for candidate in [base] + [base / name.replace(".", "/") for name in re.findall(r"\w[\w.]*", names)]:
            _sources(candidate.with_suffix(".py"), assets, found)
    return found


def draw(assets, cache, wanted=lambda name: True):
    """Returns {module name: art.Drawn}, redrawing only the modules whose sources changed."""
    sys.path.insert(0, str(assets))
    jobs = []
    for path in sorted(assets.glob("art/**/*.py")):
        name = ".".join(path.relative_to(assets).with_suffix("").parts)
        if wanted(name) and re.search(r"^def bake\(", path.read_text(), re.M):
            inputs = [Path(atlas.__file__), *sorted(_sources(path, assets, set()))]
            jobs.append(Job(name, art.draw_module, name, inputs=inputs))
    cache.fill(jobs)
    return {job.name: cache.result(job) for job in jobs}


def _in_edition(files):
    return {f"{EDITION}/{path}": content for path, content in files}


def jobs(assets, cache):
    sheets, fonts, result = {}, {}, []
    for module, drawn in draw(assets, cache).items():
        for sheet, name, picture in drawn.frames:
            if sheets.setdefault(sheet, {}).setdefault(name, picture) is not picture:
                raise BakeError(f"{module}: {sheet} already has a frame {name}")
        for font in drawn.fonts:
            if fonts.setdefault(font[0], font) is not font:
                raise BakeError(f"{module}: there already is a font {font[0]}")
        if drawn.files:
            result.append(Job(f"files of {module}", _in_edition, sorted(drawn.files.items())))
    if fonts:
        sheets.setdefault(atlas.FONT_SHEET, {})
    return result + [Job(path, atlas.make_sheet, path, sorted(frames.items()),
                         sorted(fonts.values()) if path == atlas.FONT_SHEET else [])
                     for path, frames in sheets.items()]
