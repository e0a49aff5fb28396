#!/usr/bin/python3
"""Plays the music of both stories into seamless loops; score.py explains the notation.

Needs python3-numpy and vorbis-tools. The results are committed; the build does not run this.
"""

import numpy as np

from audio import at_loudness, band, write_loop
from instruments import bass, bell, brush, drum, flute, guitar, muted_string, pad, piano, reed, violas
from score import Piece, transposed


def background():
    """Calm and lonely. It opens with Ozira's call: up a fifth, a step back, and home again."""
    piece = Piece(tempo=68, beats_per_bar=4, chords="""
        A2 E3 B3 C4 E4 | F2 C3 A3 C4 E4 | C3 G3 C4 D4 E4 | G2 D3 B3 D4 E4 |
        D3 A3 C4 D4 F4 | C3 E3 A3 C4 E4 | F2 C3 A3 C4 E4 | E2 B2 A3 B3 E4 |
        F2 C3 A3 C4 E4 | G2 D3 B3 D4 E4 | E2 B2 G3 B3 D4 | A2 E3 B3 C4 E4 |
        D3 A3 C4 D4 F4 | F2 C3 A3 C4 E4 | E2 B2 A3 B3 E4 | E2 B2 G3 B3 D4""")
    tune = piece.melody("""
        r E5 B5:1.5 A5:.5   | E5:3 r              | r D5:.5 E5:.5 G5:1.5 E5:.5          | D5:2 B4:2 |
        r A4 E5:1.5 F5:.5   | E5:2 C5 B4:.5 C5:.5 | A4:3 C5                             | B4:3 r    |
        r A5 C6:1.5 A5:.5   | B5:2 G5 E5          | r:.5 D5:.5 E5:.5 G5:.5 B5:1.5 G5:.5 | A5:3 E5   |
        F5:1.5 E5:.5 D5 A4  | C5:1.5 D5:.5 E5:2   | B4:4                                | r:4""")
    piece.play(piano, tune, level=0, echo_beats=1.5)
    piece.play(piano, piece.pedalled(piece.figure("0:.5 1:.5 2 4 3 | 0:.5 1:.5 2:.5 3:.5 4:2")), level=-3.5)
    piece.play(pad, piece.figure("0+1+3+4:4"), level=-8)
    piece.play(bell, transposed(piece.figure("r:4 | r:4 | r:4 | r:2.5 4:.5 3"), 2), level=-13, pan=0.3)
    return at_loudness(piece.in_room(seconds=4.5, level=-5), -18)


def journey():
    """Tense and moving: a long line over hurrying steps of three, three and two."""
    piece = Piece(tempo=108, beats_per_bar=4, chords="""
        D2 D3 A3 D4 F4    | D2 D3 A3 D4 E4    | Bb1 D3 F3 Bb3 D4 | Bb1 D3 F3 Bb3 D4 |
        G2 D3 G3 Bb3 D4   | G2 D3 G3 Bb3 D4   | A1 E3 A3 D4 E4   | A1 E3 A3 C#4 E4  |
        D2 D3 A3 D4 F4    | F2 F3 A3 C4 F4    | C2 E3 G3 C4 E4   | G2 D3 G3 Bb3 D4  |
        Bb1 D3 F3 Bb3 D4  | A1 D3 A3 D4 F4    | Eb2 Eb3 G3 Bb3 Eb4 | A1 E3 A3 C#4 E4 |
        Bb1 F3 Bb3 D4 F4  | C2 G3 C4 E4 G4    | D2 A3 D4 F4 A4   | F2 F3 A3 D4 F4   |
        G2 G3 Bb3 D4 G4   | Eb2 Eb3 Bb3 Eb4 G4 | A1 E3 A3 D4 E4  | A1 E3 A3 C#4 E4""")
    tune = piece.melody("""
        r:4                       | r:2 D4 A4          | Bb4:1.5 A4:.5 F4:2 | D4:3 r             |
        r D4 G4 A4                | Bb4:1.5 C5:.5 D5:2 | E5:1.5 D5:.5 A4:2  | C#5:3 r            |
        D5:1.5 A4:1.5 D5:.5 E5:.5 | F5:1.5 E5:.5 C5:2  | E5:1.5 G4:1.5 C5   | D5:1.5 C5:.5 Bb4:2 |
        F4:1.5 Bb4:1.5 D5         | F5:1.5 E5:.5 D5:2  | G5:1.5 Eb5:1.5 Bb4 | A4:3 r             |
        F5:3 D5                   | G5:3 E5            | A5:1.5 G5:.5 F5 E5 | D5:3 A4            |
        Bb4:1.5 D5:1.5 G5         | G5:1.5 F5:.5 Eb5:2 | D5:2 E5:2          | C#5:2 r:2""")
    steps = piece.figure("1:.5 2:.5 3:.5 1:.5 2:.5 4:.5 2:.5 3:.5")
    piece.play(violas, tune, level=0, pan=0.1)
    piece.play(violas, transposed(piece.from_bar(17, tune), -1), level=-7, pan=-0.2)
    piece.play(muted_string, steps, level=-2, pan=-0.3, echo_beats=0.75)
    piece.play(bass, piece.figure("0:1.5 0:1.5 0"), level=-4, pan=0.3)
    piece.play(pad, piece.figure("1+2+3:4"), level=-10)
    piece.play(drum, piece.figure("D2:1.5 D2:1.5 A1 | D2:1.5 D2:1.5 A1:.5 A1:.5"), level=-9, pan=0.3)
    piece.play(brush, piece.from_bar(9, piece.figure("r:.5 D8:.5 " * 3 + "r:.5 D8:.25 D8:.25")), level=-20, pan=-0.2)
    return at_loudness(piece.in_room(seconds=2.6, level=-8), -17)


