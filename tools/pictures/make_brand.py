#!/usr/bin/python3
"""Draws the studio logo, the title and the application's icon.

Needs python3-fonttools and fonts-noto-cjk. The results are committed; the build does not run this.
"""

import math

from lettering import Lettering
from svg import element, gradient, number, points, stroke, write_picture

LIGHT = "#E8ECEF"
MIST = "#A9BBDD"
AMBER = "#F5B97F"
RUST = "#C9704F"

STUDIO = ("第九信标", "NINTH BEACON")
TITLE = ("遥境来讯", "OZIRA")


def polar(centre, radius, degrees):
    """Degrees run clockwise from the right."""
    angle = math.radians(degrees)
    return centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle)


def waves(centre, radii, heading, spread, width):
    """A signal leaving `centre`: arcs that grow fainter as they grow wider."""
    arcs = []
    for index, radius in enumerate(radii):
        start, end = (points([polar(centre, radius, heading + side * spread)]) for side in (-1, 1))
        path = f"M{start} A{number(radius)},{number(radius)} 0 0 1 {end}"
        arcs.append(element("path", d=path, stroke_opacity=1 - 0.3 * index, **stroke(AMBER, width)))
    return arcs


def studio_mark(x, y, scale):
    """Nine beacons round a crescent world; the ninth is lit."""
    orbit, lit_at = 200, -50
    lit = polar((0, 0), orbit, lit_at)
    shapes = [
        element("circle", r=116, stroke_opacity=0.45, **stroke(MIST, 6)),
        element("path", d="M0,-119 A119,119 0 0 1 0,119 A52,119 0 0 0 0,-119Z", fill=LIGHT,
                transform=f"rotate({lit_at})"),
        element("circle", cx=lit[0], cy=lit[1], r=27, fill=AMBER),
        *waves(lit, (58, 90), heading=lit_at, spread=48, width=11),
    ]
    for index in range(1, 9):
        cx, cy = polar((0, 0), orbit, lit_at + 40 * index)
        shapes.append(element("circle", cx=cx, cy=cy, r=8 + index, fill=LIGHT, fill_opacity=0.28 + 0.09 * index))
    return element("g", *shapes, transform=f"translate({x} {y}) scale({scale})")


def studio_logo():
    return [
        studio_mark(530, 375, 1.25),
        Lettering(STUDIO[0], 132, spacing=0.3).centred_on(530, 780, LIGHT),
        Lettering(STUDIO[1], 56, spacing=0.36).centred_on(530, 915, MIST),
    ]


def wide_studio_logo():
    return [
        studio_mark(370, 365, 1.2),
        Lettering(STUDIO[0], 250, spacing=0.22).starting_at(790, 280, LIGHT),
        Lettering(STUDIO[1], 108, spacing=0.297).starting_at(794, 515, MIST),
    ]


def title():
    return [
        Lettering(TITLE[0], 270, spacing=0.12).starting_at(56, 184, LIGHT),
        element("circle", cx=1306, cy=184, r=15, fill=AMBER),
        *waves((1306, 184), (46, 80, 114), heading=0, spread=38, width=10),
        Lettering(TITLE[1], 128, spacing=0.3).starting_at(1504, 184, MIST),
    ]


def icon():
    """A message under a far planet. The ridges follow the tile's lower corners, for want of a clip path."""
    def ridge(crest, colour):
        return element("path", d=f"M{points(crest)} V400 A96,96 0 0 1 400,496 H112 A96,96 0 0 1 16,400Z", fill=colour)

    stars = [(84, 96, 4), (158, 60, 3), (214, 108, 3), (446, 268, 3), (58, 176, 3), (448, 82, 3)]
    bubble = "M140,196 H262 A62,62 0 0 1 262,320 H168 L112,362 L120,317 A62,62 0 0 1 140,196Z"
    return [
        gradient("sky", (0, 16), (0, 496), [(0, "#0B1130", 1), (1, "#2A4474", 1)]),
        gradient("planet", (270, 90), (410, 250), [(0, AMBER, 1), (1, RUST, 1)]),
        element("rect", x=16, y=16, width=480, height=480, rx=96, fill="url(#sky)"),
        *(element("circle", cx=x, cy=y, r=radius, fill=LIGHT, fill_opacity=0.8) for x, y, radius in stars),
        element("circle", cx=336, cy=172, r=98, fill="url(#planet)"),
        ridge([(16, 392), (70, 372), (196, 404), (372, 326), (496, 380)], "#7FA6C4"),
        element("path", d="M26,443 L250,396 L486,443 A96,96 0 0 1 400,496 H112 A96,96 0 0 1 26,443Z", fill="#C9E2F2"),
        element("path", d=bubble, fill="#0066FF"),
        *(element("circle", cx=x, cy=258, r=17, fill="#FFFFFF") for x in (147, 201, 255)),
    ]


def main():
    write_picture("Images/Brand/StudioLogo", (1061, 1000), studio_logo())
    write_picture("Images/Brand/StudioLogoWide", (2048, 689), wide_studio_logo())
    write_picture("Images/Brand/Title", (2048, 369), title())
    write_picture("Images/Brand/Icon", (512, 512), icon())


if __name__ == "__main__":
    main()
