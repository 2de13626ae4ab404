"""Arrows and other signs that are shapes and not things."""
from kit import GOLD, OUTLINE, circle, polar, polygon, smooth, taper, tint

from .icon import CREAM, EMERALD, arc, around


def stroke_sign(c, d, colour, width=30):
    c.line(d, OUTLINE, width + c.line_width * 2)
    c.line(d, c.linear(0, -80, 0, 80, tint(colour, 0.6), colour), width)


def rise(c, colour=GOLD):
    c.metal("M0-96L82 0H36V90H-36V0H-82Z", colour)
    c.shine("M-56-11L0-76", 6)


def chevron(c, colour=GOLD):
    c.facets([(0, -66), (88, 30), (62, 58), (0, 22), (-62, 58), (-88, 30)], colour, 0, (0, -16))


def haste(c, colour=GOLD):
    for x in (-88, -2):
        c.metal(polygon([(x, -66), (x + 96, 0), (x, 66)]), colour)


def plus(c, colour=EMERALD):
    c.shape("M-28-86H28V-28H86V28H28V86H-28V28H-86V-28H-28Z", colour)
    c.shine("M-16-40V-74H14M-74 10V-16H-40", 6)


def cycle(c, colour=GOLD):
    for _, _, angle in around(2, 0):
        with c.group(rotate=angle):
            c.metal(taper(arc(76, -92, 36), (6, 28)), colour)
            c.metal(polygon([polar(0, 0, 108, 30), polar(0, 0, 80, 72), polar(0, 0, 44, 26)]), colour)


def question(c, colour=CREAM):
    stroke_sign(c, "M-42-44C-40-100 52-96 44-38C40-10 0-12 0 26", colour)
    c.shape(circle(0, 78, 20), colour)


def seven(c, colour):
    c.metal("M-70-84H74V-50Q20 10 16 92H-42Q-34 14 18-40H-36V-22H-70Z", colour)


def slash(c, colour=CREAM):
    cut = smooth([(96, -84, 0), (44, 24), (-100, 80, 0), (18, -6)])
    c.fill(cut, c.linear(96, -84, -100, 80, colour, CREAM, colour))
