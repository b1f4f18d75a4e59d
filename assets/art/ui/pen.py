"""The palette and the pen that every interface picture is drawn with.

A shape method starts a path and a paint method colours it, so that a drawing reads `p.box(...).solid(GOLD)`.
Coordinates are pixels from the top left; a paint is "#rrggbb[aa]", or a tuple of those running from top to bottom.
"""
import functools
import math
import re
from contextlib import contextmanager
from typing import NamedTuple

import cairo
import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402


class Tone(NamedTuple):
    """A material: three shades and the colour of its outline."""
    light: str
    mid: str
    dark: str
    line: str

    @property
    def shades(self):
        return self[:3]


GOLD = Tone("#fff3a6", "#ffc928", "#ee8a0c", "#6b3200")
ORANGE = Tone("#ffcf6b", "#ff9420", "#e25a0b", "#6e2400")
RED = Tone("#ff9282", "#f23f3f", "#b81632", "#5a0717")
PINK = Tone("#ffc4de", "#ff72b0", "#d92e82", "#660c3c")
PURPLE = Tone("#d5a6ff", "#9852ec", "#5f28b4", "#2a0d5c")
BLUE = Tone("#7fd8ff", "#2b9af0", "#155cc4", "#082a63")
NAVY = Tone("#1d62b0", "#123f86", "#0b2860", "#051538")
AQUA = Tone("#dcfcff", "#62e0fa", "#1ba3e0", "#08437a")
TEAL = Tone("#9af5dc", "#22c7b0", "#0c8a8c", "#04414a")
GREEN = Tone("#c4f56a", "#5fcb2c", "#24922a", "#0e4514")
WOOD = Tone("#dc9c58", "#ad652c", "#7a3e18", "#3c1a06")
SAND = Tone("#fff8e0", "#fbe3ac", "#e3b872", "#6b4218")
STEEL = Tone("#f6fbff", "#b9cade", "#7589a8", "#27334f")
SILVER = Tone("#ffffff", "#d3dae4", "#8b96a8", "#30384a")
BRONZE = Tone("#ffd2a1", "#d98944", "#9a4f1d", "#4a1e05")
WHITE = Tone("#ffffff", "#ffffff", "#d6ecff", "#0a2554")
LEMON = Tone("#ffffe0", "#fff06a", "#ffc930", "#5c2600")
INK = Tone("#7a3c0c", "#6b3208", "#572604", "#3c1a06")

BODY_FACE, TITLE_FACE = "BM JUA_TTF", "Lemonada Bold"


def rgba(colour):
    return tuple(int((colour + "ff")[i:i + 2], 16) / 255 for i in (1, 3, 5, 7))


def faded(colour, alpha):
    return f"{colour[:7]}{round(255 * max(0, min(1, alpha))):02x}"


