"""Wings, tails, auras and the other marks of the rarer heroes."""

import random

from .colours import BONE, GOLD, ICE, ORANGE, WHITE, contour, light, shade
from .figure import piece
from .headgear import leaf
from .outline import Corner, along, bearing, mirrored, oval, points, polar, ribbon, scalloped, star
from .pen import Layer


def flame(pen, colour, heart):
    outline = points("0,10 -32,-6 -38,-40 -26,-68! -16,-48! -10,-80 12,-112! 14,-78 28,-54! 36,-68! 42,-36 32,-6")
    pen.part(outline, colour, 0, line=2.4)
    pen.at(0, 2, scale=.62).flat(outline, heart)
    pen.at(0, 3, scale=.3).flat(outline, WHITE)


def crescent(pen, colour):
    pen.metal("44,-90! -30,-94 -92,-40 -92,40 -30,94 44,90! -16,70 -52,26 -52,-26 -16,-70", colour, 9)


def ember(pen, colour):
    pen.glow(0, -14, 44, colour, .5)
    flame(pen.at(0, scale=.42), colour, GOLD)


def bubble(pen, colour):
    pen.flat(oval(0, 0, 22), colour, .3)
    pen.line(oval(0, 0, 22), light(colour), 3, closed=True)
    pen.flick("-14,0 -10,-10 0,-14", WHITE, 5)


def petal(pen, colour):
    leaf(pen.at(0, turn=50), colour, 48, 2.4)


def glint(pen, colour):
    pen.glow(0, 0, 36, colour, .6)
    pen.sparkle(0, 0, 28, light(colour, .6))


def snowflake(pen, colour):
    for turn in range(0, 360, 60):
        arm = pen.at(0, turn=turn)
        arm.line("0,0 0,-28", colour, 4)
        arm.line("-8,-24 0,-16! 8,-24", colour, 3)


def bat(pen, colour):
    pen.part(mirrored("0,-4! 7,-14! 10,-2! 28,-16 48,-4! 34,0 30,12! 18,6 0,18!"), colour, 0, line=2.4)


@piece
def motes(figure, draw, colour, count=8):
    """Small things adrift about the figure, clear of its face."""
    chance = random.Random(colour + figure.hair)
    for i in range(count):
        at = polar(chance.uniform(340, 410), 38 + 284 * (i + chance.random() * .6) / count)
        draw(figure.scene.on(Layer.AURA).at(at.real * .98, at.imag + 220, chance.uniform(-30, 30),
                                            chance.uniform(.65, 1.25)), colour)


@piece
def sigil(figure, colour, tips=6):
    pen = figure.scene.on(Layer.AURA).at((figure.stance.lean + figure.stance.roll) * 4, 150)
    pen.glow(0, 0, 420, colour, .45)
    for radius, width in ((350, 7), (306, 3)):
        pen.line(oval(0, 0, radius), light(colour), width, .8, closed=True)
    pen.line(star(0, 0, 306, 190, tips), light(colour), 3, .7, closed=True)
    for i in range(24):
        rune = pen.at(polar(328, i * 15), turn=i * 15)
        rune.line(("-8,8 0,-9! 8,8", "-8,-7 8,-7! -6,8", "0,-9 8,0! 0,9! -8,0! 0,-9")[i % 3], light(colour), 3, .8)


@piece
def sunburst(figure, colour):
    pen = figure.head.on(Layer.AURA).at(0, -10)
    pen.glow(0, 0, 300, ORANGE, .9)
    pen.fade(oval(0, 0, 200), -200, 200, light(colour, .85), ORANGE)
    for angle in range(0, 360, 15):
        ray = mirrored([Corner(0, -244 if angle % 30 else -280), Corner(15, -206), Corner(0, -180)])
        pen.at(0, turn=angle).part(ray, colour, 6, line=2.4)
    pen.cord(oval(0, 0, 200), light(colour), 10, closed=True)


@piece
def full_moon(figure, colour):
    pen = figure.head.on(Layer.AURA).at(0, -6)
    pen.glow(0, 0, 350, ICE, .8)
    pen.fade(oval(0, 0, 250), -250, 250, light(colour, .8), colour)
    for x, y, radius in ((-170, -90, 34), (-110, -180, 20), (150, -130, 40), (204, -30, 18), (-208, 10, 16)):
        pen.flat(oval(x, y, radius), shade(colour), .3)
    pen.line(oval(0, 0, 278), colour, 5, closed=True)
    for angle in range(0, 360, 30):
        pen.at(polar(278, angle)).sparkle(0, 0, 20, light(colour, .7))


@piece
def blaze(figure, colour, heart):
    pen = figure.scene.on(Layer.AURA)
    pen.glow(0, 330, 400, colour, .5)
    outline = "0,20 -70,-50 -72,-170 -20,-280 -36,-420! 44,-320 52,-210! 84,-250 86,-300! 118,-190 84,-50"
    for side, lift in zip(pen.both_sides(), (0, 50)):
        for x, y, turn, size in ((120, 330, 14, 1.1), (160, 520, 24, 1), (150, 650, 44, .66)):
            tongue = side.at(x, y - lift, turn, size)
            for scale, first, last in ((1, light(colour, .1), colour), (.62, heart, light(heart))):
                tongue.at(0, scale=scale).fade(outline, -260, 20, first, last, (.95, .35))


