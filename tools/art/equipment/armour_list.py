"""Every piece of armour, by item id."""
from kit import BONE, DARK, FIRE, GOLD, LEATHER, STEEL, STONE, WATER, WHITE, WIND, WOOD
from motifs import creatures, nature, tools, treasure
from motifs.icon import (AMETHYST, BRONZE, CREAM, CRIMSON, EMERALD, ICE, IRON, OBSIDIAN, ROYAL, RUBY, SAPPHIRE, TEAL,
                         TOPAZ)

from . import armour as a
from .armour import Armour

LINEN, MOSS, PLATINUM, SHADOW = "#dcc9a0", "#5f8a48", "#dfe8f8", "#504878"

ARMOUR = {
    57: Armour(a.shirt, LINEN, "#a88a60"),
    58: Armour(a.shirt, "#5f84b8", LINEN),
    59: Armour(a.vest, WOOD, LINEN),
    60: Armour(a.quilted, "#b8704a", LINEN),
    61: Armour(a.vest, MOSS, BRONZE, a.furred),
    62: Armour(a.plate, STEEL, LEATHER),
    63: Armour(a.plate, WOOD, BRONZE, a.rounded),
    64: Armour(a.harness, IRON, STEEL, a.rounded, RUBY),
    65: Armour(a.cloak, MOSS, LINEN, badge=(nature.leaf, GOLD)),
    66: Armour(a.robe, DARK.main, badge=SAPPHIRE),
    67: Armour(a.plate, STEEL, IRON, a.layered),
    68: Armour(a.robe, "#6fd098", CREAM, badge=(nature.gust,)),
    69: Armour(a.harness, BRONZE, BONE, a.furred, (creatures.lion,), LEATHER),
    70: Armour(a.robe, "#a8d8ea", STEEL, a.rounded, ICE),
    71: Armour(a.robe, "#f07848", "#8c4796", badge=(nature.sun,)),
    72: Armour(a.plate, IRON, BRONZE, a.spiked),
    73: Armour(a.plate, CRIMSON, GOLD, a.swept, TOPAZ),
    74: Armour(a.plate, "#4a80e0", STEEL, a.layered, (tools.shield,)),
    75: Armour(a.lamellar, CRIMSON, badge=(nature.flower, GOLD)),
    91: Armour(a.plate, BRONZE, GOLD, a.layered, (nature.bright_star,), CRIMSON, aura=BRONZE),
    92: Armour(a.vestment, CREAM, TEAL, badge=(creatures.feather, TEAL), aura=TEAL),
    93: Armour(a.plate, ROYAL, GOLD, a.swept, (creatures.wings, GOLD), CRIMSON, aura=GOLD),
    94: Armour(a.plate, PLATINUM, GOLD, a.swept, ICE, wings=(creatures.wing, WHITE), aura=ICE),
    95: Armour(a.plate, STONE, GOLD, a.horned, (creatures.fist, GOLD), LEATHER, aura=FIRE.light),
    117: Armour(a.robe, WIND.main, GOLD, a.leafy, EMERALD),
    118: Armour(a.plate, ICE, WHITE, a.crystalline, (treasure.gem,)),
    119: Armour(a.vestment, DARK.dark, GOLD, a.swept, (creatures.eye,)),
    120: Armour(a.plate, "#35a878", GOLD, a.swept, (nature.leaf, WIND.light), WIND.dark),
    121: Armour(a.starry, "#2f3c9a", badge=(nature.moon, TOPAZ)),
    122: Armour(a.vestment, WHITE, GOLD, badge=SAPPHIRE),
    123: Armour(a.scale_mail, FIRE.main, GOLD, a.horned),
    133: Armour(a.vestment, SAPPHIRE, PLATINUM, a.crystalline, (tools.shield, ROYAL, GOLD), aura=WATER.light),
    134: Armour(a.robe, FIRE.main, GOLD, a.burning, (nature.flame,), aura=FIRE.light),
    135: Armour(a.cloak, OBSIDIAN, GOLD, a.spiked, (creatures.skull, GOLD, RUBY), CRIMSON, aura=RUBY),
    166: Armour(a.scale_mail, MOSS, WOOD, a.leafy, (nature.tree,)),
    167: Armour(a.plate, PLATINUM, STEEL, a.layered, SAPPHIRE, ROYAL),
    168: Armour(a.vestment, ROYAL, ICE, badge=(nature.drop,)),
    169: Armour(a.scale_mail, SHADOW, IRON, a.rounded, (nature.moon,), OBSIDIAN),
    170: Armour(a.plate, DARK.dark, AMETHYST, a.spiked, (creatures.skull,)),
    171: Armour(a.starry, "#a03a9a", GOLD, a.furred, (treasure.crown,)),
    172: Armour(a.scale_mail, TEAL, STEEL, a.spiked, (creatures.fang,)),
    173: Armour(a.vestment, CREAM, RUBY, a.rounded, (treasure.jewel, RUBY), wings=(creatures.wing, WHITE)),
    174: Armour(a.plate, OBSIDIAN, FIRE.light, a.crystalline, RUBY, FIRE.dark),
    175: Armour(a.scale_mail, GOLD, CRIMSON, a.swept, (creatures.dragon,), wings=(creatures.bat_wing, CRIMSON),
                aura=FIRE.main),
}
