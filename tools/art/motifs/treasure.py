"""Coins, stones, chests and bottles."""
import math

from kit import GOLD, LEATHER, OUTLINE, WHITE, WOOD, circle, ellipse, polygon, rect, shade, star, tint

from .icon import CREAM, CRIMSON, EMERALD, ROSE, RUBY, SAPPHIRE, around, both

GEM, MAGIC_STONE = "#3fd0ff", "#ee3fae"
BOTTLES = {
    "round": ((0, -56, 0), (19, -56, 0), (20, -34, 0), (60, -6), (68, 42), (42, 86), (0, 96)),
    "cone": ((0, -56, 0), (18, -56, 0), (22, -20), (68, 66), (56, 92), (0, 95)),
    "slim": ((0, -56, 0), (18, -56, 0), (20, -38, 0), (42, -22), (42, 40), (36, 88), (0, 95)),
    "heart": ((0, -56, 0), (18, -56, 0), (18, -30, 0), (56, -38), (78, 4), (48, 60), (0, 98, 0)),
    "square": ((0, -56, 0), (20, -56, 0), (20, -36, 0), (58, -20, 0), (58, 76, 0), (42, 94, 0), (0, 94, 0)),
}


def coin(c, colour=GOLD, emblem=None, *args):
    c.flat(circle(5, 7, 90), shade(colour, 0.45))
    c.metal(circle(-2, -2, 90), colour)
    c.path(circle(-2, -2, 69), c.linear(-50, -60, 50, 60, shade(colour, 0.36), tint(colour, 0.1)),
           shade(colour, 0.55), 4)
    for x, y, _ in around(16, 80):
        c.fill(circle(x - 2, y - 2, 2.6), shade(colour, 0.4))
    if emblem:
        c.put(emblem, *args, at=(-2, -2), size=0.56)
    else:
        tower = "M-32-44h14v11h11v-11h14v11h11v-11h14v26l-10 9l5 41h7v12H-34v-12h7l5-41l-10-9Z"
        c.path(tower, c.sheen(tower, tint(colour, 0.35)), shade(colour, 0.6), 4)
        c.fill("M-9 42V22Q0 8 9 22V42ZM-4-12h8v14h-8Z", shade(colour, 0.6))
    c.shine("M-78-28Q-64-66-26-79", 6, 0.8)


def flat_coin(c, colour=GOLD):
    c.flat("M-90 0V24C-90 76 90 76 90 24V0Z", c.linear(-90, 0, 90, 0, colour, shade(colour, 0.2), shade(colour, 0.5)))
    c.metal(ellipse(0, 0, 90, 40), tint(colour, 0.15))
    c.line(ellipse(0, 0, 62, 25), shade(colour, 0.3), 6)


def coin_heap(c):
    for x, y, count in ((-6, 20, 6), (-54, 54, 3), (52, 50, 4)):
        for i in range(count):
            c.put(flat_coin, at=(x + i % 2 * 4, y - i * 17), size=0.5)
    c.put(coin, at=(4, 54), size=0.46)


def gem(c, colour=GEM):
    outline = [(-52, -70), (52, -70), (96, -18), (0, 92), (-96, -18)]
    c.fill(polygon(outline), colour)
    for points, tone in ((((-52, -70), (-40, -18), (-96, -18)), 0.55), (((-52, -70), (0, -70), (-40, -18)), 0.25),
                         (((0, -70), (40, -18), (-40, -18)), 0.7), (((0, -70), (52, -70), (40, -18)), 0.3),
                         (((52, -70), (96, -18), (40, -18)), -0.12), (((-40, -18), (40, -18), (0, 92)), 0.18),
                         (((40, -18), (96, -18), (0, 92)), -0.42), (((-96, -18), (-40, -18), (0, 92)), -0.14)):
        c.fill(polygon(points), tint(colour, tone) if tone > 0 else shade(colour, -tone))
    c.line(polygon(outline))
    c.sparkle(-44, -44, 28)


def jewel(c, colour, sides=8):
    c.facets([p[:2] for p in around(sides, 94, 180 / sides)], colour)
    c.fill(star(0, 0, 94 * math.cos(math.pi / sides), 52, sides), tint(colour, 0.8), 0.28)
    c.facets([p[:2] for p in around(sides, 52, 180 / sides)], tint(colour, 0.2), 0, width=0)
    c.sparkle(-36, -38, 26)


