"""Rarity frames and the windows' corner ornament."""
from kit import GOLD, rect, shade, smooth, tint
from motifs.icon import AMETHYST, BRONZE, ICE, RUBY, SAPPHIRE, Icon, around, spiral

# (metal, stone, how ornate) by rarity
UNIT_FRAMES = ((BRONZE, None, 1), ("#c6d3ea", SAPPHIRE, 2), (GOLD, RUBY, 4))
ITEM_FRAMES = (("#9299b0", None, 0), ("#6cc672", None, 1), ("#62aaf5", ICE, 2), ("#b97cf5", AMETHYST, 3),
               (GOLD, RUBY, 4), ("#ff6a55", "#fff0a0", 5))


def corner(c, metal, stone, ornate):
    """The top-left corner piece, about the corner itself."""
    if ornate >= 3:
        for flip, turn in ((False, 0), (True, -90)):
            with c.group(rotate=turn, flip=flip):
                c.metal("M30 4H84Q78 22 60 18Q56 32 38 28Z", metal, 3)
    if ornate == 1:
        c.metal("M3 10Q3 3 10 3H42L34 18Q20 18 18 34L3 42Z", metal, 3)
        c.stud(14, 14, 4.5, metal)
    if ornate >= 2:
        c.metal("M2 2H54Q48 20 34 20Q38 38 20 34Q20 48 2 54Z", metal, 3)
        c.bead(18, 18, 7 + ornate * 0.7, stone)


def frame(metal, stone, ornate):
    c = Icon()
    band = rect(-124, -124, 248, 248, 16) + rect(-112, -112, 224, 224, 8)
    c.flat(band, c.linear(-128, -128, 128, 128, tint(metal, 0.7), metal, tint(metal, 0.5), shade(metal, 0.2), metal,
                          shade(metal, 0.4)), 3.5, holes=True)
    trim = GOLD if ornate == 5 else metal
    if ornate >= 3:
        c.line(rect(-107, -107, 214, 214, 6), tint(trim, 0.4), 2, 0.8)
    for _, _, angle in around(4, 0):
        with c.group(rotate=angle):
            with c.group(-128, -128):
                corner(c, trim, stone, ornate)
            if ornate == 5 or (ornate == 4 and angle in (0, 180)):
                c.metal("M-30-125H30Q24-108 12-108L0-98L-12-108Q-24-108-30-125Z", trim, 3)
                c.facets([(0, -126), (10, -115), (0, -104), (-10, -115)], stone, width=2.5)
    return c.svg()


def window_corner():
    c = Icon(120)
    with c.group(-60, -60, line=2):
        for flip, turn in ((False, 0), (True, -90)):
            with c.group(rotate=turn, flip=flip):
                c.rod(smooth([(24, 26), (44, 12), *spiral(15, 1.25, 64, 27)], False), GOLD, 4.5)
                c.metal("M72 10Q92 8 100 24Q82 26 72 10Z", GOLD)
                c.metal("M4 4H117Q70 15 20 14Z", GOLD)
        c.metal("M26 26Q54 32 58 58Q32 54 26 26Z", GOLD)
        c.metal("M2 2L34 7L38 38L7 34Z", GOLD)
        c.bead(20, 20, 9, RUBY)
    return c.svg()


def pictures():
    for family, looks in (("UnitFrame", UNIT_FRAMES), ("ItemFrame", ITEM_FRAMES)):
        for rarity, look in enumerate(looks):
            yield f"Ui/{family}_{rarity}", frame(*look)
    yield "Ui/Corner", window_corner()
