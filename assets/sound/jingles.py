"""Fanfares, and the short tunes that stand in for an announcer's voice."""
from baker.studio import (BELLS, BRASS, CELESTA, DRUMS, FLUTE, GLOCKENSPIEL, HARP, HORN, KALIMBA, MARIMBA,
                          ORCHESTRA_HIT, PIZZICATO, SQUARE_LEAD, STEEL_DRUM, TIMPANI, TRUMPET, VIBRAPHONE, XYLOPHONE,
                          Sound, Voice, jingle)


def tune(*voices, tempo=160, peak=0.5):
    return Sound(jingle(tempo, *[Voice(*voice) for voice in voices]), peak)


def cheer(program, notes):
    return tune((program, notes), (GLOCKENSPIEL, notes, 50), tempo=180, peak=0.36)


SOUNDS = {
    "level_up": tune((TRUMPET, "G4:.33 C5 E5 G5:1 E5:.5 G5 C6:2"), (BRASS, "r:1 C4+E4+G4 D4+G4+B4 E4+G4+C5:2", 80),
                     (DRUMS, "snare:.33 snare snare kick:1 kick crash:2", 70), peak=0.6),
    "win": tune((STEEL_DRUM, "C5:.25 E5 G5 C6:.5 G5:.25 C6:1"), (GLOCKENSPIEL, "r:1.5 E6+G6:1", 70)),
    "money_bonus": tune((XYLOPHONE, "C5:.25 E5 G5 C6 D5 F5 A5 D6 E5 G5 B5 E6 G6:1"),
                        (BRASS, "C4+G4:1 D4+A4 E4+B4 E4+G4+C5:1.5", 75)),
    "jackpot": tune((BRASS, "C5+E5:.5 C5+E5:.25 C5+E5 D5+F5:.5 D5+F5 E5+G5+C6:2"),
                    (GLOCKENSPIEL, "r:2 C6:.25 E6 G6 C7 G6 E6 G6 C7", 80), (DRUMS, "kick:1 kick crash:2", 70), peak=0.6),
    "ring_bonus": tune((CELESTA, "E5:.25 G5 C6 E6 G6:1"), (HARP, "C4:.25 G4 C5 E5 G5:1")),
    "big_catch": tune((STEEL_DRUM, "G4+C5:.5 G4+C5:.25 A4+D5:.5 C5+E5:.25 E5+G5:1.5"), (DRUMS, "conga:.5 bongo r tamb")),
    "contest_result": tune((TRUMPET, "C5:.75 C5:.25 F5:1 A5:.5 G5 F5:.5 A5 C6:2"),
                           (HORN, "F3+C4:2 A3+F4:1 G3+E4 A3+F4:2"), (TIMPANI, "F2:2 F2:1 C3 F2:2"), peak=0.55),
    "contest_warning": tune((VIBRAPHONE, "A5:.5 r A5 r A5 r E6:1.5"), tempo=140),
    "claim": tune((MARIMBA, "G5:.25 C6:.75"), (GLOCKENSPIEL, "r:.25 E6:.75", 70), peak=0.42),
    "reward": tune((GLOCKENSPIEL, "C6:.25 E6 G6 C7:1"), (PIZZICATO, "C4:.25 G4 E5 C5+G5:1")),
    "reward_show": tune((HARP, "C4:.125 D4 E4 G4 A4 C5 D5 E5 G5 A5 C6 D6 E6:1"), (CELESTA, "r:1.5 C6+G6:1")),
    "upgrade": tune((SQUARE_LEAD, "C5:.2 E5 G5 D5 F#5 A5 E5 G#5 B5 E6:.8", 70), (GLOCKENSPIEL, "r:1.8 E6+B6:1"), peak=0.4),
    "tower_open": tune((HORN, "G3:.5 C4 G4:1.5"), (TIMPANI, "r:1 C3:1.5", 110), tempo=130),
    "tower_done": tune((TRUMPET, "E5:.33 E5 E5 G5:.5 C6:1.5"), (BELLS, "r:1.5 C5:2"), (TIMPANI, "G2:1.5 C3:1")),

    # Special weapons and skills.
    "weapon_ready": tune((ORCHESTRA_HIT, "C4:.5 G4:1"), (GLOCKENSPIEL, "r:.5 G5:.125 C6 E6 G6:1")),
    "weapon_chain_net": tune((SQUARE_LEAD, "A4:.25 E5 B4 F#5 C#5 G#5 A5:1", 80), (ORCHESTRA_HIT, "r:1.5 A3:1"), peak=0.42),
    "weapon_beam": tune((BRASS, "D4+A4:.75 F4+C5 A4+D5+F5:1.5"), (TIMPANI, "D3:.75 F2 D3:1")),
    "weapon_double_time": tune((XYLOPHONE, "C5:.25 C6 D5 D6 E5 E6 G5 G6:1"), (DRUMS, "clap:.5 clap clap crash", 70)),
    "weapon_broadside": tune((TRUMPET, "G4:.33 G4 G4 C5:.5 G4 E5:1.5"), (DRUMS, "snare:.33 snare snare kick:1 crash")),
    "weapon_harpoon": tune((HORN, "E4:.5 B4:.25 A4 B4:1.5", 110), (DRUMS, "tom:.5 tom:.25 tom crash:1")),
    "weapon_big_net": tune((BRASS, "F3+C4:1 G3+D4:.5 C4+G4+C5:1.5"), (HARP, "r:1 G4:.125 B4 D5 G5 C6:1")),
    "skill_aim": tune((VIBRAPHONE, "E6:.25 r E6 r B6:1"), peak=0.4),
    "skill_freeze": tune((CELESTA, "B6:.17 G6 E6 B5 G5 F#5 E5+B5:1.5"), (DRUMS, "bell:2", 60), peak=0.45),
    "skill_speed": tune((XYLOPHONE, "C5:.125 D5 E5 F5 G5 A5 B5 C6 D6 E6 G6 C7:.5"), peak=0.42),

    # After a fine catch.
    "cheer_01": cheer(STEEL_DRUM, "C5:.5 E5 G5:1"),
    "cheer_02": cheer(MARIMBA, "G5:.25 A5 G5:.5 C6:1"),
    "cheer_03": cheer(TRUMPET, "G4:.5 C5:.25 C5 E5:1"),
    "cheer_04": cheer(FLUTE, "E5:.33 G5 A5 C6:1"),
    "cheer_05": cheer(KALIMBA, "C6:.5 A5:.25 G5 A5:.5 C6:1"),
    "cheer_06": cheer(XYLOPHONE, "C5:.25 G5 E5 C6 G5 E6:1"),
    "cheer_07": cheer(STEEL_DRUM, "A5:.75 G5:.25 E5:.5 G5:1"),
    "cheer_08": cheer(PIZZICATO, "C4+G4:.5 D4+A4 E4+C5:1"),
    "cheer_09": cheer(VIBRAPHONE, "D5:.25 E5 G5 A5 D6:1"),
    "cheer_10": cheer(BRASS, "E4+G4:.75 F4+A4:.25 G4+C5:1"),
}
