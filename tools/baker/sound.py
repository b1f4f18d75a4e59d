"""Sounds and music: every entry of `SOUNDS` in a module of assets/sound/ becomes one .ogg file."""
import runpy
from pathlib import Path

from .jobs import EDITION, Job

# Loaded only by the jobs that are due, so that a bake with nothing to do never imports numpy.
STUDIO = Path(__file__).with_name("studio.py")


def make_sounds(source):
    sounds = runpy.run_path(str(source))["SOUNDS"]
    return {f"{EDITION}/sound/{name}.ogg": sound.encode() for name, sound in sounds.items()}


def jobs(assets):
    return [Job(f"sound/{source.stem}", make_sounds, source, inputs=[STUDIO])
            for source in sorted((assets / "sound").glob("*.py"))]
