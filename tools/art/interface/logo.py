"""The title, lettered by hand, and the program's icon."""
from kit import GOLD, OUTLINE, rect, shade, tint
from motifs import nature, tools, treasure
from motifs.icon import CREAM, RUBY, Icon


def stem(x):
    return f"M{x - 10} 0h46v6q-10 2-10 14v100q0 12 10 14v6h-46v-6q10-2 10-14V20q0-12-10-14Z"


# (width, strokes); the letters stand 140 high
LETTERS = {
    "T": (108, [stem(41), "M0-4L10 0H98L108-4V38H102Q96 16 76 16H32Q12 16 6 38H0Z"]),
    "H": (116, [stem(10), stem(80), "M30 60H86V76H30Z"]),
    "R": (112, [stem(10), "M30 0H58C110 0 110 78 58 78H30V64H50C78 64 78 14 50 14H30Z",
                "M44 72L70 66Q92 122 118 138Q96 152 78 132Q64 114 44 72Z"]),
    "E": (96, [stem(10), "M30 0H90V34H84Q80 15 60 15H30ZM30 60H62L72 50V86L62 76H30Z",
               "M30 125H62Q84 125 90 102H96L92 140H30Z"]),
    "N": (118, ["M0 0H36L92 94V20Q92 8 80 6V0H118V6Q107 8 107 20V144H94L27 36V120Q27 132 39 134V140H0V134Q12 132 12 120"
                "V20Q10 8 0 6Z"]),
    "M": (148, [stem(112), "M0 0H38L73 92L106 0H118V18L72 138H62L27 44V120Q27 132 38 134V140H0V134Q12 132 12 120V20"
                           "Q10 8 0 6Z"]),
    "O": (124, ["M62-3C146-3 146 143 62 143C-22 143-22-3 62-3ZM62 13C18 13 18 127 62 127C106 127 106 13 62 13Z"]),
}
TITLE = "THRENMOOR"
SPACING = 7


def lettering(c):
    left = -(sum(LETTERS[letter][0] + SPACING for letter in TITLE) + 2) / 2
    face = c.linear(0, 0, 0, 140, (0, CREAM), (0.48, tint(GOLD, 0.2)), (0.52, shade(GOLD, 0.2)), (1, tint(GOLD, 0.35)))
    layers = ((9, OUTLINE, 22), (0, OUTLINE, 20), (5, shade(GOLD, 0.55), 7), (-1.5, CREAM, 2), (0, face, 0))
    for drop, paint, width in layers:
        x = left
        for letter in TITLE:
            advance, strokes = LETTERS[letter]
            with c.group(x, drop - 70):
                for stroke in strokes:
                    c.path(stroke, paint, paint, width, holes=True)
            x += advance + SPACING


def logo():
    c = Icon(1180, 430)
    c.put(nature.sun, at=(0, -86), size=1.16)
    c.bold(treasure.coin, at=(0, -96), size=0.72)
    for _ in c.mirror():
        c.metal("M84-76Q200-128 400-72Q220-96 96-56Z", GOLD)
        c.metal("M30 140Q200 118 500 138Q220 142 30 160Z", GOLD)
    c.facets([(0, 118), (34, 150), (0, 192), (-34, 150)], RUBY)
    with c.group(0, 30):
        lettering(c)
    c.glints((-500, -36, 30), (318, -32, 22), (96, 92, 18))
    return c.svg()


def app_icon():
    c = Icon()
    c.flat(rect(-124, -124, 248, 248, 54), c.radial(0, 0, 170, "#8a4fd0", "#2a1f62", "#15122e"))
    c.line(rect(-116, -116, 232, 232, 47), GOLD, 5)
    c.bold(tools.crossed_swords, size=1.02)
    c.bold(treasure.coin, size=0.8)
    c.sparkle(-46, -50, 26)
    return c.svg()


def pictures():
    yield "Ui/Logo", logo()
    yield "Ui/AppIcon", app_icon()