@piece
def slash(figure, colour, spine):
    """The trail that a blade has just left in the air."""
    pen = figure.scene.on(Layer.AURA)
    for width, tone, alpha in ((96, colour, .3), (58, colour, .9), (22, light(colour, .8), 1)):
        pen.flat(ribbon(spine, (0, width * .45, width, width * .8, 0)), tone, alpha)


@piece
def swirl(figure, colour):
    """Streams of wind or water that circle the figure."""
    pen = figure.scene.on(Layer.AURA)
    pen.glow(0, 300, 400, colour, .35)
    for spine in ("-120,700 -340,600 -230,470 200,380 340,250 240,130",
                  "160,690 330,590 220,500 -240,330 -350,170 -250,50"):
        pen.flat(ribbon(spine, (0, 46, 30, 30, 44, 0)), colour, .65)
        pen.flat(ribbon(spine, (0, 12, 8, 8, 12, 0)), WHITE, .8)


@piece
def serpent(figure, colour, mane):
    """A dragon spirit, coiled behind its priestess."""
    pen = figure.scene.on(Layer.WINGS).at(20)
    spine = "300,-50 356,100 300,290 0,440 -250,450 -300,590 -130,660"
    for i in range(1, 22):
        at, way = along(spine, i / 23)
        leaf(pen.at(at, turn=bearing(way) - (50 if i < 13 else -50)), mane, 84 - i * 1.6)
    body = pen.part(ribbon(spine, (70, 84, 84, 78, 64, 44, 0)), colour, 22, shine=8)
    for i in range(1, 30):
        at, way = along(spine, i / 32)
        pen.at(at, turn=bearing(way)).flick("-18,6 0,-7 18,6", light(colour), 5, .8)
    pen.line(body, contour(colour), 3.4, closed=True)
    head = pen.at(284, -96, -14)
    for turn in (40, 72, 104, 136):
        leaf(head.at(20, 0, turn), mane, 112)
    for x in (0, 26):
        head.part(ribbon([complex(x - 6, -30), complex(x + 14, -78), complex(x + 60, -112)], (20, 15, 0)), BONE, 5)
    head.part("30,20! -30,22! -84,44! -70,58 -10,56", shade(colour), 6)
    head.part(scalloped("-94,14 -24,22", 4, 15, True), WHITE, 0, line=2.2)
    head.part("56,0 30,-42 -20,-44 -52,-22 -86,-28 -106,-12 -98,14! -30,22 20,44", colour, 12, shine=6)
    head.part("-34,-14! -14,-28 10,-26! -6,-10", GOLD, 0, line=2.6)
    head.flat(oval(-12, -19, 3.5, 8), contour(colour))
    head.flick("-84,0 -50,40 -70,90 -40,130", mane, 7)


@piece
def feathered_wings(figure, colour, size=1, sides=(-1, 1)):
    arm = "0,0 90,-50 170,-140 230,-210"
    for side in sides:
        pen = figure.body.on(Layer.WINGS).at(side * 56, 220, scale=size, wide=side)
        for length, tone, count in ((230, colour, 9), (140, light(colour, .15), 8)):
            for i in range(count):
                share = .15 + .85 * i / (count - 1)
                leaf(pen.at(along(arm, share)[0], turn=185 - share * 125, wide=.72), tone, length * (.72 + share * .22))
        pen.part(scalloped("10,40 120,6 204,-90 270,-214", 7, 14) + points("216,-224 150,-156 76,-70 0,-20!"),
                 light(colour, .25), 8)


@piece
def bat_wings(figure, bone, skin, size=1):
    wrist, tips = 190 - 190j, (380 - 110j, 330 + 50j, 220 + 140j, 90 + 130j)
    for side in (-1, 1):
        pen = figure.body.on(Layer.WINGS).at(side * 50, 230, scale=size, wide=side)
        outline = points("0,0!") + [Corner(wrist), 300 - 172j] + scalloped(tips, 3, 34)
        pen.part(outline, skin, 0)
        pen.fade(outline, -190, 120, contour(skin), light(skin, .2), (.8, .4))
        for tip in tips:
            pen.part(ribbon([wrist, (wrist + tip) / 2 + (tip - wrist) * -.1j, tip], (18, 12, 0)), bone, 4)
        pen.part(ribbon([0j, 110 - 70j, wrist, 186 - 246j], (30, 22, 28, 0)), bone, 7, shine=3)


@piece
def fairy_wings(figure, colour):
    for pen in figure.body.on(Layer.AURA).at(0, 250).both_sides():
        for turn, size in ((56, 1), (92, .86), (124, .62)):
            wing, outline = pen.at(30, 0, turn, size), mirrored("0,0! 44,-150 58,-290 0,-400!")
            wing.fade(outline, -400, 0, light(colour, .6), colour, (.85, .3))
            wing.line(outline, light(colour, .7), 5, closed=True)
            wing.flick("0,-40 6,-200 0,-350", WHITE, 6, .8)


@piece
def tail(figure, colour, tip, bushy=False):
    pen, spine = figure.body.on(Layer.TRAIN), "20,390 130,520 250,520 300,410 270,330"
    end, way = along(spine, .94)
    if bushy:
        pen.part(ribbon(spine, (20, 18, 18, 16)), colour, 6)
        flame(pen.at(end, turn=bearing(way), scale=.8), tip, light(tip, .2))
        return
    for i in range(2, 9):
        at, heading = along(spine, i / 10)
        leaf(pen.at(at, turn=bearing(heading) + 60), tip, 66 - i * 3)
    pen.part(ribbon(spine, (70, 62, 48, 30, 0)), colour, 14, shine=6)
