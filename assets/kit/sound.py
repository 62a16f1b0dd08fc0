"""A small additive synthesiser: instruments, a notation for phrases, and the MP3 output."""

import math
import random
import re
from array import array
from dataclasses import dataclass
from functools import lru_cache
from operator import add
from pathlib import Path

from kit.outputs import Output, pipe

RATE = 44100
EFFECT_PEAK_DB = -7
MUSIC_PEAK_DB = -16


@dataclass(frozen=True)
class Instrument:
    partials: tuple = ((1, 1.0),)  # (multiple of the pitch, loudness); higher ones die away sooner
    attack: float = 0.004  # seconds
    decay: float = 0.4  # seconds in which the tone falls to about a third
    release: float = 0.06  # seconds of fade after the note's length
    glide: float = 0  # octaves that the pitch moves during the note
    noise: float = 0  # loudness of noise, which is the brighter the higher the pitch


MARIMBA = Instrument(((1, 1.0), (4, 0.3), (10, 0.05)), decay=0.22, release=0.15)
BELL = Instrument(((1, 1.0), (2, 0.4), (3.01, 0.2), (5.4, 0.08)), decay=0.35, release=0.3)
PLUCK = Instrument(((1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15)), decay=0.25)
FLUTE = Instrument(((1, 1.0), (2, 0.2), (3, 0.08)), attack=0.04, decay=2, release=0.1)
REED = Instrument(((1, 1.0), (3, 0.35), (5, 0.15)), attack=0.01, decay=0.8)
PAD = Instrument(((1, 1.0), (1.004, 0.7), (2, 0.25)), attack=0.15, decay=3, release=0.3)
BASS = Instrument(((1, 1.0), (2, 0.45), (3, 0.15)), attack=0.008, decay=0.5)
BUBBLE = Instrument(decay=0.06, release=0.02, glide=1.2)
KICK = Instrument(decay=0.08, release=0.02, glide=-1.8)
SHAKER = Instrument((), decay=0.03, release=0.02, noise=1)
WHOOSH = Instrument((), attack=0.08, decay=0.12, noise=1)


@dataclass(frozen=True)
class Note:
    instrument: Instrument
    start: float
    length: float
    hertz: float
    gain: float


def hertz(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    semitone = "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]
    return 440 * 2 ** (int(octave) - 4 + (semitone - 9) / 12)


def phrase(instrument, score, beat, gain=1.0, start=0.0):
    """Notes from a score such as "C5 E5:2 - C4+E4+G4:4".

    `:n` is a length in beats of `beat` seconds (1 if absent), `-` a rest, `+` joins a chord and
    `|` is a bar line for the reader.
    """
    notes = []
    for token in score.replace("|", " ").split():
        pitches, _, beats = token.partition(":")
        length = float(beats or 1) * beat
        if pitches != "-":
            notes += [Note(instrument, start, length, hertz(name), gain) for name in pitches.split("+")]
        start += length
    return tuple(notes)


@lru_cache(maxsize=None)
def _tone(instrument, length, pitch, gain):
    noise, hiss, phase, samples = random.Random(1), 0.0, 0.0, []
    brightness = min(1.0, math.tau * pitch / RATE)
    partials = [
        (multiple, loudness, (0.75 + 0.25 * multiple) / instrument.decay)
        for multiple, loudness in instrument.partials
        if multiple * pitch < RATE / 2
    ]
    for index in range(int((length + instrument.release) * RATE)):
        time = index / RATE
        phase += math.tau * pitch * 2 ** (instrument.glide * min(time / length, 1)) / RATE
        value = sum(loud * math.exp(-fall * time) * math.sin(multiple * phase) for multiple, loud, fall in partials)
        if instrument.noise:
            hiss += brightness * (noise.uniform(-1, 1) - hiss)
            value += instrument.noise * hiss * math.exp(-time / instrument.decay)
        envelope = min(1, time / instrument.attack, (length + instrument.release - time) / instrument.release)
        samples.append(gain * envelope * value)
    return samples


@dataclass(frozen=True)
class Sound(Output):
    """An effect, or with `loop` (its length in seconds) a piece of music whose end rings into its start."""

    notes: tuple
    loop: float = 0

    def fingerprint(self):
        return super().fingerprint() + Path(__file__).read_bytes()

    def _mix(self):
        end = max(note.start + note.length + note.instrument.release for note in self.notes)
        samples = [0.0] * (int(max(end, self.loop) * RATE) + RATE // 50)
        for note in self.notes:
            tone = _tone(note.instrument, round(note.length, 4), note.hertz, note.gain)
            span = slice(int(note.start * RATE), int(note.start * RATE) + len(tone))
            samples[span] = map(add, samples[span], tone)
        if self.loop:
            seam = round(self.loop * RATE)
            samples, tail = samples[:seam], samples[seam:]
            samples[: len(tail)] = map(add, samples, tail)
        return samples

    def write(self, target):
        samples = self._mix()
        scale = 0.5 / max(map(abs, samples))
        raw = array("f", (sample * scale for sample in samples)).tobytes()
        level = ["gain", "-n", str(MUSIC_PEAK_DB if self.loop else EFFECT_PEAK_DB)]
        pcm = pipe(raw, ["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", "-", "-t", "s16", "-", *level])
        # Encoding to a file lets lame record its padding, which a decoder needs to loop without a gap.
        pipe(pcm, ["lame", "--quiet", "-r", "-s", "44.1", "-m", "m", "-b", "96", "-", str(target)])
