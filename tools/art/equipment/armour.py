"""Clothes and armour, seen from the front: a cape, a garment, shoulder pieces and a badge."""
from dataclasses import dataclass

from kit import BONE, GOLD, LEATHER, OUTLINE, circle, ellipse, rect, shade, tint
from motifs import creatures, nature
from motifs.icon import CREAM, both

from . import ornaments

TORSO = both((0, -62), (26, -88, 0), (60, -78, 0), (60, -14), (46, 38, 0), (0, 46, 0))


def _neck(c, colour):
    c.flat(ellipse(0, -80, 30, 15), shade(colour, 0.7))


def _belt(c, y, colour, buckle):
    c.shape(f"M-50 {y}Q0 {y + 10} 50 {y}v18Q0 {y + 28}-50 {y + 18}Z", colour)
    c.metal(rect(-13, y + 1, 26, 25, 5) + rect(-5, y + 9, 10, 9), buckle, 3, holes=True)


def _skirt(c, colour, trim):
    c.shape(both((0, 30, 0), (46, 30, 0), (68, 96, 0), (0, 108)), colour)
    c.line("M-62 88Q0 110 62 88", trim, 7)
    c.etch("M-22 56L-30 90M22 56L30 90", colour)


def shirt(c, colour, trim):
    for _ in c.mirror():
        c.shape("M56-78Q92-58 112-10L76 10L50-30Z", shade(colour, 0.1))
        c.line("M105-14L76 2", trim, 7)
    _skirt(c, colour, trim)
    _neck(c, colour)
    c.shape(TORSO, colour)
    c.rod("M-27-84L0-48L27-84", trim, 6)
    c.etch("M-36-10Q-30 12-22 26M38-4Q32 14 26 26", colour)
    _belt(c, 28, LEATHER, trim)


def quilted(c, colour, trim):
    shirt(c, colour, trim)
    c.etch("M-54-50L22 26M-54-14L-14 26M-14-46L46 14M54-50L-22 26M54-14L14 26M14-46L-46 14", colour, 3)


def vest(c, colour, trim):
    c.flat(both((0, -76), (34, -92, 0), (40, 70, 0), (0, 70, 0)), shade(colour, 0.6))
    for _ in c.mirror():
        c.shape("M30-98L62-88Q52-36 80-18Q68 30 78 84L26 104L8 76V-24Z", colour)
        c.line("M33-88L16-22V74L29 95L70 79", trim, 4)
        c.shape("M32 34H62V58Q47 70 32 58Z", shade(colour, 0.18), 3)
        c.stud(47, 42, 4, trim)
    c.rod("M-14-12L14 10L-14 32L14 54M14-12L-14 10L14 32L-14 54", CREAM, 3)


def harness(c, colour, trim):
    shirt(c, shade(colour, 0.35), colour)
    c.rod("M-48-76L42 26M48-76L-42 26", LEATHER, 14)
    c.metal(circle(0, -22, 19), trim)


def robe(c, colour, trim):
    for _ in c.mirror():
        c.shape("M46-78Q80-58 114 22Q104 54 74 62L44-14Z", shade(colour, 0.14))
        c.rod("M111 22Q100 50 76 58", trim, 7)
    c.shape(both((0, -84, 0), (50, -80, 0), (46, -30), (38, 6, 0), (74, 106, 0), (0, 116)), colour)
    c.shape("M-10 10H10L30 114H-30Z", tint(trim, 0.45), 3)
    c.rod("M-71 103Q-50 112-30 113L-10 14M71 103Q50 112 30 113L10 14", trim, 5)
    c.etch("M-30 34L-48 96M30 34L48 96", colour)
    c.shape(both((0, -112), (36, -102), (50, -74), (0, -44, 0)), tint(colour, 0.15))
    c.path(both((0, -98), (24, -88), (0, -58, 0)), shade(colour, 0.75), trim, 4)
    c.shape(rect(-41, -2, 82, 17, 6), trim)


def vestment(c, colour, trim):
    robe(c, colour, trim)
    for _ in c.mirror():
        c.shape("M18-62L40-72L44 66L32 82L20 68Z", trim, 4)
        c.sparkle(32, 48, 10, colour)


def starry(c, colour, trim):
    robe(c, colour, trim)
    c.glints((-84, 12, 13), (84, 8, 11), (-44, 76, 12), (42, 62, 13), (-66, -34, 8), (68, -32, 8), colour=CREAM)


def cloak(c, colour, trim):
    c.flat(both((0, -60, 0), (50, -50), (80, 96, 0), (0, 90)), shade(colour, 0.62))
    for _ in c.mirror():
        c.shape("M4-56L50-70C84-40 92 40 108 92L82 84L68 108L44 96Q22 20 4-56Z", colour)
        c.line("M11-44Q28 24 48 90", trim, 5)
        c.etch("M50-30Q66 20 72 76", colour)
    c.shape(both((0, -118, 0), (38, -96), (54, -58), (0, -34, 0)), tint(colour, 0.12))
    c.flat(both((0, -96, 0), (28, -68), (0, -48, 0)), shade(colour, 0.8))


