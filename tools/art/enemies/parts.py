"""Pieces of anatomy and magic that many creatures share."""
import math

from kit import DARK, FIRE, GOLD, WATER, WHITE, WIND, polar, shade, tint

from .faces import IVORY
from .outline import blob, oval
from .textures import FEATHERS

HORN = "#e9d6a8"
_FLAME = "0,8 -30,-8 -38,-42 -28,-78! -16,-58! -14,-96 12,-140! 12,-104 26,-76! 38,-92! 42,-42 30,-6"


def flame(f, x, y, size=1, turn=0, palette=FIRE):
    with f.at(x, y, size, turn):
        f.glow(0, -45, 95, palette.light, 0.45)
        f.paint(blob(_FLAME), palette.main, edge=4, fade=palette.light)
        with f.at(0, 0, 0.66, flip=True):
            f.patch(_FLAME, palette.light, fade=palette.glow)
        with f.at(0, 0, 0.32):
            f.patch(_FLAME, tint(palette.glow, 0.8))


def crystal(f, x, y, size=1, turn=0, colour=WATER.light):
    with f.at(x, y, size, turn):
        f.block("-18,10 -27,-76 0,-128 27,-80 18,10", colour)
        f.patch("-16,6! -24,-75! 0,-122! -4,-72! -3,6!", WHITE, 0.5)
        f.line("0,-124! -4,-72! 25,-80", WHITE, 4, 0.8)


def leaf(f, x, y, size=1, turn=0, colour=WIND.main):
    with f.at(x, y, size, turn):
        f.shape("0,6! -32,-32 -28,-80 8,-130! 34,-76 30,-28", colour)
        f.line("0,0 -1,-60 6,-112", shade(colour, 0.55), 5)
        for y0 in (-26, -54):
            f.line(f"-19,{y0 - 22} 0,{y0}! 20,{y0 - 22}", shade(colour, 0.5), 4)


def spike(f, x, y, size=1, turn=0, colour=HORN):
    with f.at(x, y, size, turn):
        f.shape("-24,0! -17,-52 8,-110! 18,-50 24,0! 0,9", colour)


def growth(f, x, y, size=1, turn=0):
    """What the creature's element sprouts: flame, ice, leaf, dark crystal or bone."""
    if f.element is DARK:
        crystal(f, x, y, size, turn, DARK.light)
    else:
        {FIRE: flame, WATER: crystal, WIND: leaf}.get(f.element, spike)(f, x, y, size, turn)


def fan(f, draw, x, y, radius, spread, count, size=1, **options):
    """Parts set along an arc about (x, y), pointing outward; the middle one is the largest and in front."""
    for t in sorted((2 * i / (count - 1) - 1 for i in range(count)), key=abs, reverse=True):
        draw(f, *polar(x, y, radius, t * spread), size * (1 - 0.3 * abs(t)), t * spread, **options)


def gem(f, x, y, radius, colour=None):
    colour = colour or f.element.main
    f.glow(x, y, radius * 2.6, tint(colour), 0.6)
    f.ball(x, y, radius + 6, radius * 1.15 + 6, GOLD)
    f.dot(x, y, radius, radius * 1.15, shade(colour, 0.35), edge=3, fade=tint(colour, 0.55))
    f.dot(x - radius * 0.35, y - radius * 0.45, radius * 0.3, radius * 0.3, WHITE, 0.9)


def orb(f, x, y, radius, palette=None):
    palette = palette or f.element
    f.glow(x, y, radius * 2.6, palette.light, 0.85)
    f.dot(x, y, radius, radius, palette.main, edge=4, fade=palette.glow)
    f.glow(x, y, radius * 0.9, WHITE, 0.95)


def rivets(f, spots, colour=GOLD, radius=6):
    for spot in spots.split():
        x, y = map(float, spot.split(","))
        f.dot(x, y, radius, radius, tint(colour, 0.5), edge=2.5, fade=shade(colour))


def paw(f, x, y, size, colour, claw=IVORY, turn=0):
    """Three clawed toes pointing down; its sole lies 34 below the origin."""
    with f.at(x, y, size, turn):
        f.shape("0,-34 44,-22 60,14 44,33 0,35 -44,33 -60,14 -44,-22", colour)
        for dx in (-19, 19):
            f.line(f"{dx * .85},-2 {dx},16 {dx},33", shade(colour, 0.75), 5)
        for dx in (-38, 0, 38) if claw else ():
            f.shape(f"{dx - 10},20 {dx},11 {dx + 10},20 {dx * 1.12},46!", claw)


def talons(f, x, y, size, colour, turn=0, claw=IVORY):
    """An open, grasping hand with its fingers up."""
    with f.at(x, y, size, turn):
        for angle in (-78, 34, 4, -26):
            with f.at(turn=angle):
                f.limb("0,-62,10 -4,-86,7 -16,-108,0", claw)
                f.limb("0,-10,15 3,-42,14 0,-66,11", colour)
        f.limb("0,-8,35 0,12,28", colour)
        f.line("-18,-8 0,2 18,-10", shade(colour, 0.6), 4)


def beast_hand(f, x, y, colour):
    """A raised forepaw, showing its pads and claws."""
    with f.at(x, y, turn=8):
        for dx, top in ((-42, -104), (-15, -126), (15, -126), (42, -104)):
            f.limb(f"{dx},-30,13 {dx * 1.2},{top * .7},10 {dx * 1.1 - 8},{top},0", IVORY)
        f.ball(0, 0, 62, 60, colour, fur=8)
        f.sym("0,-8 24,4 30,30 0,34", shade(colour, 0.6), edge=False)
        for dx, dy in ((-38, -14), (-14, -32), (14, -32), (38, -14)):
            f.dot(dx, dy, 10, 13, shade(colour, 0.6))


