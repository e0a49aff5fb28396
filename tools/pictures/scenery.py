"""Shapes, and the things of the lake and its town, that the stories' pictures are composed of."""

import math

from svg import blend, element, gradient, number, points, stroke

# The picture magnifier shows 1.414 to 1.
WIDTH, HEIGHT = 990, 700

ABYSS = "#04141D"
SALT = "#D5F4F0"
ECHO = "#6FE0D2"
LAMP = "#FFD48A"
ORANGE = "#F08A3C"


def rect(x, y, width, height, fill, **more):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **more)


def disc(x, y, radius, fill, **more):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def oval(x, y, across, down, fill, **more):
    return element("ellipse", cx=x, cy=y, rx=across, ry=down, fill=fill, **more)


def shape(outline, fill, **more):
    return element("path", d=outline, fill=fill, **more)


def polygon(corners, fill, **more):
    return element("polygon", points=points(corners), fill=fill, **more)


def line(outline, paint, width, opacity=1):
    return element("path", d=outline, stroke_opacity=opacity, **stroke(paint, width))


def polyline(corners, paint, width, opacity=1):
    return element("polyline", points=points(corners), stroke_opacity=opacity, **stroke(paint, width))


def placed(x, y, shapes, scale=1, turn=0):
    move = f"translate({number(x)} {number(y)}) rotate({number(turn)}) scale({number(scale)})"
    return element("g", *shapes, transform=move)


def wash(name, *colours, top=0, bottom=HEIGHT):
    """A band across the picture that runs through `colours` from top to bottom."""
    stops = [(index / (len(colours) - 1), colour, 1) for index, colour in enumerate(colours)]
    return [gradient(name, (0, top), (0, bottom), stops), rect(0, top, WIDTH, bottom - top, f"url(#{name})")]


def mist(name, colour, top, bottom, opacity):
    """A band that is thickest in its middle."""
    stops = [(0, colour, 0), (0.5, colour, opacity), (1, colour, 0)]
    return [gradient(name, (0, top), (0, bottom), stops), rect(0, top, WIDTH, bottom - top, f"url(#{name})")]


def glow(name, x, y, radius, colour, opacity):
    fall = ((0, 1), (0.25, 0.5), (0.6, 0.14), (1, 0))
    stops = [element("stop", offset=at, stop_color=colour, stop_opacity=opacity * share) for at, share in fall]
    paint = element("radialGradient", *stops, id=name, gradientUnits="userSpaceOnUse", cx=x, cy=y, r=radius)
    return [element("defs", paint), disc(x, y, radius, f"url(#{name})")]


def beam(name, source, first, second, opacity=0.45):
    """A lamp's cone, fading towards the two far corners."""
    far = ((first[0] + second[0]) / 2, (first[1] + second[1]) / 2)
    paint = gradient(name, source, far, [(0, LAMP, opacity), (1, LAMP, 0)])
    return [paint, polygon([source, first, second], f"url(#{name})")]


def ridge(dice, level, height, fill, tilt=0):
    """Hills or a lake bed: everything below an uneven line."""
    phases = [dice.uniform(0, math.tau) for _ in range(4)]

    def rise(x):
        return sum(math.sin(x / 190 * 2.1**index + phase) / 2.1**index for index, phase in enumerate(phases))

    crest = [(x, round(level + tilt * x + height * rise(x), 1)) for x in range(0, WIDTH + 1, 15)]
    return polygon([*crest, (WIDTH, HEIGHT), (0, HEIGHT)], fill)


def specks(dice, count, colour=SALT, bottom=HEIGHT):
    """Drifting salt, or stars."""
    return [
        disc(dice.randrange(WIDTH), dice.randrange(bottom), dice.randint(7, 22) / 10, colour,
             fill_opacity=dice.randint(12, 60) / 100)
        for _ in range(count)
    ]


def echoes(x, y, first, step, count):
    """The rings of the echo horn."""
    return [
        element("circle", cx=x, cy=y, r=first + step * index, stroke_opacity=0.3 * (1 - index / count),
                **stroke(ECHO, 2))
        for index in range(count)
    ]


