#!/usr/bin/python3
"""Draws the frames of the chat screen's animations in both themes and writes their configurations.

Needs python3-fonttools and fonts-noto-cjk. The results are committed; the build does not run this.

Every frame shown costs a repaint, so what loops for hours has few of them.
"""

import math
from dataclasses import dataclass

from lettering import Lettering
from svg import blend, element, gradient, number, points, stroke, write_picture, write_resource


@dataclass(frozen=True)
class Theme:
    name: str
    text: str
    muted: str
    pulse: str
    alarm: str
    track: str
    lamp_off: str
    lamp_off_text: str


THEMES = [
    Theme("Black", text="#E8ECEF", muted="#8A929A", pulse="#4FE0B0", alarm="#FF7A66", track="#454B52",
          lamp_off="#2E2423", lamp_off_text="#77534C"),
    Theme("White", text="#1D2126", muted="#6A727A", pulse="#12966F", alarm="#D6402B", track="#C3C9CF",
          lamp_off="#D8CBC8", lamp_off_text="#F6F1F0"),
]
SWITCH_ON = "#2FBF91"
LAMP_ON = "#C4372A"
LAMP_ON_TEXT = "#FFF1EC"

MONITOR_SIZE = (400, 100)
HEARTBEAT = [(7, 60), (58, 60), (72, 52), (87, 60), (112, 60), (124, 70), (141, 12), (160, 90), (173, 60),
             (208, 60), (232, 46), (256, 60), (393, 60)]
FLATLINE = [(7, 60), (393, 60)]


def swell(phase):
    """Rises from 0 to 1 and falls back as the phase goes once round."""
    return (1 - math.cos(2 * math.pi * phase)) / 2


def height_at(trace, x):
    for (x0, y0), (x1, y1) in zip(trace, trace[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return trace[-1][1]


def monitor(trace, colour, phase):
    """A beam that sweeps along the trace, which fades behind it but never vanishes."""
    faintest = 0.3
    left, right = trace[0][0], trace[-1][0]
    sweep = right - left
    beam = right - sweep * (-phase % 1)

    def afterglow(name, head):
        return gradient(name, (head - sweep, 0), (head, 0), [(0, colour, faintest), (0.75, colour, 1), (1, colour, 1)])

    spot = (beam, height_at(trace, beam))
    drawn = [corner for corner in trace if corner[0] < beam] + [spot]
    ahead = [spot] + [corner for corner in trace if corner[0] > beam]
    shapes = [afterglow("drawn", beam), element("polyline", points=points(drawn), **stroke("url(#drawn)", 4.5))]
    if len(ahead) > 1:
        shapes += [afterglow("ahead", beam + sweep),
                   element("polyline", points=points(ahead), **stroke("url(#ahead)", 4.5))]
    return shapes + [element("circle", cx=spot[0], cy=spot[1], r=5.5, fill=colour)]


def cardiogram(theme, phase):
    return monitor(HEARTBEAT, theme.pulse, phase)


def flat_cardiogram(theme, phase):
    return monitor(FLATLINE, theme.alarm, phase)


def typing_dots(theme, phase):
    def dot(index):
        lift = swell(phase + 0.5 - index * 0.2) ** 2
        return element("circle", cx=20 + 40 * index, cy=23 - 6 * lift, r=11.5, fill=theme.text,
                       fill_opacity=0.35 + 0.65 * lift)

    return [dot(index) for index in range(3)]


def timer(theme, phase):
    """A dial whose hand ticks round, lighting the marks that it passes."""
    marks = 12

    def on_dial(turns, radius):
        angle = 2 * math.pi * turns
        return 48 + radius * math.sin(angle), 48 - radius * math.cos(angle)

    def mark(index):
        x, y = on_dial(index / marks, 40)
        age = (round(phase * marks) - index) % marks
        return element("circle", cx=x, cy=y, r=5.5, fill=theme.text, fill_opacity=max(0.22, 1 - age / 7))

    hands = [on_dial(1 / 3, 16), (48, 48), on_dial(phase, 25)]
    return [*map(mark, range(marks)), element("polyline", points=points(hands), **stroke(theme.muted, 7))]


def warning_lamp(theme, phase):
    """Dark in frame 0, on which the lamp rests."""
    glow = swell(phase) ** 0.7
    word = Lettering("WARNING", 42, spacing=0.1, weight="Bold")
    return [
        element("rect", width=333, height=100, rx=17, fill=blend(theme.lamp_off, LAMP_ON, glow)),
        word.centred_on(166.5, 50, blend(theme.lamp_off_text, LAMP_ON_TEXT, glow)),
    ]


def switch(theme, progress):
    travel = swell(progress / 2)
    stretch = 14 * swell(progress)
    knob = dict(x=6 + (60 - stretch) * travel, width=48 + stretch, height=48, rx=24)
    return [
        element("rect", width=120, height=60, rx=30, fill=blend(theme.track, SWITCH_ON, travel)),
        element("rect", y=8, fill="#000000", fill_opacity=0.14, **knob),
        element("rect", y=6, fill="#FFFFFF", **knob),
    ]


def write_frames(name, theme, size, draw, phases):
    """Returns the frames' resource paths."""
    paths = [f"Images/Frames/{name}_{theme.name}/{index:02}" for index in range(len(phases))]
    for path, phase in zip(paths, phases):
        write_picture(path, size, draw(theme, phase))
    return paths


def write_config(name, theme, paths, seconds):
    lines = [f"aniDuration: {number(seconds)}", "sprites:", *(f"  - {path}" for path in paths)]
    write_resource(f"MyPrefabs/UiAnimatorConfig/{name}_{theme.name}.yaml", "\n".join(lines) + "\n")


def write_loop(name, theme, size, draw, frames, seconds):
    paths = write_frames(name, theme, size, draw, [index / frames for index in range(frames)])
    write_config(name, theme, paths, seconds)


def write_switch(theme, frames, seconds):
    paths = write_frames("Switch", theme, (120, 60), switch, [index / (frames - 1) for index in range(frames)])
    write_config("Off2On", theme, paths, seconds)
    write_config("On2Off", theme, paths[::-1], seconds)


def main():
    for theme in THEMES:
        # One pass is one beat at 60 a minute; the game speeds it up with the heart rate.
        write_loop("Cardiogram", theme, MONITOR_SIZE, cardiogram, frames=14, seconds=1)
        write_loop("CardiogramZero", theme, MONITOR_SIZE, flat_cardiogram, frames=14, seconds=2)
        write_loop("Points", theme, (120, 40), typing_dots, frames=12, seconds=1.1)
        write_loop("Timer", theme, (96, 96), timer, frames=12, seconds=4)
        write_loop("Warning", theme, (333, 100), warning_lamp, frames=12, seconds=1.2)
        write_switch(theme, frames=10, seconds=0.25)


if __name__ == "__main__":
    main()