def homecoming():
    """Warm: Ozira's call again, in the major and as a slow waltz."""
    piece = Piece(tempo=84, beats_per_bar=3, chords="""
        F2 C3 A3 C4 F4    | E2 C3 G3 C4 E4    | D2 D3 A3 C4 F4  | Bb2 F3 Bb3 D4 F4  |
        A2 F3 A3 C4 F4    | G2 D3 Bb3 D4 F4   | C3 G3 Bb3 C4 F4 | C3 E3 G3 C4 E4    |
        F2 C3 A3 C4 F4    | A2 E3 A3 C4 E4    | D2 D3 A3 C4 F4  | Bb2 F3 Bb3 D4 F4  |
        G2 D3 Bb3 D4 F4   | C3 G3 Bb3 C4 E4   | F2 C3 A3 C4 F4  | A2 F3 C4 Eb4 F4   |
        Bb2 F3 Bb3 D4 F4  | Bb2 G3 C4 E4 G4   | A2 E3 G3 C4 E4  | D2 D3 A3 C4 F4    |
        G2 D3 Bb3 D4 F4   | Bb2 F3 Bb3 Db4 G4 | C3 F3 A3 C4 F4  | C3 G3 Bb3 C4 E4""")
    tune = piece.melody("""
        C5 G5:1.5 F5:.5  | C5:3             | A4 C5 F5 | D5:2 r  |
        C5:1.5 A4:.5 F4  | G4 Bb4 D5        | C5:2 F4  | G4:2 r  |
        C5 G5:1.5 F5:.5  | E5:2 C5          | D5 F5 A5 | F5:2 D5 |
        Bb4:1.5 C5:.5 D5 | E5:1.5 D5:.5 E5  | F5:3     | r C5 F5 |
        A5:2 F5          | G5:2 E5          | E5 G5 C5 | F5:2 A4 |
        Bb4 D5 F5        | G5:1.5 F5:.5 Db5 | C5:3     | r:3""")
    piece.play(flute, tune, level=0)
    piece.play(bell, transposed(piece.from_bar(17, tune), 1), level=-12, pan=0.2)
    piece.play(guitar, piece.pedalled(piece.figure("1:.5 2:.5 3:.5 4:.5 3:.5 2:.5")), level=-2, pan=-0.25)
    piece.play(bass, piece.figure("0:3"), level=-7, pan=0.3)
    piece.play(pad, piece.from_bar(9, piece.figure("1+2+4:3")), level=-7, pan=0.2)
    return at_loudness(piece.in_room(seconds=2.8, level=-7), -17)


def radio_tune():
    """A dance band from long ago, through a small loudspeaker."""
    piece = Piece(tempo=92, beats_per_bar=4, swing=1 / 6, chords="""
        G2 D3 B3 D4 E4  | E3 B2 G#3 D4 E4 | A2 E3 G3 C4 E4  | D3 A2 F#3 C4 D4  |
        B2 F#3 A3 D4 F#4 | E3 B2 G#3 D4 E4 | A2 E3 G3 C#4 E4 | D3 A2 F#3 C4 D4 |
        G2 D3 B3 D4 E4  | G2 B2 B3 D4 F4  | C3 G2 A3 C4 E4  | C3 Eb3 A3 C4 Eb4 |
        D3 B2 G3 B3 D4  | E3 B2 G#3 D4 E4 | A2 D3 A3 C4 D4  | G2 D3 G3 B3 E4""")
    tune = piece.melody("""
        B4:.5 D5:.5 E5:.5 B4:1.5 G4   | G#4:.5 B4:.5 E5:.5 D5:2.5 | C5:.5 E5:.5 G5:.5 E5:1.5 C5  | B4:.5 A4:2.5 r |
        D5:.5 F#5:.5 A5:.5 F#5:1.5 D5 | E5 D5:.5 B4:1.5 G#4       | A4:.5 B4:.5 C#5:.5 E5 G5:1.5 | F#5 D5:2 r     |
        B4:.5 D5:.5 E5:.5 B4:1.5 G4   | B4:.5 D5:.5 G5:.5 F5:2.5  | E5:.5 G5:.5 A5:.5 G5:1.5 E5  | Eb5:2 G5 C5    |
        B4:.5 D5 G5:1.5 D5            | E5 B4:.5 D5:1.5 B4        | C5:.5 E5 A4:1.5 F#4          | G4:2 r:2""")
    piece.play(reed, tune, level=0)
    piece.play(bass, piece.figure("0:1.5 r:.5 1:1.5 r:.5"), level=0)
    piece.play(guitar, piece.figure("r 2+3+4:.5 r:1.5 2+3+4:.5 r:.5"), level=-3)
    piece.play(bell, transposed(piece.figure("r:4 | r:4 | r:4 | r:2.5 2:.5 3:.5 4:.5"), 2), level=-9)
    piece.play(brush, piece.figure("A7 A7:.5 A7:.5 A7 A7:.5 A7:.5"), level=-17)
    broadcast = at_loudness(piece.in_room(seconds=1.1, level=-12).mean(axis=0), -12)
    return at_loudness(band(np.tanh(broadcast), 190, 3400, order=3), -17)


