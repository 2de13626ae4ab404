"""Builders of SVG path data. Points are (x, y), y down; angles are degrees, clockwise from straight up."""
import math
import re
from functools import lru_cache

_ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7}
_COMMAND = re.compile(r"([MLHVCSQTAZmlhvcsqtaz])([^MLHVCSQTAZmlhvcsqtaz]*)")
_NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?")
_KAPPA = 0.5523  # handle length of a quarter circle


def _xy(*points):
    return " ".join(f"{p[0]:.1f} {p[1]:.1f}" for p in points)


def polar(x, y, radius, angle):
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def polygon(points, closed=True):
    return "M" + "L".join(_xy(p) for p in points) + ("Z" if closed else "")


def ellipse(x, y, rx, ry):
    kx, ky = rx * _KAPPA, ry * _KAPPA
    return (f"M{_xy((x - rx, y))}C{_xy((x - rx, y - ky), (x - kx, y - ry), (x, y - ry))}"
            f"S{_xy((x + rx, y - ky), (x + rx, y))}S{_xy((x + kx, y + ry), (x, y + ry))}"
            f"S{_xy((x - rx, y + ky), (x - rx, y))}Z")


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def rect(x, y, width, height, radius=0):
    right, bottom, r = x + width, y + height, radius
    if not r:
        return polygon([(x, y), (right, y), (right, bottom), (x, bottom)])
    return (f"M{_xy((x + r, y))}L{_xy((right - r, y))}Q{_xy((right, y), (right, y + r))}L{_xy((right, bottom - r))}"
            f"Q{_xy((right, bottom), (right - r, bottom))}L{_xy((x + r, bottom))}Q{_xy((x, bottom), (x, bottom - r))}"
            f"L{_xy((x, y + r))}Q{_xy((x, y), (x + r, y))}Z")


def star(x, y, outer, inner=None, points=5, turn=0):
    radii = (outer, inner or outer * 0.48)
    return polygon([polar(x, y, radii[i % 2], turn + i * 180 / points) for i in range(points * 2)])


def sparkle(x, y, radius, waist=0.12):
    """A four-pointed glint with hollow sides."""
    sides = (_xy(polar(x, y, radius * waist, a - 45), polar(x, y, radius, a)) for a in (90, 180, 270, 360))
    return f"M{_xy((x, y - radius))}Q" + "Q".join(sides) + "Z"


def smooth(points, closed=True, tension=1.0):
    """A curve through the points. A point with a third member, such as (x, y, 0), is a sharp corner."""
    count = len(points)

    def handle(index, sign):
        point = points[index % count]
        if len(point) > 2 or (not closed and index in (0, count - 1)):
            return point
        before, after = points[(index - 1) % count], points[(index + 1) % count]
        return [point[k] + sign * (after[k] - before[k]) * tension / 6 for k in (0, 1)]

    spans = (f"C{_xy(handle(i, 1), handle(i + 1, -1), points[(i + 1) % count])}" for i in range(count - (not closed)))
    return f"M{_xy(points[0])}" + "".join(spans) + ("Z" if closed else "")


def mirrored(points, axis=0):
    return [(2 * axis - p[0], *p[1:]) for p in points]


def symmetric(half, axis=0):
    """The whole outline, given the points of one side from top to bottom."""
    return list(half) + mirrored([p for p in reversed(half) if p[0] != axis], axis)


def taper(spine, widths):
    """A limb, horn, tail or lock of hair along `spine`: one width for each point, or (first, last)."""
    last = len(spine) - 1
    if len(widths) != len(spine):
        widths = [widths[0] + (widths[-1] - widths[0]) * i / last for i in range(last + 1)]
    left, right = [], []
    for i, (point, width) in enumerate(zip(spine, widths)):
        before, after = spine[max(i - 1, 0)], spine[min(i + 1, last)]
        dx, dy = after[0] - before[0], after[1] - before[1]
        reach = width / 2 / (math.hypot(dx, dy) or 1)
        corner = (0,) if i in (0, last) else ()
        left.append((point[0] + dy * reach, point[1] - dx * reach, *corner))
        right.append((point[0] - dy * reach, point[1] + dx * reach, *corner))
    return smooth(left + right[::-1])


def _bezier(controls, t):
    while len(controls) > 1:
        controls = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(controls, controls[1:])]
    return controls[0]


def _segments(d):
    """Each piece of a path as its absolute control points; a lone point starts a subpath. Arcs count as chords."""
    here = start = handle = (0, 0)
    for letter, text in _COMMAND.findall(d):
        kind, numbers = letter.upper(), [float(n) for n in _NUMBER.findall(text)]
        if kind == "Z":
            here = start
            continue
        for at in range(0, len(numbers), _ARGUMENTS[kind]):
            values = numbers[at:at + _ARGUMENTS[kind]]
            ox, oy = here if letter.islower() else (0, 0)
            if kind == "H":
                values = [values[0], here[1] - oy]
            elif kind == "V":
                values = [here[0] - ox, values[0]]
            elif kind == "A":
                values = values[-2:]
            points = [(x + ox, y + oy) for x, y in zip(values[::2], values[1::2])]
            if kind in "ST":
                points.insert(0, (2 * here[0] - handle[0], 2 * here[1] - handle[1]))
            if kind == "M" and at == 0:
                start = points[0]
                yield points
            else:
                yield [here] + points
            here, handle = points[-1], points[-2 if len(points) > 1 else -1]


def flatten(d, steps=8):
    """The path as one list of points for each subpath."""
    lines = []
    for controls in _segments(d):
        if len(controls) == 1:
            lines.append([])
        if len(controls) > 2:
            lines[-1] += [_bezier(controls, i / steps) for i in range(1, steps)]
        lines[-1].append(controls[-1])
    return lines


@lru_cache(maxsize=None)
def bounds(d):
    """(left, top, right, bottom), close enough to place shading by."""
    xs, ys = zip(*(point for line in flatten(d, 2) for point in line))
    return min(xs), min(ys), max(xs), max(ys)
