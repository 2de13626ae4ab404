"""Every bow, by item id."""
from kit import BONE, DARK, FIRE, GOLD, LEATHER, STEEL, WATER, WHITE, WIND, WOOD
from motifs import creatures, nature, tools, treasure
from motifs.icon import (AMETHYST, BRONZE, CREAM, CRIMSON, EMERALD, ICE, IRON, OBSIDIAN, ROSE, ROYAL, RUBY, SAPPHIRE,
                         TEAL, TOPAZ)

from . import bow as b
from . import ornaments as o
from .bow import Bow

ASH, SHADOW = "#d2a468", "#5a4c88"
TWO, THREE = (-9, 9), (-17, 17, 0)

BOWS = {
    19: Bow(b.LONG),
    20: Bow(b.DEEP, ASH, BRONZE),
    21: Bow(b.LONG, IRON, BRONZE, boss=(tools.cog,), pulleys=True),
    22: Bow(b.RECURVE, WOOD, sides=(o.leaves, WIND.main)),
    23: Bow(b.ANGULAR, "#4f7a8c", STEEL, pulleys=True),
    24: Bow(b.LONG, LEATHER, IRON, (b.spike, STEEL)),
    25: Bow(b.BLADED, SHADOW, CRIMSON, head=AMETHYST),
    26: Bow(b.ANGULAR, CRIMSON, STEEL, boss=(tools.target,)),
    27: Bow(b.DEEP, STEEL, IRON, sides=(o.spikes, STEEL), head=GOLD),
    28: Bow(b.GNARLED, WOOD, growth=(b.foliage, WIND.light), boss=(nature.flower, CREAM)),
    29: Bow(b.RECURVE, CREAM, GOLD, (b.plume, WHITE), SAPPHIRE),
    30: Bow(b.ANGULAR, SHADOW, IRON, (b.leg, AMETHYST), (tools.cog, IRON, 8, RUBY)),
    31: Bow(b.DEEP, DARK.main, OBSIDIAN, boss=(creatures.eye, RUBY), sides=(o.bat_wings, DARK.dark), head=RUBY),
    32: Bow(b.RECURVE, FIRE.main, GOLD, (b.plume, FIRE.light), (nature.flame,), head=TOPAZ),
    33: Bow(b.BLADED, STEEL, GOLD, boss=(tools.cog, GOLD, 10, TEAL), head=TEAL, pulleys=True),
    34: Bow(b.GNARLED, BONE, growth=(b.spike, BONE), boss=(creatures.skull,)),
    35: Bow(b.DEEP, LEATHER, CRIMSON, (b.tusk, BONE), head=BONE),
    36: Bow(b.RECURVE, EMERALD, GOLD, boss=(treasure.jewel, EMERALD), sides=(o.crystals, EMERALD), head=EMERALD),
    37: Bow(b.CRESCENT, WIND.dark, WOOD, (b.foliage, WIND.main), (nature.clover, WIND.light)),
    81: Bow(b.DEEP, FIRE.main, GOLD, (b.blaze, FIRE), TOPAZ, head=FIRE.light, aura=FIRE.main),
    82: Bow(b.GNARLED, OBSIDIAN, AMETHYST, (b.spike, DARK.light), AMETHYST, (o.spikes, DARK.main), aura=DARK.main),
    83: Bow(b.BLADED, OBSIDIAN, STEEL, (b.tusk, STEEL), (nature.moon,), head=DARK.light, aura=ROYAL),
    84: Bow(b.RECURVE, "#c8dcff", GOLD, (b.twinkle, TOPAZ), (nature.sun,), head=TOPAZ, aura=WATER.light),
    85: Bow(b.ANGULAR, FIRE.dark, GOLD, (b.tusk, GOLD), (creatures.dragon,), (o.bat_wings, FIRE.main), aura=FIRE.light),
    103: Bow(b.RECURVE, ROYAL, TOPAZ, (b.spark, TOPAZ), TOPAZ, head=TOPAZ),
    104: Bow(b.LONG, TEAL, GOLD, boss=SAPPHIRE, sides=(o.fins, WATER.light), head=GOLD, arrows=THREE),
    105: Bow(b.CRESCENT, "#ffe690", boss=(nature.night, WATER.light), head=ICE),
    106: Bow(b.GNARLED, LEATHER, BONE, boss=(creatures.lion, BRONZE), sides=(o.horns, BONE)),
    107: Bow(b.ANGULAR, OBSIDIAN, FIRE.light, (b.blaze, FIRE), RUBY, head=FIRE.main, arrows=TWO),
    108: Bow(b.RECURVE, WIND.light, CREAM, (b.foliage, TEAL), (nature.gust,), (o.scrolls, GOLD)),
    109: Bow(b.BLADED, CRIMSON, GOLD, boss=(nature.rose, RUBY), sides=(o.raised, GOLD), head=RUBY),
    127: Bow(b.CRESCENT, ROYAL, ICE, (b.shard, SAPPHIRE), ICE, head=ICE, aura=SAPPHIRE),
    128: Bow(b.DEEP, GOLD, CREAM, (b.plume, WHITE), RUBY, (o.wings, WHITE), TOPAZ, aura=CREAM),
    129: Bow(b.BLADED, GOLD, ROYAL, (b.spike, CREAM), (treasure.crown,), (o.scrolls, GOLD), ICE, THREE, aura=GOLD),
    146: Bow(b.LONG, BRONZE, GOLD, (b.plume, WOOD), TOPAZ, (o.wings, ASH), arrows=TWO),
    147: Bow(b.BLADED, SAPPHIRE, STEEL, boss=(nature.crystal,), sides=(o.crescent, STEEL), head=ICE),
    148: Bow(b.GNARLED, ASH, IRON, boss=(tools.axe,), sides=(o.flared, STEEL)),
    149: Bow(b.CRESCENT, FIRE.light, CRIMSON, (b.spike, TOPAZ), (nature.sun,), head=TOPAZ, aura=TOPAZ),
    150: Bow(b.RECURVE, FIRE.dark, OBSIDIAN, (b.tusk, RUBY), (nature.drop, RUBY), (o.bat_wings, RUBY), RUBY),
    151: Bow(b.LONG, "#7fe8d0", ROSE, (b.shard, "#d8a0ff"), ROSE, head=ROSE, aura=TEAL),
    152: Bow(b.RECURVE, STEEL, GOLD, boss=(tools.shield, ROYAL, GOLD), sides=(o.scrolls, GOLD)),
    153: Bow(b.CRESCENT, FIRE.dark, GOLD, (b.blaze, FIRE), (nature.gust, FIRE.light), head=TOPAZ, arrows=THREE),
    154: Bow(b.ANGULAR, SHADOW, DARK.light, (b.blaze, DARK), (tools.shield, DARK.dark, STEEL, nature.moon),
             head=AMETHYST),
    155: Bow(b.DEEP, GOLD, OBSIDIAN, (b.tusk, CREAM), (creatures.lion,), (o.horns, GOLD), GOLD, aura=GOLD),
}