def magic_stone(c):
    c.facets([(8, -98), (62, -50), (72, 30), (10, 96), (-58, 58), (-70, -30)], MAGIC_STONE, 0.58)
    c.glints((0, 0, 36), (-44, -52, 20))


def ingot(c, colour=GOLD):
    c.flat("M-30 10L74-34L96 8L-18 62Z", shade(colour, 0.28))
    c.flat("M-80-12L-30 10L-18 62L-96 28Z", colour)
    c.metal("M-80-12L26-52L74-34L-30 10Z", tint(colour, 0.4))
    c.shine("M-26 16L70-26", 4)


def _chest_box(c, body, trim):
    c.shape("M-88 0H88L80 84H-80Z", body)
    c.etch("M-84 28H84M-82 54H82", body, 3)
    c.metal(rect(-86, 72, 172, 17, 4), trim)
    for _ in c.mirror():
        c.metal("M62 0H90L84 92H58Z", trim)
        c.stud(74, 30, 4.5, trim)
        c.stud(72, 72, 4.5, trim)


def _chest_lid(c, body, trim):
    c.shape("M-90 2C-94-50-76-74-50-74H50C76-74 94-50 90 2Z", tint(body, 0.12))
    c.etch("M-84-26H84M-76-52H76", body, 3)
    c.shine("M-36-62H20", 6, 0.4)
    for _ in c.mirror():
        c.metal("M62 2C64-40 58-62 44-77H62C86-70 96-44 92 2Z", trim)
        c.stud(74, -36, 4.5, trim)
    c.metal(rect(-96, -8, 192, 19, 5), trim)


def _chest_lock(c, trim, stone):
    c.metal(both((0, -28, 0), (26, -18, 0), (24, 22), (0, 46, 0)), trim)
    if stone:
        c.bead(0, 5, 15, stone)
    else:
        c.fill(circle(0, 0, 8) + "M-3 0H3L6 24H-6Z", OUTLINE)


def chest(c, body=WOOD, trim=GOLD, stone=None):
    _chest_box(c, body, trim)
    _chest_lid(c, body, trim)
    _chest_lock(c, trim, stone)


def struck_chest(c, body=WOOD, trim=GOLD, stone=None):
    """The chest as a blow lands on its lid: the lid jumps, light escapes from the seam and sparks fly."""
    c.glow(0, -6, 124, "#ffd86a", 0.75)
    light = c.radial(0, -8, 126, (0, "#fff6c8", 0.95), (0.55, "#ffe27a", 0.6), (1, "#ffd86a", 0))
    for turn in (-112, -96, -80, 80, 96, 112):
        with c.group(0, -8, rotate=turn):
            c.fill("M-4 0L-15-124H15L4 0Z", light)
    _chest_box(c, body, trim)
    c.fill(rect(-88, -14, 176, 16, 5), "#fff4c8")
    with c.group(-6, -18, rotate=-3):
        _chest_lid(c, body, trim)
        _chest_lock(c, trim, stone)
    c.glints((-58, -104, 16), (70, -100, 13), (-112, -46, 12), (114, -34, 15), colour="#fff1b8")


def open_chest(c, body=WOOD, trim=GOLD, stone=None):
    c.metal("M-84 0L-94-66Q-90-96-56-96H56Q90-96 94-66L84 0Z", trim)
    c.flat("M-70 0L-78-62Q-76-81-52-81H52Q76-81 78-62L70 0Z", shade(body, 0.5))
    c.glow(0, -18, 96, "#ffe98a", 1)
    for x, y in ((-20, -34), (22, -30), (-46, -18), (48, -16), (0, -20), (-56, -6), (-18, -6), (24, -6), (58, -6)):
        c.put(flat_coin, at=(x, y), size=0.27, turn=x * 0.4)
    _chest_box(c, body, trim)
    c.metal(rect(-96, -2, 192, 17, 5), trim)
    c.metal(both((0, -2, 0), (25, -2, 0), (23, 26), (0, 48, 0)), trim)
    c.bead(0, 18, 12, stone or shade(trim, 0.6))
    c.glints((-44, -56, 20), (40, -66, 14), (8, -48, 10))


