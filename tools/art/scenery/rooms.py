"""The tavern and the smithy."""
from kit import FIRE, GOLD, PARCHMENT, STEEL, STONE, WOOD, circle, ellipse, mix, rect, shade
from motifs import creatures, nature, tools, treasure
from motifs.icon import AMETHYST, BRONZE, CREAM, CRIMSON, EMERALD, IRON, OBSIDIAN, ROYAL, RUBY, SAPPHIRE, TOPAZ

from . import props
from .buildings import arch
from .scene import LAMPLIGHT, MIDDLE, NIGHT, PANE, WIDTH, Scene


def rafters(c, floor):
    for _ in c.mirror(MIDDLE):
        with c.group(60, 520, rotate=-45):
            props.beam(c, 0, 0, 380, 50)
        props.beam(c, 20, 0, 76, floor + 20)
    for y in (70, 250):
        props.beam(c, -10, y, WIDTH + 20, 74)


def bottle_shelves(c):
    c.flat(rect(330, 640, 582, 680), c.radial(MIDDLE, 980, 480, "#9c5630", "#3c1f28"))
    for y in (850, 1070, 1290):
        for x in range(392, 880, 76):
            size = c.roll(0.5, 0.68)
            with c.group(x, y - size * 112, (size * 0.85, size * 1.18)):
                treasure.potion(c, c.dice.choice((RUBY, EMERALD, TOPAZ, SAPPHIRE, AMETHYST, BRONZE)),
                                c.dice.choice(("slim", "slim", "round", "square", "cone")))
        props.beam(c, 320, y, 602, 28, WOOD)
    for x in (306, 900):
        props.beam(c, x, 630, 36, 700)
    props.beam(c, 286, 604, 670, 46, shade(WOOD, 0.2))


def notice(c):
    c.shape("M-52-68H52V54L36 70H-52Z", PARCHMENT, 3)
    c.put(creatures.skull, shade(PARCHMENT, 0.2), at=(0, -16), size=0.32)
    c.etch("M-34 32H34M-34 48H14", PARCHMENT, 5)
    c.stud(0, -60, 6, RUBY)


def round_table(c):
    c.fill(ellipse(0, 250, 210, 40), NIGHT, 0.5)
    c.shape("M-34 30H34L26 200L100 250H-100L-26 200Z", shade(WOOD, 0.45))
    c.shape(ellipse(0, 24, 230, 64), shade(WOOD, 0.45))
    c.shape(ellipse(0, 0, 230, 62), WOOD)
    c.etch("M-190-30H190M-226 2H226M-186 32H186", WOOD, 3)
    c.put(tools.mug, at=(110, -48), size=0.55)
    c.glow(0, -110, 170, LAMPLIGHT, 0.6)
    c.shape(rect(-15, -84, 30, 84, 6), CREAM)
    c.put(nature.flame, at=(0, -108), size=0.22)


def tavern():
    c = Scene(3)
    c.masonry(1640, "#7a4a48", ((210, 620, 620, "#f0a050"), (1030, 620, 620, "#f0a050"),
                                (MIDDLE, 1100, 700, "#d08040")))
    c.paving(1640, "#5a3438", "#d88a4a", 6)
    rafters(c, 1640)
    bottle_shelves(c)
    c.put(tools.arrow, at=(MIDDLE, 460), size=1.5, turn=70)
    c.put(tools.arrow, at=(MIDDLE, 460), size=1.5, turn=-70)
    c.put(tools.shield, CRIMSON, GOLD, tools.mug, at=(MIDDLE, 470), size=1.1)
    for x, y, turn in ((180, 860, -6), (222, 1020, 7), (170, 1170, -3)):
        c.put(notice, at=(x, y), turn=turn)
    c.put(props.hanging, ROYAL, creatures.lion, at=(1042, 790))
    c.put(props.barrel, at=(1046, 1270), size=0.95)
    for i in range(9):
        props.beam(c, i * 140 - 8, 1400, 140, 290, shade(WOOD, 0.38 + i % 2 * 0.08))
        c.line(rect(i * 140 + 18, 1460, 88, 180, 8), mix(WOOD, GOLD, 0.3), 3, 0.5)
    c.wash(1400, 1480, (0, NIGHT, 0.6), (1, NIGHT, 0))
    props.beam(c, -10, 1350, WIDTH + 20, 62, WOOD)
    for x, flip in ((150, True), (260, False), (900, False)):
        c.put(tools.mug, at=(x, 1306), size=0.55, flip=flip)
    for x, y in ((210, 620), (1030, 620)):
        c.put(props.lantern, 190, at=(x, y), size=1.25)
    c.put(round_table, at=(110, 1860))
    c.put(round_table, at=(1150, 1900), flip=True)
    c.motes(30, 400, 1500, PANE, 2.6)
    c.dusk(360, 520)
    return c.svg()


