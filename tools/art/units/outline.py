"""Outlines drawn through hand-placed points. A point is a complex number; y runs down."""

import cmath
import math
from functools import lru_cache

FLATTENING_STEP = 11


class Corner(complex):
    """A point at which an outline turns sharply."""


@lru_cache(maxsize=None)
def _parse(text):
    return tuple((Corner if word.endswith("!") else complex)(*map(float, word.rstrip("!").split(",")))
                 for word in text.split())


def points(source):
    """Reads "x,y x,y! ...", where ! marks a corner; a sequence of points passes through."""
    return list(_parse(source) if isinstance(source, str) else source)


def unit(vector):
    return vector / abs(vector) if vector else 0j


def polar(radius, degrees):
    """The point at a clock angle: 0 is up and 90 is right."""
    return cmath.rect(radius, math.radians(degrees - 90))


def bearing(vector):
    return math.degrees(cmath.phase(vector)) + 90


def mapped(source, change):
    return [type(point)(change(point)) for point in points(source)]


def moved(source, offset):
    return mapped(source, lambda point: point + offset)


def mirrored(half):
    """Completes the right half of a symmetrical outline."""
    return points(half) + mapped([p for p in reversed(points(half)) if p.real], lambda p: -p.conjugate())


def sharp(source):
    return [Corner(point) for point in points(source)]


def oval(x, y, rx, ry=None):
    return [complex(x + rx * p.real, y + (ry or rx) * p.imag) for p in (polar(1, a) for a in range(0, 360, 45))]


def star(x, y, outer, inner, tips, soft=False):
    """A star, or with `soft` a flower."""
    tip = complex if soft else Corner
    return [point for i in range(tips) for point in (
        tip(complex(x, y) + polar(outer, 360 * i / tips)), Corner(complex(x, y) + polar(inner, 360 * (i + .5) / tips)))]


def curves(nodes, closed=True):
    """The cubic segments of the smooth line through the nodes."""
    count = len(nodes)

    def tangent(i):
        if isinstance(nodes[i], Corner) or (not closed and i in (0, count - 1)):
            return None
        ahead, behind = nodes[(i + 1) % count] - nodes[i], nodes[i] - nodes[i - 1]
        # Leaning toward the longer neighbour keeps a long edge from bulging next to a short one.
        return unit(ahead * abs(ahead) ** .3 + behind * abs(behind) ** .3)

    tangents = [tangent(i) for i in range(count)]
    segments = []
    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        start, end = nodes[i], nodes[j]
        reach = abs(end - start) * .345
        leave = start if tangents[i] is None else start + tangents[i] * reach
        arrive = end if tangents[j] is None else end - tangents[j] * reach
        segments.append((start, (start + arrive) / 2 if tangents[i] is None else leave,
                         (end + leave) / 2 if tangents[j] is None else arrive, end))
    return segments


def _on_curve(segment, t):
    a, b, c, d = segment
    s = 1 - t
    return a * s * s * s + 3 * s * t * (b * s + c * t) + d * t * t * t


def flattened(segments):
    polygon = []
    for segment in segments:
        start, end = segment[0], segment[3]
        straight = isinstance(start, Corner) and isinstance(end, Corner)
        steps = 1 if straight else max(2, min(7, round(abs(end - start) / FLATTENING_STEP)))
        polygon += [_on_curve(segment, i / steps) for i in range(steps)]
    return polygon


def along(spine, t):
    """The point and the direction at share t of an open line."""
    segments = curves(points(spine), closed=False)
    index = min(int(t * len(segments)), len(segments) - 1)
    share = t * len(segments) - index
    here, ahead, behind = (_on_curve(segments[index], share + step) for step in (0, .01, -.01))
    return here, unit(ahead - behind)


def sample(values, t):
    position = t * (len(values) - 1)
    index = min(int(position), len(values) - 2)
    return values[index] + (values[index + 1] - values[index]) * (position - index)


def ribbon(spine, widths, start=0, end=1, cap=0):
    """The outline of a band along a spine, or along a stretch of it; `cap` rounds its ends."""
    steps = max(2, round((max(len(points(spine)), len(widths)) - 1) * 2 * (end - start)))
    left, right = [], []
    for i in range(steps + 1):
        t = start + (end - start) * i / steps
        centre, direction = along(spine, t)
        half = direction * sample(widths, t) / 2
        kind = Corner if i in (0, steps) and not (cap > .7 and half) else complex
        if i == 0 and cap and half:
            left.append(centre - half * cap)
        left.append(kind(centre + half * 1j))
        if half:
            right.append(kind(centre - half * 1j))
        if i == steps and cap and half:
            left.append(centre + half * cap)
    return left + right[::-1]


def scalloped(spine, count, depth, pointed=False):
    """A line of frills, or with `pointed` of teeth, standing out on the right hand of a spine."""
    edge = []
    for i in range(count):
        centre, direction = along(spine, (i + .5) / count)
        edge += [Corner(along(spine, i / count)[0]), (Corner if pointed else complex)(centre + direction * 1j * depth)]
    return edge + [Corner(points(spine)[-1])]
