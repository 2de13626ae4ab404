"""Effects in white and grey, for the game to tint and move. Those with a direction point up."""
import random

from kit import WHITE, circle, polar, polygon, rect, smooth, star
from motifs import nature, tools
from motifs.icon import Icon, around

GREY = "#b8b8b8"
# Drawn within 128 of the middle; those that are shown large are given more pixels.
LARGE = {"Rays": 1024, "MagicCircle": 768, "SpeedLines": 1024, "Slash": 512, "Ring": 512, "Shield": 512,
         "Vignette": 512}


def solid(d):
    def draw(c):
        c.glow(0, 0, 126, WHITE, 0.35)
        c.fill(d, c.linear(-50, -70, 60, 90, WHITE, WHITE, GREY))
    return draw


def spark(c):
    c.glow(0, 0, 80, WHITE)
    c.sparkle(0, 0, 126)
    with c.group(rotate=45):
        c.sparkle(0, 0, 56)


def ring(c):
    c.fill(circle(0, 0, 127), c.radial(0, 0, 127, (0.55, WHITE, 0), (0.82, WHITE, 0.35), (0.89, WHITE, 1),
                                       (0.92, WHITE, 1), (1, WHITE, 0)))


def rays(c):
    beams = "".join(polygon([(0, 0), polar(0, 0, 130, angle - half), polar(0, 0, 130, angle + half)])
                    for (_, _, angle), half in zip(around(20, 0), (5.5, 2.5) * 10))
    c.fill(beams, c.radial(0, 0, 127, (0, WHITE, 1), (0.45, WHITE, 0.55), (1, WHITE, 0)))
    c.glow(0, 0, 56, WHITE)


def slash(c):
    for belly, opacity in ((-22, 0.18), (-6, 0.35), (12, 1)):
        c.fill(smooth([(116, -112, 0), (42, 36), (-118, 108, 0), (belly + 10, belly + 4)]), WHITE, opacity)


def arrow(c):
    c.fill("M0-120L76-24H32V124H-32V-24H-76Z", c.linear(0, -120, 0, 124, (0.4, WHITE, 1), (1, WHITE, 0)))


def smoke(c):
    for x, y, radius in ((0, 0, 100), *((x, y, 58 + angle % 7) for x, y, angle in around(7, 60))):
        c.fill(circle(x, y, radius), c.radial(x, y, radius, (0, WHITE, 0.7), (0.6, "#dddddd", 0.45), (1, GREY, 0)))


def flame(c):
    c.glow(0, 14, 112, WHITE, 0.4)
    c.fill(nature.FLAME, c.fade(nature.FLAME, (0, GREY, 0.5), (0.7, "#dddddd", 0.95)))
    with c.group(0, 34, 0.6, flip=True):
        c.fill(nature.FLAME, WHITE)


def leaf(c):
    solid(nature.LEAF)(c)
    c.line("M0 100V-56M0 40L-28 12M0 40L28 12M0 2L-24-24M0 2L24-24", GREY, 5)


def shard(c):
    c.fill("M0-120L44-20L0 120L-40 10Z", GREY)
    c.fill("M0-120L6 0L0 120L-40 10Z", WHITE)


def shield(c):
    with c.group(scale=1.2):
        c.path(tools.SHIELD, c.radial(0, 0, 100, (0.2, WHITE, 0.15), (1, WHITE, 0.7)), WHITE, 6)
    with c.group(scale=0.92):
        c.line(tools.SHIELD, WHITE, 3, 0.8)
    c.sparkle(0, -4, 56)


def speed_lines(c):
    dice = random.Random(1)
    lines = ""
    for _, _, angle in around(72, 0):
        angle, half = angle + dice.uniform(-2, 2), dice.uniform(0.25, 1)
        lines += polygon([polar(0, 0, dice.uniform(52, 105), angle), polar(0, 0, 185, angle - half),
                          polar(0, 0, 185, angle + half)])
    c.fill(lines, WHITE)


EFFECTS = {
    "Glow": lambda c: c.glow(0, 0, 127, WHITE, 1), "Spark": spark, "Star": solid(star(0, 6, 104)), "Ring": ring,
    "Rays": rays, "Slash": slash, "Arrow": arrow, "Smoke": smoke, "Flame": flame,
    "Leaf": leaf, "Bolt": solid(nature.BOLT), "Snow": lambda c: c.line(nature.snow_lines(), WHITE, 13),
    "Bubble": lambda c: c.put(nature.bubble, WHITE, size=1.2), "Shard": shard,
    "Cross": solid("M-26-86H26V-26H86V26H26V86H-26V26H-86V-26H-26Z"),
    "MagicCircle": lambda c: c.put(tools.magic_circle, size=1.24), "Shield": shield, "SpeedLines": speed_lines,
    "Vignette": lambda c: c.fill(rect(-128, -128, 256, 256),
                                 c.radial(0, 0, 180, (0.42, WHITE, 0), (0.7, WHITE, 0.45), (1, WHITE, 1))),
}


def pictures():
    for name, draw in EFFECTS.items():
        canvas = Icon()
        draw(canvas)
        yield f"Effect/{name}", canvas.svg(size=(LARGE[name],) * 2 if name in LARGE else None)
