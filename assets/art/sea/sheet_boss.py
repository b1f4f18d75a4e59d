"""Frames of the boss."""
from .anatomy import Pose
from .species import add_cycle, add_fish

BOSS = 14
# The game lands the blow on the fourth frame; some editions play all fourteen when the boss dies.
STRIKE = (-0.5, -1, 0.3, 1, 0.9, 0.5, 0.1)


def bake(art):
    sheet = art.sheet("spr/boss")
    add_fish(sheet, [BOSS])
    add_cycle(sheet, BOSS, "Attack", [Pose(i / 7, special=reach) for i, reach in enumerate(STRIKE)] * 2)
    add_cycle(sheet, BOSS, "Dead", [Pose(0, caught=True, special=-0.7)])
