"""The grounds of skill icons, and the layers that are laid on them."""
from kit import GOLD, STEEL, Palette, circle, polar, polygon, rect, shade
from motifs import signs
from motifs.icon import EMERALD, Icon, around

AMBER = Palette("#d98a20", "#ffd060", "#6e3418", "#fff4c0")
BLOOD = Palette("#b02050", "#ff7090", "#48102f", "#ffd0e0")
NIGHT = Palette("#3a44a8", "#8f9cff", "#181850", "#e0e4ff")


def layer(motif, *args, at=(0, 0), size=0.92, turn=0, flip=False):
    return lambda c: c.bold(motif, *args, at=at, size=size, turn=turn, flip=flip)


def aside(motif, *args):
    """A small sign at the lower right that says what the skill does to its subject."""
    return layer(motif, *args, at=(54, 52), size=0.44)


def fan(motif, *args, spread=26, turn=0, size=0.72):
    def draw(c):
        for angle in (-spread, spread, 0):
            with c.group(rotate=turn), c.group(0, 96, rotate=angle):
                c.bold(motif, *args, at=(0, -104), size=size)
    return draw


def shower(motif, *args):
    def draw(c):
        for x, y, size in ((-56, -44, 0.4), (58, -36, 0.46), (-4, 36, 0.6)):
            c.line(f"M{x + 8} {y - 20}l16-44M{x - 14} {y - 20}l12-34", "#ffffff", 5, 0.6)
            c.bold(motif, *args, at=(x, y), size=size)
    return draw


BOOST = aside(signs.rise, GOLD)
HEAL = aside(signs.plus, EMERALD)


def _ground(c, outline, palette, layers, size):
    c.flat(outline, c.radial(0, 0, 160, palette.light, (0.45, palette.main), (0.85, palette.dark), shade(palette.dark)))
    beams = "".join(polygon([(0, 0), polar(0, 0, 112, angle - 7), polar(0, 0, 112, angle + 7)])
                    for _, _, angle in around(12, 0))
    c.fill(beams, c.radial(0, 0, 112, (0, palette.glow, 0.8), (1, palette.glow, 0)))
    with c.group(scale=size):
        for draw in layers:
            draw(c)


def tile(palette, layers):
    c = Icon()
    _ground(c, rect(-118, -118, 236, 236, 28), palette, layers, 1)
    c.metal(rect(-124, -124, 248, 248, 34) + rect(-112, -112, 224, 224, 24), STEEL, 4, holes=True)
    return c.svg()


def medal(palette, layers):
    c = Icon()
    _ground(c, circle(0, 0, 114), palette, layers, 0.88)
    c.metal(circle(0, 0, 121) + circle(0, 0, 106), GOLD, 4, holes=True)
    for x, y, _ in around(4, 114, 45):
        c.bead(x, y, 9, palette.main, GOLD)
    return c.svg()
