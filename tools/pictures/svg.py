"""Writes the small subset of SVG that Qt draws: shapes, paths and gradients.

Qt has no filters, masks or clip paths, and text would depend on the player's fonts.
"""

from pathlib import Path

RESOURCES = Path(__file__).resolve().parents[2] / "resources"


def number(value):
    """A coordinate without needless digits."""
    return f"{round(value, 3) + 0:g}"


def element(tag, *children, **attributes):
    """One element; an underscore in an attribute's name stands for a hyphen."""
    opening = tag
    for name, value in attributes.items():
        text = value if isinstance(value, str) else number(value)
        opening += f' {name.replace("_", "-")}="{text}"'
    if not children:
        return f"<{opening}/>"
    lines = "\n".join(children).splitlines()
    return "\n".join([f"<{opening}>", *(f"  {line}" for line in lines), f"</{tag}>"])


def points(corners):
    return " ".join(f"{number(x)},{number(y)}" for x, y in corners)


def stroke(paint, width):
    """The attributes of an unfilled line with round ends."""
    return dict(fill="none", stroke=paint, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")


def gradient(name, start, end, stops):
    """A linear gradient between two points; a stop is (offset, colour, opacity)."""
    children = [
        element("stop", offset=offset, stop_color=colour, stop_opacity=opacity) for offset, colour, opacity in stops
    ]
    line = dict(x1=start[0], y1=start[1], x2=end[0], y2=end[1])
    return element("defs", element("linearGradient", *children, id=name, gradientUnits="userSpaceOnUse", **line))


def blend(first, second, share):
    """The colour that lies `share` of the way between two "#RRGGBB" colours."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex().upper()


def write_resource(path, text):
    target = RESOURCES / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text, encoding="utf-8")


def write_picture(resource_path, size, shapes):
    width, height = size
    frame = dict(width=width, height=height, viewBox=f"0 0 {width} {height}")
    root = element("svg", *shapes, xmlns="http://www.w3.org/2000/svg", version="1.2", baseProfile="tiny", **frame)
    write_resource(f"{resource_path}.svg", root + "\n")