def crate(c, colour=WOOD, emblem=None, *args):
    c.shape("M-84-52L-58-84H58L84-52Z", tint(colour, 0.35))
    c.shape(rect(-84, -52, 168, 140, 4), tint(colour, 0.15))
    c.flat(rect(-62, -32, 124, 100), shade(colour, 0.25), 4)
    c.etch("M-32-32V68M0-32V68M32-32V68M-22-84L-30-52M22-84L30-52", colour, 3)
    for x, y in ((-73, -42), (73, -42), (-73, 78), (73, 78)):
        c.stud(x, y, 5, "#b4c2d8")
    if emblem:
        c.put(emblem, *args, at=(0, 18), size=0.46)


def potion(c, colour=EMERALD, bottle="round", emblem=None, *args):
    glass = both(*BOTTLES[bottle])
    c.shape("M-19-98H19L15-62H-15Z", "#c58a52")
    c.flat(glass, c.linear(0, -56, 0, 96, (0, "#e4f3ff"), (0.3, "#a9c6e8"), (0.31, tint(colour, 0.6)),
                           (0.37, tint(colour, 0.2)), (0.7, colour), (1, shade(colour, 0.42))))
    c.metal(rect(-28, -70, 56, 17, 7), GOLD)
    reach = min(BOTTLES[bottle][3][0], 56)
    c.shine(f"M{-reach * 0.6} 4Q{-reach * 0.85} 24 {-reach * 0.72} 46", 8, 0.75)
    if emblem:
        c.put(emblem, *args, at=(0, 38 if bottle != "heart" else 28), size=0.36)
    else:
        for x, y, radius in ((14, 54, 9), (-6, 30, 6), (20, 20, 5)):
            c.fill(circle(x, y, radius), WHITE, 0.55)


def purse(c, colour=LEATHER):
    c.shape("M-24-48L-46-90Q-22-78-12-94Q6-80 20-94Q28-80 48-86L24-48Z", tint(colour, 0.25))
    c.shape(both((0, -52, 0), (26, -52, 0), (70, -6), (84, 54), (56, 90), (0, 94)), tint(colour, 0.15))
    c.etch("M-14-42Q-36-24-42-4M16-42Q34-28 40-10", colour)
    c.rod("M-30-52Q0-42 30-52M24-50Q54-52 62-30", GOLD, 7)
    c.put(coin, at=(0, 36), size=0.44)


def crown(c, colour=GOLD):
    c.shape("M-62 30C-70-56 70-56 62 30Z", CRIMSON)
    c.metal("M-72 56L-92-42L-42 4L0-68L42 4L92-42L72 56Z", colour)
    c.metal(rect(-80, 48, 160, 28, 10), colour)
    for x, y in ((-90, -48), (0, -72), (90, -48)):
        c.bead(x, y, 12, CREAM)
    c.facets([(0, -12), (18, 14), (0, 40), (-18, 14)], RUBY, width=4)
    for x in (-48, 48):
        c.bead(x, 30, 9, SAPPHIRE)


def gift(c, colour=CRIMSON):
    c.shape(rect(-72, -14, 144, 106, 6), colour)
    c.metal(rect(-16, -14, 32, 106), GOLD)
    for _ in c.mirror():
        c.metal("M0-46C20-110 84-98 62-58Q50-44 0-46Z", GOLD)
        c.fill("M16-52Q40-84 50-70Q46-54 16-52Z", shade(GOLD, 0.55))
    c.shape(rect(-86, -46, 172, 42, 6), tint(colour, 0.15))
    c.metal(rect(-19, -52, 38, 48, 4), GOLD)


def ring(c, metal=GOLD, stone=ROSE, sides=6):
    c.metal(circle(0, 28, 68) + circle(0, 31, 46), metal, holes=True)
    c.metal("M-46-48L-30-14Q0-28 30-14L46-48Z", metal)
    c.put(jewel, stone, sides, at=(0, -56), size=0.5)


def seal(c, colour=CRIMSON):
    c.shape(star(0, 0, 96, 84, 11), colour)
    c.etch(circle(0, 0, 60), colour, 8)
    c.fill(star(0, 0, 46), tint(colour, 0.5))
