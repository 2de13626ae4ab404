"""Arms and implements. Those with a point hold it straight up."""
from kit import (GOLD, LEATHER, OUTLINE, PARCHMENT, STEEL, STONE, WHITE, WOOD, circle, ellipse, polar, polygon, rect,
                 shade, star, tint)

from .icon import BRONZE, CREAM, CRIMSON, ICE, IRON, OBSIDIAN, ROYAL, RUBY, SAPPHIRE, TOPAZ, around, both
from .nature import burst, sun

SHIELD = both((0, -96, 0), (36, -78), (80, -72, 0), (76, 8), (46, 66), (0, 100, 0))


def sword(c, blade=STEEL, hilt=GOLD):
    c.facets([(0, -126), (22, -96), (18, 52), (-18, 52), (-22, -96)], blade, 0, (0, -92))
    c.fill("M0-92L16 50H0Z", shade(blade, 0.4))
    c.fill("M0-92L-16 50H0Z", tint(blade, 0.6))
    c.rod("M0 60V104", LEATHER, 14)
    c.metal(both((0, 42), (28, 46), (52, 36, 0), (50, 62), (0, 68)), hilt)
    c.bead(0, 55, 9, RUBY)
    c.metal(circle(0, 110, 13), hilt)


def crossed_swords(c):
    for side in (1, -1):
        c.put(sword, turn=42 * side, size=0.95)


def arrow(c, colour=STEEL, flights=CRIMSON):
    c.shape(both((0, 58, 0), (22, 78, 0), (22, 116, 0), (0, 100, 0)), flights)
    c.rod("M0-80V104", WOOD, 7)
    c.facets([(0, -122), (24, -66), (0, -76), (-24, -66)], colour, 0)


def bow(c, colour=WOOD):
    c.line("M-98 26L0 62L98 26", CREAM, 4)
    c.rod("M-104 16Q-90 34-74 6C-44-56 44-56 74 6Q90 34 104 16", tint(colour, 0.2), 15)
    c.put(arrow, at=(0, -10), size=0.85)


def staff(c, colour=SAPPHIRE):
    c.rod("M0-40V120", tint(WOOD, 0.2), 14)
    c.metal("M0-26C-60-30-62-96-26-116C-42-80-30-52 0-50C30-52 42-80 26-116C62-96 60-30 0-26Z", GOLD)
    c.bead(0, -82, 28, colour)


def spear(c, colour=STEEL):
    c.rod("M0-40V124", WOOD, 11)
    c.shape("M-8-40Q-34-20-28 10Q-10 0 0-14Q10 0 28 10Q34-20 8-40Z", CRIMSON)
    c.facets([(0, -130), (25, -66), (0, -38), (-25, -66)], colour, 0)


def kunai(c, colour=IRON):
    c.rod(circle(0, 84, 15), colour, 6)
    c.rod("M0 10V64", CRIMSON, 13)
    c.facets([(0, -106), (30, -12), (0, 22), (-30, -12)], tint(colour, 0.3), 0)


def axe(c, colour=STEEL):
    c.rod("M0-92V112", WOOD, 14)
    for _ in c.mirror():
        c.metal("M8-62Q40-62 54-98C102-66 102-6 54 26Q40-14 8-14Z", colour)
        c.shine("M64-78C88-54 88-18 64 6", 6)
    c.metal(rect(-15, -72, 30, 68, 6), GOLD)


def hammer(c, colour=STEEL):
    c.rod("M0-40V104", WOOD, 17)
    c.facets([(-70, -78), (-58, -92), (58, -92), (70, -78), (70, -30), (58, -16), (-58, -16), (-70, -30)], colour, 0.74)
    c.metal(rect(-17, -98, 34, 88, 5), GOLD)


def anvil(c, colour=IRON):
    c.metal("M-102-36H-52V-44H92V-12Q44-4 40 28Q44 46 72 56V76H-56V56Q-26 46-24 26Q-26 6-50 2Q-86-6-102-36Z", colour)
    c.shine("M-44-35H82", 6)


def shield(c, colour=ROYAL, trim=STEEL, emblem=sun, *args):
    c.metal(SHIELD, trim)
    with c.group(scale=0.78):
        c.shape(SHIELD, colour)
    c.fill("M0-73Q30-58 60-55C62 10 44 46 0 76Z", OUTLINE, 0.16)
    if emblem:
        c.put(emblem, *args, at=(0, -4), size=0.46)


