"""Frames of the small fish."""
from .anatomy import Pose
from .species import add_cycle, add_fish

PUFFER = 3


def bake(art):
    sheet = art.sheet("spr/fishes")
    add_fish(sheet, [0, 1, 2, 3, 4, 5, 6, 10, 13, 23, 24, 25, 26, 27])
    add_fish(art.sheet("spr/fishes_rare"), [20, 21, 22])
    add_cycle(sheet, PUFFER, "MoveToRest", [Pose(i / 6, special=(i + 1) / 6) for i in range(6)])
    add_cycle(sheet, PUFFER, "Rest", [Pose(i / 8, special=1 - 0.02 * i) for i in range(8)])
