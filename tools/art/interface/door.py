"""The door that recruits come through. The two wings, side by side, fill the frame's opening when all three share
a middle line and a bottom edge."""
from kit import GOLD, STONE, WOOD, circle, polar, polygon, rect, shade, tint
from motifs import creatures, nature
from motifs.icon import IRON, RUBY, Icon

WING_WIDTH, WING_HEIGHT = 300, 900
JAMB = 110


def wing(flip):
    c = Icon(WING_WIDTH, WING_HEIGHT)
    with c.group(flip=flip):
        leaf = "M-150 450V-150C-150-316-16-450 150-450V450Z"
        c.flat(leaf, c.linear(-150, -400, 150, 450, tint(WOOD, 0.1), shade(WOOD, 0.2), shade(WOOD, 0.5)), 8)
        for x, top in ((-90, -326), (-30, -388), (30, -422), (90, -442)):
            c.etch(f"M{x} {top}V448", WOOD, 6)
            c.line(f"M{x + 7} {top + 6}V448M{x + 28} {x * 2}q8 50 0 130M{x - 26} {-x * 2}q-8 40 0 90", tint(WOOD), 3,
                   0.3)
        c.rod("M-134 434V-150C-134-300-20-424 134-433V434Z", IRON, 18)
        for y in (-170, 290):
            c.metal(f"M-146 {y - 24}H20Q30 {y - 56} 62 {y - 48}Q48 {y - 22} 104 {y}Q48 {y + 22} 62 {y + 48}"
                    f"Q30 {y + 56} 20 {y + 24}H-146Z", GOLD)
            for x in (-112, -56, 0, 50):
                c.stud(x, y, 8, GOLD)
        c.rod(circle(50, 112, 42), GOLD, 13)
        c.put(creatures.lion, at=(50, 36), size=0.6)
    return c.svg()


def frame():
    c = Icon(2 * (WING_WIDTH + JAMB), WING_HEIGHT + JAMB + 40)
    outer = WING_WIDTH + JAMB - 14
    with c.group(0, -75):
        for i in range(11):
            first, last = -90 + i * 180 / 11, -90 + (i + 1) * 180 / 11
            c.facets([polar(0, 0, outer, first), polar(0, 0, outer, last), polar(0, 0, WING_WIDTH - 4, last),
                      polar(0, 0, WING_WIDTH - 4, first)], shade(STONE, i % 3 * 0.08), 0.82)
        for side in (-1, 1):
            left = side * (WING_WIDTH + 46) - 50
            for row in range(6):
                top = row * 100
                c.facets([(left, top), (left + 100, top), (left + 100, top + 100), (left, top + 100)],
                         shade(STONE, (row + side) % 3 * 0.08), 0.82)
            for top, height in ((-14, 36), (548, 50)):
                c.metal(rect(left - 10, top, 120, height, 6), GOLD)
        c.put(creatures.wings, GOLD, at=(0, -346), size=1.4)
        c.metal(polygon([(-50, -420), (50, -420), (34, -300), (0, -276), (-34, -300)]), GOLD)
        c.put(nature.crystal, RUBY, at=(0, -354), size=0.52)
    return c.svg()


def pictures():
    yield "Ui/DoorLeft", wing(False)
    yield "Ui/DoorRight", wing(True)
    yield "Ui/DoorFrame", frame()
