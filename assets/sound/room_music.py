"""The music of the four rooms: sixteen bars each, played twice on different instruments."""
from baker.studio import (CELESTA, CLARINET, DRUMS, FINGER_BASS, FLUTE, GUITAR, HARP, HORN, KALIMBA, MARIMBA,
                          PAN_FLUTE, PIZZICATO, STEEL_DRUM, STRINGS, UPRIGHT_BASS, VIBRAPHONE, WARM_PAD, Voice,
                          accompany, loop)


def song(tempo, chords, melody, leads, backing, drums, beats=4):
    """`backing` holds (program, a bar's pattern, octave, loudness, pan)."""
    bars = len(chords.replace("|", " ").split())
    silence = f" r:{bars * beats} "
    return loop(tempo, Voice(leads[0], melody + silence, 92, 58), Voice(leads[1], silence + melody, 88, 70),
                *[Voice(program, accompany(f"{chords} {chords}", pattern, octave), loudness, pan)
                  for program, pattern, octave, loudness, pan in backing],
                Voice(DRUMS, f"{drums} " * 2 * bars, 56))


SOUNDS = {
    # A calypso for the sunlit shallows.
    "music_room_1": song(
        112, "C F G C | C F G C | F C Dm G | F C G C",
        """E5:.5 G5:1 E5:.5 C5:1 D5:.5 E5 | F5:.5 A5:1 F5:.5 C5:2 | D5:.5 G5:1 F5:.5 D5:1 B4:.5 D5 | E5:1.5 C5:.5 r:2 |
           E5:.5 G5:1 E5:.5 C6:1 B5:.5 G5 | A5:.5 C6:1 A5:.5 F5:2 | G5:.5 F5 E5 D5:1 B4:.5 D5:1 | C5:3 r:1 |
           A5:1.5 A5:.5 G5 F5:1 A5:.5 | G5:1.5 E5:.5 C5:2 | F5:1.5 F5:.5 E5 D5:1 F5:.5 | D5:1 G5 B5 r |
           C6:1.5 A5:.5 F5 G5:1 A5:.5 | G5:1.5 E5:.5 G5:2 | F5:.5 E5 D5 B4:1 G4:.5 D5:1 | C5:2 r""",
        (STEEL_DRUM, MARIMBA),
        [(GUITAR, "r:.5 3+5+8 r 3+5+8 r 3+5+8:.25 3+5+8 r:.5 3+5+8", 3, 62, 36),
         (UPRIGHT_BASS, "1:1.5 3:.5 5:1 1", 2, 92, 64)],
        "kick+shaker:.5 shaker shaker conga+shaker kick+shaker shaker rim+shaker bongo+shaker"),

    # A bossa nova for the reef.
    "music_room_2": song(
        120, "F Dm Gm C | F Dm Gm C | Bb Am Gm C | Bb Am C F",
        """A4:1.5 C5:.5 E5:1.5 C5:.5 | D5:1.5 F5:.5 A5:2 | G5:1 F5:.5 D5:1 Bb4:.5 D5:1 | C5:3 r:1 |
           A4:1.5 C5:.5 F5:1.5 G5:.5 | A5:1.5 F5:.5 D5:2 | Bb5:1 A5:.5 G5:1 F5:.5 D5:1 | E5:1.5 G5:2 r:.5 |
           F5:.5 G5 A5:1 F5 D5 | E5:.5 F5 G5:1 E5 C5 | D5:.5 E5 F5:1 D5 Bb4 | C5:1.5 E5:.5 G5:2 |
           D6:1.5 C6:.5 Bb5:1 F5 | C6:1.5 A5:.5 E5:2 | G5:1 E5:.5 C5:1 D5:.5 E5:1 | F5:3 r:1""",
        (VIBRAPHONE, FLUTE),
        [(GUITAR, "3+5+8:1 r:.5 3+5+8:1 r:.5 3+5+8 r", 3, 64, 40), (FINGER_BASS, "1:1.5 5:.5 5:1.5 1:.5", 2, 80, 64),
         (WARM_PAD, "1+5+10:4", 3, 40, 88)],
        "kick+rim+shaker:.5 shaker shaker kick+rim+shaker kick+shaker shaker rim+shaker kick+shaker"),

    # A shanty for the wreck.
    "music_room_3": song(
        168, "Dm Dm C C | Dm Bb A A | F F C C | Dm Bb A Dm",
        """D5:2 A4:1 D5 E5 F5 | A5:2 F5:1 D5:3 | C5:2 G4:1 C5 D5 E5 | G5:2 E5:1 C5:3 |
           D5:2 F5:1 A5:2 G5:1 | F5:2 D5:1 Bb4:2 D5:1 | C#5:2 E5:1 A5 G5 E5 | A4:4 r:2 |
           A5:2 A5:1 C6:2 A5:1 | F5 G5 A5 F5:3 | G5:2 G5:1 E5:2 C5:1 | E5 F5 G5 C5:3 |
           F5:2 E5:1 D5:2 A5:1 | Bb5:2 A5:1 G5 F5 D5 | E5:2 C#5:1 A4 C#5 E5 | D5:4 r:2""",
        (PAN_FLUTE, CLARINET),
        [(PIZZICATO, "r:1 3+5 3+5 r 5+8 3+5", 3, 64, 40), (UPRIGHT_BASS, "1:3 5", 2, 92, 64), (HORN, "1+5:6", 3, 44, 90)],
        "kick:2 shaker:1 tamb:2 shaker:1", beats=6),

    # Slow and glittering, for the deep.
    "music_room_4": song(
        100, "Em C G D | Em C Am B | C D G Em | C Am B Em",
        """B4:1 E5 G5:1.5 F#5:.5 | E5:2 G5:1 C6 | B5:1.5 A5:.5 G5:1 D5 | F#5:3 r:1 |
           B4:1 E5 G5:1.5 B5:.5 | C6:2 B5:1 G5 | A5:1.5 G5:.5 E5:1 C5 | D#5:2 F#5 |
           G5:.5 A5 G5:1 E5 G5 | A5:.5 B5 A5:1 F#5 A5 | B5:1.5 D6:.5 B5:1 G5 | E5:3 r:1 |
           E6:1.5 D6:.5 C6:1 G5 | C6:1.5 B5:.5 A5:1 E5 | F#5:1 B5 A5 F#5 | E5:3 r:1""",
        (CELESTA, KALIMBA),
        [(HARP, "1:.5 5 8 10 8 5 8 5", 3, 66, 38), (STRINGS, "1+5+10:4", 3, 46, 88), (FINGER_BASS, "1:2.5 1:.5 5:1", 2, 72, 64)],
        "kick:1 shaker:.5 shaker conga:1 shaker:.5 bongo"),
}
