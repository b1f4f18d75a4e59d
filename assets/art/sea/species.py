"""Every kind of fish: its drawing, its size and the name of its animations."""
from typing import NamedTuple

from . import big_fish, reef_fish
from .anatomy import Pose
from .crab_king import crab_king
from .paint import Pen, gilded


class Species(NamedTuple):
    name: str       # its animations are name_Move and name_Catch
    draw: object
    length: int     # pixels from nose to tail
    frames: int = 12
    golden: bool = False


SPECIES = {
    0: Species("Fish_Lv01", reef_fish.minnow, 54),
    1: Species("Fish_Lv02", reef_fish.damsel, 62),
    2: Species("Fish_Lv03", reef_fish.clownfish, 74),
    3: Species("Fish_Lv04", reef_fish.puffer, 78),
    4: Species("Fish_Lv05", reef_fish.bannerfish, 88),
    5: Species("Fish_Lv06", reef_fish.lionfish, 104),
    6: Species("Fish_Lv07", reef_fish.jellyfish, 104, 16),
    7: Species("Fish_Lv08", big_fish.turtle, 124, 16),
    8: Species("Fish_Lv09", big_fish.swordfish, 184),
    9: Species("Fish_Lv10", big_fish.manta, 176, 16),
    10: Species("Fish_Lv11", reef_fish.bomb_fish, 104),
    11: Species("Fish_Lv12", big_fish.shark, 250, 16),
    12: Species("Fish_Lv13", big_fish.dragon, 350, 16),
    13: Species("Fish_Lv14", reef_fish.koi, 150),
    14: Species("Fish_Lv15", crab_king, 290),
    15: Species("Fish_Ray", big_fish.electric_ray, 124),
    16: Species("Fish_Octopus", big_fish.octopus, 132),
    20: Species("Fish_Star", reef_fish.starfish, 70, 8),
    21: Species("Fish_Wrasse", reef_fish.wrasse, 76, 8),
    22: Species("Fish_Squid", big_fish.squid, 110, 8),
    28: Species("Fish_Hammerhead", big_fish.hammerhead, 168),
}
for _golden, _plain in {17: 7, 18: 9, 19: 11, 23: 0, 24: 1, 25: 2, 26: 3, 27: 4}.items():
    SPECIES[_golden] = SPECIES[_plain]._replace(name=SPECIES[_plain].name + "_Gold", golden=True)


def portrait(c, kind, x, y, length, degrees=0, pose=Pose(0.1)):
    """Draws a fish around (x, y), head down, or turned clockwise by `degrees`."""
    species = SPECIES[kind]
    pen = Pen(c, edge=(0.95 + length / 300) * 100 / length, tint=gilded if species.golden else None)
    with pen.at(x, y, degrees, length / 100):
        species.draw(pen, pose)


def canvas(kind):
    """Square, since the game takes half a frame's height for the radius that holds the whole fish."""
    side = 2 * round(SPECIES[kind].length * (0.7 if kind == 14 else 0.6) + 8)
    return side, side


def sprite(c, kind, pose):
    species, (side, _) = SPECIES[kind], canvas(kind)
    backing = ("#ffe45ac0", 3, 0, 0, 1.5) if species.golden else ("#04183c70", 2, 1, 2)
    with Pen(c).halo(*backing):
        portrait(c, kind, side / 2, side / 2, species.length, 0, pose)


def add_cycle(sheet, kind, action, poses):
    for number, pose in enumerate(poses, 1):
        sheet.frame(f"{SPECIES[kind].name}_{action}_{number:03d}.png", canvas(kind), sprite, kind, pose)


def add_fish(sheet, kinds):
    for kind in kinds:
        count = SPECIES[kind].frames
        add_cycle(sheet, kind, "Move", [Pose(i / count) for i in range(count)])
        add_cycle(sheet, kind, "Catch", [Pose(i / 4, caught=True) for i in range(4)])
