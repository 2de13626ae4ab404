"""A drawn bow, arrow up: two limbs, what grows from them, and a grip."""
import math
from dataclasses import dataclass

from kit import BONE, GOLD, LEATHER, STEEL, WOOD, flatten, polygon, rect, smooth, taper
from motifs import creatures, nature, tools
from motifs.icon import CREAM, CRIMSON

from . import ornaments

GRIP_Y, NOCK_Y = -40, 62
# The right limb's spine from grip to tip, and its width at each point.
LONG = ([(0, -40), (50, -33), (98, -8), (134, 30)], (22, 22, 17, 9))
RECURVE = ([(0, -38), (42, -44), (82, -18), (106, 20), (128, 28), (146, 14)], (20, 25, 22, 15, 11, 5))
DEEP = ([(0, -44), (56, -36), (100, 0), (112, 54)], (24, 28, 22, 6))
ANGULAR = ([(0, -40), (34, -40), (70, -48), (96, -12), (130, 28)], (20, 18, 32, 22, 10))
BLADED = ([(0, -40), (30, -40), (70, -30), (112, 0), (134, 36)], (18, 22, 44, 30, 0))
CRESCENT = ([(0, -40), (54, -30), (96, 6), (108, 62)], (48, 42, 26, 0))
GNARLED = ([(0, -40), (30, -48), (58, -26), (90, -24), (106, 10), (136, 28)], (24, 22, 26, 19, 19, 8))


def spike(c, colour):
    c.facets([(0, -38), (11, 4), (-11, 4)], colour, 0)


def tusk(c, colour=BONE):
    c.shape("M-11 4Q-12-26 14-42Q6-20 12 4Z", colour)


def _sprouting(motif, size, lean):
    def grow(c, *args):
        with c.group(rotate=lean):
            c.put(motif, *args, at=(0, -size * 66), size=size)
    return grow


plume = _sprouting(creatures.feather, 0.34, 42)
foliage = _sprouting(nature.leaf, 0.25, 30)
blaze = _sprouting(nature.flame, 0.28, 22)
shard = _sprouting(nature.crystal, 0.26, 14)
spark = _sprouting(nature.bolt, 0.28, 0)
twinkle = _sprouting(nature.bright_star, 0.16, 0)


def leg(c, colour):
    c.rod("M0 0L4-24L24-30", colour, 6)


@dataclass
class Bow:
    limb: tuple
    colour: str = WOOD
    fittings: str = None
    growth: tuple = None  # (one of the functions above, its colour)
    boss: object = None  # on the grip: see ornaments.emblem
    sides: tuple = None  # (an ornament, its colour) either side of the grip
    head: str = STEEL
    arrows: tuple = (0,)  # the angle of each
    pulleys: bool = False
    aura: str = None

    def draw(self, c):
        spine, widths = self.limb
        along = flatten(smooth(spine, False))[0]
        string = along[-6 if self.limb is RECURVE else -2]
        c.line(polygon([(-string[0], string[1]), (0, NOCK_Y), string], False), CREAM, 4)
        for angle in self.arrows:
            with c.group(0, NOCK_Y, rotate=angle):
                c.put(tools.arrow, self.head, self.growth[1] if self.growth and isinstance(self.growth[1],
                                                                                           str) else CRIMSON,
                      at=(0, -90 + abs(angle)), size=1.02)
        if self.sides:
            c.put(ornaments.pair, *self.sides, at=(0, GRIP_Y - 14), size=1.05)
        for _ in c.mirror():
            self._limb(c, taper(spine, widths), along)
        c.shape(rect(-19, GRIP_Y - 15, 38, 30, 7), self.fittings or LEATHER)
        if isinstance(self.boss, str):
            c.bead(0, GRIP_Y, 15, self.boss, self.fittings or GOLD)
        else:
            ornaments.emblem(c, self.boss, (0, GRIP_Y), 0.38, -45)

    def _limb(self, c, outline, along):
        def place(reach):
            index = next(i for i, point in enumerate(along) if point[0] >= reach)
            (x, y), (x2, y2) = along[index], along[index + 1]
            return c.group(x, y, rotate=math.degrees(math.atan2(y2 - y, x2 - x)))

        if self.growth:
            for reach in (90, 66, 38)[:2 if self.sides else 3]:
                with place(reach):
                    c.put(*self.growth, at=(0, -8))
        c.shape(outline, self.colour)
        c.shine(polygon([(x + 1, y - 3) for x, y in along[4:-7]], False), 4, 0.45)
        if self.fittings:
            for reach in (52, 98):
                with place(reach):
                    c.metal("M-8 0L0-17L8 0L0 17Z", self.fittings, 3)
        if self.pulleys:
            c.put(tools.cog, self.fittings, at=(along[-3][0] - 4, along[-3][1] - 4), size=0.27)