def crust(dice, start, end, size, colour=SALT):
    """Salt crystals grown along an edge."""
    count = int(math.dist(start, end) / size * 1.1)
    crystals = []
    for index in range(count + 1):
        x, y = (round(a + (b - a) * index / count, 1) for a, b in zip(start, end))
        half = round(size * dice.uniform(0.3, 0.85), 1)
        corners = [(x - half, y), (x, y - half * 1.2), (x + half, y), (x, y + half)]
        crystals.append(polygon(corners, colour, fill_opacity=dice.randint(45, 95) / 100))
    return crystals


def house(x, ground, width, height, wall, edge):
    eaves = ground - height
    roof = [(x - 9, eaves), (x + width / 2, eaves - width * 0.36), (x + width + 9, eaves)]
    dark = blend(wall, ABYSS, 0.55)
    windows = [
        rect(x + width * across, eaves + down, width * 0.17, width * 0.21, dark)
        for across in (0.2, 0.63)
        for down in range(int(width * 0.14), int(height - width * 0.25), int(width * 0.4))
    ]
    chimney = rect(x + width * 0.7, eaves - width * 0.38, width * 0.11, width * 0.3, wall)
    body = [rect(x, eaves, width, height + 80, wall), polygon(roof, blend(wall, edge, 0.12))]
    return [chimney, *body, *windows, polyline(roof, edge, width / 32)]


def street(dice, ground, size, wall, edge, left=-30, right=WIDTH):
    """A row of houses with salt on their roofs."""
    houses = []
    while left < right:
        width = dice.randint(size, int(size * 1.5))
        houses += house(left, ground, width, dice.randint(int(size * 0.7), int(size * 1.5)), wall, edge)
        left += width + dice.randint(10, size // 2)
    return houses


def poles(feet, colour):
    """Telephone poles, each (x, ground, height), and the line that hangs between them."""
    shapes = []
    for x, ground, height in feet:
        top, arm = ground - height, height * 0.11
        bars = f"M{x} {ground}V{top}M{x - arm:.0f} {top + arm / 2:.0f}h{arm * 2:.0f}"
        shapes.append(line(bars, colour, height / 42))
    hooks = [(x, round(ground - height * 0.945)) for x, ground, height in feet]
    for (x1, y1), (x2, y2) in zip(hooks, hooks[1:]):
        shapes.append(line(f"M{x1} {y1}Q{(x1 + x2) / 2} {max(y1, y2) + 38} {x2} {y2}", LAMP, 1.8, 0.8))
    return shapes


def diver(x, y, scale):
    """Ozira in her suit, standing on (x, y) and facing right; her lamp is 100 units up."""
    shade = "#B95E27"
    return placed(x, y, [
        rect(-37, -92, 22, 50, "#31505A", rx=8),
        line("M-9 -40L-15 -20L-16 -5", shade, 17),
        line("M8 -40L15 -22L14 -5", ORANGE, 17),
        line("M-22 0h15M8 0h18", "#203841", 9),
        rect(-23, -88, 46, 55, ORANGE, rx=19),
        line("M-21 -50H21", shade, 4),
        line("M0 -72L12 -54L30 -54", "#FFA95E", 14),
        line("M46 -62Q34 -62 35 -54Q34 -46 46 -47", "#C9D9DB", 4),
        disc(2, -100, 22, "#E7EFEE"),
        oval(10, -100, 12, 14, "#203841"),
        oval(11, -100, 9, 11, LAMP),
    ], scale)


def telephone(x, y, scale, body):
    """A wall telephone, centred on (x, y)."""
    holes = [disc(12 + 24 * math.cos(step * 0.56), 14 - 24 * math.sin(step * 0.56), 5, body) for step in range(1, 11)]
    return placed(x, y, [
        rect(-42, -80, 108, 165, body, rx=16),
        rect(-16, -60, 56, 20, "#F6EBD2", rx=3),
        disc(12, 14, 35, "#F6EBD2"),
        *holes,
        disc(12, 14, 9, LAMP),
        line("M-62 -58Q-80 0 -62 58", blend(body, ABYSS, 0.3), 20),
        oval(-54, -60, 18, 21, blend(body, ABYSS, 0.3)),
        oval(-54, 60, 18, 21, blend(body, ABYSS, 0.3)),
        line("M-58 80C-70 190 20 190 10 85", blend(body, ABYSS, 0.45), 5),
    ], scale)
