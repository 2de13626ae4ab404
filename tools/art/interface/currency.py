"""What the player pays with, and the smith's materials."""
from kit import GOLD, PARCHMENT, STEEL, STONE, circle, rect, shade, tint
from motifs import nature, tools, treasure
from motifs.icon import BRONZE, CREAM, IRON, ROYAL, TEAL, around, named, numbered


def scout_ticket(c):
    with c.group(rotate=-18):
        c.metal("M-94-54H94V-16C72-16 72 16 94 16V54H-94V16C-72 16-72-16-94-16Z", GOLD)
        c.shape(rect(-66, -40, 132, 80, 8), ROYAL, 4)
        c.put(nature.bright_star, size=0.34)
        c.glints((-47, 0, 11), (47, 0, 11), colour=CREAM)


def invitation(c):
    with c.group(rotate=-12):
        c.shape(rect(-92, -62, 184, 124, 8), PARCHMENT, depth=0.2)
        c.line(rect(-83, -53, 166, 106, 4), shade(GOLD, 0.1), 4)
        c.etch("M-88 58L-20 0M88 58L20 0", PARCHMENT, 3)
        c.shape("M-90-60H90L0 18Z", CREAM, depth=0.15)
        c.put(treasure.seal, at=(0, 12), size=0.34)


def enhancement_stone(c, rock, rune, rare):
    if rare:
        for x, turn in ((-52, -36), (52, 36), (0, 0)):
            c.put(nature.crystal, rune, at=(x, -44 + abs(x) / 3), size=0.56, turn=turn)
    c.facets([(-34, -68), (40, -60), (84, 0), (68, 74), (-20, 90), (-82, 50), (-78, -18)], rock, 0.68)
    c.glow(0, 12, 60, rune)
    c.line("M-26 12L0-16L26 12M-26 40L0 12L26 40", tint(rune, 0.7), 11)


def screw_bolt(c):
    with c.group(rotate=36):
        c.metal("M-24-40H24V84L12 98H-12L-24 84Z", STEEL)
        c.rod("".join(f"M-26 {y}L26 {y - 9}" for y in range(4, 90, 20)), STEEL, 5)
        c.metal("M-58-82L-40-96H40L58-82V-38H-58Z", STEEL)
        c.etch("M-24-94V-40M24-94V-40", STEEL)


def energy_core(c):
    c.bead(0, 0, 66, TEAL, IRON)
    c.put(nature.bolt, CREAM, size=0.46)
    for x, y, angle in around(4, 80, 45):
        with c.group(x, y, rotate=angle):
            c.metal("M-22-18H22L14 20H-14Z", GOLD)
            c.fill(circle(0, -2, 5), shade(GOLD, 0.6))


STONE_PLAIN = (enhancement_stone, STONE, "#5fd8ff", False)
STONE_RARE = (enhancement_stone, "#8a4fc8", "#ffc933", True)


def pictures():
    yield from named("Currency", {
        "Gold": treasure.coin_heap, "Gem": treasure.gem, "ScoutTicket": scout_ticket, "TreasuryTicket": invitation,
        "MagicStone": treasure.magic_stone, "EnhancementStone": STONE_PLAIN,
        "RareEnhancementStone": STONE_RARE})
    yield from numbered("Material/Material", [(tools.cog, BRONZE), (treasure.ingot, "#9fe0ee"), screw_bolt,
                                              energy_core, STONE_PLAIN, STONE_RARE])
