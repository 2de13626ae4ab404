"""Hair: a fringe over the brow, combined with whatever hangs or stands behind the head."""

from .colours import contour, light, mix, shade
from .faces import HEAD
from .figure import piece
from .outline import Corner, along, mapped, mirrored, moved, oval, points, polar, ribbon, scalloped, star
from .pen import Layer

CROWN = 8 - 168j
DOME = points("138,-8 131,-84 84,-147 4,-168 -80,-149 -131,-86 -140,-8")

# Tips and notches of the locks, from the left cheek to the right.
SWEPT = "-116,92 -99,-26 -84,8 -56,-70 -30,-10 -18,-62 20,20 30,-64 66,-6 76,-58 100,10 105,-24 118,86"
BLUNT = ("-124,112 -100,116 -97,-30 -92,-10 -56,-13 -50,-62 -44,-13 6,-12 12,-70 18,-12 66,-13 "
         "70,-58 76,-12 100,-9 103,-30 104,112 126,108")
PARTED = "-112,112 -101,-6 -90,16 -66,-52 -58,-20 4,-110 64,-22 72,-54 98,14 105,-8 116,106"
CURTAIN = "-108,120 -98,-18 -82,4 -62,-50 -20,-96 12,26 22,-50 34,-6 44,-94 80,-48 98,6 104,-18 112,114"
SHAGGY = ("-132,58 -108,-6 -104,40 -86,-48 -66,-4 -46,-74 -22,-16 -10,-58 12,16 36,-72 56,-14 72,-62 "
          "98,10 104,-30 130,52")
VEILED = "-116,90 -100,-20 -88,0 -62,-62 -52,-28 -28,-92 22,44 28,-10 64,72 72,10 100,84 108,30 128,92"
SIDELONG = "-112,100 -102,-14 -94,16 -70,-24 -66,0 -14,-50 -26,-10 34,-62 58,-104 84,-46 100,4 105,-22 116,92"
SLICK = "-118,42 -100,-44 -82,-62 -58,-88 -40,-74 -16,-96 -6,-22 22,-94 48,-76 66,-90 88,-60 103,-44 120,38"
WISPY = "-104,104 -98,-34 -76,-2 -68,-52 -40,-10 -28,-74 -2,-2 8,-48 26,0 44,-74 62,-10 78,-52 92,-2 103,-34 110,100"


def _locks(corners, bend=.15):
    """Joins tips and notches with edges that bow away from the parting, as falling hair does."""
    corners, edge = points(corners), []
    for start, end in zip(corners, corners[1:]):
        middle = (start + end) / 2
        edge += [Corner(start),
                 middle + max(-1, min(1, (middle.real - 30) / 60 - .25)) * bend * abs((end - start).imag)]
    return edge + [Corner(corners[-1])]


def _behind(figure):
    return figure.head.on(Layer.HAIR_BACK)


def lock(pen, spine, width, colour, tip=None):
    outline = pen.part(ribbon(spine, (width * .45, width, width * .92, width * .6, 0)), colour, width * .26)
    if tip:
        pen.fade(outline, along(spine, .45)[0].imag, points(spine)[-1].imag, tip, tip, (0, .85))
    pen.flick([along(spine, t)[0] - width * .16 for t in (.12, .26, .42)], light(colour), width * .16, within=outline)
    pen.flick([along(spine, t)[0] + 2 for t in (.35, .5, .65, .85)], contour(colour), 3, .55)


def _tress(pen, spine, width, colour, tip):
    """A thick lock between two that stray from it."""
    spine = points(spine)
    for stray, length, tone in ((-1, .86, shade(colour)), (1.15, .72, mix(colour, shade(colour), .5))):
        samples = [(along(spine, t * length), t) for t in (0, .33, .66, 1)]
        lock(pen, [at + way * 1j * stray * width * t for (at, way), t in samples], width * .6, tone, tip)
    lock(pen, spine, width, colour, tip)


