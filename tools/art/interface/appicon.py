"""The program's icon, which the window and the desktop show."""
from kit import GOLD, rect
from motifs import tools, treasure
from motifs.icon import Icon


def app_icon():
    c = Icon()
    c.flat(rect(-124, -124, 248, 248, 54), c.radial(0, 0, 170, "#8a4fd0", "#2a1f62", "#15122e"))
    c.line(rect(-116, -116, 232, 232, 47), GOLD, 5)
    c.bold(tools.crossed_swords, size=1.02)
    c.bold(treasure.coin, size=0.8)
    c.sparkle(-46, -50, 26)
    return c.svg()


def pictures():
    yield "Ui/AppIcon", app_icon()
