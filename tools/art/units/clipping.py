"""Polygon clipping. The rasteriser has no clip paths, so shadows and patterns are cut to shape here."""

# Keeps a vertex of one polygon from lying exactly on an edge of the other.
NUDGE = .0137 + .0071j


def _contains(polygon, point):
    inside = False
    for a, b in zip(polygon, polygon[1:] + polygon[:1]):
        if (a.imag > point.imag) != (b.imag > point.imag):
            inside ^= point.real < a.real + (point.imag - a.imag) * (b.real - a.real) / (b.imag - a.imag)
    return inside


def _edges(polygon):
    return [(i, a, b - a, min(a.imag, b.imag), max(a.imag, b.imag))
            for i, (a, b) in enumerate(zip(polygon, polygon[1:] + polygon[:1]))]


def _crossings(first, second):
    """Every crossing as (position along first, position along second, point)."""
    found = []
    others = _edges(second)
    for i, a, run, top, bottom in _edges(first):
        for j, b, other_run, _, _ in [edge for edge in others if edge[3] <= bottom and edge[4] >= top]:
            area = (run.conjugate() * other_run).imag
            if area:
                gap = (b - a).conjugate()
                t, u = (gap * other_run).imag / area, (gap * run).imag / area
                if 0 <= t < 1 and 0 <= u < 1:
                    found.append((i + t, j + u, a + run * t))
    return found


def _between(polygon, start, end):
    last = int(end) + (len(polygon) if end < start else 0)
    return [polygon[i % len(polygon)] for i in range(int(start) + 1, last + 1)]


def clip(subject, window, keep_inside=True):
    """The loops of the subject that lie inside the window, or outside it (Greiner-Hormann)."""
    polygons = (subject, [point + NUDGE for point in window])
    starts_kept = (_contains(polygons[1], subject[0]) == keep_inside, _contains(subject, polygons[1][0]))
    crossings = _crossings(*polygons)
    if not crossings:
        return [polygon for polygon, kept in zip(polygons, starts_kept) if kept]
    orders = [sorted(crossings, key=lambda crossing: crossing[side]) for side in (0, 1)]
    loops, seen = [], set()
    for crossing in orders[0]:
        loop, side = [], 0
        while crossing not in seen:
            seen.add(crossing)
            index = orders[side].index(crossing)
            forward = (index % 2 == 1) == starts_kept[side]
            following = orders[side][(index + (1 if forward else -1)) % len(crossings)]
            here, there = crossing[side], following[side]
            loop.append(crossing[2])
            loop += _between(polygons[side], here, there) if forward else _between(polygons[side], there, here)[::-1]
            crossing, side = following, 1 - side
        if loop:
            loops.append(loop)
    return loops