def relay():
    """Quiet: a few bells, and a beacon that blinks between them."""
    piece = Piece(tempo=60, beats_per_bar=6, chords="""
        D2 A2 F#3 C#4 E4 | D2 B2 G#3 B3 E4 | F#2 C#3 A3 C#4 E4 | B2 F#3 A3 D4 F#4 |
        G2 D3 B3 D4 F#4  | A2 E3 A3 C#4 F#4 | E2 B2 G3 D4 F#4  | A2 E3 B3 D4 E4""")
    tune = piece.melody("""
        F#5:1.5 A5:1.5 E5:3 | r G#5 B5 E5:3  | C#5:1.5 E5:1.5 A5:2 F#5 | D5:1.5 C#5:1.5 B4:3 |
        B4:1.5 D5:1.5 F#5:3 | r E5 F#5 C#6:3 | B5:1.5 G5:1.5 F#5:2 D5  | E5:4 r:2""")
    piece.play(bell, tune, level=0, echo_beats=0.75)
    piece.play(pad, piece.figure("0+1+2+4:6"), level=-3)
    piece.play(piano, piece.pedalled(piece.figure("0:.5 1:.5 2 3:2 4 2")), level=-5, pan=-0.1)
    beacon = transposed(piece.figure("r:4.5 4:.25 4:.25 r | r:6"), 2)
    piece.play(muted_string, beacon, level=-18, pan=0.4, echo_beats=0.75)
    return at_loudness(piece.in_room(seconds=5, level=-4), -19)


def undercurrent():
    """Uneasy: five beats to the bar, a heartbeat, and chords that slide by semitones."""
    piece = Piece(tempo=76, beats_per_bar=5, chords="""
        C2 G2 Eb3 G3 D4    | C2 G2 Eb3 G3 C4    | C2 Ab2 F3 Ab3 Db4 | C2 Ab2 F3 Ab3 Db4 |
        C2 G2 Eb3 G3 D4    | B1 Ab2 Eb3 Ab3 Eb4 | F2 C3 F3 Ab3 D4   | F2 C3 F3 Ab3 D4   |
        Db2 Ab2 F3 G3 Db4  | D2 Ab2 F3 B3 D4    | G2 D3 F3 Ab3 C4   | G2 D3 F3 Ab3 B3""")
    tune = piece.melody("""
        r:5         | r G4 Eb5:2 D5  | Db5:3 Ab4:2 | r:2 F4 Ab4 C5 |
        G4:4 r      | r Ab4 Eb5:2 B4 | C5:3 D5:2   | Ab5:2 G5 F5:2 |
        G5:3 F5 Db5 | D5:2 B4 Ab4:2  | C5:3 Ab4:2  | B4:3 r:2""")
    piece.play(piano, tune, level=0, echo_beats=1.5)
    piece.play(pad, piece.figure("0+1+2+4:5"), level=-2)
    piece.play(muted_string, piece.figure("1:.5 2:.5 3:.5 2:.5 1:.5 2:.5 4:.5 3:.5 2"), level=-7, pan=-0.3)
    piece.play(drum, piece.figure("C2:.5 G1:.5 r:1.5 C2:.5 G1:.5 r:1.5"), level=-7, pan=0.3)
    piece.play(violas, transposed(piece.from_bar(7, piece.figure("4:5")), 2), level=-17, pan=0.3)
    return at_loudness(piece.in_room(seconds=4, level=-6), -18)


TRACKS = {
    "Music/背景": background,
    "Music/远行": journey,
    "Music/归途": homecoming,
    "Music/电台": radio_tune,
    "DlcMusic/中继": relay,
    "DlcMusic/暗涌": undercurrent,
}

if __name__ == "__main__":
    for path, perform in TRACKS.items():
        write_loop(path, perform())
