"""The square canvas of an icon, with the finishes that small things need: metal, facets, gloss."""
import math
import re

from kit import OUTLINE, WHITE, Canvas, bounds, circle, ellipse, mix, polar, polygon, shade, smooth, symmetric, tint

ICON_SIZE = 256
RUBY, SAPPHIRE, EMERALD, AMETHYST, TOPAZ = "#ee2b4b", "#2e8cff", "#22cf7a", "#ac52f5", "#ffc933"
ICE, BRONZE, IRON, OBSIDIAN, CREAM = "#a5e8ff", "#cd8544", "#76819e", "#4b4178", "#fff4da"
CRIMSON, ROYAL, ROSE, TEAL, SKIN = "#bb2440", "#3558c9", "#ff7fb0", "#27bdb5", "#ffd2a8"
_LIGHT_ANGLE = math.radians(-125)
_OUTLINED = re.compile(rf'<path d="([^"]*)" fill="[^"]*" stroke="{OUTLINE}" stroke-width="([\d.]+)"(?! opacity)')


def both(*half):
    """A smooth outline that is the same on both sides of x = 0, from the points of one side."""
    return smooth(symmetric(half))


def around(count, radius, turn=0):
    """(x, y, angle) of `count` places on a circle."""
    return [(*polar(0, 0, radius, angle), angle) for angle in (turn + i * 360 / count for i in range(count))]


def arc(radius, first, last, x=0, y=0):
    """Points along a circle, for `smooth` and `taper`."""
    steps = max(2, round(abs(last - first) / 22))
    return [polar(x, y, radius, first + (last - first) * i / steps) for i in range(steps + 1)]


def spiral(radius, turns, x=0, y=0, start=0):
    """Points that wind inward."""
    steps = round(turns * 8)
    return [polar(x, y, radius * (1 - 0.85 * i / steps), start + i * 45) for i in range(steps + 1)]


class Icon(Canvas):
    """A canvas whose origin is its middle."""

    def __init__(self, width=ICON_SIZE, height=None):
        height = height or width
        super().__init__(width, height, (-width / 2, -height / 2))

    def put(self, motif, *args, at=(0, 0), size=1, turn=0, flip=False, opacity=1):
        """Draws a motif elsewhere. Its outlines shrink less than it does, so that all parts look of one hand."""
        with self.group(*at, size, turn, flip, opacity, self.line_width / size ** 0.6):
            motif(self, *args)

    def bold(self, motif, *args, **placing):
        """As `put`, with a heavier line around the whole, which lifts it off any ground."""
        first = len(self._body)
        self.put(motif, *args, **placing)
        rim = []
        for mark in self._body[first:]:
            if found := _OUTLINED.match(mark):
                rim.append(f'<path d="{found[1]}" fill="none" stroke="{OUTLINE}" '
                           f'stroke-width="{float(found[2]) + 5:g}"/>')
            elif not mark.startswith("<path"):
                rim.append(mark)
        self._body[first:first] = rim

    def sheen(self, d, colour):
        """The banded paint of polished metal."""
        left, top, right, bottom = bounds(d)
        return self.linear(left + (right - left) * 0.2, top, right - (right - left) * 0.2, bottom + 1,
                           (0, tint(colour, 0.75)), (0.3, tint(colour, 0.2)), (0.52, colour),
                           (0.56, shade(colour, 0.2)), (0.85, shade(colour, 0.1)), (1, shade(colour, 0.42)))

    def metal(self, d, colour, width=None, holes=False):
        self.flat(d, self.sheen(d, colour), width, holes=holes)

    def fade(self, d, *stops):
        """A paint that runs from the top of path d to its bottom."""
        _, top, _, bottom = bounds(d)
        return self.linear(0, top, 0, bottom, *stops)

    def facets(self, points, colour, table=0.55, centre=None, width=None):
        """A cut stone or bevelled plate; the points go clockwise and `table` is the size of the flat top."""
        cx, cy = centre or [sum(p[k] for p in points) / len(points) for k in (0, 1)]
        inner = [(cx + (x - cx) * table, cy + (y - cy) * table) for x, y in points]
        self.fill(polygon(points), colour)
        for i, (a, b) in enumerate(zip(points, points[1:] + points[:1])):
            light = math.cos(math.atan2(a[0] - b[0], b[1] - a[1]) - _LIGHT_ANGLE)
            tone = tint(colour, light * 0.62) if light > 0 else shade(colour, -light * 0.42)
            self.fill(polygon([a, b, inner[(i + 1) % len(points)], inner[i]]), tone)
        if table:
            self.fill(polygon(inner), self.sheen(polygon(inner), colour))
        self.line(polygon(points), width=width)

    def gloss(self, x, y, radius, opacity=0.8):
        with self.group(x, y, rotate=-40):
            self.fill(ellipse(0, 0, radius, radius * 0.55), WHITE, opacity)

    def bead(self, x, y, radius, colour, setting=None):
        """A glassy round stone, in a ring of metal if `setting` names one."""
        width = min(self.line_width, radius * 0.3)
        if setting:
            self.metal(circle(x, y, radius * 1.25 + 3), setting)
        self.flat(circle(x, y, radius), self.radial(x + radius * 0.25, y + radius * 0.4, radius * 1.4,
                                                    tint(colour, 0.55), colour, shade(colour, 0.6)), width)
        self.gloss(x - radius * 0.35, y - radius * 0.42, radius * 0.36)

    def stud(self, x, y, radius, colour):
        self.flat(circle(x, y, radius), tint(colour, 0.45), min(self.line_width, radius * 0.5))

    def etch(self, d, colour, width=4):
        """A groove, seam or fold in something of that colour."""
        self.line(d, mix(shade(colour, 0.5), OUTLINE, 0.2), width, 0.75)

    def shine(self, d, width=5, opacity=0.65):
        self.line(d, WHITE, width, opacity)

    def glints(self, *places, colour=WHITE):
        for x, y, radius in places:
            self.sparkle(x, y, radius, colour)


def icon(motif, *args, size=1.1, turn=0):
    """The picture of one motif alone."""
    canvas = Icon()
    canvas.bold(motif, *args, size=size, turn=turn)
    return canvas.svg()


def numbered(prefix, recipes, **placing):
    """Pictures PREFIX_0, PREFIX_1 ...; a recipe is a motif, or a tuple of a motif and its arguments."""
    for number, recipe in enumerate(recipes):
        yield f"{prefix}_{number}", icon(*(recipe if isinstance(recipe, tuple) else (recipe,)), **placing)


def named(folder, recipes, **placing):
    """As `numbered`, from a dictionary of recipes by name."""
    for name, recipe in recipes.items():
        yield f"{folder}/{name}", icon(*(recipe if isinstance(recipe, tuple) else (recipe,)), **placing)