def forge(c):
    c.shape("M-150-1200H150V-900L300-640H-300L-150-900Z", "#5a4a66")
    c.etch("M-150-1100H150M-150-1000H150M-150-900H150M-200-814H200M-250-728H250M-40-1100V-1000M50-1000V-900"
           "M-60-900V-814M80-814V-728M-110-728V-640", "#5a4a66", 5)
    c.shape(rect(-290, -620, 580, 620), "#6f5568")
    props.gateway(c, 330, 500, "#fff6c0", "#ffa030", "#c2321e", "#3a1020")
    props.beam(c, -330, -660, 660, 56)
    for x, size in ((-100, 0.9), (100, 1), (0, 1.5)):
        c.put(nature.flame, at=(x * 0.9, -110 - size * 84), size=size)
    for x in range(-150, 160, 33):
        c.shape(circle(x, -128 + c.roll(-8, 8), 24), c.dice.choice((FIRE.dark, OBSIDIAN, FIRE.main)))
    c.shape(rect(-310, -120, 620, 130, 8), shade(STONE, 0.3))
    c.etch("M-310-56H310M-160-120V-56M0-120V-56M160-120V-56M-230-56V8M-80-56V8M80-56V8M230-56V8", STONE)
    c.glow(0, -250, 560, "#ff8a30", 0.42)
    c.put(tools.hammer, at=(0, -790), turn=40, size=0.9)
    c.put(tools.hammer, at=(0, -790), turn=-40, size=0.9)


def smithy():
    c = Scene(5)
    c.masonry(1500, "#4c4670", ((MIDDLE, 1200, 1000, "#f07838"),))
    c.paving(1500, "#463a5c", "#f58a42", 7)
    c.put(forge, at=(MIDDLE, 1520))
    rafters(c, 1500)
    for x in (290, 952):
        c.flat(arch(x, 720, 110, 220), c.linear(0, 500, 0, 720, "#1c1a58", "#6a58b0"), 12)
        c.line(f"M{x} 500V720M{x - 55} 630h110", NIGHT, 7)
    for x in (100, 950):
        props.beam(c, x, 860, 192, 30, WOOD)
    for x, motif, args in ((150, tools.sword, ()), (245, tools.sword, (BRONZE, STEEL)), (1090, tools.spear, ())):
        c.put(motif, *args, at=(x, 980), size=1.15, turn=180)
    c.put(tools.axe, at=(1000, 980), size=0.9, turn=180)
    c.put(tools.shield, at=(200, 1280), size=0.95)
    c.put(tools.breastplate, at=(1046, 1330), size=0.95)
    c.put(tools.helmet, at=(1046, 1210), size=0.7)
    for x in (1050, 1120):
        c.put(tools.sword, at=(x, 1540), size=1.1, turn=170 + (x - 1050) / 3)
    c.put(props.barrel, at=(1090, 1680), size=1.3)
    c.fill(ellipse(250, 1900, 220, 40), NIGHT, 0.5)
    c.shape("M100 1760H380L400 1890Q240 1930 80 1890Z", shade(WOOD, 0.25))
    c.put(tools.anvil, at=(226, 1650), size=1.8)
    for x, y, colour in ((900, 1860, IRON), (990, 1890, BRONZE), (946, 1832, GOLD)):
        c.put(treasure.ingot, colour, at=(x, y), size=0.7)
    c.motes(60, 700, 1600, "#ffb04a", 3.6)
    c.dusk(360, 480)
    return c.svg()


def pictures():
    yield "Background/Tavern", tavern()
    yield "Background/Smithy", smithy()