def polar(radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


@functools.cache
def _outline(text, face):
    c = cairo.Context(cairo.RecordingSurface(cairo.CONTENT_ALPHA, None))  # A bounded surface drops far letters.
    layout = PangoCairo.create_layout(c)
    layout.set_font_description(Pango.FontDescription(f"{face} 200px"))
    spacing = Pango.AttrList()
    spacing.insert(Pango.attr_letter_spacing_new(4 * Pango.SCALE))
    layout.set_attributes(spacing)
    layout.set_text(text, -1)
    c.move_to(0, -layout.get_baseline() / Pango.SCALE)
    PangoCairo.layout_path(c, layout)
    return c.copy_path(), c.path_extents(), layout.get_size()[0] / Pango.SCALE


def advance(text, size, face=BODY_FACE):
    """How wide `text` is when its capitals are `size` high."""
    return _outline(text, face)[2] * size / -_outline("H", face)[1][1]


class Pen:
    def __init__(self, c, width, height):
        self.c, self.w, self.h = c, width, height
        self.cx, self.cy = width / 2, height / 2
        c.set_line_join(cairo.LINE_JOIN_ROUND)
        c.set_line_cap(cairo.LINE_CAP_ROUND)

    # Shapes

    def box(self, x, y, w, h, radius=None):
        r = min(w / 2, h / 2, 999 if radius is None else radius)
        self.c.new_path()
        for i, (ax, ay) in enumerate(((x + w - r, y + h - r), (x + r, y + h - r), (x + r, y + r), (x + w - r, y + r))):
            self.c.arc(ax, ay, r, i * math.pi / 2, (i + 1) * math.pi / 2)
        self.c.close_path()
        return self

    def inset(self, margin, radius=None):
        return self.box(margin, margin, self.w - 2 * margin, self.h - 2 * margin, radius)

    def oval(self, x, y, rx, ry=None):
        self.c.new_path()
        with self.at(x, y):
            self.c.scale(rx, ry or rx)
            self.c.arc(0, 0, 1, 0, math.tau)
        self.c.close_path()
        return self

    def arc(self, x, y, radius, start, end, pie=False):
        """From `start` to `end`, in degrees clockwise from straight up."""
        self.c.new_path()
        self.c.arc(x, y, radius, math.radians(start - 90), math.radians(end - 90))
        if pie:
            self.c.line_to(x, y)
            self.c.close_path()
        return self

    def poly(self, points):
        self.c.new_path()
        for point in points:
            self.c.line_to(*point)
        self.c.close_path()
        return self

    def star(self, x, y, outer, inner, tips=5):
        corners = (polar(inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips))
        return self.poly((x + dx, y + dy) for dx, dy in corners)

    def path(self, data):
        """SVG path data with the absolute commands M, L, Q, C and Z."""
        c = self.c
        c.new_path()
        for command, numbers in re.findall(r"([MLQCZ])([^MLQCZ]*)", data):
            values = [float(n) for n in numbers.replace(",", " ").split()]
            if command == "Z":
                c.close_path()
                continue
            step = {"M": 2, "L": 2, "Q": 4, "C": 6}[command]
            for i in range(0, len(values), step):
                v = values[i:i + step]
                if command == "Q":
                    x, y = c.get_current_point()
                    v = [(x + 2 * v[0]) / 3, (y + 2 * v[1]) / 3, (v[2] + 2 * v[0]) / 3, (v[3] + 2 * v[1]) / 3, *v[2:]]
                (c.curve_to if len(v) == 6 else c.move_to if command == "M" and i == 0 else c.line_to)(*v)
        return self

    # Paints; each leaves the path in place

    def _source(self, paint, span=None):
        if isinstance(paint, str):
            self.c.set_source_rgba(*rgba(paint))
            return
        top, bottom = span or self.c.path_extents()[1::2]
        gradient = cairo.LinearGradient(0, top, 0, bottom)
        for i, colour in enumerate(paint):
            gradient.add_color_stop_rgba(i / (len(paint) - 1), *rgba(colour))
        self.c.set_source(gradient)

    def fill(self, paint, span=None):
        self._source(paint, span)
        self.c.fill_preserve()
        return self

    def stroke(self, paint, width, span=None):
        self._source(paint, span)
        self.c.set_line_width(width)
        self.c.stroke_preserve()
        return self

    def dashed(self, paint, width, dashes):
        self.c.set_dash(dashes)
        self.stroke(paint, width)
        self.c.set_dash([])
        return self

    def _shifted(self, dy):
        """Moves the path down by `dy`."""
        path = self.c.copy_path()
        self.c.new_path()
        with self.at(0, dy):
            self.c.append_path(path)
        return self

    def shadow(self, drop=3, blur=6):
        self._shifted(drop).fill("#00102838")
        for i in range(1, 4):
            self.stroke("#00102812", blur * i * 2 / 3)
        return self._shifted(-drop)

    def halo(self, colour, width):
        for i in range(1, 9):
            self.stroke(faded(colour, 0.14), width * i / 4)
        return self

    def solid(self, tone, line=3):
        """An outlined body, lit from above, with a bevelled edge."""
        if line:
            self.stroke(tone.line, 2 * line)
        self.fill(tone.shades)
        with self.clipped():
            self.stroke(("#ffffffa0", "#ffffff18", faded(tone.line, 0.3)), 1.6 * (line or 2))
        return self

    def gloss(self, strength=0.45):
        """A sheen over the upper half."""
        left, top, right, bottom = self.c.path_extents()
        with self.clipped():
            self.oval((left + right) / 2, top, (right - left) * 0.9, (bottom - top) * 0.5)
            self.fill((faded("#ffffff", strength), faded("#ffffff", strength * 0.3)), (top, (top + bottom) / 2))
        return self

    def tube(self, tone, width, line=3):
        """The path as an outlined, shaded stroke."""
        return self.stroke(tone.line, width + 2 * line).stroke(tone.shades, width)

    def well(self, alpha=0.85, edge="#6fd0ff90"):
        """A dark recess that numbers and texts are read against."""
        return self.fill((faded("#04102e", alpha), faded("#0b2c66", alpha))).stroke(edge, 1.5)

    def glow(self, x, y, radius, colour, alpha=1.0, core=0.0):
        gradient = cairo.RadialGradient(x, y, radius * core, x, y, radius)
        for i in range(7):
            gradient.add_color_stop_rgba(i / 6, *rgba(colour)[:3], alpha * (1 - i / 6) ** 1.7)
        self.c.set_source(gradient)
        self.oval(x, y, radius).c.fill()

    def rays(self, x, y, radius, colour, count=12, alpha=0.9, turn=0):
        gradient = cairo.RadialGradient(x, y, radius * 0.3, x, y, radius)
        gradient.add_color_stop_rgba(0, *rgba(colour)[:3], alpha)
        gradient.add_color_stop_rgba(1, *rgba(colour)[:3], 0)
        self.c.set_source(gradient)
        for i in range(count):
            self.arc(x, y, radius, turn + 360 * i / count, turn + 360 * (i + 0.5) / count, pie=True).c.fill()

    # Placing

    @contextmanager
    def at(self, x, y, scale=1.0, degrees=0.0, flip=False):
        self.c.save()
        self.c.translate(x, y)
        self.c.rotate(math.radians(degrees))
        self.c.scale(-scale if flip else scale, scale)
        yield
        self.c.restore()

    @contextmanager
    def clipped(self):
        """Confines the drawing to the current path, which is the current path again afterwards."""
        path = self.c.copy_path()
        self.c.save()
        self.c.clip_preserve()
        yield
        self.c.restore()
        self.c.new_path()
        self.c.append_path(path)

    @contextmanager
    def ghost(self, alpha):
        self.c.push_group()
        yield
        self.c.pop_group_to_source()
        self.c.paint_with_alpha(alpha)

    def put(self, icon, x, y, size, degrees=0, flip=False):
        """Draws an icon, which fills -50..50, `size` pixels wide around (x, y)."""
        with self.at(x, y, size / 100, degrees, flip):
            icon(self)

    def centre(self, icon, share=0.94):
        self.put(icon, self.cx, self.cy, min(self.w, self.h) * share)

    # Lettering

    def letters(self, text, x, baseline, size, tone, face=BODY_FACE, rim=None, bend=0.0, line=None):
        """One line from `x` on, with capitals `size` high. `bend` lets both ends hang by that many pixels."""
        path, (left, _, right, _), _ = _outline(text, face)
        scale = size / -_outline("H", face)[1][1]
        self.c.new_path()
        with self.at(x, baseline, scale):
            self.c.append_path(path)
        if bend:
            self._bend(x + (left + right) / 2 * scale, (right - left) / 2 * scale, bend)
        line = outline_width(size) if line is None else line
        depth = size * 0.07
        if rim:
            self._shifted(depth).stroke(rim, 2 * line + size * 0.2)._shifted(-depth).stroke(rim, 2 * line + size * 0.2)
        if line:
            self._shifted(depth).stroke(tone.line, 2 * line)._shifted(-depth).stroke(tone.line, 2 * line)
        span = (baseline - size, baseline + bend / 2)
        self.fill(tone.shades, span).stroke(tone.shades, size * 0.055, span)

    def _bend(self, middle, half, drop):
        path = self.c.copy_path_flat()
        self.c.new_path()
        for kind, point in path:
            if kind == cairo.PATH_CLOSE_PATH:
                self.c.close_path()
            else:
                x, y = point
                step = self.c.move_to if kind == cairo.PATH_MOVE_TO else self.c.line_to
                step(x, y + drop * ((x - middle) / half) ** 2)

    def text(self, text, x, y, width, size, tone=WHITE, face=BODY_FACE, align=0.5, **style):
        """Lines centred on `y`, with capitals `size` high or as much smaller as it takes to fit `width`.

        `align` is the share of each line that lies left of `x`.
        """
        lines = text.split("\n")
        widest = max(advance(line, size, face) for line in lines)
        size *= min(1, width / (widest + 2 * outline_width(size) + (size * 0.2 if style.get("rim") else 0)))
        for i, line in enumerate(lines):
            left = x - advance(line, size, face) * align + outline_width(size) * (1 - 2 * align)
            self.letters(line, left, y + size * (0.45 + 1.45 * (i - (len(lines) - 1) / 2)), size, tone, face, **style)


def outline_width(size):
    return 1.1 + size * 0.1
