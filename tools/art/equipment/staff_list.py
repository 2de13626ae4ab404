"""Every staff, by item id."""
from kit import BONE, DARK, FIRE, GOLD, LEATHER, STEEL, WATER, WHITE, WIND, WOOD
from motifs import creatures, nature, tools, treasure
from motifs.icon import (AMETHYST, BRONZE, CREAM, CRIMSON, EMERALD, ICE, IRON, OBSIDIAN, ROSE, ROYAL, RUBY, SAPPHIRE,
                         TEAL, TOPAZ)

from . import ornaments as o
from . import staff as s
from .staff import Staff, gnarled, spine, straight, wound

BIRCH = "#cfa872"

STAFFS = {
    38: Staff(gnarled, WOOD, (s.crook, WOOD), fittings=LEATHER),
    39: Staff(gnarled, LEATHER, (s.mask,), (o.wings, FIRE.main), TEAL),
    40: Staff(gnarled, BIRCH, (nature.leaf,), fittings=WIND.main),
    41: Staff(straight, ROYAL, (nature.bright_star,)),
    42: Staff(straight, LEATHER, TOPAZ, (o.horns, BONE), BRONZE),
    43: Staff(gnarled, WIND.main, (nature.drop, WIND.light), (o.leaves, WIND.light), BIRCH),
    44: Staff(straight, DARK.dark, (s.crook, DARK.light), fittings=STEEL),
    45: Staff(wound, WIND.dark, EMERALD, (o.scrolls, BRONZE), BRONZE),
    46: Staff(straight, STEEL, (nature.crystal,), (o.raised, STEEL), IRON),
    47: Staff(spine, BONE, (creatures.skull,), fittings=BONE),
    48: Staff(straight, FIRE.dark, (nature.flame,), (o.raised, GOLD)),
    49: Staff(straight, CREAM, (s.halo, GOLD, SAPPHIRE)),
    50: Staff(gnarled, WOOD, (nature.flower,), (o.leaves, WIND.main), WIND.main),
    51: Staff(wound, IRON, (nature.gust, WATER.light), (o.zigzag, TOPAZ), TOPAZ),
    52: Staff(straight, BIRCH, (creatures.feather, WATER.light), (o.wings, WHITE)),
    53: Staff(wound, OBSIDIAN, (nature.cluster, AMETHYST), (o.bar, GOLD)),
    54: Staff(straight, OBSIDIAN, (creatures.skull, CRIMSON, TOPAZ), (o.bat_wings, DARK.main), IRON),
    55: Staff(gnarled, "#8f8878", (s.ammonite,), fittings=BONE),
    56: Staff(straight, ROYAL, (s.trident, WATER.light), fittings=STEEL),
    86: Staff(gnarled, "#b8875a", (creatures.skull, BONE, TOPAZ), (o.horns, BRONZE), CRIMSON, BRONZE),
    87: Staff(wound, OBSIDIAN, (creatures.eye, RUBY), (o.spikes, DARK.main), AMETHYST, DARK.main),
    88: Staff(wound, CRIMSON, RUBY, (o.crescent, GOLD), aura=RUBY),
    89: Staff(straight, GOLD, (nature.flame,), (o.wings, FIRE.main), RUBY, FIRE.light),
    90: Staff(spine, IRON, (s.claw, IRON, (creatures.heart,)), fittings=CRIMSON, aura=CRIMSON),
    110: Staff(gnarled, WOOD, (nature.tree,), (o.scrolls, WOOD), GOLD, WIND.main),
    111: Staff(wound, ICE, (s.sea_angel,), fittings=ROSE),
    112: Staff(straight, FIRE.main, (nature.sun,), (o.flames, FIRE)),
    113: Staff(wound, CREAM, (treasure.gem, EMERALD), (o.crystals, EMERALD)),
    114: Staff(straight, IRON, (tools.cog, BRONZE, 9, AMETHYST), (o.slanted, STEEL), BRONZE),
    115: Staff(wound, WATER.dark, (nature.drop,), (o.fins, TEAL), ICE),
    116: Staff(straight, FIRE.dark, (s.claw, OBSIDIAN, RUBY), fittings=OBSIDIAN),
    130: Staff(wound, OBSIDIAN, (tools.hourglass, RUBY), (o.crescent, STEEL), STEEL, RUBY),
    131: Staff(straight, ROYAL, (s.claw, GOLD, (nature.bright_star, ICE)), aura=SAPPHIRE),
    132: Staff(wound, DARK.dark, (s.planet, "#5a48e0"), (o.scrolls, GOLD), aura=AMETHYST),
    156: Staff(straight, WIND.dark, (creatures.eye, EMERALD), (o.crescent, GOLD)),
    157: Staff(straight, CREAM, (nature.crystal, TOPAZ), (o.spikes, GOLD), aura=TOPAZ),
    158: Staff(wound, STEEL, (nature.flower, ICE, 6), (o.crystals, ROSE), ICE),
    159: Staff(gnarled, OBSIDIAN, (s.claw, FIRE.dark, (nature.flame,)), fittings=FIRE.light, aura=FIRE.main),
    160: Staff(wound, CRIMSON, (creatures.serpent, GOLD), (o.knobs, RUBY)),
    161: Staff(straight, IRON, (s.rune_ring, TEAL)),
    162: Staff(gnarled, WOOD, (s.mask, "#6f9a78"), (o.horns, BONE), CRIMSON),
    163: Staff(spine, WHITE, (nature.crystal, CREAM), (o.spikes, WHITE), ICE),
    164: Staff(wound, BIRCH, (nature.flame, WATER), (o.wings, "#a0f0d8"), TEAL, TEAL),
    165: Staff(straight, BRONZE, (s.candles,), aura=FIRE.light),
}
