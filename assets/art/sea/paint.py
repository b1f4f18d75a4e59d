"""The pen that everything in the water is drawn with.

Shapes are lists of points joined by a smooth curve; a point written (x, y, SHARP) is a corner. Colours are "#rrggbb"
or "#rrggbbaa". A solid is filled, decorated, lit as if it were inflated, and outlined in a dark shade of itself.
"""
import math
from contextlib import contextmanager

import cairo
import numpy as np

TAU = 2 * math.pi
SHARP = True
WHITE, CLEAR, INK = "#ffffff", "#ffffff00", "#14102e"
_LIGHT = np.array([-0.38, -0.42, 0.82])
_HALFWAY = (_LIGHT + (0, 0, 1)) / np.linalg.norm(_LIGHT + (0, 0, 1))


def rgba(colour):
    if isinstance(colour, str):
        colour = tuple(int(colour[i:i + 2], 16) / 255 for i in range(1, len(colour), 2))
    return (*colour, 1)[:4]


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(rgba(a), rgba(b)))


def fade(colour, alpha):
    *rgb, own = rgba(colour)
    return (*rgb, own * max(0, alpha))


def lighter(colour, t=0.4):
    return mix(colour, WHITE, t)


def darker(colour, t=0.4):
    """Shadows deepen the hue before they go black."""
    r, g, b, a = rgba(colour)
    return mix((r ** (1 + t), g ** (1 + 1.6 * t), b ** (1 + t), a), fade(INK, a), t * 0.8)


def ramp(colours, t):
    at = min(max(t, 0), 0.9999) * (len(colours) - 1)
    return mix(colours[int(at)], colours[int(at) + 1], at % 1)


def gilded(colour):
    """A pen's tint that turns every colour to gold of the same brightness."""
    r, g, b, a = colour
    gold = ["#4a1c00", "#b45f00", "#f5a300", "#ffcb1f", "#ffe566", "#fffbe0"]
    return fade(ramp(gold, 1.25 * (0.3 * r + 0.5 * g + 0.2 * b) - 0.07), a)


# Shapes

def polar(radius, angle, x=0, y=0):
    return x + radius * math.cos(angle), y + radius * math.sin(angle)


def oval(x, y, rx, ry=None):
    return [(x + rx * math.cos(TAU * i / 12), y + (ry or rx) * math.sin(TAU * i / 12)) for i in range(12)]


def corners(points):
    return [(x, y, SHARP) for x, y, *_ in points]


def box(left, top, right, bottom, radius=0):
    centres = [(right - radius, bottom - radius), (left + radius, bottom - radius), (left + radius, top + radius),
               (right - radius, top + radius)]
    return corners(polar(radius, (i + k / 5) * TAU / 4, *centre) for i, centre in enumerate(centres) for k in range(6))


def star(x, y, outer, inner, count, angle=-TAU / 4):
    return corners(polar(inner if i % 2 else outer, angle + TAU * i / (2 * count), x, y) for i in range(2 * count))


def flipped(points, side=-1):
    return [(side * x, *rest) for x, *rest in points]


def symmetric(half):
    """A whole outline from its right half."""
    return half + [point for point in flipped(half)[::-1] if point[0] != 0]


def placed(points, x=0, y=0, degrees=0, scale=1):
    cos, sin = scale * math.cos(math.radians(degrees)), scale * math.sin(math.radians(degrees))
    return [(x + px * cos - py * sin, y + px * sin + py * cos, *rest) for px, py, *rest in points]


def curve(points, closed=True, steps=6):
    """Samples the smooth curve through `points`."""
    at = np.array([point[:2] for point in points], float)
    before, after = np.roll(at, 1, 0), np.roll(at, -1, 0)
    sharp = np.array([len(point) > 2 for point in points])
    if not closed:
        sharp[[0, -1]] = True
    chord = after - at
    direction = after - before
    direction /= np.maximum(np.hypot(*direction.T), 1e-9)[:, None]
    length = np.hypot(*chord.T)[:, None]
    leave = np.where(sharp[:, None], chord, direction * length)
    arrive = np.where(np.roll(sharp, -1)[:, None], chord, np.roll(direction, -1, 0) * length)
    t = (np.arange(steps) / steps)[None, :, None]
    samples = (at[:, None] + chord[:, None] * (3 * t ** 2 - 2 * t ** 3) + leave[:, None] * (t ** 3 - 2 * t ** 2 + t)
               + arrive[:, None] * (t ** 3 - t ** 2))
    return samples.reshape(-1, 2) if closed else np.vstack([samples[:-1].reshape(-1, 2), at[-1:]])


