#!/usr/bin/python3
"""Makes the radio's noise and the message and click sounds.

Needs python3-numpy and vorbis-tools. The results are committed; the build does not run this.

The short sounds are heard hundreds of times, so they are low, round and quickly gone.
"""

import numpy as np

from audio import add_wrapped, at_loudness, at_peak, band, noise, samples, sine, timeline, write_clip, write_loop
from instruments import struck
from score import frequency


def radio_noise():
    """Soft static that swells and sinks, with some crackle and a faint wandering whistle."""
    seconds = 12
    time = timeline(seconds)
    count = len(time)
    # Whatever drifts does so a whole number of times in the loop.
    lap = time / seconds
    rush = band(noise(count, seed=1), 180, 1100) * (1 + 0.2 * sine(2 * lap) + 0.1 * sine(7 * lap))
    hiss = band(noise(count, seed=2), 900, 3200, order=3) * (1 + 0.35 * sine(3 * lap + 0.4))
    sparks = noise(count, seed=3)
    crackle = band(np.where(np.abs(sparks) > 3.8, sparks, 0), 500, 2800)
    whistle = sine(760 * time + 170 * sine(lap)) * (1 + sine(lap + 0.2)) ** 2
    return at_loudness(rush + 0.3 * hiss + 1.2 * crackle + 0.003 * whistle, -26)


def taps(seconds, *timed_sounds):
    """A clip of that length with each (start in seconds, sound) laid into it."""
    clip = np.zeros(samples(seconds))
    for start, sound in timed_sounds:
        add_wrapped(clip, sound, start)
    return clip


def wooden_bar(note):
    hertz = frequency(note)
    partials = [(hertz, 1, 0.075), (hertz * 2, 0.1, 0.04), (hertz * 4, 0.04, 0.015)]
    return struck(partials, seconds=0.25, attack=0.006, release=0.15)


def knock(hertz):
    partials = [(hertz, 1, 0.011), (hertz * 2.4, 0.35, 0.005), (hertz * 4.3, 0.12, 0.0025)]
    return struck(partials, seconds=0.05, attack=0.001, release=0.02)


def message():
    """A rising fourth on A and D, which are at home in nearly all of the music."""
    return at_peak(taps(0.52, (0.005, 0.7 * wooden_bar("A4")), (0.075, wooden_bar("D5"))), -9)


def button_click():
    return at_peak(taps(0.12, (0.005, knock(620))), -11)


def toggle_click():
    """The lever gives, then seats."""
    return at_peak(taps(0.2, (0.005, 0.55 * knock(780)), (0.07, knock(470))), -9)


if __name__ == "__main__":
    write_loop("Sounds/RadioNoise", radio_noise())
    write_clip("Sounds/Message", message())
    write_clip("Sounds/ButtonClick", button_click())
    write_clip("Sounds/ToggleClick", toggle_click())
