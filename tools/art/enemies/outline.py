"""Outlines as lists of points, and the bands of light and shadow that follow them.

A sketch is a string of "x,y" points to be joined by a curve; "x,y!" is a sharp corner.
A spine is a string of "x,y,radius" points.
"""
import math
from collections import defaultdict
from functools import cache
from itertools import groupby

from kit import flatten, smooth, symmetric

STEP = 7  # distance between the points of an outline
FLATNESS = 0.22  # how far a point must stand out of line to be written


def parse(sketch):
    return [(*map(float, word.rstrip("!").split(",")), *((0,) * word.endswith("!"))) for word in sketch.split()]


def pairs(ring):
    return zip(ring, ring[1:] + ring[:1])


def area(ring):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in pairs(ring)) / 2


def thickness(ring):
    return 4 * abs(area(ring)) / sum(math.dist(a, b) for a, b in pairs(ring))


def extent(points):
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def curve(points, closed=True):
    """Evenly dense points along the curve through the given ones."""
    fine = flatten(smooth(points, closed), 12)[0]
    kept = fine[:1]
    for index, point in enumerate(fine[1:], 1):
        if index % 12 == 0 or math.dist(point, kept[-1]) >= STEP:
            kept.append(point)
    return kept[:-1] if closed else kept


@cache
def blob(sketch):
    return curve(parse(sketch))


@cache
def mirrored_blob(half):
    return curve(symmetric(parse(half)))


def facets(sketch):
    """The sketch with every point a corner."""
    return [(*point[:2], 0) for point in parse(sketch)]


def oval(x, y, rx, ry):
    count = max(14, min(72, int((rx + ry) * math.pi / STEP)))
    return [(x + rx * math.cos(i * math.tau / count), y + ry * math.sin(i * math.tau / count)) for i in range(count)]


@cache
def ribs(spine):
    """(x, y, radius, normal x, normal y) all along a spine."""
    joints = parse(spine)
    centres = flatten(smooth([joint[:2] for joint in joints], False), 8)[0]
    radii = flatten(smooth([(i, joint[2]) for i, joint in enumerate(joints)], False), 8)[0]
    found = []
    for i, (x, y) in enumerate(centres):
        before, after = centres[max(i - 1, 0)], centres[min(i + 1, len(centres) - 1)]
        length = math.dist(before, after) or 1
        found.append((x, y, max(radii[i][1], 0.3), (after[1] - before[1]) / length, (before[0] - after[0]) / length))
    return found


def tube(sections):
    """The outline around ribs, rounded at both ends, and how many of its last points cap the root."""
    def cap(section, sign):
        x, y, radius, nx, ny = section
        angles = [math.atan2(ny * sign, nx * sign) + i * math.pi / 8 for i in range(1, 8)]
        return [(x + radius * math.cos(a), y + radius * math.sin(a)) for a in angles] if radius > 2 else []

    left, right = ([(x + nx * r * sign, y + ny * r * sign) for x, y, r, nx, ny in sections] for sign in (1, -1))
    root = cap(sections[0], -1)
    return left + cap(sections[-1], 1) + right[::-1] + root, len(root)


def tufted(ring, size, rng):
    """The outline broken into locks of fur that hang downward."""
    turn = 1 if area(ring) > 0 else -1
    anchors, walked = ring[:1], 0
    for a, b in pairs(ring):
        walked += math.dist(a, b)
        if walked > size * rng.uniform(1.5, 2.8):
            anchors.append(b)
            walked = 0
    locks = []
    for a, b in pairs(anchors):
        length = math.dist(a, b) or 1
        reach = turn * min(size, length / 2) * rng.uniform(0.6, 1.1) / length
        nx, ny = (b[1] - a[1]) * reach, (a[0] - b[0]) * reach
        high, low = (a, b) if b[1] > a[1] else (b, a)
        tip = (low[0] + nx * 0.9, low[1] + ny * 0.9)
        swell = (high[0] * 0.5 + low[0] * 0.5 + nx * 0.62, high[1] * 0.5 + low[1] * 0.5 + ny * 0.62)
        locks += [a, swell, tip] if high is a else [a, tip, swell]
    return locks


