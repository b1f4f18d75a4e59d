"""What the sources in assets/sound/ are made with: a small synthesizer, and scores played on a sound font."""
import re
import struct
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
TICKS_PER_BEAT = 480

# General MIDI programs.
PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE, BELLS = 0, 8, 9, 10, 11, 12, 13, 14
GUITAR, UPRIGHT_BASS, FINGER_BASS, SYNTH_BASS = 24, 32, 33, 38
PIZZICATO, HARP, TIMPANI, STRINGS, ORCHESTRA_HIT = 45, 46, 47, 48, 55
TRUMPET, TROMBONE, HORN, BRASS, CLARINET, FLUTE, PAN_FLUTE = 56, 57, 60, 61, 71, 73, 75
SQUARE_LEAD, WARM_PAD, KALIMBA, STEEL_DRUM = 80, 89, 108, 114
DRUMS = None
DRUM_KEYS = {"kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "tom": 45, "crash": 49, "tamb": 54,
             "bongo": 60, "conga": 63, "shaker": 70, "clave": 75, "bell": 81}


@dataclass
class Sound:
    """Samples, one column a channel, and the peak (1 is full scale) at which they are to be stored."""
    samples: np.ndarray
    peak: float

    def encode(self):
        samples = self.samples.reshape(len(self.samples), -1)
        scaled = (samples * (self.peak / np.abs(samples).max())).astype("<f4")
        # -R keeps the stream's serial number, and so the file, the same from bake to bake.
        command = f"sox -R -D -t f32 -r {RATE} -c {samples.shape[1]} - -t ogg -C 3 -"
        return subprocess.run(command.split(), input=scaled.tobytes(), capture_output=True, check=True).stdout


# Synthesis. A wave is an array of samples.

def _times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def tone(seconds, start, end=None, harmonics=(1,), wobble=(0, 0)):
    """A pitch gliding from `start` to `end` Hz; `wobble` is (times a second, depth as a share of the pitch)."""
    t = _times(seconds)
    pitch = start * ((end or start) / start) ** (t / seconds) * (1 + wobble[1] * np.sin(2 * np.pi * wobble[0] * t))
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(weight * np.sin(phase * number) for number, weight in enumerate(harmonics, 1))


def noise(seconds, low, high, seed=1):
    """Noise between two pitches."""
    count = len(_times(seconds))
    pitches = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    band = 1 / (1 + (low / pitches) ** 4) / (1 + (pitches / high) ** 4)
    wave = np.fft.irfft(np.fft.rfft(np.random.RandomState(seed).standard_normal(count)) * band, count)
    return wave / np.abs(wave).max()


def struck(wave, sharpness=5):
    """Starts at once and dies away."""
    share = np.linspace(0, 1, len(wave))
    return wave * np.minimum(np.arange(len(wave)) / (0.003 * RATE), 1) * np.exp(-sharpness * share) * (1 - share ** 8)


def swelled(wave, top=0.5):
    """Grows to its loudest at the share `top` of its length, and fades."""
    return wave * np.interp(np.linspace(0, 1, len(wave)), [0, top, 1], [0, 1, 0]) ** 1.5


