#!/usr/bin/python3
"""Draws the pictures that are sent in the two stories. The results are committed; the build does not run this."""

import math
import random

from scenery import (ABYSS, ECHO, HEIGHT, LAMP, ORANGE, SALT, WIDTH, beam, crust, disc, diver, echoes, glow, line,
                     mist, oval, placed, poles, polygon, polyline, rect, ridge, shape, specks, street, telephone, wash)
from svg import blend, write_picture


def town(dice):
    """The drowned town, as the first echo draws it."""
    tower = [rect(652, 200, 56, 260, "#175463"), polygon([(640, 200), (680, 120), (720, 200)], "#1D6371"),
             polyline([(640, 200), (680, 120), (720, 200)], "#58B5B2", 3), disc(680, 238, 17, "#8FD6CE"),
             line("M680 226v12l8 5", "#175463", 3)]
    washing = [rect(x, 497 + sag, 24, 34, SALT, fill_opacity=0.75) for x, sag in ((548, 7), (584, 11), (622, 8))]
    phone_box = [rect(118, 500, 78, 160, "#B8433A", rx=8), shape("M112 506Q157 466 202 506Z", "#D0584A"),
                 *(rect(130 + 29 * (pane % 2), 520 + 34 * (pane // 2), 25, 30, "#F3C98A", fill_opacity=0.8)
                   for pane in range(6)), *crust(dice, (116, 500), (198, 500), 6)]
    return [
        *wash("water", "#06202D", "#14606C", "#082631"), *glow("haze", 620, 330, 520, ECHO, 0.35),
        ridge(dice, 330, 36, "#12505E"), *tower, *street(dice, 440, 52, "#14505E", "#4FA9A8"),
        *mist("far", "#2B8C92", 380, 540, 0.5), *street(dice, 560, 86, "#0C3846", "#9ADDD5"),
        line("M520 492Q596 524 672 492", SALT, 1.5, 0.7), *washing, *mist("near", "#1A6672", 520, 680, 0.55),
        ridge(dice, 648, 8, ABYSS), *poles([(60, 660, 330), (450, 655, 270), (760, 650, 220), (980, 650, 190)], ABYSS),
        *phone_box, *echoes(275, 560, 110, 105, 7), *beam("lamp", (282, 558), (800, 440), (800, 690)),
        line("M194 590Q220 650 244 600", LAMP, 2), diver(270, 658, 1), *specks(dice, 90),
    ]


def swing(dice):
    """A swing whose wooden seat has floated to the top of its chains."""
    def chain(foot, top):
        links = [(foot + (top - foot) * step / 17, 392 - 15 * step) for step in range(18)]
        return [oval(x, y, 4.5 if step % 2 else 2, 9, "none", stroke="#BFE6E0", stroke_width=2.2)
                for step, (x, y) in enumerate(links)]

    frame = "M400 660L462 400L520 660M730 660L790 400L850 660M450 400H802"
    return [
        *wash("water", "#1B7078", "#0E4553", "#061D28"), *glow("above", 640, 60, 480, SALT, 0.45),
        *street(dice, 600, 110, "#0D3E4B", "#2F7F85"), *mist("silt", "#17606B", 480, 720, 0.7),
        ridge(dice, 650, 7, ABYSS), line(frame, "#06202A", 15), *crust(dice, (450, 393), (802, 393), 8),
        *crust(dice, (456, 410), (420, 560), 5), *crust(dice, (796, 410), (826, 540), 5),
        *chain(572, 586), *chain(684, 698),
        placed(642, 124, [rect(-82, -12, 164, 22, "#D9683F", rx=6), *crust(dice, (-76, -13), (76, -13), 7)], turn=-2),
        *beam("lamp", (214, 508), (600, -20), (860, 250), 0.4), diver(195, 660, 1.5), *specks(dice, 110),
    ]


def home(dice):
    """The kitchen of number 7, with the telephone in the lamplight."""
    stripes = [rect(x, 0, 22, 560, "#0F3B47") for x in range(10, WIDTH, 66)]
    window = [rect(90, 110, 230, 250, "#1F7680"), *street(dice, 280, 44, "#155866", "#6CC2BC", 104, 250),
              line("M90 110h230v250h-230ZM205 110v250M90 225h230", "#071F29", 13),
              *crust(dice, (80, 360), (330, 360), 9)]
    table = [line("M130 500V660M400 500V660", "#061A23", 16), rect(95, 482, 340, 22, "#0A2833", rx=5),
             *(shape(f"M{x - 36} 450h72q-4 32 -36 32t-36 -32Z", "#A9D8D3") for x in (200, 320)),
             *crust(dice, (98, 484), (432, 484), 6)]
    height_marks = [line(f"M868 {y}h30", "#F6EBD2", 3, 0.8) for y in (520, 478, 444, 418, 396)]
    return [
        *wash("wall", "#0A2C38", "#0D3440"), *stripes, *wash("floor", "#08222C", ABYSS, top=560), *window,
        rect(862, 60, 42, 505, "#18454E"), rect(904, 60, 90, 505, ABYSS), *glow("lamp", 650, 290, 440, LAMP, 0.75),
        *height_marks, telephone(650, 270, 1.25, "#C4483A"), *crust(dice, (606, 170), (724, 170), 8), *table,
        line("M700 376C720 560 560 620 600 700", LAMP, 3), *specks(dice, 80),
    ]


def slope(dice):
    """The landslide, beginning to move."""
    def rock(x, y, size, fill):
        corners = [(round(x + size * dice.uniform(0.75, 1.1) * math.cos(turn * 0.9)),
                    round(y + size * dice.uniform(0.75, 1.1) * math.sin(turn * 0.9))) for turn in range(7)]
        return [polygon(corners, fill), polyline(corners[2:6], ECHO, 1.8, 0.6)]

    heap = []
    for _ in range(70):
        x = dice.randrange(430, WIDTH)
        heap += rock(x, 1020 - x + dice.randrange(-10, 330), dice.randint(16, 52), blend("#0F4250", ABYSS, dice.random()))
    falling = []
    for x, y, size in ((470, 170, 30), (560, 270, 19), (400, 300, 13), (640, 110, 44), (455, 400, 10), (330, 150, 9)):
        falling += [line(f"M{x + size} {y - size * 1.4}l{size * 1.2} {-size * 2}", SALT, 2, 0.35),
                    *rock(x, y, size, "#0B303C")]
    return [
        *wash("water", "#07222E", "#14596A", "#082631"), ridge(dice, 640, 26, "#104858", tilt=-0.6),
        *glow("dust", 600, 330, 380, "#C9A679", 0.5), ridge(dice, 1010, 18, "#08252F", tilt=-1), *heap, *falling,
        ridge(dice, 660, 7, ABYSS), *poles([(10, 670, 220), (290, 665, 180), (480, 640, 60)], ABYSS),
        *echoes(160, 580, 80, 85, 9), *beam("lamp", (160, 580), (560, 330), (640, 600)), diver(150, 668, 0.88),
        *specks(dice, 150),
    ]


def dam(dice):
    """The foot of the dam, and the door of its service lock."""
    courses = [line(f"M{400 + (640 - y) * 0.22:.0f} {y}H990", "#2A6E78", 1.5, 0.5) for y in range(40, 640, 60)]
    ribs = [polygon([(x, 660), (x + 110, 0), (x + 134, 0), (x + 44, 660)], "#0A2F3B") for x in (396, 590, 900)]
    rivets = [disc(770 + 66 * math.cos(step * math.tau / 14), 560 + 66 * math.sin(step * math.tau / 14), 3.5, LAMP)
              for step in range(14)]
    return [
        *wash("water", "#15606D", "#0C3D4C", "#072430"), *glow("above", 260, 0, 520, SALT, 0.3),
        ridge(dice, 560, 22, "#0B3745"), polygon([(396, 660), (540, 0), (990, 0), (990, 660)], "#12444F"),
        *courses, *ribs, *mist("top", "#15606D", -320, 320, 0.9), *glow("door", 770, 520, 270, LAMP, 0.6),
        disc(770, 560, 80, "#071F29"), disc(770, 560, 56, "#A9552E"), *rivets, disc(770, 545, 19, "#071F29"),
        disc(770, 545, 14, LAMP), ridge(dice, 652, 6, ABYSS),
        *poles([(-20, 660, 250), (230, 658, 215), (470, 656, 185)], ABYSS), line("M470 481Q590 560 694 530", LAMP, 1.8),
        *beam("lamp", (580, 590), (800, 490), (800, 650), 0.35), diver(572, 658, 0.68), *specks(dice, 90),
    ]


def ice(dice):
    """The ice from beneath, with the day behind it."""
    def crack(x, y, heading, length):
        corners = [(x, y)]
        for _ in range(length):
            heading += dice.uniform(-0.5, 0.5)
            x, y = x + 52 * math.cos(heading), y + 36 * math.sin(heading)
            corners.append((round(x), round(y)))
        return [polyline(corners, "#2C7FA0", 7, 0.2), polyline(corners, "#FFFFFF", 2, 0.8)]

    cracks = [part for ray in range(9) for part in crack(590, 330, ray * 0.7, dice.randint(6, 12))]
    bubbles = []
    for _ in range(34):
        x, y, size = dice.randrange(WIDTH), dice.randrange(560), dice.randint(7, 30)
        bubbles += [oval(x + 3 * layer, y + size * 0.5 * layer, size * (1 - layer / 4), size * 0.5 * (1 - layer / 4),
                         "#FFFFFF", fill_opacity=0.42 - layer / 9) for layer in range(3)]
    claw = [line("M860 790L690 500", ORANGE, 104), line("M700 620l92 -52M746 698l92 -52", "#B95E27", 13),
            line("M668 462L650 432", "#203841", 62),
            line("M630 436Q560 420 556 350M664 416Q680 350 622 312", "#203841", 24)]
    return [*wash("ice", "#BFE9F2", "#5FB4CF", "#0F4763"), *glow("sun", 380, 170, 520, "#FFFFFF", 0.95),
            *cracks, *bubbles, *claw]


def cloud(x, y, scale, colour, opacity=1):
    puffs = "M-150 0a42 42 0 0 1 48 -52a62 62 0 0 1 112 -26a48 48 0 0 1 80 24a36 36 0 0 1 52 54Z"
    return placed(x, y, [shape(puffs, colour, fill_opacity=opacity)], scale)


def birds(colour, *places):
    return [line(f"M{x - 13} {y - 5}q8 -4 13 5q5 -9 13 -5", colour, 2.5) for x, y in places]


def sky(dice):
    """The player's photo: an ordinary sky over ordinary roofs."""
    blocks = []
    for x in range(-20, WIDTH, 105):
        top = dice.randint(520, 620)
        blocks.append(rect(x, top, 98, 200, "#3D4668"))
        blocks += [rect(x + 14 + 26 * (pane % 3), top + 20 + 34 * (pane // 3), 15, 18, LAMP)
                   for pane in range(12) if dice.random() < 0.3]
    return [*wash("sky", "#3F86D8", "#9CC8EE", "#FFD9B5"), *glow("sun", 760, 560, 420, "#FFF3D6", 0.9),
            cloud(270, 250, 1.35, "#FFFFFF", 0.92), cloud(760, 170, 0.8, "#FFFFFF", 0.75),
            cloud(600, 420, 0.6, "#FFF1E2", 0.85), *birds("#3D4668", (560, 250), (604, 228), (630, 268)), *blocks]


def shore(dice):
    """The frozen lake from the top of the dam."""
    railing = [line("M0 590H990M0 632H990", "#2A2742", 6),
               *(line(f"M{x} 586V690", "#2A2742", 8) for x in range(30, WIDTH, 93))]
    bowl = [shape("M668 546h104q-4 42 -52 42t-52 -42Z", "#FBF3E4"), line("M676 560h88", "#3D6FA8", 4),
            line("M700 540l96 -26M704 544l98 -18", "#8A4B2C", 4),
            line("M704 526c-18 -26 18 -36 0 -66M732 520c-18 -26 18 -36 0 -66", "#FFFFFF", 5, 0.65)]
    sheen = [line(f"M{430 - reach} {y}h{reach * 2}", "#FFF3D6", 4, 0.6)
             for y, reach in ((446, 50), (464, 90), (486, 64), (512, 120), (544, 80))]
    return [*wash("sky", "#41528F", "#D98FA0", "#FFD9A0", bottom=440), *glow("sun", 430, 350, 420, "#FFF0C8", 0.9),
            disc(430, 345, 44, "#FFF8E4"), cloud(790, 150, 0.8, "#F6C3B8", 0.6), cloud(170, 200, 0.55, "#F6C3B8", 0.6),
            ridge(dice, 372, 26, "#A57C9E"), ridge(dice, 410, 16, "#6F5F8E"),
            *wash("lake", "#F8D6BC", "#9AA6D0", top=432), *sheen, *birds("#41406B", (640, 230), (680, 212)),
            *railing, rect(0, 672, WIDTH, 28, "#2A2742"), *bowl]


def persimmons(_):
    """Fruit left on the tree all winter."""
    def fruit(x, y, size):
        return placed(x, y, [
            line("M0 -62V-30", "#3B2B2B", 5), oval(0, 0, 46, 40, "#EE7425"), oval(-9, -5, 32, 27, "#F99238"),
            oval(-20, -8, 7, 11, "#FFD9A8", fill_opacity=0.8), shape("M-26 -32L0 -42L26 -32L10 -26L0 -18L-10 -26Z", "#4B4A2C"),
            shape("M-36 -28Q-20 -56 8 -48Q30 -46 36 -28Q14 -40 0 -36T-36 -28Z", "#FFFFFF"),
        ], size)

    boughs = (("M-20 330Q200 290 380 200T820 110L1010 130", 22), ("M250 262Q430 370 700 360", 15),
              ("M520 140Q700 230 930 250", 10), ("M90 310Q160 430 330 490", 11), ("M330 225Q340 110 450 30", 9))
    snow = [placed(0, -width * 0.4, [line(outline, "#FFFFFF", width)]) for outline, width in boughs]
    wood = [line(outline, "#3B2B2B", width) for outline, width in boughs]
    crop = ((170, 366, 1), (455, 412, 1.25), (650, 432, 1.1), (720, 282, 0.95), (890, 304, 0.9), (310, 545, 1))
    return [*wash("sky", "#6FA5D6", "#D5E6F2"), *glow("sun", 900, 620, 560, "#FFF6E0", 0.9), *snow, *wood,
            *(fruit(*place) for place in crop)]


def fog(dice):
    """What Pell sees: his lantern, and the ice as far as it reaches."""
    cracks = [line(outline, "#1E2B3A", 2.5, 0.6) for outline in
              ("M0 640l170 -40l90 14l110 -52l70 6", "M990 600l-150 -22l-70 -40l-110 -8", "M600 700l20 -70l-50 -44")]
    lantern = [line("M-24 -88Q0 -140 24 -88", "#1A2230", 4), rect(-28, -92, 56, 14, "#1A2230", rx=5),
               rect(-24, -78, 48, 66, LAMP, rx=14), oval(0, -42, 8, 16, "#FFFFFF"),
               line("M-27 -78Q-38 -45 -27 -12M27 -78Q38 -45 27 -12", "#1A2230", 4), rect(-32, -14, 64, 16, "#1A2230", rx=5)]
    steps = [oval(330 - step * 34 + step % 2 * 26, 600 + step * 17, 13, 5, "#26354A") for step in range(6)]
    return [*wash("night", "#141D2E", "#4A5C73", bottom=420), *specks(dice, 30, bottom=200),
            *glow("moon", 770, 150, 190, "#DDE8F5", 0.6), ridge(dice, 370, 24, "#36465C"),
            *wash("ice", "#5D7088", "#2E3F55", top=410), *cracks, *steps, *mist("bank", "#9FB0C2", 250, 560, 0.75),
            *glow("lantern", 470, 510, 320, LAMP, 0.8), oval(470, 566, 110, 14, LAMP, fill_opacity=0.3),
            placed(470, 562, lantern, 1.15)]


def last_plug(dice):
    """The switchboard in daylight, with one cord still in it."""
    jacks = []
    for row in range(6):
        jacks.append(rect(120, 92 + row * 72, 750, 9, "#E9DCC0", fill_opacity=0.55))
        for column in range(13):
            x, y = 147 + column * 58, 128 + row * 72
            jacks += [disc(x, y, 14, "#A88A52"), disc(x, y, 8, "#120D0B")]
    cord = [line("M495 280C470 520 690 470 660 640", "#120D0B", 15, 0.4), line("M495 272C480 500 700 450 680 610", "#C4483A", 11),
            disc(495, 272, 19, "#E9C477"), disc(495, 272, 12, "#C4483A")]
    return [*wash("day", "#BFD9E4", "#E9E2D0"), rect(60, 36, 870, 680, "#5B3B28", rx=18), rect(96, 70, 798, 470, "#241B18", rx=6),
            *jacks, *glow("lamp", 495, 240, 190, LAMP, 0.8), disc(495, 240, 9, "#FFF6DC"),
            polygon([(60, 570), (930, 570), (990, 700), (0, 700)], "#7A5136"),
            *(rect(x, 596, 14, 38, "#C9A968", rx=5) for x in range(150, 860, 58) if x != 672), *cord,
            *crust(dice, (66, 38), (560, 38), 13, "#FFFFFF"), *crust(dice, (62, 44), (62, 330), 11, "#FFFFFF"),
            *crust(dice, (928, 380), (928, 570), 11, "#FFFFFF"), *crust(dice, (700, 570), (928, 570), 9, "#FFFFFF")]


def over(_):
    """Juno's sticker: a walkie-talkie that salutes."""
    ink = "#22303C"
    return [rect(0, 0, WIDTH, HEIGHT, "#FFE3A3"), disc(495, 370, 290, "#FFF3D2"), placed(495, 400, [
        line("M-70 -170V-290", ink, 24), disc(-70, -296, 22, "#C4483A"), line("M-60 200v50h-30M60 200v50h30", ink, 22),
        line("M-130 30Q-210 70 -170 140", ink, 22), rect(-135, -180, 270, 390, "#3F8C94", rx=54),
        rect(-100, -135, 200, 150, "#E4F6EC", rx=26), line("M-62 -80h34M28 -80h34", ink, 13),
        shape("M0 -50Q-50 -62 -68 -14Q-20 -8 0 -30Q20 -8 68 -14Q50 -62 0 -50Z", "#8A97A0"),
        line("M-70 70h140M-70 110h140M-70 150h140", "#27616A", 16), line("M132 20L240 -50L120 -140", ink, 22),
        line("M-136 -340q-30 44 0 88M-180 -362q-46 66 0 132", "#C4483A", 12),
    ], 0.92, -6)]


PICTURES = {
    "Images/Town": town,
    "Images/Swing": swing,
    "Images/Home": home,
    "Images/Slope": slope,
    "Images/Dam": dam,
    "Images/Ice": ice,
    "Images/Sky": sky,
    "Images/Shore": shore,
    "Images/Persimmons": persimmons,
    "DlcImages/Fog": fog,
    "DlcImages/LastPlug": last_plug,
    "DlcImages/Sticker0.Over": over,
}

if __name__ == "__main__":
    for path, draw in PICTURES.items():
        write_picture(path, (WIDTH, HEIGHT), draw(random.Random(path)))
