"""A sword, point up: a blade, what is worked into it, and a hilt."""
from dataclasses import dataclass

from kit import GOLD, LEATHER, STEEL, WIND, circle, mirrored, polygon, shade, smooth, tint
from motifs import nature

from . import ornaments

GUARD_Y, TIP_Y = 62, -162


def _teeth(count, inner, outer):
    step = 170 / count
    return [point for i in range(count) for point in ((inner, 56 - i * step, 0), (outer - i, 56 - (i + 0.8) * step, 0))]


# The right edge from guard to point, then the left edge if it differs.
STRAIGHT = ([(20, 62, 0), (20, -122, 0)],)
BROAD = ([(27, 62, 0), (33, -116, 0)],)
TAPERED = ([(31, 62, 0), (14, -128, 0)],)
NEEDLE = ([(11, 62, 0), (7, -134, 0)],)
LEAF = ([(16, 62, 0), (17, 10), (32, -70), (20, -126)],)
WAVY = ([(20, 62, 0), (28, 34), (12, 4), (28, -28), (11, -60), (24, -92), (8, -126)],
        [(-20, 62, 0), (-12, 34), (-28, 4), (-12, -28), (-27, -60), (-10, -92), (-18, -126)])
BARBED = ([(19, 62, 0), (20, 30, 0), (38, 14, 0), (21, -4, 0), (19, -84, 0), (35, -96, 0)],)
WAISTED = ([(33, 62, 0), (33, 26, 0), (19, 8, 0), (21, -70), (31, -112, 0)],)
TOOTHED = (_teeth(5, 19, 36),)
SAW = (_teeth(6, 14, 34), [(-20, 62, 0), (-23, -60), (-16, -124)])
SABRE = ([(13, 62, 0), (14, -30), (11, -110)], [(-15, 62, 0), (-19, -30), (-20, -112)])
SCIMITAR = ([(13, 62, 0), (12, -20), (18, -84, 0), (4, -112)], [(-15, 62, 0), (-24, -10), (-43, -76), (-32, -128)])
CLEAVER = ([(24, 62, 0), (24, 0, 0), (12, -12, 0), (24, -24, 0), (28, -132, 0)], [(-24, 62, 0), (-38, -92, 0)])
FORKED = ([(25, 62, 0), (30, -60), (22, -146, 0), (8, -104, 0)],)
JAGGED = ([(16, 62, 0), (36, 0, 0), (14, 6, 0), (36, -66, 0), (12, -58, 0), (20, -112, 0)],
          [(-20, 62, 0), (-10, 24, 0), (-32, 30, 0), (-12, -42, 0), (-34, -36, 0)])
FLAMING = ([(22, 62, 0), (36, 30), (40, -6, 0), (24, 4, 0), (34, -40), (36, -70, 0), (20, -58, 0), (22, -110)],)


def fuller(c, axis, colour):
    c.line(smooth([axis(y) for y in (44, -20, -92)], False), colour, 7)


def core(c, axis, colour):
    line = smooth([axis(y) for y in (50, -20, -104)], False)
    c.line(line, colour, 15, 0.75)
    c.line(line, tint(colour, 0.8), 5)


def runes(c, axis, colour):
    for y, rune in zip((20, -14, -48, -82), ("m-7 9l7-18l7 18", "m-6-9v18l12-9Z", "m-7-8l14 16m0-16l-14 16",
                                             "m0-9v18m-7-12h14")):
        c.line("M{:.1f} {}".format(*axis(y)) + rune, colour, 4.5)


def scales(c, axis, colour):
    c.line("".join("M{:.1f} {}m-14 0q7-14 14 0q7-14 14 0".format(*axis(y)) for y in range(40, -110, -20)), colour, 3.5)


def crack(c, axis, colour):
    line = polygon([(axis(y)[0] + (8 if i % 2 else -8), y) for i, y in enumerate(range(50, -120, -27))], False)
    c.line(line, colour, 10, 0.55)
    c.line(line, tint(colour, 0.6), 4)


def stones(c, axis, colour):
    for y, radius in ((20, 10), (-12, 8.5), (-40, 7)):
        c.bead(*axis(y), radius, colour)


def stars(c, axis, colour):
    c.glints(*((*axis(y), radius) for y, radius in ((14, 19), (-34, 15), (-76, 12))), colour=colour)


def vine(c, axis, colour):
    for i, y in enumerate((34, -16, -66)):
        x = axis(y)[0]
        c.rod(f"M{x - 24} {y}q26 0 48-26", colour, 5)
        c.put(nature.leaf, WIND.main, at=(x + (36 if i % 2 else -36), y - (38 if i % 2 else 8)), size=0.18,
              turn=40 if i % 2 else -60)


def drips(c, axis, colour):
    fuller(c, axis, colour)
    for y, out, size in ((-70, 52, 0.17), (-24, 62, 0.12)):
        c.put(nature.drop, colour, at=(axis(y)[0] + out, y), size=size, turn=-45)


@dataclass
class Sword:
    blade: tuple
    steel: str = STEEL
    guard: object = ornaments.bar
    fittings: str = GOLD
    guard_colour: object = None
    boss: object = None  # at the middle of the guard: see ornaments.emblem
    work: tuple = None  # (one of the functions above, its colour)
    bend: float = 0
    grip: str = LEATHER
    knuckle_bow: bool = False
    aura: str = None

    def draw(self, c):
        self._blade(c)
        if self.knuckle_bow:
            c.rod("M-40 64C-62 100-36 132-4 132", self.fittings, 8)
        c.rod("M0 70V126", self.grip, 16)
        c.etch("M-8 88l16-6M-8 102l16-6M-8 116l16-6", self.grip, 3)
        c.metal(circle(0, 134, 14), self.fittings)
        c.put(ornaments.pair, self.guard, self.guard_colour or self.fittings, at=(0, GUARD_Y))
        if isinstance(self.boss, tuple):
            ornaments.emblem(c, self.boss, (0, GUARD_Y - 4), 0.33)
        else:
            c.metal("M0 42L18 62L0 82L-18 62Z", self.fittings)
            if self.boss:
                c.bead(0, GUARD_Y, 11, self.boss, self.fittings)
                c.bead(0, 134, 7, self.boss)

    def _axis(self, y):
        return self.bend * (((GUARD_Y - y) / (GUARD_Y - TIP_Y)) ** 2 * 1.6 - (GUARD_Y - y) / (GUARD_Y - TIP_Y) * 1.2), y

    def _blade(self, c):
        right = self.blade[0]
        left = self.blade[1] if len(self.blade) > 1 else mirrored(right)
        right, left = ([(x + self._axis(y)[0], y, *corner) for x, y, *corner in edge] for edge in (right, left))
        tip = (*self._axis(TIP_Y + (50 if self.blade is FORKED else 4)), 0)
        outline = smooth(right + [tip] + left[::-1])
        ridge = [self._axis(-80), self._axis(-10), (0, GUARD_Y, 0)]
        c.flat(outline, c.linear(0, TIP_Y, 0, GUARD_Y, self.steel, shade(self.steel, 0.18), shade(self.steel, 0.42)))
        c.fill(smooth(left + [tip] + ridge),
               c.linear(0, TIP_Y, 0, GUARD_Y, (0, tint(self.steel, 0.75)), (0.42, tint(self.steel, 0.3)),
                        (0.45, tint(self.steel, 0.65)), (0.55, tint(self.steel, 0.3)), (1, self.steel)))
        c.line(outline, width=4)
        if self.work:
            self.work[0](c, self._axis, self.work[1])
