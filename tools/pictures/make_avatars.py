#!/usr/bin/python3
"""Draws the second story's avatars. The results are committed; the build does not run this."""

from scenery import LAMP, ORANGE, disc, line, oval, placed, rect, shape
from svg import blend, gradient, stroke, element, write_picture

SIZE = 128
INK = "#2A2430"
PAPER = "#F6EBD2"
SMILE = line("M57 78q7 5 14 0", "#9C4F45", 2.5)


def backdrop(colour):
    stops = [(0, blend(colour, "#FFFFFF", 0.18), 1), (1, colour, 1)]
    return [gradient("backdrop", (0, 0), (0, SIZE), stops), rect(0, 0, SIZE, SIZE, "url(#backdrop)")]


def portrait(colour, skin, coat, behind, before):
    """Head and shoulders between what is drawn behind them (hair) and before them (hats, glasses)."""
    return [
        *backdrop(colour), *behind, shape("M14 128Q16 96 64 94Q112 96 114 128Z", coat),
        rect(55, 82, 18, 20, blend(skin, INK, 0.15), rx=8), oval(64, 62, 26, 29, skin),
        disc(54, 64, 2.8, INK), disc(74, 64, 2.8, INK), *before,
    ]


def spectacles(colour):
    return [*(element("circle", cx=x, cy=64, r=8.5, **stroke(colour, 2.2)) for x in (53, 75)), line("M62 63h4", colour, 2)]


def booklet(colour, cover, marks):
    return [*backdrop(colour), placed(64, 64, [rect(-30, -38, 64, 80, PAPER, rx=5), rect(-34, -42, 64, 80, cover, rx=5),
                                               rect(-34, -42, 9, 80, blend(cover, INK, 0.35), rx=3), *marks], turn=-6)]


AVATARS = {
    "Ozira": portrait("#17707C", "#F2C9A6", ORANGE, [rect(33, 30, 62, 56, INK, rx=26)], [
        shape("M36 60Q34 28 64 28Q94 28 92 60Q80 54 74 42Q58 56 36 60Z", INK), SMILE,
        line("M36 102Q64 118 92 102", "#DCE7E7", 9), line("M80 44l8 6", LAMP, 3)]),
    "Otto": portrait("#A9772F", "#E9BC98", "#39506B", [], [
        line("M35 60Q34 26 64 26Q94 26 93 60", INK, 5), rect(29, 52, 12, 24, INK, rx=5), rect(87, 52, 12, 24, INK, rx=5),
        line("M47 56h11M70 56h11", "#F1F1EE", 4), shape("M64 71Q48 68 45 83Q58 84 64 78Q70 84 83 83Q80 68 64 71Z", "#F1F1EE")]),
    "Juno": portrait("#7B67B5", "#C98F68", "#F2CF5B", [disc(38, 32, 15, "#4A2C2A"), disc(90, 32, 15, "#4A2C2A")], [
        shape("M37 60Q34 29 64 29Q94 29 91 60Q84 44 64 44Q44 44 37 60Z", "#4A2C2A"), *spectacles(PAPER),
        shape("M57 78h14q-2 7 -7 7t-7 -7Z", "#7A3230")]),
    "Pell": portrait("#5B7189", "#D9A884", "#2F3F38", [], [
        shape("M38 66Q36 102 64 104Q92 102 90 66Q82 76 64 73Q46 76 38 66Z", "#C8CCCB"),
        shape("M37 48Q38 18 64 18Q90 18 91 48Z", "#9C3F35"), rect(34, 42, 60, 12, "#B9503F", rx=5),
        line("M66 82l24 8", "#4B2F20", 4), rect(87, 79, 12, 14, "#4B2F20", rx=4), line("M95 72q6 -6 1 -12", PAPER, 2, 0.7)]),
    "Marit": portrait("#C77B62", "#EDC4A4", "#27457F", [disc(64, 24, 14, "#D9DADF")], [
        shape("M37 64Q32 30 64 30Q96 30 91 64Q84 48 64 42Q44 48 37 64Z", "#D9DADF"),
        line("M40 42Q64 22 88 42", "#27457F", 8), line("M58 79h12", "#9C4F45", 2.5), line("M77 74l6 -2", "#3D63B0", 3.5),
        *(disc(x, y, 2.2, PAPER) for x, y in ((36, 114), (50, 121), (64, 112), (78, 121), (92, 114)))]),
    "Player": [*backdrop("#3B6FD1"), shape("M20 128Q22 96 64 94Q106 96 108 128Z", "#DCE8FA"), disc(64, 60, 26, "#DCE8FA"),
               line("M34 60Q34 27 64 27Q94 27 94 60M93 70Q90 84 72 82", "#1B2F57", 5), rect(28, 52, 12, 22, "#1B2F57", rx=5),
               rect(88, 52, 12, 22, "#1B2F57", rx=5), disc(70, 82, 5, LAMP)],
    "Outside": [*backdrop("#3C5A66"), line("M44 30V128", "#1B2A31", 8), shape("M40 48H54L86 28V88L54 68H40Z", PAPER),
                oval(86, 58, 7, 30, "#C9B994"), line("M101 46q7 12 0 24M111 38q12 20 0 40", LAMP, 4)],
    "Logbook": booklet("#4F6B57", "#8C3B32", [rect(-15, -26, 36, 20, PAPER, rx=2), line("M-9 -19h24M-9 -13h15", INK, 2)]),
    "Directory": booklet("#566080", "#E2B64F", [disc(2 + 13 * (key % 3 - 1), -18 + 13 * (key // 3), 4.2, INK)
                                                for key in (*range(9), 10)]),
}

if __name__ == "__main__":
    for key, shapes in AVATARS.items():
        write_picture(f"DlcImages/Avatars/{key}", (SIZE, SIZE), shapes)
