"""Every sword, by item id."""
from kit import BONE, DARK, FIRE, GOLD, STEEL, WATER, WHITE, WIND, WOOD
from motifs import creatures, nature, tools, treasure
from motifs.icon import (AMETHYST, BRONZE, CREAM, CRIMSON, EMERALD, ICE, IRON, OBSIDIAN, ROSE, ROYAL, RUBY, SAPPHIRE,
                         TEAL, TOPAZ)

from . import ornaments as o
from . import sword as s
from .sword import Sword

PLATINUM, VENOM = "#e4ecf8", "#9be02e"

SWORDS = {
    0: Sword(s.STRAIGHT, "#9ca7bf", o.bar, IRON),
    1: Sword(s.TAPERED, STEEL, o.lowered, BRONZE, work=(s.fuller, IRON)),
    2: Sword(s.SABRE, PLATINUM, o.scrolls, boss=ROSE, work=(s.stars, ROSE), bend=30, grip=ROSE),
    3: Sword(s.LEAF, "#62c2a0", o.fins, BRONZE, TEAL, TOPAZ, (s.scales, WIND.dark)),
    4: Sword(s.BROAD, STEEL, o.knobs, IRON, work=(s.fuller, IRON)),
    5: Sword(s.SABRE, STEEL, o.bar, BRONZE, bend=52, knuckle_bow=True),
    6: Sword(s.STRAIGHT, PLATINUM, o.flared, boss=(tools.shield,), work=(s.fuller, ROYAL), grip=ROYAL),
    7: Sword(s.NEEDLE, PLATINUM, o.scrolls, boss=(nature.flower, RUBY), grip=CRIMSON, knuckle_bow=True),
    8: Sword(s.SCIMITAR, "#e6cc98", o.knobs, boss=TEAL, bend=48),
    9: Sword(s.WAVY, STEEL, o.lowered, boss=RUBY, grip=CRIMSON),
    10: Sword(s.SABRE, "#8fd0f5", o.crescent, STEEL, boss=SAPPHIRE, work=(s.core, WATER.light), bend=64, grip=ROYAL),
    11: Sword(s.NEEDLE, "#ff9aa8", o.raised, STEEL, boss=RUBY, work=(s.stones, RUBY), grip=OBSIDIAN),
    12: Sword(s.STRAIGHT, "#d8445c", o.leaves, OBSIDIAN, WIND.dark, (nature.rose, RUBY), (s.vine, WIND.dark)),
    13: Sword(s.BROAD, "#ffe9a0", o.flared, PLATINUM, boss=TOPAZ, work=(s.stars, WHITE), aura=TOPAZ),
    14: Sword(s.SCIMITAR, STEEL, o.lowered, boss=(creatures.skull,), bend=36, grip=CRIMSON, knuckle_bow=True),
    15: Sword(s.WAISTED, "#a8c8f5", o.wings, STEEL, ROYAL, (treasure.jewel, SAPPHIRE), (s.fuller, SAPPHIRE),
              grip=ROYAL),
    16: Sword(s.CLEAVER, "#6a5060", o.raised, BRONZE, boss=FIRE.light, work=(s.crack, "#ff7020")),
    17: Sword(s.LEAF, BONE, o.horns, WIND.dark, WIND.main, (creatures.serpent, WIND.main), bend=60, grip=WIND.dark),
    18: Sword(s.WAISTED, STEEL, o.slanted, BRONZE, work=(s.runes, IRON)),
    76: Sword(s.FLAMING, "#ff7a30", o.flames, OBSIDIAN, FIRE, RUBY, (s.core, FIRE.glow), aura=FIRE.main),
    77: Sword(s.WAVY, "#58c0ff", o.fins, PLATINUM, WATER.main, (nature.drop,), (s.stones, ICE), grip=ROYAL,
              aura=WATER.main),
    78: Sword(s.LEAF, CREAM, o.wings, GOLD, WHITE, SAPPHIRE, (s.core, TOPAZ), grip=CREAM, aura=CREAM),
    79: Sword(s.CLEAVER, "#a8a890", o.scrolls, BRONZE, boss=(treasure.crown, BRONZE), work=(s.runes, TEAL), aura=TEAL),
    80: Sword(s.BARBED, GOLD, o.spikes, boss=(creatures.lion,), work=(s.fuller, CRIMSON), grip=CRIMSON, aura=GOLD),
    96: Sword(s.TAPERED, PLATINUM, o.raised, PLATINUM, boss=ICE, work=(s.stars, ICE), grip=IRON),
    97: Sword(s.SAW, CRIMSON, o.lowered, OBSIDIAN, boss=RUBY, work=(s.drips, RUBY), grip=OBSIDIAN),
    98: Sword(s.TOOTHED, BONE, o.horns, BONE, boss=(creatures.skull, BONE, RUBY), grip=OBSIDIAN),
    99: Sword(s.FORKED, CREAM, o.crystals, GOLD, TOPAZ, ICE, (s.core, TOPAZ), grip=ROYAL),
    100: Sword(s.BARBED, "#585080", o.bat_wings, IRON, DARK.dark, AMETHYST, (s.fuller, AMETHYST), grip=OBSIDIAN),
    101: Sword(s.SABRE, RUBY, o.flared, boss=OBSIDIAN, work=(s.runes, TOPAZ), bend=26, grip=OBSIDIAN),
    102: Sword(s.WAISTED, PLATINUM, o.flared, boss=(nature.sun,), work=(s.runes, GOLD), grip=ROYAL, aura=CREAM),
    124: Sword(s.TOOTHED, OBSIDIAN, o.spikes, CRIMSON, boss=(creatures.eye, RUBY), work=(s.crack, RUBY), aura=RUBY),
    125: Sword(s.FORKED, "#4a2f8a", o.crescent, STEEL, boss=(nature.whirl, DARK.light), work=(s.stars, DARK.glow),
               grip=OBSIDIAN, aura=DARK.main),
    126: Sword(s.JAGGED, TOPAZ, o.wings, GOLD, GOLD, SAPPHIRE, (s.core, ICE), grip=ROYAL, aura=WATER.light),
    136: Sword(s.LEAF, WIND.light, o.leaves, WOOD, WIND.main, EMERALD, (s.vine, WOOD)),
    137: Sword(s.JAGGED, "#6878b8", o.zigzag, TOPAZ, boss=SAPPHIRE, work=(s.crack, TOPAZ), grip=OBSIDIAN),
    138: Sword(s.BROAD, BRONZE, o.raised, BRONZE, boss=(creatures.heart,), work=(s.crack, CRIMSON)),
    139: Sword(s.BARBED, RUBY, o.crystals, OBSIDIAN, AMETHYST, (treasure.jewel, RUBY, 6), (s.crack, OBSIDIAN),
               grip=OBSIDIAN),
    140: Sword(s.WAVY, AMETHYST, o.fins, OBSIDIAN, VENOM, (creatures.serpent, VENOM), (s.drips, VENOM), bend=24),
    141: Sword(s.SABRE, ROYAL, o.crescent, boss=(nature.bright_star,), work=(s.stars, CREAM), bend=40, aura=SAPPHIRE),
    142: Sword(s.SCIMITAR, ICE, o.crystals, PLATINUM, ICE, (nature.snowflake,), (s.scales, WATER.main), 44, ROYAL),
    143: Sword(s.SAW, "#6a48b0", o.bat_wings, OBSIDIAN, OBSIDIAN, (nature.moon, TOPAZ), bend=66, aura=DARK.main),
    144: Sword(s.TAPERED, FIRE.light, o.spikes, boss=(nature.bright_star, RUBY), work=(s.stars, CREAM),
               aura=FIRE.light),
    145: Sword(s.FLAMING, FIRE.dark, o.flames, GOLD, FIRE, (tools.shield, FIRE.main, GOLD, None), (s.core, FIRE.light),
               grip=OBSIDIAN, aura=FIRE.main),
}
