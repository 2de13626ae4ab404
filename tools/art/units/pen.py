"""A pen that paints cel-shaded parts onto the layers of a drawing."""

import math
from collections import namedtuple
from enum import IntEnum

from .clipping import clip
from .colours import INK, SKINS, WHITE, contour, is_dark, light, mix, shade
from .outline import curves, flattened, mapped, oval, points, polar, ribbon, star

Layer = IntEnum("Layer", "BACKDROP AURA SILHOUETTE WINGS CAPE HAIR_BACK TRAIN LEGS ARMS TORSO SKIRT COAT BELT "
                         "FOLDED_ARMS SHOULDERS COLLAR FACE HAIR HAT WEAPON HANDS SPARKS")
Mark = namedtuple("Mark", "layer bounds svg gradient")

TOWARD_LIGHT = -.78 - .62j
LINE_WIDTH = 3.4
SILHOUETTE_WIDTH = 11
RIM_LIGHT = 4
LEAST_GRADED_HEIGHT = 70


def _xy(point):
    return f"{round(point.real, 1):g} {round(point.imag, 1):g}"


def _curve_data(segments):
    return f"M{_xy(segments[0][0])}C" + " ".join(_xy(point) for segment in segments for point in segment[1:])


def _polygon_data(loops):
    return "".join("M" + " ".join(map(_xy, loop)) + "Z" for loop in loops)


def _stops(stops):
    return "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>' for at, colour, alpha in stops)


class Drawing:
    """The marks of one figure, which can be framed in several ways."""

    def __init__(self):
        self.marks = []

    def bounds(self):
        lefts, tops, rights, bottoms = zip(*(mark.bounds for mark in self.marks))
        return min(lefts), min(tops), max(rights), max(bottoms)

    def framed(self, width, height, corner, zoom, without=None):
        """The picture whose top left is `corner`; marks that fall outside it are left out."""
        far = corner + complex(width, height) / zoom
        shown = [mark for mark in sorted(self.marks, key=lambda mark: mark.layer)
                 if mark.layer != without and mark.bounds[0] < far.real and mark.bounds[2] > corner.real
                 and mark.bounds[1] < far.imag and mark.bounds[3] > corner.imag]
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}">'
                f'<defs>{"".join(mark.gradient for mark in shown)}</defs>'
                f'<g transform="scale({zoom:.4f}) translate({_xy(-corner)})" stroke-linejoin="round" '
                f'stroke-linecap="round" fill-rule="evenodd">{"".join(mark.svg for mark in shown)}</g></svg>')


