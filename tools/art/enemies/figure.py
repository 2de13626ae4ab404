"""A creature under construction: parts are laid back to front, then lit, outlined and fitted to the picture."""
import math
import random
from contextlib import contextmanager

from kit import OUTLINE, WHITE, Canvas, mix, shade, symmetric, tint

from . import outline
from .outline import Coverage, band, far_edges, path_data
from .textures import scatter

SIZE = 768
GROUND = 740
MARGIN = 20
TO_LIGHT = (-0.6, -0.8)
FROM_LIGHT = (0.6, 0.8)
TO_RIM = (-0.97, 0.24)  # the rim light comes from the right, a little above
CAST = (0.3, 0.95)
INNER_LINE, OUTER_LINE = 4.6, 13
SPECK = 14  # a patch of light or shade with less area is not worth drawing


class Figure:
    """x runs from the creature's middle, y down to the ground at 740. The whole is scaled to fill the picture."""

    def __init__(self, element, seed):
        self.element = element
        self.rng = random.Random(seed)
        self._face = (0, GROUND / 2)
        self._matrix = (1, 0, 0, 1, 0, 0)
        self._solids = []
        self._points = []
        self._covered = Coverage()
        self._behind, self._marks = [], []

    # Placing

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, flip=False):
        """Draws around a new origin, turned clockwise by degrees. `scale` is a number or (sx, sy)."""
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        sx = -sx if flip else sx
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        before = a, b, c, d, _, _ = self._matrix
        self._matrix = ((a * cos + c * sin) * sx, (b * cos + d * sin) * sx, (c * cos - a * sin) * sy,
                        (d * cos - b * sin) * sy, *self._place([(x, y)])[0])
        yield
        self._matrix = before

    def both(self):
        """`for side in figure.both():` draws on the right (1), then mirrored on the left (-1)."""
        yield 1
        with self.at(flip=True):
            yield -1

    def mark_face(self, x=0, y=0):
        self._face = self._place([(x, y)])[0]

    def _place(self, points):
        a, b, c, d, e, f = self._matrix
        return [(a * x + c * y + e, b * x + d * y + f) for x, y in points]

    def _zoom(self):
        a, b, c, d, _, _ = self._matrix
        return math.sqrt(abs(a * d - b * c))

    # Solid parts. All take the options of `solid`.

    def shape(self, sketch, colour, **options):
        self.solid(outline.blob(sketch), colour, **options)

    def sym(self, half, colour, **options):
        """The right half, from the top of the middle line to its bottom."""
        self.solid(outline.mirrored_blob(half), colour, **options)

    def block(self, sketch, colour, mirror=False, **options):
        corners = outline.facets(sketch)
        self.solid(outline.curve(symmetric(corners) if mirror else corners), colour, **options)

    def ball(self, x, y, rx, ry, colour, **options):
        self.solid(outline.oval(x, y, rx, ry), colour, **options)

    def limb(self, spine, colour, rings=0, joined=False, **options):
        """`rings` draws a line around every so many ribs; a `joined` limb has no outline at its root."""
        sections = outline.ribs(spine)
        ring, root = outline.tube(sections)
        self.solid(ring, colour, gap=root if joined else 0, **options)
        for x, y, r, nx, ny in sections[rings:-2:rings] if rings else ():
            self.line(f"{x + nx * r},{y + ny * r} {x - ny * r * .3},{y + nx * r * .3} {x - nx * r},{y - ny * r}",
                      shade(colour, 0.6), 4)

    def solid(self, ring, colour, fur=0, texture=None, ink=None, shine=False, fade=None, gap=0, edge=True):
        """A cel-shaded part. `fur` is the size of the locks around it, `ink` the colour of its `texture`,
        `fade` the colour at its foot. Without an `edge` it is a patch on the part beneath."""
        ring = self._place(outline.tufted(ring, fur, self.rng) if fur else ring)
        thick = outline.thickness(ring)
        dark_side = far_edges(ring, TO_LIGHT)
        if edge:
            self._cast_shadow(ring, min(20, thick * 0.22))
            self._covered.add(ring)
            self._solids.append(ring)
            self._points += ring
        left, top, right, bottom = outline.extent(ring)
        stops = (tint(colour, 0.2), colour, fade or shade(colour, 0.1))
        self._marks.append(lambda canvas: canvas.fill(
            path_data([ring]), canvas.linear(left * .6 + right * .4, top, left * .4 + right * .6, bottom, *stops)))
        if texture:
            self._fill(scatter(texture, ring, self.rng), ink or shade(colour, 0.6), 0.9 if ink else 0.42)
        self._fill(band(dark_side, TO_LIGHT, _flush, _depth(thick * 0.42)), shade(colour, 0.54), 0.6)
        if edge:
            self._light(ring, colour, thick, shine)
            data = path_data([ring[:len(ring) - gap]], closed=not gap)
            width = INNER_LINE * min(1, 0.55 + thick / 70)
            self._marks.append(lambda canvas: canvas.line(data, mix(OUTLINE, colour, 0.14), width))

    def _light(self, ring, colour, thick, shine):
        if thick < 9:
            return
        lit_side = far_edges(ring, FROM_LIGHT)
        self._fill(band(lit_side, FROM_LIGHT, _flush, _depth(5 + thick * 0.07)), tint(colour, 0.6), 0.5)
        self._fill(band(far_edges(ring, TO_RIM), TO_RIM, _flush, _depth(min(13, 3 + thick * 0.12))),
                   mix(self.element.light, tint(colour, 0.5), 0.35), 0.7)
        if shine:
            run = max(lit_side, key=len)
            run = run[len(run) * 3 // 10:len(run) * 7 // 10 + 1]
            swell = {p: math.sin(math.pi * i / max(len(run) - 1, 1)) ** 0.6 if i < len(run) - 1 else 0
                     for i, p in enumerate(run)}
            inset = _depth(5 + thick * 0.15)
            self._fill(band([run], FROM_LIGHT, inset, lambda *p: inset(*p) * (1 + swell[p] * 0.7)), WHITE, 0.75)

    def _cast_shadow(self, ring, length):
        def reach(x, y, _):
            distance = 0
            while distance < length and self._covered.has(x + CAST[0] * (distance + 3), y + CAST[1] * (distance + 3)):
                distance += 1.5
            return distance

        if length > 3:
            self._fill(band(far_edges(ring, (-CAST[0], -CAST[1])), CAST, _flush, reach), OUTLINE, 0.27)

    # Flat marks

    def _fill(self, rings, colour, opacity):
        rings = [ring for ring in rings if abs(outline.area(ring)) > SPECK]
        if rings:
            self._marks.append(lambda canvas: canvas.fill(path_data(rings), colour, opacity))

    def paint(self, ring, colour, opacity=1, edge=0, fade=None):
        """An unshaded outline, with a dark `edge` of that width; `fade` is the colour at its foot."""
        ring = self._place(ring)
        if not ring:
            return
        self._points += ring
        _, top, _, bottom = outline.extent(ring)
        width = edge * min(1, self._zoom() ** 0.5)
        self._marks.append(lambda canvas: canvas.path(
            path_data([ring]), canvas.linear(0, top, 0, bottom, colour, fade) if fade else colour, OUTLINE, width,
            opacity))

    def patch(self, sketch, colour, opacity=1, **options):
        self.paint(outline.blob(sketch), colour, opacity, **options)

    def dot(self, x, y, rx, ry, colour, opacity=1, **options):
        self.paint(outline.oval(x, y, rx, ry), colour, opacity, **options)

    def line(self, sketch, colour=OUTLINE, width=6, opacity=1):
        """A brush stroke, thin at both ends."""
        points = outline.curve(outline.parse(sketch), False)
        left, right = [], []
        for i, (x, y) in enumerate(points):
            before, after = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
            reach = width / 2 * (0.25 + 0.75 * math.sin(math.pi * i / (len(points) - 1)))
            reach /= math.dist(before, after) or 1
            nx, ny = (after[1] - before[1]) * reach, (before[0] - after[0]) * reach
            left.append((x + nx, y + ny))
            right.append((x - nx, y - ny))
        self.paint(left + right[::-1], colour, opacity)

    def glow(self, x, y, radius, colour=None, opacity=0.7, behind=False):
        (x, y), radius = self._place([(x, y)])[0], radius * self._zoom()

        def mark(canvas):
            left, top, size = self.frame()
            room = min(x - left, left + size - x, y - top, top + size - y)  # a glow cut by the border would show it
            canvas.glow(x, y, max(1, min(radius, room * 1.1)), colour or self.element.light, opacity)

        (self._behind if behind else self._marks).append(mark)

    @contextmanager
    def backdrop(self):
        """Flat marks made within lie behind the creature and its outline."""
        self._marks, self._behind = self._behind, self._marks
        yield
        self._marks, self._behind = self._behind, self._marks

    # The finished picture

    def frame(self):
        """(left, top, side) of the square that the picture shows."""
        left, top, right, bottom = outline.extent(self._points)
        bottom = max(bottom, GROUND)
        side = SIZE * max((bottom - top) / (GROUND - MARGIN), 2 * max(-left, right) / (SIZE - 2 * MARGIN))
        return -side / 2, bottom - side * GROUND / SIZE, side

    def face_offset(self):
        """Where the face lies from the picture's centre, in its pixels, y up."""
        left, top, side = self.frame()
        return ((self._face[0] - left) / side - 0.5) * SIZE, (0.5 - (self._face[1] - top) / side) * SIZE

    def svg(self):
        left, top, side = self.frame()
        canvas = Canvas(side, side, (left, top))
        for mark in self._behind:
            mark(canvas)
        silhouette = path_data([run for ring in self._solids for run in self._covered.exposed(ring)], closed=False)
        canvas.line(silhouette, self.element.light, OUTER_LINE + 9, 0.42)
        canvas.line(silhouette, OUTLINE, OUTER_LINE)
        for mark in self._marks:
            mark(canvas)
        return canvas.svg(size=(SIZE, SIZE))


def _flush(x, y, across):
    return 0


def _depth(most):
    """A depth that nears `most` where the shape is thick and thins out toward its tips."""
    return lambda x, y, across: most * across / (across + most * 1.5)
