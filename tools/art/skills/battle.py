"""Each unit's battle skill, in the order of the units: its ground, then its layers from back to front."""
from kit import DARK, FIRE, GOLD, SILVER, STEEL, STONE, WATER, WIND
from motifs import creatures, nature, signs, tools, treasure
from motifs.icon import AMETHYST, CREAM, EMERALD, ICE, IRON, OBSIDIAN, ROSE, RUBY, TEAL

from .tile import AMBER, BLOOD, BOOST, HEAL, NIGHT, aside, fan, layer, shower

FLASH = layer(nature.burst, size=1)


def blade(*colours):
    return layer(tools.sword, *colours, turn=45, size=1.02)


BATTLE_SKILLS = {
    "Spear Stance": (WIND, layer(tools.spear, turn=45, size=1.05),
                     layer(tools.shield, WIND.dark, size=0.62, at=(-14, 20))),
    "Pressure": (AMBER, layer(signs.rise, STONE, turn=180), aside(tools.hourglass)),
    "Vital Stab": (FIRE, layer(tools.target, at=(-20, 20), size=0.72),
                   layer(tools.sword, turn=225, at=(30, -30), size=0.72)),
    "Ice Spike": (WATER, layer(nature.cluster, size=0.98)),
    "Flame Blade": (FIRE, layer(nature.flame, size=1.02), blade(CREAM)),
    "Power Surge": (FIRE, FLASH, layer(creatures.fist, size=0.76), BOOST),
    "Hard Breaker": (AMBER, layer(nature.burst, at=(-30, 30), size=0.72), layer(tools.hammer, turn=-50, at=(10, 6))),
    "Ragnarok Crash": (NIGHT, layer(nature.bolt, at=(-52, 10), size=0.7), layer(nature.bolt, at=(56, 20), size=0.7),
                       layer(tools.axe, turn=20)),
    "Reinforce": (BLOOD, layer(signs.cycle, size=1), layer(tools.hourglass, size=0.54)),
    "Final Valor": (AMBER, layer(creatures.wings, size=1.02, at=(0, 10)), layer(tools.sword, CREAM, size=0.84)),
    "Vortex Blade": (WATER, layer(nature.whirl, size=1.05), blade(ICE)),
    "Flame Rain": (FIRE, shower(nature.flame)),
    "Swallow Reversal": (WIND, layer(signs.slash, size=1.1), layer(creatures.swallow)),
    "Drain Sword": (BLOOD, blade(RUBY, OBSIDIAN), aside(creatures.heart)),
    "Request for Support": (WIND, layer(tools.war_horn, at=(-4, -8)), aside(treasure.coin)),
    "Storm Arrow": (WIND, layer(nature.gust, size=0.95), layer(tools.arrow, CREAM, turn=45, size=1.08)),
    "Gamble Throw": (WATER, layer(tools.die, at=(34, -34), size=0.56, turn=24),
                     layer(tools.die, at=(-28, 30), size=0.66, turn=-16)),
    "Crimson Passion": (BLOOD, layer(nature.flame, size=1), layer(nature.rose, RUBY, at=(0, 32), size=0.56)),
    "Refill Potion": (WIND, layer(treasure.potion, at=(-10, -2), turn=-14), HEAL),
    "Gale Shift": (WIND, layer(signs.cycle, CREAM, size=1), layer(nature.gust, size=0.52)),
    "Exchange": (NIGHT, layer(signs.cycle, WIND.light, size=1), layer(treasure.coin, size=0.52)),
    "Quick Throw": (WATER, fan(tools.kunai, spread=30, size=0.82)),
    "Snatch Blow": (WATER, layer(treasure.purse, at=(-10, 6), size=0.82),
                    layer(creatures.claws, GOLD, at=(34, -16), size=0.66)),
    "Overblow": (AMBER, layer(nature.burst, FIRE.main, at=(16, -16)),
                 layer(creatures.fist, turn=45, at=(-14, 14), size=0.8)),
    "Reincarnation": (DARK, layer(signs.cycle, WIND.light, size=1), layer(creatures.skull, size=0.52)),
    "Tornado": (WIND, layer(nature.tornado, CREAM)),
    "Whirlwind Shield": (WIND, layer(nature.whirl, WIND.light, size=1.08),
                         layer(tools.shield, WIND.main, STEEL, nature.gust, CREAM, size=0.68)),
    "Mystic Moon": (NIGHT, layer(nature.night, "#ffe690")),
    "Secret Brew": (WATER, layer(tools.cauldron, TEAL)),
    "Aqua Bloom": (WATER, layer(nature.lotus, WATER.light, at=(0, 18)), layer(nature.drop, at=(62, -66), size=0.28)),
    "Magic Illusion": (DARK, layer(tools.top_hat, turn=-14, at=(-6, 4)),
                       layer(nature.bright_star, at=(62, -58), size=0.36)),
    "Flame Touch": (FIRE, layer(nature.flame, at=(-6, -50), size=0.56), layer(creatures.hand, at=(-6, 42), size=0.62)),
    "Trick Boost": (WIND, layer(tools.cog, GOLD, 8, TEAL, at=(-8, -8), size=0.86), aside(signs.haste, CREAM)),
    "Sacred Heal": (SILVER, layer(creatures.wings, size=1.02, at=(0, -2)),
                    layer(signs.plus, EMERALD, size=0.62, at=(0, 24))),
    "Sacrifice": (BLOOD, layer(creatures.heart, at=(0, 16), size=0.84),
                  layer(tools.kunai, turn=205, at=(18, -30), size=0.74)),
    "Stasis Zone": (NIGHT, layer(tools.magic_circle, ICE, size=1.04), layer(tools.hourglass, ICE, size=0.74)),
    "Magic Shield": (WIND, layer(tools.magic_circle, size=1.04), layer(tools.shield, AMETHYST, GOLD, size=0.78)),
    "Trick or Trade": (DARK, layer(treasure.gift, ROSE, turn=-10, size=0.86), aside(signs.question)),
    "Regeneration": (WATER, layer(signs.cycle, WIND.light, size=1), layer(creatures.heart, size=0.52, at=(0, 4))),
    "Dark Wall": (DARK, layer(tools.wall, "#6a5a9c"), layer(nature.moon, at=(0, 16), size=0.5)),
    "Void Shell": (NIGHT, layer(tools.ward, DARK.light, size=1.02), layer(treasure.jewel, OBSIDIAN, 6, size=0.56)),
    "Flame Bind": (FIRE, layer(nature.flame, size=1), layer(tools.chain, IRON, turn=64, at=(0, 22))),
    "Blazing Ash": (FIRE, layer(nature.flame, at=(0, -20), size=0.82),
                    layer(nature.cloud, STONE, at=(0, 50), size=0.76)),
    "Frost Prison": (WATER, layer(nature.snowflake, size=1), aside(tools.padlock, ICE)),
    "Breath of the Forest": (WIND, layer(nature.tree), aside(nature.gust, CREAM)),
    "Erosion of Darkness": (DARK, layer(nature.whirl, OBSIDIAN, size=1.08), layer(creatures.eye, RUBY, size=0.66)),
}