def tube(spine, *widths):
    """The outline of a limb along `spine`, whose half-width passes through `widths`."""
    line = curve(spine, closed=False, steps=4)
    along = np.gradient(line, axis=0)
    along /= np.maximum(np.hypot(*along.T), 1e-9)[:, None]
    half = np.interp(np.linspace(0, 1, len(line)), np.linspace(0, 1, len(widths)), widths)[:, None]
    across = along[:, ::-1] * (1, -1) * half
    tip, root = line[-1] + along[-1] * widths[-1], line[0] - along[0] * widths[0]
    return [tuple(point) for point in (*(line + across), tip, *(line - across)[::-1], root)]


# Pixels

def blur(field, radius):
    """Nearly a Gaussian of that standard deviation; beyond the edges the field is 0."""
    n = max(1, round(radius))
    for _ in range(2):
        for _ in range(3):
            total = np.zeros((len(field) + 2 * n + 1, field.shape[1]), np.float32)
            total[n + 1:-n] = field
            np.cumsum(total, 0, out=total)
            field = (total[2 * n + 1:] - total[:-2 * n - 1]) / (2 * n + 1)
        field = field.T
    return field


def surface_of(red, green, blue, alpha):
    """A cairo surface from premultiplied planes in 0..1."""
    pixels = np.ascontiguousarray((np.clip(np.dstack([blue, green, red, alpha]), 0, 1) * 255 + 0.5).astype(np.uint8))
    return cairo.ImageSurface.create_for_data(pixels.data, cairo.FORMAT_ARGB32, pixels.shape[1], pixels.shape[0])


def _coverage(width, height, paint):
    surface = cairo.ImageSurface(cairo.FORMAT_A8, width, height)
    paint(cairo.Context(surface))
    surface.flush()
    return np.ndarray((height, surface.get_stride()), np.uint8, surface.get_data())[:, :width] / np.float32(255)