def fist(f, x, y, size, colour, turn=0):
    with f.at(x, y, size, turn):
        f.shape("-40,-34 0,-44 42,-34 50,4 40,38 0,46 -38,36 -48,0", colour)
        for dy in (-17, 3, 23):
            f.line(f"-40,{dy} -14,{dy + 3} 14,{dy}", shade(colour, 0.78), 5)
        f.limb("24,-26,15 -4,-36,14 -24,-28,11", colour, joined=True)


def bat_wing(f, x, y, size, bone, skin, turn=0, fade=None):
    """A right wing about 290 long, from its shoulder."""
    with f.at(x, y, size, turn):
        f.shape("0,0! 50,-90 120,-190! 220,-150 292,-30! 246,-42 218,-14 214,56! 176,22 140,36 116,104! 84,62 40,58 "
                "0,80!", skin, fade=fade)
        for knuckle, tip in (("180,-90", "214,58"), ("132,-50", "116,104")):
            f.limb(f"120,-186,9 {knuckle},7 {tip},2", bone)
        f.limb("120,-190,12 220,-152,9 294,-28,2", bone)
        spike(f, 120, -192, 0.45, -14)
        f.limb("0,4,21 54,-84,14 120,-188,15", bone)


def feather(f, x, y, size=1, turn=0, colour=IVORY, fade=None):
    with f.at(x, y, size, turn):
        f.shape("0,0! -20,-50 -22,-130 2,-190! 25,-126 20,-50", colour, fade=fade)
        f.line("0,-30 1,-100 2,-160", shade(colour, 0.45), 4)


def feather_wing(f, x, y, size, colour, tips, turn=0):
    """A raised right wing, from its shoulder."""
    with f.at(x, y, size, turn):
        for tone, length in ((tips, 1.08), (colour, 0.66)):
            for i in range(7, -1, -1):
                feather(f, 122 - i * 15, -178 + i * 25, length * (1 - i * 0.045), 28 + i * 16, tone)
        f.limb("0,10,36 56,-84,40 108,-168,30 142,-226,4", colour, fur=13, texture=FEATHERS)


def puff(f, x, y, size, colour):
    """A curl of mist."""
    with f.at(x, y, size):
        f.glow(0, 0, 110, colour, 0.5)
        for tone, shift, shrink in ((shade(colour, 0.3), 0, 0), (tint(colour, 0.2), -4, 6)):
            for px, py, radius in ((-46, 6, 27), (-14, -20, 37), (28, -12, 29), (50, 12, 21), (4, 14, 28),
                                   (-66, -38, 12), (66, -42, 10)):
                f.dot(px + shift, py + shift, radius - shrink, radius - shrink, tone)
        f.line("-38,4 -30,-28 2,-32 12,-8 -6,2 -12,-12", tint(colour, 0.8), 7, 0.9)


def bubble(f, x, y, radius, colour=WATER.light):
    f.dot(x, y, radius, radius, colour, 0.4)
    f.line(f"{x + radius * .8},{y - radius * .2} {x + radius * .55},{y + radius * .6} {x - radius * .3},"
           f"{y + radius * .8}", tint(colour, 0.6), radius * 0.25)
    f.dot(x - radius * 0.35, y - radius * 0.4, radius * 0.26, radius * 0.2, WHITE, 0.9)


def gust(f, x, y, size, colour=None, turn=0):
    with f.at(x, y, size, turn):
        for streak, width in (("-110,30 -20,34 50,10 56,-36 18,-46 6,-18 28,-12", 15), ("-80,58 10,60 84,34", 8)):
            f.line(streak, colour or f.element.glow, width, 0.85)


def motes(f, spots, colour=None):
    """Glints in the air, from a string of "x,y,radius"."""
    for spot in spots.split():
        x, y, radius = map(float, spot.split(","))
        f.glow(x, y, radius * 2, colour, 0.6)
        f.paint([polar(x, y, radius * (0.26 if i % 2 else 1), i * 45) for i in range(8)],
                tint(colour or f.element.glow, 0.5))


def sigil(f, x, y, radius, points=8, palette=None):
    """A ring of runes behind the figure."""
    palette = palette or f.element
    f.glow(x, y, radius * 1.4, palette.main, 0.75, behind=True)
    with f.backdrop(), f.at(x, y):
        for outer, width in ((radius, 6), (radius * 0.86, 3.5)):
            rim, hole = oval(0, 0, outer, outer), oval(0, 0, outer - width, outer - width)
            f.paint(rim + rim[:1] + hole[:1] + hole[::-1], palette.light, 0.8)
        for i in range(points):
            ends = (polar(0, 0, radius * 0.85, (i + step) * 360 / points) for step in (0, 3))
            f.line(" ".join(f"{px},{py}" for px, py in ends), palette.light, 4, 0.6)
        for i in range(24):
            with f.at(turn=i * 15), f.at(0, -radius * 0.92, radius / 300):
                f.line(("-9,10 0,-11! 9,10", "-8,-10 8,-3! -8,3! 8,10", "-8,10 -8,-10! 9,-1! -6,3")[i % 3],
                       palette.glow, 5, 0.9)


def blaze(f, x, y, radius, palette=None):
    """The rays of power behind a great foe."""
    palette = palette or f.element
    f.glow(x, y, radius * 1.3, palette.main, 0.9, behind=True)
    with f.backdrop(), f.at(x, y):
        for i in range(22):
            reach = radius * (0.9 + 0.1 * math.cos(i * math.pi))
            with f.at(turn=i * 360 / 22):
                f.patch(f"0,{-radius * .3}! 17,{-reach * .72}! 0,{-reach}! -17,{-reach * .72}!", palette.light, 0.3)
