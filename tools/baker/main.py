"""The command line."""
import argparse
import fcntl
import os
import re
import sys
import time
from pathlib import Path

from . import pictures, sound, tables
from .jobs import REPO, BakeError, Cache, install


def _options():
    parser = argparse.ArgumentParser(prog="bake", description="Bakes assets/ into the files that the game reads.")
    parser.add_argument("--out", type=Path, default=REPO / "build/assets", metavar="DIR", help="the asset root to fill")
    parser.add_argument("--source", type=Path, default=REPO / "assets", metavar="DIR", help="in place of assets/")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), metavar="N", help="processes to use")
    parser.add_argument("--verbose", action="store_true", help="name every job that ran")
    group = parser.add_argument_group("contact sheets")
    group.add_argument("--contact", type=Path, metavar="PNG", help="draw a contact sheet in place of baking")
    group.add_argument("--module", default="", metavar="REGEX", help="only the art modules that match")
    group.add_argument("--match", default="", metavar="REGEX", help="only the pictures that match")
    group.add_argument("--zoom", type=float, default=1)
    return parser.parse_args()


def _bake(assets, cache, root):
    root.mkdir(parents=True, exist_ok=True)
    with open(root / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        install(tables.jobs(assets) + sound.jobs(assets) + pictures.jobs(assets, cache), cache, root)


def main():
    options = _options()
    started = time.monotonic()
    assets = options.source.resolve()
    cache = Cache(Path(os.environ.get("KESTREL_BAKE_CACHE") or REPO / "build/bake-cache"), max(1, options.jobs))
    try:
        if options.contact:
            from . import contact
            modules = pictures.draw(assets, cache, re.compile(options.module).search)
            print(*contact.write(modules, options.match, options.zoom, options.contact), sep="\n")
        else:
            _bake(assets, cache, options.out)
    except (BakeError, OSError) as error:
        print(f"bake: {error}", file=sys.stderr)
        return 1
    if options.verbose:
        print(*cache.jobs_run, sep="\n")
    if cache.jobs_run:
        print(f"bake: {len(cache.jobs_run)} jobs in {time.monotonic() - started:.1f} s", file=sys.stderr)
    return 0
