"""A drawing surface that writes only the SVG that the game's rasteriser understands."""
import math
from contextlib import contextmanager

from . import paths
from .colour import OUTLINE, WHITE, shade, tint


def _n(value):
    return f"{round(value, 3):g}"


class Canvas:
    """Draws back to front. `origin` is the top-left corner's coordinate; `line` the usual outline width.

    Wherever a `paint` is asked for, a colour or the result of `linear`, `radial` or `lit` will do.
    """

    def __init__(self, width, height, origin=(0, 0), line=5):
        self.box = (*origin, width, height)
        self.line_width = line
        self._gradients = {}
        self._body = []
        self._opacity = 1

    def svg(self, crop=None, size=None):
        """The picture's text. `crop` = (x, y, w, h) shows only that part; `size` = (w, h) is its natural size."""
        x, y, width, height = crop or self.box
        out_width, out_height = size or (width, height)
        gradients = "".join(f'<{tag} id="{name}" gradientUnits="userSpaceOnUse" {rest}</{tag}>\n'
                            for (tag, rest), name in self._gradients.items())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{_n(out_width)}" height="{_n(out_height)}" '
                f'viewBox="0 0 {_n(out_width)} {_n(out_height)}">\n<defs>{gradients}</defs>\n'
                f'<g stroke-linejoin="round" stroke-linecap="round" transform="scale({out_width / width:g} '
                f'{out_height / height:g}) translate({_n(-x)} {_n(-y)})">\n' + "\n".join(self._body) + "\n</g></svg>\n")

    # Placing

    @contextmanager
    def group(self, x=0, y=0, scale=1, rotate=0, flip=False, opacity=1, line=None):
        """Draws around a new origin. `scale` is a number or (sx, sy); `line` changes the outline width within."""
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        self._body.append(f'<g transform="translate({_n(x)} {_n(y)}) rotate({_n(rotate)}) '
                          f'scale({_n(-sx if flip else sx)} {_n(sy)})">')
        before = self._opacity, self.line_width
        self._opacity *= opacity  # the rasteriser does not multiply nested opacities
        self.line_width = self.line_width if line is None else line
        yield self
        self._opacity, self.line_width = before
        self._body.append("</g>")

    def mirror(self, axis=0):
        """`for side in canvas.mirror():` draws its body as given (side 1), then flipped about x = axis (side -1)."""
        yield 1
        with self.group(2 * axis, flip=True):
            yield -1

    # Paints. A stop is a colour (spread evenly), (offset, colour) or (offset, colour, opacity).

    def linear(self, x1, y1, x2, y2, *stops):
        return self._gradient("linearGradient", f'x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}"', stops)

    def radial(self, x, y, radius, *stops):
        return self._gradient("radialGradient", f'cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}"', stops)

    def lit(self, d, colour, depth=0.3):
        """The house shading for path d: light at the upper left, a crescent of shadow at the lower right."""
        left, top, right, bottom = paths.bounds(d)
        width, height = max(right - left, 1), max(bottom - top, 1)
        stops = ((0, tint(colour, depth * 1.1)), (0.42, colour), (0.72, shade(colour, depth * 0.15)),
                 (0.745, shade(colour, depth * 0.8)), (1, shade(colour, depth * 1.25)))
        # A circle of radius 100, stretched over the bounds.
        place = (f'cx="0" cy="0" r="100" gradientTransform="matrix({width * 0.0078:.4f} 0 0 {height * 0.0084:.4f} '
                 f'{left + width * 0.32:.1f} {top + height * 0.3:.1f})"')
        return self._gradient("radialGradient", place, stops)

    def _gradient(self, tag, place, stops):
        text = ""
        for index, stop in enumerate(stops):
            offset, colour, *alpha = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
            text += f'<stop offset="{_n(offset)}" stop-color="{colour}"'
            text += f' stop-opacity="{_n(alpha[0])}"/>' if alpha else "/>"
        return f"url(#{self._gradients.setdefault((tag, f'{place}>{text}'), f'g{len(self._gradients)}')})"

    # Marks

    def path(self, d, fill="none", stroke=None, width=None, opacity=1, holes=False):
        """The plain mark under all others. With `holes`, inner subpaths are cut out."""
        width = self.line_width if width is None else width
        opacity *= self._opacity
        self._body.append(f'<path d="{d}" fill="{fill}"'
                          + (f' stroke="{stroke}" stroke-width="{_n(width)}"' if stroke and width else "")
                          + (f' opacity="{_n(opacity)}"' if opacity < 1 else "")
                          + (' fill-rule="evenodd"/>' if holes else "/>"))

    def fill(self, d, paint, opacity=1, holes=False):
        self.path(d, paint, opacity=opacity, holes=holes)

    def line(self, d, paint=OUTLINE, width=None, opacity=1):
        self.path(d, "none", paint, width, opacity)

    def flat(self, d, paint, width=None, opacity=1, holes=False):
        """Outlined, not shaded."""
        self.path(d, paint, OUTLINE, width, opacity, holes)

    def shape(self, d, colour, width=None, depth=0.3, opacity=1, outline=OUTLINE, holes=False):
        """Outlined and shaded from the upper left: what most things are made of."""
        self.path(d, self.lit(d, colour, depth), outline, width, opacity, holes)

    def rod(self, d, colour, width):
        """An outlined stroke with a streak of light: shafts, cords, filigree."""
        self.line(d, OUTLINE, width + self.line_width * 2)
        self.line(d, shade(colour, 0.2), width)
        with self.group(-width * 0.14, -width * 0.14):
            self.line(d, tint(colour, 0.15), width * 0.5)

    def glow(self, x, y, radius, colour, opacity=0.8):
        falloff = ((t, colour, opacity * (1 + math.cos(t * math.pi)) / 2 * (1 - t / 3)) for t in (0, .25, .5, .75, 1))
        self.fill(paths.circle(x, y, radius), self.radial(x, y, radius, *falloff))

    def sparkle(self, x, y, radius, colour=WHITE, opacity=1):
        self.fill(paths.sparkle(x, y, radius), colour, opacity)

    def star(self, x, y, radius, colour, points=5, turn=0):
        self.shape(paths.star(x, y, radius, points=points, turn=turn), colour)
