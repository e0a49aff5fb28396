"""Filters, rooms, levels and Ogg output. Needs python3-numpy and vorbis-tools.

A sound is an array of samples, or two rows of them for stereo. Every effect here is circular: what rings
past the end comes back at the start, so a loop has no seam.
"""

import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
RESOURCES = Path(__file__).resolve().parents[2] / "resources"


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def sine(cycles):
    return np.sin(2 * np.pi * cycles)


def gain(decibels):
    return 10 ** (decibels / 20)


def noise(count, seed):
    return np.random.RandomState(seed).standard_normal(count)


def ramp(progress):
    """Eases from 0 to 1 as `progress` does, and stays there."""
    return np.sin(np.clip(progress, 0, 1) * np.pi / 2) ** 2


def faded(sound, attack, release):
    time = np.arange(sound.shape[-1]) / RATE
    return sound * ramp(time / attack) * ramp((time[-1] - time) / release)


def add_wrapped(loop, sound, seconds):
    positions = (samples(seconds) + np.arange(sound.shape[-1])) % loop.shape[-1]
    loop[..., positions] += sound


def filtered(sound, response):
    """Weighs each frequency by `response(hertz)`."""
    count = sound.shape[-1]
    return np.fft.irfft(np.fft.rfft(sound) * response(np.fft.rfftfreq(count, 1 / RATE)), count)


def band(sound, low, high, order=2):
    def response(hertz):
        above_low = hertz**order / np.hypot(hertz**order, low**order)
        return above_low / np.hypot(1, (hertz / high) ** order)

    return filtered(sound, response)


def panned(sound, position):
    """Places a mono sound between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], sound)


def echoed(stereo, seconds):
    """Adds ever duller repeats that cross from side to side."""
    repeat = stereo
    for _ in range(4):
        repeat = 0.36 * band(np.roll(repeat[::-1], samples(seconds), axis=-1), 200, 2800, order=1)
        stereo = stereo + repeat
    return stereo


def reverberation(stereo, seconds):
    """The room's answer alone; the highs die away sooner than the lows."""
    time = timeline(seconds)

    def answer(channel, seed):
        lows = band(noise(len(time), seed), 160, 1500) * gain(-60 * time / seconds)
        highs = band(noise(len(time), seed + 1), 1500, 5000) * gain(-130 * time / seconds)
        impulse = (lows + 0.6 * highs) * ramp((time - 0.02) / 0.03)
        spectrum = np.fft.rfft(impulse, len(channel))
        return filtered(channel, lambda hertz: spectrum)

    room = np.array([answer(stereo[0], seed=10), answer(stereo[1], seed=20)])
    return room * stereo.std() / room.std()


def loudness(sound):
    """Decibels as the ear weighs them, pauses left out; close to LUFS. Mono counts as played on both sides."""
    def ear(hertz):
        return hertz**2 / (hertz**2 + 38**2) * np.sqrt((1 + 2.5 * (hertz / 1700) ** 4) / (1 + (hertz / 1700) ** 4))

    power = 2 * np.mean(np.atleast_2d(filtered(sound, ear)) ** 2, axis=0)
    blocks = np.array([block.mean() for block in np.array_split(power, max(1, len(power) // samples(0.4)))])
    return 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean()) - 0.7


def at_loudness(sound, decibels):
    return sound * gain(decibels - loudness(sound))


def at_peak(sound, decibels):
    return sound * gain(decibels) / np.abs(sound).max()


def encoded(sound):
    if np.abs(sound).max() > gain(-1):
        raise ValueError("too loud to encode without clipping")
    channels = np.atleast_2d(sound)
    pcm = np.round(channels.T * 32767).astype("<i2").tobytes()
    layout = ["--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}"]
    # The stream's serial number is random unless given, and the file would differ on every run.
    command = ["oggenc", "--quiet", *layout, "--quality=5", "--serial=1", "--output=-", "-"]
    return subprocess.run(command, input=pcm, capture_output=True, check=True).stdout


def seam(ogg, channel_count):
    """How sharply the decoded wave bends where its end meets its start."""
    command = ["oggdec", "--quiet", "--raw", "--output=-", "-"]
    pcm = subprocess.run(command, input=ogg, capture_output=True, check=True).stdout
    frames = np.frombuffer(pcm, "<i2").reshape(-1, channel_count)
    return np.abs(np.diff(frames[[-2, -1, 0, 1]].astype(int), 2, axis=0)).max()


def save(resource_path, ogg):
    target = RESOURCES / f"{resource_path}.ogg"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(ogg)


def write_clip(resource_path, sound):
    save(resource_path, encoded(sound))


def write_loop(resource_path, sound):
    """The codec's errors at the two ends differ and can tick, so this tries a few cuts and keeps the smoothest."""
    cuts = (encoded(np.roll(sound, samples(0.003 * attempt), axis=-1)) for attempt in range(6))
    save(resource_path, min(cuts, key=lambda ogg: seam(ogg, len(np.atleast_2d(sound)))))