def clipped(ring, convex):
    """The part of an outline that lies within a convex one."""
    turn = 1 if area(convex) > 0 else -1
    for a, b in pairs(convex):
        sides = [turn * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) for p in ring]
        kept = []
        for (p, q), (here, there) in zip(pairs(ring), pairs(sides)):
            if here >= 0:
                kept.append(p)
            if here * there < 0:
                t = here / (here - there)
                kept.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
        ring = kept
    return ring


def far_edges(ring, toward):
    """The stretches of an outline that face away from a direction, as (x, y, distance across the shape)."""
    dx, dy = toward
    turned = [(x * dy - y * dx, x * dx + y * dy) for x, y in ring]
    turn = 1 if area(ring) > 0 else -1
    faces_away = [(b[0] - a[0]) * turn > 0 for a, b in pairs(turned)]
    near_edges = defaultdict(list)
    for (a, b), away in zip(pairs(turned), faces_away):
        if not away and a[0] != b[0]:
            low, high = sorted((a, b))
            for slot in range(int(low[0] // STEP), int(high[0] // STEP) + 1):
                near_edges[slot].append((low, high))

    def across(index):
        u, v = turned[index]
        hits = (a[1] + (b[1] - a[1]) * (u - a[0]) / (b[0] - a[0]) - v
                for a, b in near_edges[int(u // STEP)] if a[0] <= u <= b[0])
        return (*ring[index], min((hit for hit in hits if hit > -0.01), default=0))

    runs, first = [], faces_away.index(False)
    for index in ((first + i) % len(ring) for i in range(len(ring))):
        if faces_away[index]:
            if not faces_away[index - 1]:
                runs.append([across(index)])
            runs[-1].append(across((index + 1) % len(ring)))
    return runs


def band(runs, toward, start, end):
    """Strips along `far_edges`, between two depths that are functions of (x, y, distance across)."""
    def moved(run, depth):
        return [(p[0] + toward[0] * d, p[1] + toward[1] * d) for p in run for d in (depth(*p),)]

    return [moved(run, start) + moved(run[::-1], end) for run in runs]


class Coverage:
    """Which spots have been painted: one integer of bits for each row."""
    CELL, MARGIN = 3, 400

    def __init__(self, *rings):
        self.rows = defaultdict(int)
        for ring in rings:
            self.add(ring)

    def add(self, ring):
        rows = defaultdict(int)
        for (ax, ay), (bx, by) in pairs(ring):
            for row in range(math.ceil(min(ay, by) / self.CELL), math.ceil(max(ay, by) / self.CELL)):
                x = ax + (bx - ax) * (row * self.CELL - ay) / (by - ay)
                rows[row] ^= (1 << int(x / self.CELL + self.MARGIN)) - 1
        for row, bits in rows.items():
            self.rows[row] |= bits

    def has(self, x, y):
        return self.rows[round(y / self.CELL)] >> int(x / self.CELL + self.MARGIN - 0.5) & 1

    def exposed(self, ring):
        """The stretches of an outline that lie at the border of all that is painted."""
        reach = self.CELL * 2
        bare = [not (self.has(x - reach, y) and self.has(x + reach, y) and self.has(x, y - reach)
                     and self.has(x, y + reach)) for x, y in ring]
        runs = (list(run) for shown, run in groupby(zip(pairs(ring), pairs(bare)), lambda e: any(e[1])) if shown)
        return [[run[0][0][0]] + [b for (_, b), _ in run] for run in runs]


def _thinned(points):
    """Without the points that hardly bend the line: the game rasterises a picture as its enemy appears."""
    kept = points[:1]
    for (x, y), (nx, ny) in zip(points[1:], points[2:]):
        ax, ay = kept[-1]
        bend = (x - ax) * (ny - ay) - (y - ay) * (nx - ax)
        if abs(bend) > FLATNESS * math.hypot(nx - ax, ny - ay) or (x - ax) * (nx - x) + (y - ay) * (ny - y) < 0:
            kept.append((x, y))
    return kept + points[-1:]


def path_data(rings, closed=True):
    return "".join("M" + " ".join(["%.1f %.1f" % point for point in _thinned(ring)]) + "Z" * closed for ring in rings)
