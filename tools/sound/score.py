"""A small notation for looping pieces, and their performance.

Bars are separated by "|". In a bar, "E5:1.5" is a note held for a beat and a half, "E5" one held for a
beat, "r" a rest, and "C4+E4" two notes together. In a figure, digits stand in place of note names and
pick from the bar's chord, counting from its lowest note, 0.
"""

import random
import re
from dataclasses import dataclass, replace
from functools import cache

import numpy as np

from audio import RATE, add_wrapped, at_loudness, echoed, gain, panned, reverberation, samples

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
# A loop is a whole number of these samples long, which keeps its Fourier transforms quick.
LENGTH_STEP = 2**14


def frequency(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    above_a4 = SEMITONES[letter] + ACCIDENTALS[accidental] + 12 * (int(octave) - 4) - 9
    return 440 * 2 ** (above_a4 / 12)


@dataclass(frozen=True)
class Note:
    hertz: float
    start: float
    beats: float


def transposed(notes, octaves):
    return [replace(note, hertz=note.hertz * 2**octaves) for note in notes]


class Piece:
    """`chords` gives each bar's notes from the bass up; `swing` delays the off-beats by that part of a beat."""

    def __init__(self, tempo, beats_per_bar, chords, swing=0.0):
        self.beats_per_bar = beats_per_bar
        self.chords = [bar.split() for bar in chords.split("|")]
        self.swing = swing
        beats = len(self.chords) * beats_per_bar
        self.length = LENGTH_STEP * round(samples(beats * 60 / tempo) / LENGTH_STEP)
        self.beat = self.length / RATE / beats
        self.mix = np.zeros((2, self.length))
        self.touch = random.Random(1)

    def melody(self, text):
        bars = text.split("|")
        if len(bars) != len(self.chords):
            raise ValueError(f"the melody has {len(bars)} bars and the chords have {len(self.chords)}")
        return [note for index, bar in enumerate(bars) for note in self._read_bar(index, bar)]

    def figure(self, text):
        """The same bar, or the same few bars in turn, over every chord."""
        bars = text.split("|")
        return [note for index in range(len(self.chords)) for note in self._read_bar(index, bars[index % len(bars)])]

    def from_bar(self, number, notes):
        """For a part that joins in later; the first bar is 1."""
        return [note for note in notes if note.start >= (number - 1) * self.beats_per_bar]

    def pedalled(self, notes):
        """Lets each note ring until its bar ends."""
        return [replace(note, beats=self.beats_per_bar - note.start % self.beats_per_bar) for note in notes]

    def play(self, instrument, notes, level, pan=0.0, echo_beats=0.0):
        """Adds a part, `level` decibels from the lead's loudness."""
        voice = cache(instrument)
        part = np.zeros((2, self.length))
        for note in notes:
            start, end = self._seconds(note.start), self._seconds(note.start + note.beats)
            # No two notes are struck quite alike, and those between the beats are lighter.
            strength = self.touch.uniform(0.85, 1) * (1 if note.start % 1 == 0 else 0.8)
            lag = self.touch.uniform(0.004, 0.016)
            position = np.clip(pan + 0.15 * np.log2(note.hertz / 330), -1, 1)
            add_wrapped(part, panned(strength * voice(note.hertz, round(end - start, 3)), position), start + lag)
        if echo_beats:
            part = echoed(part, echo_beats * self.beat)
        self.mix += at_loudness(part, level)

    def in_room(self, seconds, level):
        return self.mix + gain(level) * reverberation(self.mix, seconds)

    def _seconds(self, beats):
        return (beats + (self.swing if beats % 1 == 0.5 else 0)) * self.beat

    def _read_bar(self, index, text):
        notes, elapsed = [], 0
        for word in text.split():
            names, _, length = word.partition(":")
            beats = float(length or 1)
            if names != "r":
                pitches = [self.chords[index][int(name)] if name.isdigit() else name for name in names.split("+")]
                notes += [Note(frequency(pitch), index * self.beats_per_bar + elapsed, beats) for pitch in pitches]
            elapsed += beats
        if elapsed != self.beats_per_bar:
            raise ValueError(f"bar {index + 1} has {elapsed} beats: {text.strip()}")
        return notes
