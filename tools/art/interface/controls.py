"""The signs on buttons and beside numbers, and the chests."""
from kit import GOLD, STEEL, WHITE, WOOD, circle, rect
from motifs import creatures, nature, signs, tools, treasure
from motifs.icon import CREAM, CRIMSON, EMERALD, IRON, ROYAL, RUBY, SAPPHIRE, Icon, icon, named, numbered
from motifs.signs import stroke_sign

# (body, trim, stone) by chest level
CHESTS = ((WOOD, IRON, None), (ROYAL, STEEL, SAPPHIRE), (CRIMSON, GOLD, EMERALD), ("#6a35b5", "#ffe07a", RUBY))


def back(c):
    c.metal("M-96-22L-18-90V-50C70-52 108 24 70 90C70 30 36 6-18 8V46Z", CREAM)


def sort(c):
    stroke_sign(c, "M-82-56H10M-82 0H-12M-82 56H-36M58-60V60M30 32L58 62L86 32", CREAM, 22)


def info(c):
    c.bead(0, 0, 82, ROYAL, GOLD)
    stroke_sign(c, "M0-6V48M0-46V-45", WHITE, 24)


def badge(c):
    c.bead(0, 0, 84, RUBY, WHITE)
    stroke_sign(c, "M0-48V6M0 47V48", WHITE, 26)


def pause(c):
    for x in (-62, 14):
        c.metal(rect(x, -76, 48, 152, 12), CREAM)


def share(c):
    stroke_sign(c, "M54-60L-56 0L54 60", CREAM, 16)
    for x, y in ((54, -60), (-56, 0), (54, 60)):
        c.metal(circle(x, y, 32), CREAM)


def power(c):
    c.put(nature.flame)
    c.put(tools.crossed_swords, at=(0, 10), size=0.85)



def pictures():
    yield from named("Ui", {
        "Add": (stroke_sign, "M0-62V62M-62 0H62", CREAM), "Gold": treasure.coin, "Gem": treasure.gem, "Power": power,
        "Hand": creatures.hand, "Close": (stroke_sign, "M-62-62L62 62M62-62L-62 62", CREAM, 34), "Back": back,
        "Lock": tools.padlock, "Check": (stroke_sign, "M-72 4L-22 56L74-58", "#4cd964", 36), "Crown": treasure.crown,
        "Sort": sort, "Info": info, "Badge": badge, "Pause": pause, "Speed": (signs.haste, CREAM), "Share": share,
        "Heart": creatures.heart, "Shield": tools.shield, "Skull": creatures.skull, "Hourglass": tools.hourglass})
    yield from named("Ui", {"Sword": tools.sword, "Link": (tools.chain, GOLD)}, turn=45)
    for quarter, name in enumerate(("Up", "Right", "Down", "Left")):
        yield f"Ui/Arrow{name}", icon(signs.chevron, turn=quarter * 90)
    yield from numbered("Ui/Chest", [(treasure.chest, *look) for look in CHESTS])
    yield from numbered("Ui/ChestStruck", [(treasure.struck_chest, *look) for look in CHESTS])
    yield from numbered("Ui/ChestOpen", [(treasure.open_chest, *look) for look in CHESTS])
    yield "Ui/Hammer", icon(tools.hammer, size=1.15)
