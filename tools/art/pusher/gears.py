"""The gears, in the order of their ids."""
from kit import DARK, FIRE, GOLD, STEEL, STONE, WIND, WOOD, circle, ellipse, rect, shade, tint
from motifs import creatures, nature, signs, tools, treasure
from motifs.icon import AMETHYST, BRONZE, CREAM, IRON, RUBY, SAPPHIRE, TEAL, TOPAZ, both


def ram(c):
    c.metal(rect(-13, -56, 26, 70), STEEL)
    c.metal(rect(-74, -92, 148, 38, 8), STEEL)
    for x in (-52, 0, 52):
        c.stud(x, -73, 7, GOLD)


def push_gear(c):
    ram(c)
    c.put(tools.cog, GOLD, 8, RUBY, at=(0, 36), size=0.68)
    for x in (-80, 80):
        c.put(signs.rise, FIRE.light, at=(x, -14), size=0.28)


def side_gear(c):
    for turn in (-90, 90):
        c.put(ram, turn=turn, size=1.05)
    c.put(tools.cog, BRONZE, 10, SAPPHIRE, size=0.6)


def grail(c):
    for _ in c.mirror():
        c.rod("M54-44C104-60 96 14 40 10", GOLD, 9)
    c.put(treasure.coin, at=(-22, -70), size=0.34)
    c.put(treasure.coin, at=(26, -66), size=0.28)
    c.metal(both((0, -58, 0), (64, -58, 0), (54, 0), (14, 34), (14, 64), (54, 88, 0), (54, 98, 0), (0, 98, 0)), GOLD)
    c.metal(rect(-70, -64, 140, 16, 7), GOLD)
    c.metal(ellipse(0, 46, 24, 10), GOLD)
    c.bead(0, -14, 17, RUBY, CREAM)


def mortar(c):
    c.rod("M6-4L68-82", tint(WOOD), 24)
    for x, turn in ((-52, -40), (-18, -6)):
        c.put(nature.leaf, at=(x, -46), size=0.5, turn=turn)
    c.shape(rect(-50, 72, 100, 22, 8), STONE)
    c.shape(both((0, -10, 0), (86, -10, 0), (66, 52), (0, 80)), tint(STONE, 0.35))
    c.shape(rect(-94, -20, 188, 24, 10), tint(STONE, 0.55))
    c.put(signs.plus, WIND.main, at=(0, 38), size=0.26)


def censer(c):
    for x, y, size in ((8, -20, 0.34), (-30, -50, 0.48), (36, -68, 0.56)):
        c.put(nature.cloud, AMETHYST, at=(x, y), size=size)
    c.rod("M-40 76L-54 96M40 76L54 96", BRONZE, 11)
    c.metal(both((0, -6), (40, 4), (72, 34), (52, 78), (0, 88)), BRONZE)
    c.metal(rect(-80, 26, 160, 14, 6), GOLD)
    c.fill(circle(-28, 14, 6) + circle(0, 10, 6) + circle(28, 14, 6), DARK.dark)
    c.bead(0, 60, 11, AMETHYST)


def sprayer(c):
    c.put(nature.cloud, tint(TOPAZ), at=(-60, -58), size=0.48)
    c.put(nature.bolt, at=(-62, -50), size=0.4)
    c.rod("M20-44Q70-66 80-20", IRON, 7)
    c.shape(ellipse(82, 4, 20, 30), RUBY)
    c.metal(rect(-14, -58, 52, 20, 6), STEEL)
    c.metal(rect(0, -42, 32, 34, 4), BRONZE)
    c.bead(14, 40, 56, GOLD)
    c.put(nature.bolt, CREAM, at=(14, 42), size=0.34)


def alchemy_box(c):
    c.put(treasure.crate, shade(TEAL, 0.2), tools.magic_circle, TOPAZ, at=(0, 24), size=0.84)
    c.glow(0, -56, 64, TOPAZ)
    c.put(treasure.ingot, at=(0, -62), size=0.58)
    c.glints((-66, -72, 20), (66, -60, 15))


GEARS = [push_gear, grail, mortar, censer, sprayer, side_gear, (tools.book, DARK.dark, creatures.eye, RUBY),
         (treasure.potion, SAPPHIRE, "square", tools.shield, CREAM, GOLD, None),
         (treasure.potion, FIRE.main, "cone", signs.rise), (tools.hourglass, AMETHYST), alchemy_box]
