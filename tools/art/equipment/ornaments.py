"""Side pieces that serve as a sword's guard, a bow's grip or a staff's cradle. Each is the right half, from the
origin outward, and is drawn on both sides."""
from kit import BONE, FIRE, circle, rect, smooth, taper
from motifs import creatures, nature
from motifs.icon import spiral


def pair(c, ornament, colour):
    for _ in c.mirror():
        ornament(c, colour)


def bar(c, colour):
    c.metal(rect(-2, -9, 52, 18, 6), colour)


def knobs(c, colour):
    c.metal(rect(-2, -7, 50, 14), colour)
    c.metal(circle(52, 0, 12), colour)


def flared(c, colour):
    c.metal("M-1-8Q30-6 50-20L64 0L50 20Q30 6-1 8Z", colour)


def raised(c, colour):
    c.metal("M-1-10Q40-4 58-38Q66 14-1 14Z", colour)


def lowered(c, colour):
    c.metal("M-1-14Q64-16 58 32Q40 2-1 10Z", colour)


def slanted(c, colour):
    c.metal(taper([(0, 4), (54, -22)], (19, 12)), colour)
    c.metal(circle(57, -24, 12) + circle(57, -24, 3), colour, holes=True)


def scrolls(c, colour):
    c.rod(smooth([(0, 4), (24, 6), *[(100 - x, y) for x, y in spiral(19, 1.1, 50, -12, 180)]], False), colour, 8)


def spikes(c, colour):
    c.metal("M-1-12L24-14L40-48L42-12L74-8L42 8L50 36L22 12L-1 14Z", colour)


def zigzag(c, colour):
    c.metal("M-1-10L34-24L32-8L74-28L42 20L40 4L-1 14Z", colour)


def crescent(c, colour):
    c.metal("M-1-8C40-6 52-34 36-70C84-34 62 18-1 16Z", colour)


def wings(c, colour):
    c.put(creatures.wing, colour, at=(8, 2), size=0.62)


def bat_wings(c, colour):
    c.put(creatures.bat_wing, colour, at=(8, 6), size=0.62, turn=8)


def horns(c, colour=BONE):
    c.put(creatures.horn, colour, at=(8, 4), size=0.7)


def leaves(c, colour):
    c.put(nature.leaf, colour, at=(32, -22), size=0.32, turn=44)
    c.put(nature.leaf, colour, at=(38, 6), size=0.34, turn=96)


def flames(c, palette=FIRE):
    c.put(nature.flame, palette, at=(36, -16), size=0.4, turn=56)


def crystals(c, colour):
    c.put(nature.crystal, colour, at=(30, -24), size=0.3, turn=40)
    c.put(nature.crystal, colour, at=(36, 2), size=0.36, turn=88)


def fins(c, colour):
    c.shape("M-1-8Q30-14 50-50Q50-26 72-20Q56-8 66 14Q30 4-1 14Z", colour)
    c.etch("M10 0L46-32M10 2L58-16", colour, 3)


def orb(c, colour, setting=None):
    c.bead(0, 0, 72, colour, setting)


def emblem(c, recipe, at, size, turn=0):
    """Draws a recipe: a colour for a plain stone, or a tuple of a motif and its arguments."""
    if recipe:
        c.put(*((orb, recipe) if isinstance(recipe, str) else recipe), at=at, size=size, turn=turn)
