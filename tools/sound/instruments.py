"""The band. An instrument turns a frequency and a held time in seconds into mono samples."""

import numpy as np

from audio import RATE, band, faded, noise, ramp, sine, timeline

HIGHEST_PARTIAL = 9000


def struck(partials, seconds, attack, release):
    """Something that rings and dies away; a partial is (hertz, strength, seconds to fall to 1/e)."""
    time = timeline(seconds + release)
    tone = sum(strength * sine(hertz * time) * np.exp(-time / decay)
               for hertz, strength, decay in partials if hertz < HIGHEST_PARTIAL)
    return faded(tone, attack, release)


def sustained(hertz, strengths, time, vibrato=0.0):
    """A steady tone with the given harmonics; its vibrato sets in late, as a player's does."""
    bend = vibrato * sine(5.1 * time) * ramp((time - 0.2) / 0.6)
    cycles = np.cumsum(hertz * (1 + bend)) / RATE
    return sum(strength * sine(number * cycles)
               for number, strength in enumerate(strengths, 1) if number * hertz < HIGHEST_PARTIAL)


def piano(hertz, seconds):
    """Felted. Stiff strings stretch the partials, and a second string, slightly off, carries the long tail."""
    ring = 2.6 * (260 / hertz) ** 0.45
    partials = []
    for number in range(1, 13):
        pitch = hertz * number * np.sqrt(1 + 0.0002 * (number**2 - 1))
        strength = np.exp(-(pitch - hertz) / 1700) / number**1.15
        partials += [(pitch, strength, 0.25 * ring / number**0.5), (pitch * 1.0007, 0.6 * strength, ring / number**0.7)]
    return struck(partials, seconds, attack=0.005, release=0.7)


def guitar(hertz, seconds):
    plucked_at = 0.19
    partials = [(hertz * number, np.sin(np.pi * number * plucked_at) / number**1.5, 1.3 / number**0.85)
                for number in range(1, 17)]
    return struck(partials, seconds, attack=0.003, release=0.25)


def muted_string(hertz, seconds):
    partials = [(hertz * number, 1 / number**1.1, 0.24 / number**0.7) for number in range(1, 15)]
    return struck(partials, seconds, attack=0.003, release=0.08)


def bass(hertz, seconds):
    partials = [(hertz * number, 1 / number**1.5, 1.1 / number**0.8) for number in range(1, 8)]
    return struck(partials, seconds, attack=0.012, release=0.1)


def bell(hertz, seconds):
    partials = [(hertz, 1, 1.2), (hertz * 2, 0.16, 0.6), (hertz * 4, 0.1, 0.22), (hertz * 6.8, 0.025, 0.06)]
    return struck(partials, seconds, attack=0.003, release=1.6)


def flute(hertz, seconds):
    time = timeline(seconds + 0.12)
    tone = sustained(hertz, [1, 0.3, 0.13, 0.04, 0.02], time, vibrato=0.004)
    breath = band(noise(len(time), seed=1), hertz, 3 * hertz)
    return faded((tone + 0.05 * breath) * np.exp(-time / 4), attack=0.07, release=0.2)


def reed(hertz, seconds):
    time = timeline(seconds + 0.02)
    tone = sustained(hertz, [1, 0.12, 0.5, 0.1, 0.22, 0.04, 0.07], time, vibrato=0.005)
    return faded(tone * np.exp(-time / 2), attack=0.03, release=0.09)


def section(hertz, time, brightness, vibrato):
    """Three bowed strings that are not quite in tune; the middle one leads, so they never cancel out."""
    strengths = [np.exp(-number * hertz / brightness) / number for number in range(1, 15)]
    players = [(0.9971, 0.4), (1, 1), (1.0023, 0.35)]
    return sum(level * sustained(hertz * tuning, strengths, time, vibrato) for tuning, level in players)


def violas(hertz, seconds):
    tone = section(hertz, timeline(seconds + 0.2), brightness=2400, vibrato=0.004)
    return faded(tone, attack=0.12, release=0.3)


def pad(hertz, seconds):
    tone = section(hertz, timeline(seconds + 0.8), brightness=850, vibrato=0)
    return faded(tone, attack=0.9, release=1.1)


def drum(hertz, seconds):
    """A soft beater on a slack skin, whose pitch drops at once."""
    time = timeline(seconds + 0.3)
    cycles = np.cumsum(hertz * (1 + 0.9 * np.exp(-time / 0.025))) / RATE
    tone = sine(cycles) * np.exp(-time / 0.12) + 0.3 * sine(2.3 * cycles) * np.exp(-time / 0.04)
    return faded(tone, attack=0.003, release=0.1)


def brush(hertz, seconds):
    time = timeline(seconds)
    return faded(band(noise(len(time), seed=2), hertz, 2 * hertz) * np.exp(-time / 0.04), attack=0.008, release=0.03)
