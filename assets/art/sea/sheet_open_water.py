"""Frames of the middle-sized fish, and the portraits that celebrate a big catch."""
from .paint import Pen
from .species import add_fish, portrait


def _icon(c, kind, length):
    with Pen(c).halo("#fff6c0", 3, gain=2.5):
        portrait(c, kind, 125, 82, length, 78)


def bake(art):
    add_fish(art.sheet("spr/fishes"), [7, 8, 17])
    add_fish(art.sheet("spr/fishes_rare"), [15, 16, 28])
    for number, kind, length in ((3, 7, 135), (4, 8, 205), (5, 9, 145), (6, 11, 205)):
        art.sheet("spr/fish_net").frame(f"fishIcon{number}.png", (250, 210), _icon, kind, length)
