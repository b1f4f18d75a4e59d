"""Finds the art modules, has them drawn, and turns what they drew into jobs that write files."""
import re
import sys
from pathlib import Path

from . import art, atlas
from .jobs import EDITION, PICTURE_SETS, SHARED_DIRECTORIES, BakeError, Job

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


def _links(links):
    return dict(links)


def _link(folder, path, origin):
    """A link in `folder` to the file `path` of the folder `origin`, relative to where the link lies."""
    return f"{folder}/{path}", "../" * (path.count("/") + 1) + f"{origin}/{path}"


def _picture_sets(sheets, fonts, files):
    """The sheet jobs of each folder of PICTURE_SETS, and the links to the pictures that it takes from others."""
    result, full, maker = [], {EDITION: sheets.pop(EDITION, {})}, {}
    maker[EDITION] = {sheet: EDITION for sheet in full[EDITION]}
    for folder, base in PICTURE_SETS.items():
        own = sheets.pop(folder, {})
        for sheet, frames in own.items():
            if strays := frames.keys() - full[base].get(sheet, {}).keys():
                raise BakeError(f"{folder}: {sheet} has no frame {min(strays)} to replace")
        full[folder] = {sheet: {**frames, **own.get(sheet, {})} for sheet, frames in full[base].items()}
        maker[folder] = {sheet: folder if sheet in own else maker[base][sheet] for sheet in full[base]}
        result += [Job(f"{folder}/{sheet}", atlas.make_sheet, sheet, sorted(frames.items()),
                       sorted(fonts.values()) if sheet == atlas.FONT_SHEET else [], folder)
                   for sheet, frames in full[folder].items() if sheet in own]
        links = [_link(folder, path, EDITION) for path in files]
        for sheet, origin in maker[folder].items():
            if origin != folder:
                paths = [f"{sheet}.spr", f"{sheet}.plist"] + ([font[0] for font in fonts.values()]
                                                               if sheet == atlas.FONT_SHEET else [])
                links += [_link(folder, path, origin) for path in paths]
        result.append(Job(f"pictures of {folder}", _links, sorted(links)))
    if sheets:
        raise BakeError(f"{min(sheets)} is no folder with pictures of its own")
    return full[EDITION], result


def jobs(assets, cache):
    sheets, fonts, files, result = {}, {}, [], []
    for module, drawn in draw(assets, cache).items():
        for folder, sheet, name, picture in drawn.frames:
            if sheets.setdefault(folder, {}).setdefault(sheet, {}).setdefault(name, picture) is not picture:
                raise BakeError(f"{module}: {sheet} already has a frame {name}")
        for font in drawn.fonts:
            if fonts.setdefault(font[0], font) is not font:
                raise BakeError(f"{module}: there already is a font {font[0]}")
        if drawn.files:
            # The other folders link to the pictures' directories file by file, and to the rest as a whole.
            if misplaced := [path for path in drawn.files if path.split("/")[0] in SHARED_DIRECTORIES]:
                raise BakeError(f"{module}: {misplaced[0]} is no picture")
            files += drawn.files
            result.append(Job(f"files of {module}", _in_edition, sorted(drawn.files.items())))
    if fonts:
        sheets.setdefault(EDITION, {}).setdefault(atlas.FONT_SHEET, {})
    main, others = _picture_sets(sheets, fonts, files)
    return result + others + [Job(path, atlas.make_sheet, path, sorted(frames.items()),
                                  sorted(fonts.values()) if path == atlas.FONT_SHEET else [])
                              for path, frames in main.items()]