class Pen:
    """Draws in a frame of its own; light comes from the picture's upper left however the frame is turned."""

    def __init__(self, drawing, layer=Layer.TORSO, origin=0j, right=1, down=1j):
        self.drawing, self.layer, self.origin, self.right, self.down = drawing, layer, origin, right, down

    def place(self, point):
        return self.origin + point.real * self.right + point.imag * self.down

    def on(self, layer):
        return Pen(self.drawing, layer, self.origin, self.right, self.down)

    def at(self, x, y=0, turn=0, scale=1, wide=1):
        """A pen moved to (x, y) or to a point, turned clockwise in degrees; a negative `wide` mirrors."""
        spin = polar(scale, turn + 90)
        return Pen(self.drawing, self.layer, self.place(x + y * 1j),
                   self.place(spin * wide) - self.origin, self.place(spin * 1j) - self.origin)

    def turned_about(self, pivot, turn):
        return self.at(pivot, turn=turn).at(-pivot)

    def both_sides(self):
        return self.at(0, wide=-1), self

    def part(self, outline, colour, depth=11, line=LINE_WIDTH, shine=0):
        """A solid thing: outlined, with a shadow `depth` deep and a lit edge `shine` deep."""
        segments = self._curves(outline)
        polygon, data = flattened(segments), _curve_data(segments) + "Z"
        if line >= LINE_WIDTH and Layer.SILHOUETTE < self.layer < Layer.SPARKS:
            self.on(Layer.SILHOUETTE)._stroke(polygon, data, INK, SILHOUETTE_WIDTH)
        self._lay_ground(polygon, data, colour)
        if depth > 0 and is_dark(colour):
            shine = shine or RIM_LIGHT
        for offset, tone in ((-shine, light(colour, .5)), (depth, shade(colour))):
            if offset:
                shift = TOWARD_LIGHT * offset * abs(self.down)
                self._fill(polygon, _polygon_data(clip(polygon, [p + shift for p in polygon], False)), tone)
        if line:
            self._stroke(polygon, data, contour(colour), line)
        return outline

    def metal(self, outline, colour, depth=8):
        return self.part(outline, colour, depth, shine=depth * .7 + 2)

    def flat(self, outline, colour, alpha=1, within=None):
        self._fill(*self._region(outline, within), colour, alpha)

    def patch(self, outline, colour, within):
        """An outlined piece of another colour, cut to the part that it lies on."""
        polygon, data = self._region(outline, within)
        self._fill(polygon, data, colour)
        self._stroke(polygon, data, contour(colour), LINE_WIDTH * .75)

    def fade(self, outline, start, end, first, last, alphas=(1, 1), within=None):
        """Fills with a gradient that runs from height `start` to height `end`."""
        self._linear(self._region(outline, within), self.place(start * 1j), self.place(end * 1j),
                     ((0, first, alphas[0]), (1, last, alphas[1])))

    def glow(self, x, y, radius, colour, alpha=.7, within=None):
        centre = complex(x, y)
        frame = " ".join(f"{v.real:.3f} {v.imag:.3f}" for v in (self.right, self.down, self.place(centre)))
        self._graded(self._region(oval(x, y, radius), within), "radialGradient",
                     f'cx="0" cy="0" r="{radius:.1f}" gradientTransform="matrix({frame})"',
                     ((0, colour, alpha), (.45, colour, round(alpha * .6, 2)), (1, colour, 0)))

    def line(self, spine, colour, width=3, alpha=1, closed=False):
        segments = self._curves(spine, closed)
        self._stroke(flattened(segments) + [segments[-1][3]], _curve_data(segments), colour,
                     width * abs(self.down), alpha)

    def cord(self, spine, colour, width=6, closed=False):
        self.line(spine, contour(colour), width + 5, closed=closed)
        self.line(spine, colour, width, closed=closed)

    def flick(self, spine, colour, width=5, alpha=1, within=None):
        """A brush stroke that tapers to both ends."""
        self.flat(ribbon(spine, (0, width, 0)), colour, alpha, within)

    def gem(self, x, y, radius, colour, setting=None):
        if setting:
            self.part(oval(x, y, radius * 1.4), setting, radius * .25, line=2.6)
        self.part(oval(x, y, radius), colour, -radius * .55, line=2.2)
        self.flat(oval(x - radius * .3, y - radius * .35, radius * .3), WHITE)

    def sparkle(self, x, y, radius, colour=WHITE):
        self.flat(star(x, y, radius, radius * .24, 4), colour)

    def _curves(self, outline, closed=True):
        return curves(mapped(points(outline), self.place), closed)

    def _region(self, outline, within):
        segments = self._curves(outline)
        polygon = flattened(segments)
        if within is None:
            return polygon, _curve_data(segments) + "Z"
        loops = clip(polygon, flattened(self._curves(within)))
        return sum(loops, []), _polygon_data(loops)

    def _lay_ground(self, polygon, data, colour):
        """Large parts darken softly downward; skin stays even, so that its parts join without a seam."""
        top, bottom = min(p.imag for p in polygon), max(p.imag for p in polygon)
        if colour in SKINS or bottom - top < LEAST_GRADED_HEIGHT:
            self._fill(polygon, data, colour)
        else:
            self._linear((polygon, data), top * 1j, bottom * 1j,
                         ((.3, colour, 1), (1, mix(colour, shade(colour), .5), 1)))

    def _linear(self, region, a, b, stops):
        self._graded(region, "linearGradient",
                     f'x1="{a.real:.1f}" y1="{a.imag:.1f}" x2="{b.real:.1f}" y2="{b.imag:.1f}"', stops)

    def _graded(self, region, kind, geometry, stops):
        name = f"g{len(self.drawing.marks)}"
        self._fill(*region, f"url(#{name})",
                   gradient=f'<{kind} id="{name}" gradientUnits="userSpaceOnUse" {geometry}>{_stops(stops)}</{kind}>')

    def _fill(self, polygon, data, paint, alpha=1, gradient=""):
        self._add(polygon, data, f'fill="{paint}"', alpha, 0, gradient)

    def _stroke(self, polygon, data, colour, width, alpha=1):
        self._add(polygon, data, f'fill="none" stroke="{colour}" stroke-width="{width:.1f}"', alpha,
                  math.ceil(width / 2))

    def _add(self, polygon, data, style, alpha, margin, gradient=""):
        if data:
            xs, ys = [p.real for p in polygon], [p.imag for p in polygon]
            opacity = f' opacity="{alpha:.2f}"' if alpha < 1 else ""
            self.drawing.marks.append(Mark(
                self.layer, (min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin),
                f'<path d="{data}" {style}{opacity}/>', gradient))