@piece
def fringe(figure, cut):
    pen, colour, edge = figure.head.on(Layer.HAIR), figure.hair, points(cut)
    outline = _locks(edge, .11) + DOME
    _behind(figure).part(oval(0, -20, 132, 128), shade(colour), 0)
    figure.head.on(Layer.FACE).flat(moved(outline, 3 + 13j), shade(figure.skin), .8, within=HEAD)
    under_layer = _locks(mapped(edge[1:-1], lambda p: p * .9 - 10 - 12j), .2)
    pen.part(under_layer + points("100,-90 0,-150 -100,-90"), shade(colour), 0, line=2.4)
    pen.part(outline, colour, 13)
    pen.fade(outline, -175, -50, shade(colour), shade(colour), (.55, 0))
    pen.fade(outline, -60, 70, light(colour), light(colour), (0, .5))
    arc = [complex(x, -112 + x * x / 290) for x in range(-112, 113, 14)]
    pen.flat(ribbon(arc[::4], (8, 40, 44, 40, 8)), light(colour, .3), .4, within=outline)
    for i, at in enumerate(arc):
        reach = (at - CROWN) / abs(at - CROWN) * (11, 23, 15, 8, 19)[i % 5]
        pen.flick([at - reach * .8, at + at.real * .015, at + reach * 1.2], light(colour, .6 if at.real < 20 else .42),
                  (9, 12, 7)[i % 3], .9)
    for before, notch, after in zip(edge, edge[1:], edge[2:]):
        if notch.imag < min(before.imag, after.imag):
            middle = notch + (CROWN - notch) * .36 + notch.real * .17
            pen.flat(ribbon([notch + 12j, middle, notch + (CROWN - notch) * .74 + notch.real * .14], (13, 8, 0)),
                     shade(colour), .75, within=outline)
            pen.flat(ribbon([notch, middle], (3.4, 0)), contour(colour))
    pen.line(outline, contour(colour), 3.4, closed=True)


@piece
def sidelocks(figure, length=230, tip=None):
    for pen in figure.head.on(Layer.FACE).both_sides():
        lock(pen, [116 - 60j, 127 + 50j, complex(108, length * .66), complex(120, length)], 36, figure.hair, tip)


@piece
def cowlick(figure):
    pen = _behind(figure)
    pen.part("14,-156! -2,-188 -34,-200! -12,-180 -4,-156!", figure.hair, 4)
    pen.part("8,-156! 10,-200 44,-228 92,-206! 50,-208 26,-190 18,-156!", figure.hair, 5)


@piece
def cropped(figure):
    edge = ("-128,-90 -166,-14 -142,-18 -158,56 -126,38 -118,104 -84,84 -66,126 -40,104 40,104 66,126 "
            "86,84 120,100 126,36 158,50 142,-20 164,-22 126,-92")
    _behind(figure).part(_locks(edge, -.1), mix(figure.hair, shade(figure.hair), .4), 16)


@piece
def bob(figure, length=135):
    pen = _behind(figure)
    outline = mirrored([-160j, 110 - 120j, 152 - 10j, complex(160, length - 60), Corner(128, length),
                        Corner(122, length - 24),
                        Corner(88, length + 6), complex(0, length - 10)])
    pen.part(outline, figure.hair, 18)
    pen.flat(oval(0, 90, 112, 110), shade(shade(figure.hair)), within=outline)
    for side in pen.both_sides():
        side.flick([140 - 10j, complex(144, length - 70), complex(124, length - 22)], contour(figure.hair), 3.5, .7)


@piece
def spikes(figure, reach=215, sweep=-14, spread=118):
    pen = _behind(figure)
    for angle in range(-spread + 13, spread, 26):
        pen.part(ribbon([polar(80, angle) - 26j, polar(reach * .6, angle) - 26j,
                         polar(reach * .86, angle + sweep * 1.4) - 26j], (70, 56, 0)),
                 shade(figure.hair), 0)
    for index, angle in enumerate(sorted(range(-spread, spread + 1, 26), key=abs, reverse=True)):
        length = reach - (index % 3) * 16 - abs(angle) * .16
        spine = [polar(80, angle) - 26j, polar(length * .68, angle) - 26j, polar(length, angle + sweep) - 26j]
        pen.part(ribbon(spine, (84, 66, 0)), figure.hair, 15, shine=5)