class Pen:
    """Draws on a cairo context. `warp` bends every point; `tint` changes every colour; `edge` is the outline width."""

    def __init__(self, c, edge=1.3, tint=None):
        self.c, self.edge, self.tint, self.warp = c, edge, tint, None
        c.set_line_join(cairo.LINE_JOIN_ROUND)
        c.set_line_cap(cairo.LINE_CAP_ROUND)

    @contextmanager
    def at(self, x=0, y=0, degrees=0, scale=1, scale_y=None):
        self.c.save()
        self.c.translate(x, y)
        self.c.rotate(math.radians(degrees))
        self.c.scale(scale, scale_y or scale)
        yield
        self.c.restore()

    @contextmanager
    def inside(self, shape):
        self.c.save()
        self._trace(shape)
        self.c.clip()
        yield
        self.c.restore()

    @contextmanager
    def halo(self, colour, radius, dx=0, dy=0, gain=1):
        """Puts a blurred silhouette behind what is drawn inside: a shadow or a glow. Measures are pixels."""
        c = self.c
        c.save()
        matrix = c.get_matrix()
        c.identity_matrix()
        left, top, right, bottom = map(int, c.clip_extents())
        c.push_group()
        c.set_matrix(matrix)
        yield
        drawing = c.pop_group()

        def silhouette(mask):
            mask.translate(-left, -top)
            mask.set_source(drawing)
            mask.paint()

        if right > left and bottom > top:
            *rgb, strength = rgba(colour)
            alpha = np.minimum(blur(_coverage(right - left, bottom - top, silhouette), radius) * gain, 1) * strength
            c.set_source_surface(surface_of(*(alpha * part for part in rgb), alpha), left + dx, top + dy)
            c.paint()
            c.set_source(drawing)
            c.paint()
        c.restore()

    def linear(self, start, end, *colours):
        return self._stops(cairo.LinearGradient(*self.warp_point(start), *self.warp_point(end)), colours)

    def radial(self, centre, radius, *colours):
        return self._stops(cairo.RadialGradient(*self.warp_point(centre), 0, *self.warp_point(centre), radius), colours)

    def fill(self, shape, paint):
        self._trace(shape)
        self._source(paint)
        self.c.fill()

    def line(self, points, paint, width, closed=False):
        self._trace(points, closed)
        self._source(paint)
        self.c.set_line_width(width)
        self.c.stroke()

    def ink(self, paint, width):
        """Fills and strokes the context's own path, such as lettering."""
        self._source(paint)
        self.c.set_line_width(width)
        self.c.fill_preserve()
        self.c.stroke()

    def dot(self, x, y, radius, paint):
        self.c.new_path()
        self.c.arc(*self.warp_point((x, y)), max(radius, 0), 0, TAU)
        self._source(paint)
        self.c.fill()

    def ring(self, x, y, radius, paint, width):
        self.c.new_path()
        self.c.arc(*self.warp_point((x, y)), radius, 0, TAU)
        self._source(paint)
        self.c.set_line_width(width)
        self.c.stroke()

    def glow(self, x, y, radius, colour, core=None):
        falloff = [fade(colour, alpha) for alpha in (0.8, 0.42, 0.14, 0)]
        self.dot(x, y, radius, self.radial((x, y), radius, core or colour, *falloff))

    def sparkle(self, x, y, radius, colour=WHITE):
        if radius > 0.3:
            self.glow(x, y, radius * 0.7, fade(colour, 0.7))
            self.fill(star(x, y, radius, radius * 0.17, 4), lighter(colour, 0.8))

    def flat(self, shape, paint, outline, width=1):
        self.line(shape, outline, 2 * self.edge * width, closed=True)
        self.fill(shape, paint)

    def solid(self, shape, colour, paint=None, marks=None, gloss=0.5, depth=1, outline=1):
        """`paint` replaces the plain fill, `marks()` draws the pattern, `depth` below 1 flattens the top."""
        if outline:
            self.line(shape, darker(colour, 0.78), 2 * self.edge * outline, closed=True)
        with self.inside(shape):
            self._source(paint or colour)
            self.c.paint()
            if marks:
                marks()
            self._light(shape, colour, gloss, depth)

    def ball(self, x, y, radius, colour, outline=1):
        """A small solid, shaded by a gradient alone."""
        if outline:
            self.dot(x, y, radius + self.edge * outline, darker(colour, 0.78))
        self.dot(x, y, radius, self.radial((x - radius * 0.35, y - radius * 0.4), radius * 1.45, lighter(colour, 0.75),
                                           colour, darker(colour, 0.12), darker(colour, 0.5)))

    def warp_point(self, point):
        return tuple(self.warp(np.array([point[:2]], float))[0]) if self.warp else point[:2]

    def _colour(self, colour):
        return self.tint(rgba(colour)) if self.tint else rgba(colour)

    def _stops(self, gradient, colours):
        for i, colour in enumerate(colours):
            gradient.add_color_stop_rgba(i / (len(colours) - 1), *self._colour(colour))
        return gradient

    def _source(self, paint):
        if isinstance(paint, cairo.Pattern):
            self.c.set_source(paint)
        else:
            self.c.set_source_rgba(*self._colour(paint))

    def _trace(self, shape, closed=True):
        points = curve(shape, closed, steps=6 if len(shape) < 30 else 2)
        self.c.new_path()
        for x, y in (self.warp(points) if self.warp else points).tolist():
            self.c.line_to(x, y)
        if closed:
            self.c.close_path()

    def _light(self, shape, colour, gloss, depth):
        """Takes the blurred shape for a height map and shades its slopes."""
        c = self.c
        self._trace(shape)
        c.identity_matrix()
        path, extents = c.copy_path(), c.path_extents()
        c.new_path()
        left, top = math.floor(extents[0]) - 2, math.floor(extents[1]) - 2
        width, height = math.ceil(extents[2]) + 2 - left, math.ceil(extents[3]) + 2 - top

        def silhouette(mask):
            mask.translate(-left, -top)
            mask.append_path(path)
            mask.fill()

        mask = _coverage(width, height, silhouette)
        thickness = 2 * mask.sum() / max(np.hypot(*np.gradient(mask)).sum(), 1)
        radius = max(1, 0.42 * thickness * depth)
        hill = blur(mask, radius) * radius * 3.0 + blur(mask, radius / 3) * radius * 0.45
        slope_y, slope_x = np.gradient(hill)
        normal = np.dstack([-slope_x, -slope_y, np.ones_like(hill)])
        normal /= np.sqrt(1 + slope_x ** 2 + slope_y ** 2)[..., None]
        lit = (normal * _LIGHT).sum(2)
        shade = np.clip((0.82 - lit) * 0.75, 0, 0.55)
        shine = np.clip((normal * _HALFWAY).sum(2), 0, 1) ** 70 * gloss + np.clip(lit - 0.84, 0, 1) * 0.9
        shine = np.minimum(shine, 0.9)
        shade *= 1 - shine
        shadow = self._colour(darker(colour, 0.72))
        c.set_source_surface(surface_of(*(shine + shade * part for part in shadow[:3]), shine + shade), left, top)
        c.paint()


def centred(draw, edge=1.3):
    """Turns `draw(pen, *args)`, which draws around the origin, into a drawing that fills its canvas's middle."""
    def drawing(c, *args):
        _, _, width, height = c.clip_extents()
        c.translate(width / 2, height / 2)
        draw(Pen(c, edge), *args)
    return drawing


def animation(sheet, name, count, size, draw, *args):
    """Adds the frames "name_001.png" onwards, drawn by `draw(pen, t, *args)` with t going from 0 towards 1."""
    for index in range(count):
        sheet.frame(f"{name}_{index + 1:03d}.png", size, centred(draw), index / count, *args)