def plate(c, colour, trim):
    c.shape("M-24 40H24V96L0 112L-24 96Z", shade(trim, 0.25))
    for _ in c.mirror():
        for i in (1, 0):
            c.metal(f"M{14 + i * 6} {42 + i * 24}L{50 + i * 10} {32 + i * 24}l16 36L{22 + i * 6} {80 + i * 24}Z",
                    colour)
        c.line("M32 97L69 86", trim, 5)
    _neck(c, colour)
    c.metal(TORSO, shade(colour, 0.15))
    c.etch("M-50 18Q0 34 50 18", colour)
    c.metal(both((0, -62), (26, -86, 0), (60, -76, 0), (60, -22), (36, 2), (0, 16, 0)), colour)
    c.etch("M0-58V12", colour, 3)
    c.rod("M-29-85Q0-40 29-85", trim, 7)
    c.shine("M-46-40Q-46-20-32-10", 5)
    _belt(c, 30, LEATHER, trim)


def scale_mail(c, colour, trim):
    _skirt(c, shade(colour, 0.2), trim)
    _neck(c, colour)
    c.shape(TORSO, shade(colour, 0.3))
    for y, count in ((66, 5), (48, 4), (12, 4), (-8, 5), (-28, 4), (-48, 5), (-64, 4)):
        for i in range(count):
            x = (i - count / 2) * 23
            c.shape(f"M{x} {y}h23q0 20-11.5 28q-11.5-8-11.5-28Z", colour, 3)
    c.rod("M-50-76L-29-85Q0-40 29-85L50-76", trim, 9)
    _belt(c, 32, shade(colour, 0.55), trim)


def _lames(c, x, y, width, count, colour, lacing):
    for i in reversed(range(count)):
        c.shape(rect(x - i * 2, y + i * 18, width + i * 4, 21, 3), colour, 3.5)
    c.line(f"M{x + width * 0.28} {y + 4}v{count * 18 - 6}M{x + width * 0.72} {y + 4}v{count * 18 - 6}", lacing, 4)


def lamellar(c, colour, trim):
    _neck(c, colour)
    c.shape(TORSO, OUTLINE)
    for _ in c.mirror():
        with c.group(26, 46, rotate=-16):
            _lames(c, 0, 0, 36, 3, colour, trim)
        with c.group(54, -74, rotate=-22):
            _lames(c, 0, 0, 38, 4, colour, trim)
    _lames(c, -20, 48, 40, 3, colour, trim)
    _lames(c, -44, -52, 88, 5, colour, trim)
    c.rod("M-48 42H48M0 42l-14 20M0 42l14 20", CREAM, 7)


# Shoulder pieces: the right one, about the shoulder.

def rounded(c, colour, trim):
    c.metal("M-16-16C18-34 54-6 50 36C16 38-12 18-16-16Z", colour)
    c.line("M-9-8Q4 28 44 30", trim, 5)


def layered(c, colour, trim):
    for i in (2, 1):
        c.put(rounded, shade(colour, i * 0.1), trim, at=(i * 7, i * 22), size=1 - i * 0.13, turn=i * 10)
    rounded(c, colour, trim)


def spiked(c, colour, trim):
    for x, y, turn in ((6, -16, 8), (26, -8, 36), (40, 10, 60)):
        with c.group(x, y, rotate=turn):
            c.facets([(0, -34), (10, 4), (-10, 4)], trim, 0)
    layered(c, colour, trim)


def swept(c, colour, trim):
    c.metal("M-6 10Q30 20 58 14Q46 46 8 44Z", shade(colour, 0.15))
    c.metal("M-18-12Q20-10 56-40C62 10 30 34-6 26Z", colour)
    c.line("M-2 18C26 22 48 6 51-24", trim, 5)


def horned(c, colour, trim):
    c.put(creatures.horn, BONE, at=(20, 0), size=0.46)
    layered(c, colour, trim)


def furred(c, _colour, _trim):
    c.shape("M-30-18L-8-30L0-22L22-26L24-14L46-8L40 2L56 20L40 22L42 42L24 32L14 44L4 26L-14 28L-14 10L-34 4Z", BONE)
    c.etch("M0-6l12 14M18-2l12 14", BONE, 3)


def _topped(motif, size):
    def shoulder(c, colour, trim):
        for x, y, turn in ((8, -18, 14), (32, -4, 50)):
            c.put(motif, *(() if motif is nature.flame else (colour,)), at=(x, y), size=size, turn=turn)
        rounded(c, colour, trim)
    return shoulder


crystalline = _topped(nature.crystal, 0.32)
leafy = _topped(nature.leaf, 0.32)
burning = _topped(nature.flame, 0.3)


@dataclass
class Armour:
    garment: object
    colour: str
    trim: str = GOLD
    shoulders: object = None
    badge: object = None  # see ornaments.emblem
    cape: str = None
    wings: tuple = None  # (a wing, its colour)
    aura: str = None

    def draw(self, c):
        if self.wings:
            for _ in c.mirror():
                c.put(*self.wings, at=(36, -44), size=0.8, turn=-6)
        if self.cape:
            c.shape(both((0, -80, 0), (66, -70, 0), (92, 20), (110, 102, 0), (66, 96), (0, 110)), self.cape)
            c.etch("M-74 10L-86 90M74 10L86 90", self.cape)
        self.garment(c, self.colour, self.trim)
        if self.shoulders:
            for _ in c.mirror():
                c.put(self.shoulders, self.colour, self.trim, at=(58, -66))
        if isinstance(self.badge, str):
            c.bead(0, -30, 12, self.badge, self.trim)
        else:
            ornaments.emblem(c, self.badge, (0, -24), 0.29)
