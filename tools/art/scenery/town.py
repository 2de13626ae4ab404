"""The town under the tower: from its square, and from the road that leads to it."""
from kit import GOLD, mix, smooth
from motifs import tools, treasure
from motifs.icon import CRIMSON, ROYAL

from . import buildings, props
from .scene import HEIGHT, LAMPLIGHT, MIDDLE, NIGHT, PANE, WIDTH, Scene

SUNSET = ((0, "#151244"), (0.3, "#34297c"), (0.58, "#8c4796"), (0.8, "#ee7f78"), (1, "#ffd28a"))
HAZE = "#a8649a"


def skyline(c, horizon, tower_x, tower_size):
    c.wash(0, horizon + 200, *((at * horizon / (horizon + 200), tone) for at, tone in SUNSET))
    c.motes(110, 0, horizon * 0.55, "#fff4e0", 3)
    c.put(buildings.full_moon, at=(220, 390), size=0.9)
    for x, share, width in ((1080, 0.36, 620), (200, 0.6, 640), (1120, 0.68, 560), (420, 0.78, 520)):
        c.cloud(x, horizon * share, width, mix("#b088d8", "#ffd0a0", share), mix("#3c2f86", "#e0748a", share))
    c.mountains(horizon, 280, 170, "#6a4596", "#f09a8c")
    c.mountains(horizon + 90, 210, 130, "#4a357e", "#c4709a")
    with c.group(tower_x, horizon + 110, tower_size):
        buildings.tower(c)
    summit = horizon + 110 - 1370 * tower_size
    c.cloud(tower_x + 200, summit + 560 * tower_size, 460, "#f0b0c0", "#6a4496")
    c.cloud(tower_x - 190, summit + 350 * tower_size, 480, "#d8a8e0", "#4a358c")
    for x, y in ((-170, 130), (190, 110), (0, 50)):
        c.cloud(tower_x + x, summit + y, 640, "#8f78cc", "#261e62")
    for x, y, size in ((330, 640, 1), (390, 690, 0.7), (280, 700, 0.6), (1100, 600, 0.7)):
        with c.group(x, y, size):
            c.fill("M-26-6Q-10-16 0-2Q10-16 26-6Q10-8 0 6Q-10-8-26-6Z", "#2a1f58")


def shop_sign(c, motif):
    c.rod("M-110-70H60M-110-10Q-90-60-40-70M-34-70V-40M34-70V-40", "#3a2f55", 6)
    c.shape("M-56-42H56V36L0 66L-56 36Z", "#6b3c30")
    c.line("M-47-33H47V30L0 55L-47 30Z", GOLD, 3)
    c.put(motif, at=(0, 4), size=0.34)


def home():
    c = Scene(7)
    skyline(c, 1190, 790, 0.95)
    buildings.street(c, 1330, 62, HAZE, 0.62)
    c.wash(1230, 1420, (0, "#f0a08c", 0), (0.6, "#d8829a", 0.55), (1, HAZE, 1))
    buildings.street(c, 1430, 96, "#7a4c8e", 0.42)
    c.paving(1440, "#4c4072", "#f0a878")
    c.glow(MIDDLE, 1440, 300, LAMPLIGHT, 0.5)
    buildings.street(c, 1540, 160, "#54387a", 0.24, gap=230)
    props.bunting(c, (120, 1060), (1140, 1030), 130)
    for x, flip in ((50, False), (WIDTH - 40, True)):
        with c.group(x, 1730, flip=flip):
            c.fill("M-200 0H290L380 60H-200Z", NIGHT, 0.35)
            buildings.house(c, 320, 590, NIGHT, 0.1)
    c.put(shop_sign, tools.mug, at=(322, 1330))
    c.put(shop_sign, tools.anvil, at=(WIDTH - 312, 1330), flip=True)
    for x, colour in ((50, CRIMSON), (WIDTH - 40, ROYAL)):
        c.put(props.hanging, colour, at=(x, 1150), size=0.52)
    c.put(props.barrel, at=(250, 1700), size=0.6)
    c.put(treasure.crate, at=(1010, 1710), size=0.55)
    for x in (130, WIDTH - 130):
        c.put(props.lamp_post, at=(x, 1960), size=0.85)
    for x, blossom in ((40, "#ff9ab8"), (WIDTH - 40, PANE)):
        c.put(props.shrub, blossom, at=(x, 1760), size=0.9)
    c.motes(36, 1150, 1900, PANE, 3.4)
    c.dusk(200, 460)
    return c.svg()


def approach():
    c = Scene(12)
    skyline(c, 1380, MIDDLE + 30, 0.98)
    for y, width, distance in ((1500, 44, 0.6), (1550, 56, 0.45), (1610, 70, 0.3)):
        c.wash(y - 30, y + 90, (0, HAZE, 0), (0.4, "#6a4486", 1), (1, "#4a3570", 1))
        buildings.street(c, y, width, "#7a4c8e", distance)
    for y, tilt, tone in ((1640, 30, "#3c4a72"), (1790, -70, "#28385a"), (1980, 80, "#1a2442")):
        hill = smooth([(0, y - tilt, 0), (400, y + 10), (850, y - 10), (WIDTH, y + tilt, 0), (WIDTH, HEIGHT, 0),
                       (0, HEIGHT, 0)])
        c.fill(hill, c.linear(0, y - 60, 0, y + 220, mix(tone, "#c98a80", 0.3), tone))
    road = ("M606 1640C540 1700 760 1740 690 1810C600 1890 330 1980 300 2208H860C700 2040 800 1930 820 1830"
            "C830 1720 590 1700 640 1640Z")
    c.fill(road, c.fade(road, "#f0b08a", "#8a5f7c", "#42345c"))
    for x, y, size in ((330, 1720, 0.6), (250, 1740, 0.8), (960, 1740, 0.7), (1040, 1780, 0.9), (120, 1900, 1.5),
                       (1150, 1980, 1.8), (20, 2150, 2.8), (1240, 2230, 3)):
        c.put(buildings.pine, mix("#2c4866", "#111a34", size / 3), at=(x, y), size=size)
    c.put(props.lamp_post, at=(900, 2060), size=0.55)
    c.motes(40, 1650, 2150, PANE, 3)
    c.dusk(200, 300)
    return c.svg()


def pictures():
    yield "Background/Home", home()
    yield "Background/Story_0", approach()