def mix(*parts):
    """Lays waves together; a part is a wave or (seconds in, wave)."""
    placed = [(round(part[0] * RATE), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    total = np.zeros(max(start + len(wave) for start, wave in placed))
    for start, wave in placed:
        total[start:start + len(wave)] += wave
    return total


def scatter(seconds, count, make, seed=1):
    """`count` waves spread over the time; `make` is given a number from 0 to 1 to vary each by."""
    random = np.random.RandomState(seed)
    return mix(*[(seconds * (i + random.rand()) / count, make(random.rand()) * (0.5 + random.rand() / 2))
                 for i in range(count)])


# Scores. Notes are words such as "C5:2 F#4 r:.5 C4+E4+G4:1": pitch (r rests) and, until the next one given, beats.

@dataclass
class Voice:
    program: int | None
    notes: str
    loudness: int = 96
    pan: int = 64


def _key(name):
    if name in DRUM_KEYS:
        return DRUM_KEYS[name]
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]


def _name(key):
    return "C C# D D# E F F# G G# A A# B".split()[key % 12] + str(key // 12 - 1)


def accompany(chords, pattern, octave):
    """Plays a bar's pattern on each chord ("C Am F"). In the pattern 1, 3, 5, 8 and 10 stand for the chord's tones."""
    bars = []
    for chord in chords.replace("|", " ").split():
        minor = chord.endswith("m")
        root = _key(chord.removesuffix("m") + str(octave))
        root -= 12 * (root % 12 > 7)
        steps = {"1": 0, "3": 4 - minor, "5": 7, "8": 12, "10": 16 - minor}
        bars.append(re.sub(r"(?<![:.\d])\d+", lambda step: _name(root + steps[step[0]]), pattern))
    return " ".join(bars)


def _events(voice, channel):
    """The voice's MIDI messages with their beats, and its length in beats."""
    events = [(0, bytes([0xC0 | channel, voice.program or 0])), (0, bytes([0xB0 | channel, 10, voice.pan])),
              (0, bytes([0xB0 | channel, 91, 50]))]
    now, beats = 0, 1
    for word in voice.notes.replace("|", " ").split():
        pitches, _, length = word.partition(":")
        beats = float(length or beats)
        for key in [_key(name) for name in pitches.split("+") if name != "r"]:
            stress = voice.loudness - 10 * (now % 1 != 0)
            events += [(now, bytes([0x90 | channel, key, stress])), (now + 0.92 * beats, bytes([0x80 | channel, key, 0]))]
        now += beats
    return events, now


def _varying_length(number):
    groups = [number >> shift & 0x7F for shift in (21, 14, 7, 0) if number >> shift or not shift]
    return bytes([group | 0x80 for group in groups[:-1]] + groups[-1:])


def _perform(tempo, voices, tail):
    """Stereo samples of the score and `tail` seconds after it, and each voice's length in beats."""
    parts = [_events(voice, 9 if voice.program is DRUMS else channel) for channel, voice in enumerate(voices)]
    lengths = [length for _, length in parts]
    events = [(0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big")),
              *[event for part, _ in parts for event in part], (max(lengths) + tail * tempo / 60, b"\xff\x2f\x00")]
    track, last = b"", 0
    for beat, message in sorted(events, key=lambda event: event[0]):
        tick = round(beat * TICKS_PER_BEAT)
        track, last = track + _varying_length(tick - last) + message, tick
    with tempfile.TemporaryDirectory() as directory:
        score, take = Path(directory, "score.mid"), Path(directory, "take.raw")
        score.write_bytes(struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track)
        subprocess.run(["fluidsynth", "-niq", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", take,
                        SOUND_FONT, score], capture_output=True, check=True)
        samples = np.fromfile(take, "<f4").reshape(-1, 2)
    return samples[:round((max(lengths) * 60 / tempo + tail) * RATE)].astype(float), lengths


def jingle(tempo, *voices, tail=0.5):
    """A short score as a wave that peaks at 1."""
    wave = _perform(tempo, voices, tail)[0].mean(axis=1)
    return wave / np.abs(wave).max() * np.minimum(np.arange(len(wave))[::-1] / (tail * RATE), 1)


def loop(tempo, *voices, peak=0.7):
    """A piece of music whose last notes ring on into its start."""
    samples, lengths = _perform(tempo, voices, tail=2)
    if max(lengths) - min(lengths) > 0.01:
        raise ValueError(f"the voices of a loop must be equally long, not {lengths} beats")
    end = round(lengths[0] * 60 / tempo * RATE)
    samples[:len(samples) - end] += samples[end:]
    return Sound(samples[:end], peak)
