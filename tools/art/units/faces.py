"""Faces: the head, layered eyes, brows and mouths, and what is worn on them."""

from collections import namedtuple

from .colours import BLACK, GOLD, ICE, INK, ROSE, WHITE, contour, light, mix, shade
from .figure import piece
from .outline import along, mapped, mirrored, moved, oval, points, ribbon, sharp
from .pen import Layer

HEAD = points("-112,-60 -114,8 -101,62 -56,101 12,119 72,97 107,56 116,0 112,-60 62,-122 -62,-122")
SQUARE_HEAD = HEAD[:2] + points("-106,70 -62,108 12,124 76,104 111,64") + HEAD[7:]
# The head is turned a little, so the far eye is narrower: (x, width).
EYE_PLACES = ((-44, -1.04), (65, .92))
EYE_LEVEL = 26
LIP = "#8c3440"

Eyes = namedtuple("Eyes", "top bottom slant iris lashes")
ROUND = Eyes(-30, 30, 1, 22, True)
BRIGHT = Eyes(-27, 28, -7, 21, True)
GENTLE = Eyes(-22, 28, 7, 21, True)
SLY = Eyes(-13, 25, -8, 20, True)
SLEEPY = Eyes(-8, 27, 3, 21, True)
BOYISH = Eyes(-25, 26, -3, 20, False)
KEEN = Eyes(-17, 21, -8, 17, False)
STERN = Eyes(-10, 17, -7, 14, False)
STARING = Eyes(-31, 30, -2, 13, True)

# Heights of a brow's inner end, middle and outer end.
CALM, BOLD, ANGRY, WORRIED, RAISED = (-44, -51, -45), (-34, -46, -51), (-24, -39, -51), (-54, -47, -36), (-54, -63, -54)


def _eye_line(style):
    return [complex(-28, style.top * .3 - style.slant * .6), complex(-13, style.top + 2 - style.slant * .25),
            complex(11, style.top + style.slant * .2), complex(32, style.top * .38 + style.slant)]


def _open_eye(pen, style, colour, side, lash):
    lid = _eye_line(style)
    white = lid + [complex(29, style.bottom * .5), complex(14, style.bottom), complex(-12, style.bottom),
                   complex(-25, style.bottom * .5)]
    pen.flat(white, WHITE)
    pen.flat(ribbon(lid, (14, 22, 14)), "#c5bfe3", within=white)
    x, radius = side * 2 - 1, style.iris
    y, tall = (style.bottom - 26) * .5 + 2, radius * 1.36
    pen.flat(oval(x, y, radius + 1.6, tall + 1.6), contour(colour), within=white)
    pen.fade(oval(x, y, radius - 1, tall - 1), y - tall * .8, y + tall * .45, contour(colour), colour, within=white)
    pen.flat(oval(x, y + tall * .58, radius * .66, tall * .32), light(colour, .55), within=white)
    pen.flat(oval(x, y - 1, radius * .42, tall * .46), mix(contour(colour), INK, .6), within=white)
    pen.flat(ribbon(lid + [lid[-1] + 8 + 3j], (2, 8, 10, 11, 0) if style.lashes else (3, 7, 8, 8, 0)), lash)
    pen.flick([lid[-1] + 1 - 3j, complex(31, style.bottom * .3), complex(25, style.bottom * .72)], lash, 4.5)
    pen.flick([complex(-12, style.bottom + 1), complex(4, style.bottom + 2), complex(20, style.bottom - 2)], lash, 3.4)
    pen.flick(moved(lid[:3], 4 - 10j), LIP, 2.4, .5)
    if style.lashes:
        for share, reach in ((.8, 11 - 12j), (.97, 15 - 8j)):
            root = along(lid, share)[0]
            pen.flat(sharp([root - 5 - 1j, root + reach, root + 3 + 4j]), lash)
    pen.flat(oval(x - side * radius * .42, max(y - tall * .42, style.top + 11), radius * .36, radius * .4), WHITE)
    pen.flat(oval(x + side * radius * .45, y + tall * .35, radius * .16), WHITE, .95)


def _closed_eye(pen, lash, happy, lashes):
    spine = "-27,14 -10,-4 14,-5 34,13" if happy else "-27,6 -10,17 14,17 35,3"
    pen.flat(ribbon(spine, (2, 9, 9, 3)), lash)
    if lashes:
        pen.flick("24,5 34,4 43,-1" if happy else "22,14 31,17 41,15", lash, 5)


def _gape(pen, outline, teeth=None):
    pen.flat(outline, "#8f2a3e")
    pen.flat(oval(2, 20, 16, 12), "#ff8f98", within=outline)
    if teeth:
        pen.flat(teeth, WHITE, within=outline)
    pen.line(outline, contour(LIP), 2.6, closed=True)


def _mouth(pen, kind):
    lines = {"smile": "-18,-3 0,5 18,-4", "smirk": "-15,2 4,3 20,-8", "set": "-14,2 0,0 14,2",
             "frown": "-15,5 0,-2 15,5",
             "cat": "-19,-4 -10,4 0,-2! 10,4 19,-4"}
    gapes = {"laugh": ("-20,-7! 0,-5 20,-8! 13,13 0,20 -13,13", sharp("-22,-12 22,-12 20,-1 -20,0")),
             "fang": ("-19,-5! 0,-4 21,-9! 13,12 0,17 -12,11", sharp("5,-8 17,-10 12,5")),
             "grin": ("-26,-6! 0,-3 27,-10! 17,9 0,14 -17,9", sharp("-30,-14 30,-14 30,6 -30,10")),
             "shout": ("-16,-5 0,-9 16,-6 19,12 0,20 -19,13", sharp("-22,-12 22,-12 20,-2 -20,-1")),
             "gasp": (oval(0, 5, 10, 13),), "soft": ("-12,-2! 0,-1 12,-3! 7,8 -6,8",)}
    if kind in gapes:
        _gape(pen, *gapes[kind])
    else:
        pen.line(lines[kind], LIP, 3.6)


