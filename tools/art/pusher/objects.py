"""The field objects, in the order of their ids. Harmful ones stand in a ring of purple thorns."""
from kit import BONE, DARK, FIRE, GOLD, SILVER, STEEL, WATER, WHITE, WIND, WOOD, ellipse, star
from motifs import creatures, nature, signs, tools, treasure
from motifs.icon import AMETHYST, CREAM, CRIMSON, EMERALD, ICE, IRON, OBSIDIAN, ROSE, RUBY, TEAL, TOPAZ, around, both

FIRE_COIN = (treasure.coin, FIRE.main, nature.flame)
WATER_COIN = (treasure.coin, WATER.main, nature.drop, WATER.light)
WIND_COIN = (treasure.coin, WIND.main, nature.gust, WIND.light)


def harmful(c, motif, *args):
    c.fill(star(0, 0, 115, 84, 14), c.radial(0, 0, 115, (0.5, DARK.dark), (1, "#c030a0")), 0.9)
    c.put(motif, *args, size=0.9)


def spike_ball(c):
    for x, y, angle in around(9, 60):
        with c.group(x, y, rotate=angle):
            c.facets([(0, -46), (19, 6), (-19, 6)], STEEL, 0)
    c.bead(0, 0, 66, IRON)
    for x, y, _ in around(3, 32, 50):
        c.facets([(x, y - 17), (x + 17, y), (x, y + 17), (x - 17, y)], STEEL, 0, width=3)


def abyss_jar(c):
    c.put(nature.flame, DARK, at=(0, -58), size=0.52)
    c.shape(both((0, -34, 0), (40, -34, 0), (38, -16), (80, 26), (60, 82), (0, 98)), OBSIDIAN)
    c.metal(ellipse(0, -34, 52, 13), IRON)
    c.put(creatures.eye, RUBY, at=(0, 38), size=0.48)


def barrier(c, colour, *heart):
    tools.ward(c, colour)
    c.put(tools.shield, colour, STEEL, *heart, size=0.66)


OBJECTS = [
    treasure.coin, (treasure.chest, WOOD, IRON), (treasure.chest, "#e8a020", "#ffe890", RUBY), FIRE_COIN, WATER_COIN,
    WIND_COIN, (treasure.coin, SILVER.main, nature.sun), (treasure.jewel, TOPAZ, 6), (treasure.jewel, RUBY, 8),
    treasure.gem, (treasure.potion, EMERALD, "round", signs.plus, WHITE),
    (treasure.potion, ROSE, "heart", signs.plus, WHITE), (harmful, treasure.potion, GOLD, "cone", nature.bolt, CREAM),
    (harmful, treasure.potion, CRIMSON, "square", tools.padlock, STEEL),
    (harmful, treasure.potion, AMETHYST, "round", creatures.skull, WIND.glow), (harmful, spike_ball),
    treasure.magic_stone, (harmful, treasure.potion, OBSIDIAN, "heart", signs.plus, DARK.light),
    (harmful, treasure.coin, IRON, creatures.skull, BONE, RUBY), (harmful, abyss_jar),
    (treasure.potion, FIRE.main, "cone", signs.rise), (harmful, treasure.coin, OBSIDIAN, tools.hourglass, AMETHYST),
    (treasure.coin, TEAL, nature.bright_star), (treasure.coin, CREAM, signs.seven, RUBY), (harmful, tools.bomb),
    (barrier, ICE, nature.crystal), (harmful, barrier, DARK.main, creatures.skull),
    (treasure.crate, WOOD, tools.cog, STEEL), (treasure.coin, DARK.main, nature.night, DARK.glow),
]
