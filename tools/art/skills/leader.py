"""Each unit's leader skill, in the order of the units: its ground, then its layers from back to front."""
from kit import DARK, FIRE, GOLD, SILVER, STEEL, WATER, WHITE, WIND, WOOD
from motifs import creatures, nature, signs, tools, treasure
from motifs.icon import AMETHYST, CREAM, EMERALD, ICE, IRON, RUBY, TEAL, TOPAZ

from .tile import AMBER, BLOOD, BOOST, HEAL, NIGHT, aside, fan, layer, shower


def dragon_seal(palette, sign):
    return palette, layer(creatures.dragon, palette.light), layer(sign, at=(-52, 66), size=0.32)


LEADER_SKILLS = {
    "First Aid": (WIND, layer(treasure.crate, CREAM, signs.plus, EMERALD, size=0.82)),
    "Hard Body": (AMBER, layer(tools.breastplate, size=0.88)),
    "Rush Power": (FIRE, layer(creatures.claws, FIRE.glow), BOOST),
    "Concentration": (WATER, layer(tools.target, size=0.84), layer(tools.arrow, turn=225, at=(36, -36), size=0.5)),
    "Treasure Hunt": (FIRE, layer(treasure.open_chest, size=0.82)),
    "Hard Hit": (FIRE, layer(nature.burst, size=1.08), layer(tools.hammer, turn=35, size=0.8)),
    "Burning Soul": (BLOOD, layer(nature.flame, size=1.02), layer(creatures.heart, at=(0, 36), size=0.48)),
    "Plunder": (WATER, layer(tools.axe, turn=30, at=(16, -10), size=0.86),
                layer(treasure.purse, at=(-22, 28), size=0.62)),
    "Limit Extend": (FIRE, layer(tools.hourglass, FIRE.light, size=0.86), BOOST),
    "Flame of the Holy Sword": (AMBER, layer(nature.flame, size=1.02), layer(tools.sword, CREAM, turn=180, size=0.86)),
    "Water Dragon Seal": dragon_seal(WATER, nature.drop),
    "Gold Passion": (FIRE, layer(creatures.lion, size=1)),
    "Wind Dragon Seal": dragon_seal(WIND, nature.gust),
    "Soul Hunt": (DARK, layer(nature.flame, WATER, size=1.02), layer(creatures.skull, at=(0, 30), size=0.54)),
    "Toughness Heart": (WIND, layer(tools.shield, CREAM, IRON, creatures.heart), BOOST),
    "Hunter Sense": (WIND, layer(tools.bow, turn=45), aside(creatures.eye, EMERALD)),
    "Insight Eye": (WATER, layer(creatures.eye, TOPAZ, size=1)),
    "Gold Hunter": (AMBER, layer(treasure.coin_heap, size=0.88, at=(0, -8))),
    "Portable Potion": (WIND, layer(treasure.potion, RUBY, "slim", at=(36, -4), turn=18, size=0.76),
                        layer(treasure.potion, at=(-26, 8), turn=-12, size=0.8)),
    "Care Package": (WIND, layer(creatures.wings, size=1.1, at=(0, -8)),
                     layer(treasure.crate, WOOD, at=(0, 28), size=0.6)),
    "Vitality": (WIND, layer(creatures.heart, size=0.86), aside(treasure.coin)),
    "Hidden Kunai": (NIGHT, layer(nature.moon, CREAM), layer(tools.kunai, turn=40, size=0.95)),
    "Big Wave": (WATER, layer(nature.wave, size=0.86, at=(0, -4))),
    "Rushing Beat": (FIRE, layer(creatures.fist, at=(-38, 14), turn=-18, size=0.6),
                     layer(creatures.fist, at=(34, -8), turn=18, size=0.72, flip=True)),
    "Life Amplifier": (WIND, layer(creatures.wings, DARK.main, creatures.bat_wing, size=1.08, at=(0, -4)),
                       layer(creatures.heart, at=(0, 24), size=0.62)),
    "Wind Veil": (WIND, layer(nature.whirl, WIND.light, size=1.06), layer(creatures.feather, turn=35)),
    "Wind Barrier": (WIND, layer(tools.ward, WIND.glow, size=1.05), layer(nature.gust, size=0.66)),
    "Waxing Moon": (NIGHT, layer(nature.moon, "#ffe690"), layer(signs.rise, CREAM, at=(36, -14), size=0.44)),
    "Antidote": (WATER, layer(treasure.potion, TEAL, "cone", nature.leaf, at=(0, -8)), HEAL),
    "Water Enchant": (WATER, layer(nature.drop), layer(tools.sword, ICE, turn=45, size=0.9)),
    "Lucky Drop": (AMBER, layer(nature.clover)),
    "Overflowing Hellfire": (BLOOD, fan(nature.flame, spread=32, size=0.7)),
    "Rail Booster": (WIND, layer(tools.cog, IRON, 10, size=1), layer(signs.haste, at=(6, 0), size=0.66)),
    "Resurrect": (SILVER, layer(creatures.wings, GOLD, size=1.1, at=(0, 12)),
                  layer(nature.sun, CREAM, at=(0, 10), size=0.62)),
    "Revenge Heart": (BLOOD, layer(tools.crossed_swords, size=0.98),
                      layer(creatures.heart, AMETHYST, at=(0, 6), size=0.6)),
    "Quick Act": (WATER, layer(creatures.wings, size=1.12, at=(0, 10)), layer(tools.hourglass, size=0.62, at=(0, 10))),
    "Wind Shield": (WIND, layer(tools.shield, WIND.dark, GOLD, nature.leaf, WIND.light)),
    "Twinkle Power": (NIGHT, shower(nature.bright_star)),
    "Healing Blessing": (SILVER, layer(tools.book, WHITE, signs.plus, EMERALD, size=0.84)),
    "Dark Aura": (DARK, layer(nature.flame, DARK, size=1.02), layer(creatures.eye, RUBY, at=(0, 34), size=0.48)),
    "Bubble Shield": (WATER, layer(tools.shield, WATER.main, STEEL, nature.drop, ICE, size=0.66),
                      layer(nature.bubble, size=1.02)),
    "Mark of the Flame Dragon": dragon_seal(FIRE, nature.flame),
    "Reinforced Wall": (FIRE, layer(tools.wall, size=0.82, at=(0, -6)), BOOST),
    "Ice Breaker": (WATER, layer(nature.cluster, at=(-12, 16), size=0.8),
                    layer(tools.hammer, turn=-60, at=(26, -32), size=0.64)),
    "Blessing of the Forest": (WIND, fan(nature.leaf, WIND.light, spread=36),
                               layer(nature.flower, at=(0, 40), size=0.48)),
    "Alms of the Dark God": (DARK, layer(creatures.wings, DARK.dark, creatures.bat_wing, size=1.1),
                             layer(treasure.coin, DARK.main, nature.night, DARK.glow, at=(0, 20), size=0.64)),
}
