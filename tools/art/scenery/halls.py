"""Inside the tower, as the opening story shows it: the monsters' hall and the hoard."""
from kit import DARK, FIRE, GOLD, STONE, polygon, shade
from motifs import creatures, tools, treasure
from motifs.icon import CRIMSON, EMERALD, RUBY

from . import props
from .scene import MIDDLE, PANE, Scene

FLOOR = 1380


def hall(c, stone, fire, cloth, emblem, *beyond):
    c.masonry(FLOOR, stone, ((250, 900, 560, fire.light), (992, 900, 560, fire.light)))
    c.paving(FLOOR, stone, fire.light, 7)
    c.put(props.gateway, 440, 820, *beyond, at=(MIDDLE, FLOOR))
    c.put(emblem, at=(MIDDLE, 450), size=0.95)
    for _ in c.mirror(MIDDLE):
        c.put(props.hanging, cloth, emblem, at=(260, 320), size=0.95)
        c.put(props.torch, fire, at=(250, 940))
        c.put(props.pillar, 1300, shade(STONE, 0.2), at=(60, 1600), size=1.25)


def monsters_hall():
    c = Scene(21)
    hall(c, "#443e72", FIRE, DARK.dark, creatures.skull, "#4a1f6e", "#1c0f3a", "#0a0618")
    for x, y, size in ((520, 900, 1), (720, 1040, 0.8), (560, 1190, 0.6), (690, 780, 0.55)):
        with c.group(x, y, size):
            c.glow(0, 0, 90, RUBY, 0.4)
            for _ in c.mirror():
                c.fill("M12 6L52-16Q50 18 12 6Z", "#ffcf4a")
    c.put(creatures.skull, at=(250, 1640), size=0.45, turn=-18)
    c.put(tools.sword, STONE, STONE, at=(1000, 1560), turn=196, size=1.1)
    c.put(tools.shield, shade(CRIMSON), STONE, at=(930, 1660), turn=-24, size=0.62)
    c.motes(36, 500, 1500, FIRE.light, 3)
    c.dusk(520, 620)
    return c.svg()


def treasure_hall():
    c = Scene(22)
    hall(c, "#5c4068", FIRE, CRIMSON, treasure.crown, "#fffbe0", "#ffd060", "#c2702a")
    for x in (-520, -260, 0, 260, 520):
        c.fill(polygon([(MIDDLE + x * 0.2 - 26, 760), (MIDDLE + x * 0.2 + 26, 760), (MIDDLE + x + 90, 1800),
                        (MIDDLE + x - 90, 1800)]), c.linear(0, 760, 0, 1800, (0, PANE, 0), (0.3, PANE, 0.22),
                                                            (1, PANE, 0)))
    c.put(props.hoard, 520, 380, 0.24, at=(MIDDLE, 1560))
    c.put(treasure.open_chest, CRIMSON, GOLD, EMERALD, at=(MIDDLE, 1160), size=1.3)
    c.put(tools.sword, at=(1040, 1520), size=1.5, turn=194)
    for x, y in ((100, 1960), (1130, 2000)):
        c.put(props.hoard, 470, 400, 0.36, at=(x, y))
    c.put(treasure.crown, at=(170, 1590), size=0.9, turn=14)
    c.put(treasure.chest, at=(900, 1900), size=1.15, turn=-6)
    c.motes(90, 900, 2000, "#fffbe0", 5)
    c.dusk(480, 420)
    return c.svg()


def pictures():
    yield "Background/Story_1", monsters_hall()
    yield "Background/Story_2", treasure_hall()