@piece
def long_hair(figure, length=430, spread=190, wave=0, wind=-30, tip=None):
    pen, colour = _behind(figure), figure.hair
    pen.part(mirrored([-140j, 120 - 60j, complex(spread * .72, length * .6), complex(spread * .4, length * .84),
                       length * .8j]),
             shade(shade(colour)), 0)
    for reach, share, tone in ((.5, 1, shade(colour)), (1.16, .74, mix(colour, shade(colour), .5)), (.88, .96, colour)):
        for side in (-1, 1):
            end = spread * reach
            spine = [complex(side * (100 + (end - 100) * t ** .8 + wave * sway) + wind * t * t,
                             -90 + (length * share + 90) * t)
                     for t, sway in ((0, 0), (.25, .7), (.5, -.6), (.75, 1), (1, -.8))]
            lock(pen, spine, 76, tone, tip)


@piece
def ponytail(figure, tie, length=330, tip=None, side=-1):
    pen = _behind(figure).at(0, wide=-side)
    _tress(pen, [-70 - 130j, -160 - 186j, -232 - 70j, complex(-226, length * .42), complex(-310, length)], 92,
           figure.hair, tip)
    pen.part(ribbon("-122,-132 -104,-152 -80,-168", (22, 26, 22), cap=1), tie, 6)


@piece
def twin_tails(figure, length=360, tip=None):
    for pen in _behind(figure).both_sides():
        _tress(pen, [100 - 112j, 178 - 112j, complex(208, length * .16), complex(192, length * .58),
                     complex(250, length)],
               74, figure.hair, tip)


@piece
def ringlets(figure):
    for pen in _behind(figure).both_sides():
        lock(pen, "176,180 186,250 160,300", 30, figure.hair)
        for turn in range(5, -1, -1):
            coil = pen.at(160 + turn * 4, -40 + turn * 48, -16, 1.08 - turn * .1)
            coil.part("-46,-24 0,-32 46,-24 48,22 0,32 -48,22", figure.hair, 15)
            coil.flick("-34,-8 -6,-14 24,-10", light(figure.hair), 10)


@piece
def braids(figure, tie, sides=(-1, 1)):
    spine = "116,50 118,170 136,300"
    for side in sides:
        pen = figure.head.on(Layer.COLLAR).at(0, wide=side)
        lock(pen, "134,290 146,335 132,385", 40, figure.hair)
        for knot in range(7, -1, -1):
            lean = 1 if knot % 2 else -1
            pen.at(along(spine, knot / 8)[0] + lean * 8, turn=lean * 32, scale=1.1 - knot * .04).part(
                oval(0, 0, 19, 29), figure.hair, 8, shine=4)
        pen.part(oval(135, 294, 19, 10), tie, 4)


@piece
def buns(figure, tie, places=(-112 - 132j, 112 - 132j)):
    for place in places:
        pen = _behind(figure).at(place)
        pen.part(star(0, 6, 66, 56, 10, soft=True), tie, 7)
        pen.part(oval(0, 0, 52), figure.hair, 14)
        pen.flick("-34,-6 -18,-32 14,-36", light(figure.hair), 11)
        pen.flick("-20,14 0,-14 34,-12", contour(figure.hair), 3.5)


@piece
def curls(figure):
    pen = _behind(figure)
    pen.part(scalloped([polar(160, angle) - 16j for angle in range(140, -141, -40)], 11, 24), figure.hair, 18)
    for angle in range(-125, 126, 25):
        pen.at(polar(156, angle) - 16j, turn=angle).flick("-16,8 0,-8 18,6", shade(figure.hair), 6)