@piece
def face(figure, eyes, colour, mouth, brows=CALM, shut="", other_eye=None, blush=.35):
    """`shut` is "", "wink", "happy" or "serene"."""
    pen, skin = figure.head.on(Layer.FACE), figure.skin
    for ear in pen.both_sides():
        ear.part("104,6 124,0 130,24 118,50 100,54", skin, 7)
    pen.part(SQUARE_HEAD if figure.build > 1 else HEAD, skin, 7)
    lash = mix(contour(figure.hair), INK, .7)
    for index, (x, wide) in enumerate(EYE_PLACES):
        side = 1 if wide > 0 else -1
        if blush:
            pen.glow(x + side * 14, 66, 36, "#ff6f80", blush, within=HEAD)
        if blush > .3 and eyes.lashes:
            for step in (-10, 0, 10):
                pen.flick(moved("3,61 0,66 -3,72", x + side * 14 + step), "#ee6070", 2.6, .7)
        eye = pen.at(x, EYE_LEVEL, wide=wide)
        if shut in ("happy", "serene") or (shut == "wink" and index):
            _closed_eye(eye, lash, shut != "serene", eyes.lashes)
        else:
            _open_eye(eye, eyes, other_eye if index and other_eye else colour, side, lash)
        brow = [complex(along_x, height - (eyes.top + 28) * -.45) for along_x, height in zip((-24, 4, 31), brows)]
        widths = (3, 5.5, 0) if eyes.lashes else (8, 9, 2)
        eye.on(Layer.HAT).flat(ribbon(brow, widths), contour(figure.hair), .85)
    pen.flick("18,36 27,59 14,65" if figure.build > 1 else "19,53 22,60 17,64", mix(shade(skin), LIP, .4), 4.5)
    _mouth(pen.at(14, 83), mouth)


@piece
def pointed_ears(figure):
    for pen in figure.head.on(Layer.HAT).both_sides():
        pen.part("112,14! 150,-6 200,-26! 168,26 134,50 110,52!", figure.skin, 8)
        pen.flat("122,26! 176,-6! 150,26 124,42!", shade(figure.skin))


@piece
def glasses(figure, frame=GOLD, monocle=False):
    pen = figure.head.on(Layer.HAT)
    for x, wide in EYE_PLACES[monocle:]:
        lens = oval(x, 30, 46 * abs(wide), 42)
        pen.flat(lens, ICE, .08)
        pen.flat(moved(sharp("34,0 46,8 6,74 -6,70"), x), WHITE, .22, within=lens)
        pen.line(lens, contour(frame), 6.5, closed=True)
        pen.line(lens, frame, 3, closed=True)
    pen.line("102,52 122,110 104,160" if monocle else "2,26 13,21 24,26", shade(frame), 4)


@piece
def eyepatch(figure):
    pen = figure.head.on(Layer.FACE)
    pen.line("-112,50 -44,10 70,-70", BLACK, 8)
    pen.part("-86,2 -44,-10 -6,0 -12,46 -46,64 -80,46", BLACK, 8, shine=5)
    pen.gem(-46, 24, 7, GOLD)


@piece
def mask(figure, colour):
    pen = figure.head.on(Layer.FACE)
    pen.part("-110,52! -40,68 16,54! 66,66 112,46! 84,100 14,128 -64,108", colour, 12)
    pen.flick("-50,86 10,92 70,84", shade(colour), 6)


@piece
def markings(figure, colour):
    for pen in figure.head.on(Layer.FACE).at(8, wide=.95).both_sides():
        for drop in (0, 15):
            pen.flat(moved(sharp("108,54 60,66 102,66"), drop * (1j - .5)), colour, within=HEAD)


@piece
def wrinkles(figure):
    for x, wide in EYE_PLACES:
        pen = figure.head.on(Layer.FACE).at(x, EYE_LEVEL, wide=wide)
        for crease in ("-16,27 4,33 24,27", "34,10 42,15 48,22", "-30,-78 -4,-84 20,-80"):
            pen.flick(crease, mix(shade(figure.skin), LIP, .25), 4)


@piece
def scar(figure):
    pen = figure.head.on(Layer.FACE)
    for cut in ("-84,56 -68,72 -50,86", "-56,60 -68,72 -78,84"):
        pen.flick(cut, mix(shade(figure.skin), ROSE, .3), 6)


@piece
def beard(figure, length=70, moustache=True):
    pen, colour = figure.head.on(Layer.FACE).at(12), figure.hair
    outline = mirrored("0,104 30,96 48,74! 84,66 108,30! 114,84 98,130! 88,116! 62,160! 52,146! 0,190!")
    pen.part(mapped(outline, lambda p: p if p.imag < 110 else complex(p.real, 110 + (p.imag - 110) * length / 80)),
             colour, 14)
    for side in pen.both_sides():
        side.flick([30 + 112j, complex(26, 112 + length * .35), complex(12, 108 + length * .75)], shade(colour), 6)
        if moustache:
            side.part("0,66! 26,62 48,76 70,76! 46,94 18,84 0,76!", colour, 5, line=3)
