"""Frames of the largest fish."""
from .species import add_fish


def bake(art):
    add_fish(art.sheet("spr/fishes_large"), [9, 11, 18, 19])
    add_fish(art.sheet("spr/fishes_rare"), [12])