def breastplate(c, colour=STEEL):
    c.metal(both((0, -52), (28, -76, 0), (62, -64, 0), (62, 0), (46, 48, 0), (60, 84, 0), (0, 98, 0)), colour)
    c.etch("M0-48V96M-56 4Q-24 22 0 2Q24 22 56 4M-46 50Q0 68 46 50", colour)
    for _ in c.mirror():
        c.metal("M42-74C80-90 104-58 100-18Q56-18 42-74Z", GOLD)


def helmet(c, colour=STEEL, plume=CRIMSON):
    c.shape("M-10-58C-24-108 56-120 84-62Q62-74 50-60Q30-74 14-52Z", plume)
    c.metal(both((0, -70), (48, -50), (64, 6), (66, 72, 0), (0, 98, 0)), colour)
    c.fill("M-50-2L0 8L50-2V18L11 28V80H-11V28L-50 18Z", OUTLINE)
    c.metal("M0-76L12-56V2L0 18L-12 2V-56Z", GOLD, 4)


def cog(c, colour=BRONZE, teeth=8, hub=None):
    pitch = 360 / teeth
    outline = polygon([polar(0, 0, radius, angle + share * pitch) for _, _, angle in around(teeth, 0)
                       for radius, share in ((74, -0.3), (98, -0.17), (98, 0.17), (74, 0.3))])
    c.metal(outline + circle(0, 0, 28), colour, holes=True)
    c.etch(circle(0, 0, 52), colour, 6)
    if hub:
        c.bead(0, 0, 28, hub)


def hourglass(c, sand=TOPAZ):
    c.flat(both((0, -80, 0), (46, -80, 0), (42, -38), (9, 0), (42, 38), (46, 80, 0), (0, 80, 0)), "#bfe0f5")
    c.fill("M-36-42H36Q24-22 3-6V44Q30 52 42 78H-42Q-30 52-3 44V-6Q-24-22-36-42Z",
           c.linear(-40, 0, 40, 0, tint(sand), shade(sand, 0.2)))
    c.shine("M-33-70Q-34-56-28-46", 6, 0.9)
    c.rod("M-60-80V80M60-80V80", WOOD, 7)
    for y in (-98, 78):
        c.metal(rect(-74, y, 148, 20, 8), GOLD)


def book(c, colour=ROYAL, emblem=sun, *args):
    c.shape("M-70 60H72V92H-56Q-76 88-70 60Z", CREAM)
    c.etch("M-52 80H68", CREAM, 3)
    c.shape("M20 70H44V104L32 94L20 104Z", CRIMSON, 4)
    c.shape("M-76-76Q-76-94-58-94H76V68H-58Q-76 68-76 82Z", colour)
    c.etch("M-54-92V66", colour)
    c.line(rect(-42, -80, 104, 134, 6), GOLD, 4)
    c.put(emblem, *args, at=(10, -13), size=0.46)


def scroll(c):
    c.shape("M-62-76H66C58-20 74 30 62 78H-66C-56 30-72-20-62-76Z", PARCHMENT, depth=0.2)
    for y in (-96, 66):
        c.shape(rect(-80, y, 160, 30, 14), shade(PARCHMENT, 0.12))
    c.etch("M-6-38H44M-6-4H44M-6 30H26", PARCHMENT, 8)
    c.line("M-46-40l9 10l16-20M-46-6l9 10l16-20", "#2f9a48", 8)


def padlock(c, colour=GOLD):
    c.rod("M-42-4V-40C-42-98 42-98 42-40V-4", STEEL, 19)
    c.metal(rect(-72, -16, 144, 110, 20), colour)
    c.fill(circle(0, 26, 16) + "M-6 26H6L11 68H-11Z", OUTLINE)


def chain(c, colour=STEEL):
    for y in (-98, 14):
        c.rod(rect(-30, y + 6, 60, 74, 28), colour, 15)
    c.rod("M0-40V42", tint(colour), 17)


def die(c):
    c.facets([(-80, -62), (-62, -80), (62, -80), (80, -62), (80, 62), (62, 80), (-62, 80), (-80, 62)], CREAM, 0.84)
    for x, y in ((-38, -38), (38, -38), (0, 0), (-38, 38), (38, 38)):
        c.fill(circle(x, y, 14), OUTLINE if x else RUBY)


