"""The icons of the home screen's menu."""
from kit import FIRE, GOLD, OUTLINE, STEEL, STONE, WIND, WOOD, ellipse, rect, shade, tint
from motifs import nature, signs, tools, treasure
from motifs.icon import AMETHYST, BRONZE, CREAM, CRIMSON, EMERALD, ROYAL, RUBY, TEAL, named


def dungeon(c):
    wall = tint(STONE, 0.3)
    for _ in c.mirror():
        c.shape(rect(48, -8, 44, 102), STONE)
        c.shape("M42-6L70-62L98-6Z", ROYAL)
        c.flat("M63 40V22Q70 10 77 22V40Z", FIRE.glow, 3)
    c.shape("M-42-56H42L56 98H-56Z", wall)
    c.etch("M-44-20H44M-48 10H48M-24-20V10M26-20V10M-52 44H-34M52 44H34M-54 72H-34M54 72H34", wall, 3)
    c.shape("M-56-100h24v16h20v-16h24v16h20v-16h24v38l-12 12h-88l-12-12Z", wall)
    c.flat("M-9-8V-28Q0-44 9-28V-8Z", FIRE.glow, 4)
    c.metal("M-38 98V56C-38 6 38 6 38 56V98Z", GOLD)
    c.flat("M-25 98V58C-25 24 25 24 25 58V98Z", c.radial(0, 96, 70, CREAM, FIRE.light, FIRE.dark), 4)


def arena(c):
    tools.crossed_swords(c)
    c.put(tools.shield, CRIMSON, GOLD, treasure.crown, at=(0, 14), size=0.66)


def challenge(c):
    c.shape("M-80 90V-20C-80-126 80-126 80-20V90Z", STONE)
    c.etch("M-80 20H80M-78-30H78M-52-78L-30-50M52-78L30-50M-80 58H80", STONE)
    c.flat("M-52 90V-16C-52-88 52-88 52-16V90Z", c.radial(0, 10, 90, AMETHYST, "#2a1358"))
    c.put(nature.whirl, "#e2b8ff", at=(0, 12), size=0.48)
    c.shape(rect(-94, 80, 188, 20, 4), tint(STONE))
    c.facets([(0, -106), (18, -82), (0, -58), (-18, -82)], RUBY)


def party(c):
    c.put(tools.helmet, BRONZE, WIND.main, at=(-54, -14), size=0.66, flip=True)
    c.put(tools.helmet, GOLD, ROYAL, at=(54, -14), size=0.66)
    c.put(tools.helmet, at=(0, 20), size=0.82)


def smithy(c):
    c.put(tools.anvil, at=(0, 30), size=0.95)
    c.put(nature.burst, at=(-22, -14), size=0.42)
    c.put(tools.hammer, at=(20, -50), size=0.64, turn=-76)


def items(c):
    c.put(tools.sword, at=(22, -8), turn=38, size=0.92)
    c.put(tools.breastplate, at=(-18, 24), size=0.78)


def gear(c):
    c.put(tools.cog, STEEL, 7, at=(52, -50), size=0.52)
    c.put(tools.cog, GOLD, 8, TEAL, at=(-22, 22), size=0.8)


def shop(c):
    c.flat(rect(-74, -40, 148, 90), shade(WOOD, 0.6))
    c.put(treasure.gem, at=(-28, 20), size=0.34)
    c.put(treasure.potion, RUBY, at=(34, 14), size=0.34)
    c.rod("M-78-40V50M78-40V50", WOOD, 9)
    c.shape(rect(-90, 46, 180, 48, 6), tint(WOOD, 0.15))
    c.etch("M-88 62H88", WOOD)
    for i in range(5):
        top, low = -75 + i * 30, -100 + i * 40
        c.shape(f"M{top}-92h30L{low + 40}-38c0 28-40 28-40 0Z", CREAM if i % 2 else CRIMSON, depth=0.18)


def missions(c):
    tools.scroll(c)
    c.put(treasure.seal, at=(58, 54), size=0.4)


def upgrade(c):
    c.fill(ellipse(0, 84, 74, 16), OUTLINE, 0.4)
    c.put(signs.rise, EMERALD, at=(-58, 40), size=0.5)
    c.put(signs.rise, EMERALD, at=(58, 40), size=0.5)
    c.put(signs.rise, size=0.96)
    c.glints((62, -62, 24), (-66, -44, 16))


def pictures():
    yield from named("Menu", {
        "Dungeon": dungeon, "Arena": arena, "Challenge": challenge, "Treasury": (treasure.open_chest, CRIMSON),
        "Party": party, "Units": tools.helmet, "Tavern": tools.mug, "Smithy": smithy, "Items": items,
        "Accessory": treasure.ring, "Gear": gear, "Shop": shop, "Missions": missions, "Settings": (tools.cog, STEEL),
        "Help": (tools.book, ROYAL, signs.question), "Upgrade": upgrade, "Bonus": treasure.gift})
