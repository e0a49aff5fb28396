"""Turns words into outlines. Needs python3-fonttools and fonts-noto-cjk."""

from functools import cache

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from svg import element

SIMPLIFIED_CHINESE_FACE = 2


@cache
def font(weight):
    return TTFont(f"/usr/share/fonts/opentype/noto/NotoSansCJK-{weight}.ttc", fontNumber=SIMPLIFIED_CHINESE_FACE)


class Lettering:
    """A line of text, measured and placed by its ink. `spacing` is extra room between letters, in ems."""

    def __init__(self, text, size, spacing=0.0, weight="Regular"):
        face = font(weight)
        self.glyphs = [face.getGlyphSet()[face.getBestCmap()[ord(letter)]] for letter in text]
        self.scale = size / face["head"].unitsPerEm
        self.gap = spacing * size

        ink = BoundsPen(None)
        self._draw(ink, 0, 0)
        self.left, top, right, bottom = ink.bounds
        self.width = right - self.left
        self.middle = (top + bottom) / 2

    def starting_at(self, x, middle_y, colour):
        pen = SVGPathPen(None, ntos=lambda value: f"{round(value, 1):g}")
        self._draw(pen, x - self.left, middle_y - self.middle)
        return element("path", fill=colour, fill_rule="nonzero", d=pen.getCommands())

    def centred_on(self, x, y, colour):
        return self.starting_at(x - self.width / 2, y, colour)

    def _draw(self, pen, x, baseline):
        for glyph in self.glyphs:
            glyph.draw(TransformPen(pen, (self.scale, 0, 0, -self.scale, x, baseline)))
            x += glyph.width * self.scale + self.gap
