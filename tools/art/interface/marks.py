"""Element, kind and status marks. Each family has its own outline: disc, tile and diamond."""
from kit import DARK, ELEMENTS, FIRE, GOLD, STEEL, WHITE, Palette, circle, rect, shade, star, tint
from motifs import creatures, nature, signs, tools, treasure
from motifs.icon import AMETHYST, ICE, RUBY, TOPAZ, numbered

PALE_FIRE = Palette("#ffb23a", "#ffe9a0", FIRE.dark, WHITE)
ELEMENT_SIGNS = ((nature.flame, PALE_FIRE), (nature.drop, "#b5ebff"), (nature.gust, "#d0ffa0"), (nature.sun, "#fff3c0"),
                 (nature.night, DARK.glow))
EMPTY_STAR = "#454a6b"


def element(c, number):
    palette = ELEMENTS[number]
    c.metal(circle(0, 0, 106), tint(palette.light, 0.45))
    c.flat(circle(0, 0, 92), c.radial(-20, -30, 130, palette.main, (0.5, palette.main), palette.dark), 4)
    c.put(*ELEMENT_SIGNS[number], size=0.76)


def kind(c, motif, turn, size):
    c.metal(rect(-102, -102, 204, 204, 44), STEEL)
    c.shape(rect(-90, -90, 180, 180, 34), "#3a4170", 4)
    c.put(motif, turn=turn, size=size)


def status(c, colour, motif, *args):
    with c.group(rotate=45):
        c.metal(rect(-86, -86, 172, 172, 36), tint(colour, 0.4))
        c.shape(rect(-75, -75, 150, 150, 28), shade(colour, 0.45), 4)
    c.put(motif, *args, size=0.72)


def silence(c):
    c.shape("M-60-70H60Q90-70 90-40V20Q90 50 60 50H-4L-54 90L-44 50H-60Q-90 50-90 20V-40Q-90-70-60-70Z", WHITE)
    signs.stroke_sign(c, "M-34-42L34 22M34-42L-34 22", RUBY, 20)


def empty_star(c):
    c.shape(star(0, 8, 104, 52), EMPTY_STAR)


def pictures():
    yield from numbered("Ui/Element", [(element, number) for number in range(len(ELEMENTS))])
    # Kinds 4 and 5 are both accessories.
    yield from numbered("Ui/Kind", [(kind, tools.sword, 45, 0.85), (kind, tools.bow, 45, 0.82),
                                    (kind, tools.staff, 45, 0.82), (kind, tools.breastplate, 0, 0.76)]
                        + [(kind, treasure.ring, 0, 0.76)] * 2)
    yield from numbered("Ui/Status", [(status, GOLD, nature.bolt, TOPAZ),
                                      (status, AMETHYST, creatures.skull, "#c6f58a"), (status, RUBY, silence),
                                      (status, "#3fa8f5", nature.snowflake, ICE)])
    yield from numbered("Ui/Star", [nature.bright_star, empty_star])
