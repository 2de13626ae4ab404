"""A staff, head up: a shaft, a cradle and what the cradle holds."""
from dataclasses import dataclass

from kit import BONE, FIRE, GOLD, OUTLINE, WOOD, circle, ellipse, rect, shade, smooth, taper, tint
from motifs import nature, tools
from motifs.icon import CREAM, ICE, RUBY, SAPPHIRE, TOPAZ, around, both, spiral

from . import ornaments

HEAD_Y, NECK_Y, FOOT_Y = -80, -28, 150


def straight(c, colour, fittings):
    c.rod(f"M0 {NECK_Y}V132", colour, 15)
    c.metal(both((0, 118, 0), (13, 118, 0), (11, 138), (0, 160, 0)), fittings)
    for y in (34, 72):
        c.metal(rect(-13, y, 26, 11, 4), fittings, 4)


def wound(c, colour, fittings):
    straight(c, colour, fittings)
    c.rod("".join(f"M-11 {y}Q0 {y - 2} 11 {y - 14}" for y in range(12, 120, 26)), fittings, 5)


def gnarled(c, colour, fittings):
    c.shape(taper([(0, NECK_Y - 10), (-6, 10), (7, 52), (-5, 100), (2, FOOT_Y)], (28, 20, 22, 17, 11)), colour)
    c.etch("M-4 0Q-6 24 6 44M4 70Q-4 90-4 116", colour, 3)
    c.rod("M-13 20L11 14M-11 31L13 25", fittings, 5)


def spine(c, colour, _fittings):
    for y in range(136, NECK_Y, -22):
        half = 21 - y * 0.06
        c.shape(both((0, y - 12), (half, y - 12, 0), (half * 0.55, y + 2), (half * 0.6, y + 12, 0), (0, y + 14)),
                colour)


def crook(c, colour):
    c.shape(taper([(0, 110), (-30, 70), *spiral(84, 1.25, start=250)], (50, 22)), colour)
    c.shine(smooth(spiral(84, 0.6, start=270), False), 6, 0.35)


def halo(c, colour, stone):
    for x, y, angle in around(8, 82):
        with c.group(x, y, rotate=angle):
            c.metal("M-14 6L0-26L14 6Z", colour)
    c.metal(circle(0, 0, 84) + circle(0, 0, 60), colour, holes=True)
    ornaments.emblem(c, stone, (0, 0), 0.54)


def trident(c, colour):
    for _ in c.mirror():
        c.metal("M0 96C70 90 84 30 78-30L100-24L66-100L40-24L56-30C58 30 40 62 0 62Z", colour)
    c.metal("M-12 90V-44L-30-40L0-134L30-40L12-44V90Z", colour)
    c.bead(0, 70, 20, ICE)


def ammonite(c):
    c.shape(circle(0, 0, 88), "#cdb48a")
    c.line(smooth(spiral(88, 2.2), False))
    c.etch("".join(f"M{x:.0f} {y:.0f}L{x * 0.66:.0f} {y * 0.66:.0f}" for x, y, _ in around(14, 84)), BONE)


def claw(c, colour, held):
    """A hand that grasps something from below."""
    ornaments.emblem(c, held, (0, -24), 0.78)
    for _ in c.mirror():
        c.metal(taper([(14, 76), (72, 40), (88, -14), (66, -62)], (34, 28, 22, 0)), colour)
        c.metal(taper([(6, 80), (32, 44), (30, -6)], (30, 26, 0)), colour)
    c.metal(ellipse(0, 80, 40, 24), colour)


def planet(c, colour):
    with c.group(rotate=-65):
        c.rod(ellipse(0, 0, 108, 30), GOLD, 9)
        c.bead(0, 0, 66, colour)
        c.rod("M-108 0C-108 40 108 40 108 0", GOLD, 9)
    c.glints((-20, -24, 20), (26, 10, 12))


def candles(c):
    c.rod("M-70 20C-70 100 70 100 70 20M0 0V90", GOLD, 14)
    for x, y in ((-70, 20), (70, 20), (0, -6)):
        c.shape(rect(x - 15, y - 56, 30, 56, 5), CREAM)
        c.metal(rect(x - 26, y - 4, 52, 14, 6), GOLD)
        c.put(nature.flame, at=(x, y - 82), size=0.3)


def mask(c, colour=WOOD):
    c.shape(both((0, -90), (56, -74), (68, 0), (44, 70), (0, 98)), tint(colour, 0.2))
    for _ in c.mirror():
        c.flat("M10-14L54-40Q56 0 10-14Z", TOPAZ)
        c.line("M32 14L58 8M30 30L52 28", FIRE.main, 8)
    c.fill("M-12-88H12L0-36Z", SAPPHIRE)
    c.shape("M0-20L16 26H-16Z", shade(colour, 0.1))
    c.flat(rect(-26, 44, 52, 24, 8), CREAM)
    c.line("M-9 44V68M9 44V68", OUTLINE, 3)


def sea_angel(c):
    c.put(ornaments.pair, ornaments.wings, ICE, at=(0, 8), size=1.3)
    c.shape(both((0, -40), (36, -16), (28, 44), (0, 104, 0)), ICE)
    c.shape(both((0, -84), (14, -86), (28, -108, 0), (34, -62), (0, -32)), ICE)
    c.bead(0, 6, 18, RUBY)


def rune_ring(c, colour):
    c.flat(circle(0, 0, 98), shade(colour, 0.6))
    c.put(tools.magic_circle, tint(colour, 0.6), size=0.9)
    c.rod(circle(0, 0, 98), GOLD, 9)
    c.bead(0, 0, 26, colour)


@dataclass
class Staff:
    shaft: object
    colour: str
    head: object  # see ornaments.emblem
    cradle: tuple = None  # (an ornament, its colour)
    fittings: str = GOLD
    aura: str = None

    def draw(self, c):
        self.shaft(c, self.colour, self.fittings)
        if self.cradle:
            c.put(ornaments.pair, *self.cradle, at=(0, NECK_Y - 12), size=1.12)
        if self.shaft is not gnarled:
            c.metal("M-20-38H20L11-12H-11Z", self.fittings)
        ornaments.emblem(c, self.head, (0, HEAD_Y - (4 if self.cradle else 0)), 0.52 if self.cradle else 0.62)