def wall(c, colour=STONE):
    for row, (left, count) in enumerate(((-96, 3), (-96, 4), (-96, 3), (-96, 5))):
        width = 192 / count
        for i in range(0, count, 2 if row == 3 else 1):
            x, y = left + i * width, 46 - row * 42
            c.facets([(x, y), (x + width, y), (x + width, y + 42), (x, y + 42)], shade(colour, (i + row) % 3 * 0.1),
                     0.76)


def bomb(c):
    c.rod("M34-54Q52-90 74-72", PARCHMENT, 6)
    with c.group(-8, 22, rotate=30):
        c.metal(rect(-21, -92, 42, 30, 5), IRON)
    c.bead(-8, 22, 74, OBSIDIAN)
    c.put(burst, "#ff8a2a", at=(76, -74), size=0.3)


def mug(c):
    c.rod("M44-22C104-34 104 62 44 54", IRON, 14)
    c.shape("M-70-46H50L56 92H-76Z", tint(WOOD, 0.2))
    c.etch("M-42-40L-44 90M-10-40V90M22-40L24 90", WOOD)
    for y in (-10, 56):
        c.metal(rect(-79, y, 138, 17, 5), GOLD)
    c.shape("M-74-34C-100-50-82-84-56-78C-46-104-10-102 0-84C26-102 52-86 50-68C76-58 64-28 42-34Q30-20 12-32"
            "Q8 6-12 2Q-26-2-24-30Q-50-18-74-34Z", WHITE, depth=0.18)


def top_hat(c, colour=OBSIDIAN):
    c.shape(ellipse(0, 56, 96, 32), colour)
    c.shape("M-62-66Q0-92 62-66L52 50Q0 74-52 50Z", tint(colour, 0.12))
    c.shape("M-55 18Q0 40 55 18L52 50Q0 74-52 50Z", CRIMSON)
    c.shine("M-42-54L-38 8", 7, 0.35)


def cauldron(c, brew):
    c.rod("M-44 70L-56 92M44 70L56 92", IRON, 12)
    c.shape(both((0, -20, 0), (68, -20, 0), (86, 30), (56, 78), (0, 88)), OBSIDIAN)
    c.metal(ellipse(0, -22, 84, 24), IRON)
    c.flat(ellipse(0, -23, 66, 14), brew, 3)
    for x, y, radius in ((-26, -36, 18), (24, -58, 15), (-8, -86, 11)):
        c.bead(x, y, radius, brew)


def target(c):
    for radius, colour in ((94, RUBY), (70, CREAM), (46, RUBY), (22, TOPAZ)):
        c.shape(circle(0, 0, radius), colour, 4)


def war_horn(c):
    c.shape("M-96 44C-30 70 20 30 36-74L98-24C50 70-40 96-98 62Z", CREAM)
    c.rod("M-44 50L-44 76M12 4L48 36", GOLD, 9)
    with c.group(68, -50, rotate=39):
        c.metal(ellipse(0, 0, 46, 19), GOLD)
        c.fill(ellipse(0, 0, 33, 10), OUTLINE)


def ward(c, colour=ICE):
    """A six-sided pane of force."""
    corners = [p[:2] for p in around(6, 100)]
    c.path(polygon(corners), c.radial(0, 0, 100, (0.3, colour, 0.15), (1, colour, 0.8)), tint(colour, 0.6), 6)
    inner = [(x / 2, y / 2) for x, y in corners]
    c.line(polygon(inner) + "".join(polygon(pair, False) for pair in zip(inner, corners)), tint(colour, 0.6), 3, 0.7)


def magic_circle(c, colour=WHITE):
    c.line(circle(0, 0, 100) + circle(0, 0, 80), colour, 2.6)
    squares = "".join(polygon([p[:2] for p in around(4, 80, turn)]) for turn in (0, 45))
    c.line(squares + circle(0, 0, 56) + circle(0, 0, 48), colour, 1.8)
    runes = ("M-3 5V-5L3-1L-3 2", "M-4-5L0 5L4-5", "M0-5V5M-4-2L4 2", "M-4 5L0-5L4 5M-2 1H2", "M3-5L-3 0L3 5")
    for i, (x, y, angle) in enumerate(around(24, 90)):
        with c.group(x, y, rotate=angle):
            c.line(runes[i * 3 % len(runes)], colour, 1.6)
    c.line(star(0, 0, 48, 14, 4) + circle(0, 0, 24), colour, 1.8)
