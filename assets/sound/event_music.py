"""The music that takes over while something special goes on."""
from baker.studio import (BRASS, DRUMS, FINGER_BASS, GLOCKENSPIEL, HARP, PIZZICATO, SQUARE_LEAD, STEEL_DRUM, STRINGS,
                          SYNTH_BASS, TIMPANI, TROMBONE, XYLOPHONE, Voice, accompany, loop)

BOSS = "Cm Cm Ab G | Cm Eb Fm G"
TIDE = "G C D G | Em C D G"
WEAPON = "Am F C G | Am F G E"
TREASURE = "C Am F G"

SOUNDS = {
    "music_boss": loop(
        138,
        Voice(TROMBONE, """C4:1.5 Eb4:.5 G4:1 F#4 | G4:1.5 Eb4:.5 C4:2 | Ab4:1.5 G4:.5 Eb4:1 C4 | D4:1 B3 G3:2 |
                           C4:1.5 Eb4:.5 G4:1 C5 | Bb4:1.5 G4:.5 Eb4:2 | F4:1 Ab4 C5 Ab4 | G4:1.5 B4:.5 D5:2""", 104),
        Voice(STRINGS, accompany(BOSS, "1:.5 1 8 1 1 8 5 8", 3), 84, 40),
        Voice(BRASS, accompany(BOSS, "1+3+5:.5 r:1 1+3+5:.5 r:2", 4), 70, 88),
        Voice(TIMPANI, accompany(BOSS, "1:1.5 1:.5 r:1 5:.5 5", 2), 104),
        Voice(DRUMS, "kick:1 snare:.5 kick kick:1 snare:.5 tom " * 8, 70)),

    "music_tide": loop(
        140,
        Voice(XYLOPHONE, """G5:.5 B5 D6 B5 G5 B5 D6:1 | E6:.5 C6 G5 C6 E6:1 C6 | D6:.5 A5 F#5 A5 D6 C6 B5 A5 | B5:1 G5 D5 r |
                            E5:.5 G5 B5 G5 E6:1 B5 | C6:.5 B5 A5 G5 E5:1 G5 | F#5:.5 G5 A5 B5 C6:1 F#5 | G5:1 D6 G5 r""", 92),
        Voice(STEEL_DRUM, accompany(TIDE, "3+5:.75 3+5 5+8:.5 r 3+5 5+8:1", 4), 66, 38),
        Voice(FINGER_BASS, accompany(TIDE, "1:.75 1:.25 5:1 1:.75 1:.25 5:1", 2), 88),
        Voice(DRUMS, "kick+shaker:.5 shaker:.25 kick conga+tamb:.5 bongo " * 16, 64)),

    "music_weapon": loop(
        152,
        Voice(SQUARE_LEAD, """A4:.5 C5 E5:1 A5:.5 G5 E5:1 | F5:.5 E5 C5:1 A4 C5 | G5:.5 E5 C5:1 E5:.5 G5 C6:1 | B5:1.5 G5:.5 D5:2 |
                              A5:.5 E5 A5:1 C6:.5 B5 A5:1 | A5:.5 F5 C5:1 F5 A5 | G5:.5 A5 B5:1 D6 B5 | G#5:2 B5:1 E5""", 66),
        Voice(BRASS, accompany(WEAPON, "r:.5 3+5+8 r:1 3+5+8:.75 3+5+8 r:.5", 3), 72, 40),
        Voice(SYNTH_BASS, accompany(WEAPON, "1:.5 8 1 8 1 8 5 8", 2), 80),
        Voice(DRUMS, "kick:.5 hat kick+clap hat " * 16, 72)),

    # Fireworks play this one too, once and over other music, so it is short and all sparkle.
    "music_treasure": loop(
        132,
        Voice(GLOCKENSPIEL, """C6:.25 E6 G6 C7 G6:1 E6:.5 G6 C6:1 | A5:.25 C6 E6 A6 E6:1 C6:.5 E6 A5:1 |
                               F6:.5 E6 C6 A5 C6:1 F6 | G6:.5 D6 B5 D6 G6:1 r""", 80),
        Voice(HARP, accompany(TREASURE, "1:.5 5 8 10 1 5 8 5", 4), 72, 40),
        Voice(PIZZICATO, accompany(TREASURE, "1:1 r 5 r", 3), 80, 84),
        Voice(DRUMS, "bell:1 shaker:.5 shaker tamb:1 shaker:.5 shaker " * 4, 50), peak=0.55),
}
