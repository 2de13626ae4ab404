"""Surface marks scattered over a shape. Each texture turns a spot and a size into small outlines."""
import math
from collections import namedtuple

from .outline import Coverage, extent, oval

Texture = namedtuple("Texture", "mark size density staggered")


def _scale(x, y, size, rng):
    arc = [(math.cos(i * math.pi / 5), math.sin(i * math.pi / 5)) for i in range(6)]
    return [[(x + c * size, y + s * size) for c, s in arc] + [(x + c * size, y + s * size * 0.6) for c, s in arc[::-1]]]


def _hairs(x, y, size, rng):
    lean = x / 400 * size
    return [[(x + dx - 2.2, y - length), (x + dx + 2.2, y - length * 0.6), (x + dx + lean, y + length)]
            for dx, length in ((-9, size * 0.55), (0, size), (9, size * 0.45))]


def _spots(x, y, size, rng):
    size *= rng.uniform(0.45, 0.9)
    return [oval(x, y, size, size * 0.78), oval(x + size * 1.3, y + size * 0.9, size * 0.35, size * 0.3)]


def _crack(x, y, size, rng):
    turn = rng.uniform(0, math.tau)
    c, s = math.cos(turn) * size, math.sin(turn) * size
    zigzag = ((-1, 0), (-.3, -.3), (.1, .08), (.35, -.6), (.27, .12), (1, -.05), (.1, .32), (-.33, -.08))
    return [[(x + u * c - v * s, y + u * s + v * c) for u, v in zigzag]]


def _grain(x, y, size, rng):
    bend = rng.uniform(-7, 7)
    return [[(x, y - size), (x + bend + 3, y - size / 3), (x + 3, y + size / 3), (x - bend, y + size),
             (x - 2, y + size / 3), (x + bend - 2, y - size / 3)]]


SCALES = Texture(_scale, 11, 0.62, True)
FEATHERS = Texture(_scale, 17, 0.7, True)
FUR = Texture(_hairs, 16, 0.36, False)
SPOTS = Texture(_spots, 14, 0.34, False)
CRACKS = Texture(_crack, 22, 0.5, False)
GRAIN = Texture(_grain, 26, 1.7, False)


def scatter(texture, ring, rng):
    """The marks that fit wholly inside the outline."""
    inside = Coverage(ring)
    left, top, right, bottom = extent(ring)
    pitch = texture.size * 2.2 / max(texture.density, 1)
    marks = []
    for row in range(int((bottom - top) / (pitch * 0.8)) + 1):
        for column in range(int((right - left) / pitch) + 1):
            if rng.random() > texture.density:
                continue
            x, y = left + (column + row % 2 / 2) * pitch, top + row * pitch * 0.8
            if not texture.staggered:
                x, y = x + rng.uniform(-9, 9), y + rng.uniform(-9, 9)
            mark = texture.mark(x, y, texture.size, rng)
            if all(inside.has(*point) for piece in mark for point in piece):
                marks += mark
    return marks
