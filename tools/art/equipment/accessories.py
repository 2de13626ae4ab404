"""The accessories, in the order of their ids."""
from kit import BONE, DARK, FIRE, GOLD, LEATHER, STEEL, STONE, WATER, WIND, circle
from motifs import creatures, nature, signs, tools, treasure
from motifs.icon import (AMETHYST, BRONZE, CREAM, CRIMSON, EMERALD, ICE, IRON, OBSIDIAN, ROYAL, RUBY, SAPPHIRE, TEAL,
                         TOPAZ, around, both)

from . import ornaments, staff


def ring(c, metal, stone, sides, ornament, colour):
    c.put(ornaments.pair, ornament, colour, at=(0, -44), size=1.35)
    treasure.ring(c, metal, stone, sides)


def shaman_mask(c):
    for angle, colour in ((-56, TEAL), (56, TEAL), (-28, TOPAZ), (28, TOPAZ), (0, FIRE.main)):
        with c.group(0, 10, rotate=angle):
            c.put(creatures.feather, colour, at=(0, -70), size=0.46)
    c.put(staff.mask, at=(0, 28), size=0.76)


def mounted_orb(c, colour, stand, ornament, motif, *args):
    c.put(ornaments.pair, ornament, stand, at=(0, 44), size=1.35)
    c.metal("M-24 50H24L30 78L52 98H-52L-30 78Z", stand)
    c.bead(0, -20, 72, colour)
    c.put(motif, *args, at=(0, -20), size=0.48)


def necklace(c, cord, beads, motif, *args):
    c.rod("M0-20C-110-50-84-100 0-98C84-100 110-50 0-20Z", cord, 5)
    for _ in c.mirror():
        for x, y in ((36, -34), (60, -50)):
            c.bead(x, y, 12, beads)
    c.put(motif, *args, at=(0, 34), size=0.68)
    c.metal(circle(0, -26, 13), GOLD)


def capped_fang(c):
    with c.group(rotate=18):
        c.put(creatures.fang, at=(0, 10), size=0.92)
        c.rod(circle(0, -86, 13), GOLD, 5)
        c.metal("M-42-74H40L42-36L20-46L4-30L-10-46L-28-34Z", BRONZE)


def bloody_fangs(c):
    for _ in c.mirror():
        c.put(creatures.fang, CREAM, at=(46, 18), size=0.8, turn=-6)
        c.fill("M22 100Q32 80 34 58Q48 70 62 54Q50 82 22 100Z", RUBY)
    c.metal("M-92-70Q0-100 92-70L82-30Q0-54-82-30Z", OBSIDIAN)
    c.bead(0, -62, 18, RUBY, STEEL)


def spirit_bead(c):
    c.shape("M-6-88C70-92 96 0 50 56C24 88-20 102-56 88C-14 76 6 48-4 26C-86 22-82-82-6-88Z", TEAL)
    c.flat(circle(-6, -40, 15), OBSIDIAN)
    c.shine("M34-56Q62-20 48 20", 8)


def paw_pendant(c):
    c.shape(circle(0, 0, 92), BRONZE)
    c.shape(both((0, -6), (30, 12), (42, 50), (0, 52)), WIND.dark)
    for x, y, _ in around(9, 54, 20):
        if y < -10:
            c.shape(circle(x, y + 4, 16), WIND.dark)


def evil_eye(c):
    c.facets(nature.star_points(8, 104, 68), DARK.main, 0)
    c.put(creatures.eye, RUBY, size=0.72)


def badge(c):
    for _ in c.mirror():
        c.shape("M4 20L44 8L70 92L42 80L26 104Z", CRIMSON)
    with c.group(0, -22):
        c.facets(nature.star_points(12, 80, 64), GOLD, 0)
        c.bead(0, 0, 52, ROYAL)
        c.put(creatures.lion, size=0.44)


def pot(c, colour, motif, *args):
    for _ in c.mirror():
        c.rod("M40-46C100-70 104 0 66 16", GOLD, 9)
    c.shape(both((0, -62, 0), (44, -62, 0), (36, -36), (74, 18), (54, 76), (40, 94, 0), (0, 96, 0)), colour)
    c.metal("M-52-74H52L46-54H-46Z", GOLD)
    c.rod("M-50 78Q0 92 50 78", GOLD, 5)
    c.put(motif, *args, at=(0, 22), size=0.44)


def earring(c):
    c.rod("M0-30V-56C40-70 30-104 0-102C-20-100-28-86-26-72", GOLD, 7)
    c.put(tools.shield, SAPPHIRE, GOLD, creatures.wings, at=(0, 16), size=0.62)
    for x, y in ((-54, 62), (54, 62), (0, 90)):
        c.put(nature.drop, ICE, at=(x, y), size=0.18)


def barrier_stone(c):
    tools.ward(c)
    c.facets([(-20, -66), (36, -54), (56, 10), (30, 64), (-38, 58), (-56, -10)], STONE, 0.7)
    c.put(tools.shield, WATER.main, ICE, None, size=0.36)


def reaper(c):
    c.metal("M-96 10C-90-90 40-124 100-30C50-70-40-64-96 10Z", STEEL)
    c.put(creatures.skull, BONE, AMETHYST, at=(0, 14), size=0.86)


def bracelet(c):
    for x, y, angle in around(9, 74):
        with c.group(x, y * 0.84, rotate=angle):
            c.facets([(0, -32), (14, 4), (-14, 4)], STEEL, 0)
    with c.group(scale=(1, 0.84)):
        c.metal(circle(0, 0, 80) + circle(0, -12, 48), CRIMSON, holes=True)
    c.bead(0, 48, 17, TOPAZ, IRON)


def pure_stone(c):
    c.glow(0, 0, 112, ICE)
    c.facets([(0, -98), (46, -26), (64, 34), (36, 86), (-36, 86), (-64, 34), (-46, -26)], "#c8f6ff", 0.55)
    c.glints((0, 20, 34), (-70, -50, 22), (72, -30, 16))


ACCESSORIES = [
    (ring, STEEL, EMERALD, 4, ornaments.wings, CREAM), shaman_mask,
    (mounted_orb, ROYAL, STEEL, ornaments.spikes, tools.crossed_swords),
    (ring, GOLD, RUBY, 8, ornaments.flames, FIRE), capped_fang, (necklace, CRIMSON, CREAM, spirit_bead),
    (necklace, LEATHER, WIND.main, paw_pendant), bloody_fangs,
    (mounted_orb, FIRE.main, GOLD, ornaments.crescent, nature.flame), evil_eye, badge, (pot, TEAL, nature.bolt),
    (mounted_orb, AMETHYST, BRONZE, ornaments.horns, signs.rise), earring,
    (mounted_orb, EMERALD, GOLD, ornaments.wings, creatures.heart), barrier_stone, (necklace, IRON, AMETHYST, reaper),
    bracelet, pure_stone,
]
