"""Hats, helmets, crowns, horns and hair ornaments."""

from .colours import BLACK, BONE, BRASS, GOLD, GREEN, LEATHER, PINK, RED, SKY, WHITE, YELLOW, contour, light, shade
from .figure import piece
from .outfits import bow_knot
from .outline import Corner, along, bearing, mirrored, moved, oval, points, polar, ribbon, scalloped, sharp, star
from .pen import Layer

BROW_LINE = "-136,-52 -70,-84 6,-92 76,-84 134,-54"


def _hat(figure):
    return figure.head.on(Layer.HAT)


def leaf(pen, colour, length=60, line=3.4):
    pen.part(mirrored([Corner(0, 0), complex(length * .24, -length * .42), Corner(0, -length)]), colour, length * .13,
             line)
    pen.flick([0j, -length * .4j, -length * .85j], contour(colour), 3, .6)


def blossom(pen, colour, petals=5):
    for i in range(petals):
        pen.at(0, turn=360 * i / petals).part(mirrored("0,0! 15,-20 12,-34 0,-42!"), colour, 5, line=2.6)
    pen.part(star(0, 0, 22, 13, petals, soft=True), light(colour, .6), 0, line=0)
    pen.gem(0, 0, 8, YELLOW)


def _plume(pen, colour):
    spine = "0,0 -30,-70 -90,-112 -160,-104"
    pen.part(scalloped("0,0 12,-80 -70,-146 -170,-104", 7, 11) + scalloped("-170,-104 -96,-78 -46,-44 0,0", 5, 9)[1:-1],
             colour, 10)
    pen.flick(spine, contour(colour), 4, .6)


@piece
def headband(figure, colour, plate=None):
    for tail in ("-126,-56 -190,-84 -240,-56 -300,-84", "-126,-56 -180,-24 -220,10 -274,14"):
        figure.head.on(Layer.CAPE).part(ribbon(tail, (16, 30, 28, 0)), colour, 8)
    pen = _hat(figure)
    pen.part(ribbon(BROW_LINE, (26, 32, 26)), colour, 8, shine=3)
    if plate:
        pen.metal("-42,-108! 12,-113 64,-107! 64,-70! 12,-75 -42,-71!", plate, 6)
        pen.flat(star(12, -93, 14, 5, 4), contour(plate))


@piece
def circlet(figure, metal, jewel, wings=None):
    pen = _hat(figure)
    pen.cord("-134,-62 -70,-92 -20,-86 10,-72! 40,-86 86,-88 132,-62", metal, 8)
    pen.metal(star(10, -84, 34, 15, 4), metal, 4)
    pen.gem(10, -84, 11, jewel)
    for side in pen.both_sides() if wings else ():
        for turn, length in ((82, 76), (56, 100), (30, 124)):
            leaf(side.at(126, -52, turn), wings, length)
        side.gem(128, -54, 10, jewel, metal)


@piece
def crown(figure, jewel, metal=GOLD, size=1, turn=0):
    pen = _hat(figure).at(0, turn=turn).at(4, -146, scale=size)
    pen.metal(mirrored("0,-92! 24,-40! 50,-74! 58,-30! 90,-58! 70,8! 0,0"), metal)
    pen.part(ribbon("-72,4 0,-4 72,4", (18, 18), cap=.8), metal, 5)
    pen.gem(0, -32, 12, jewel)
    for x, y in ((0, -94), (-50, -76), (50, -76), (-90, -60), (90, -60)):
        pen.gem(x, y, 7, WHITE)


@piece
def witch_hat(figure, colour, band, charm=None, ragged=False):
    frame = figure.head.at(0, -104, -9)
    rim = "236,14 130,-44 0,-58 -130,-44 -236,14"
    frame.on(Layer.CAPE).part(oval(0, 14, 232, 66), shade(shade(colour)), 0)
    pen = frame.on(Layer.HAT)
    front = scalloped("-236,14 -120,10 0,8 120,10 236,14", 7, 13,
                      True) if ragged else points("-236,14! -130,22 0,12 130,22 236,14!")
    pen.part(front + points(rim)[1:-1], colour, 12, shine=5)
    cone = pen.part("-116,-28! -84,-96 -66,-140! -120,-136 -168,-100! -140,-166 -50,-196 20,-170 76,-96 116,-28! 0,-16",
                    colour, 22, shine=6)
    pen.flick("-66,-140 -30,-134 10,-142", contour(colour), 5, .7)
    pen.patch(ribbon("-130,-48 0,-34 130,-48", (36, 36)), band, cone)
    if charm:
        charm(pen.at(66, -46))
    pen.gem(-170, -88, 10, band, GOLD)


@piece
def top_hat(figure, colour, band):
    pen = _hat(figure).at(26, -132, 13)
    pen.part("-150,-14 -90,-22 90,-22 150,-14 110,22 0,28 -110,22", colour, 9, shine=4)
    tube = pen.part("-78,-6! -80,-70 -94,-128! 0,-142 94,-128! 80,-70 78,-6! 0,6", colour, 22, shine=9)
    pen.patch(ribbon("-90,-28 0,-14 90,-28", (36, 36)), band, tube)
    pen.metal(star(44, -24, 26, 11, 5), GOLD, 4)


@piece
def feathered_cap(figure, colour, feather, wide=False):
    pen = _hat(figure).at(0, -104, -8)
    _plume(pen.at(-60, -26, -8), feather)
    pen.part("-122,0! -96,-66 -30,-104 60,-84 124,-4!" if wide else "-126,0! -104,-70 -66,-134! 0,-100 76,-66 136,-4!",
             colour, 18, shine=5)
    pen.flick("-56,-96 -30,-64 -26,-34", shade(colour), 10)
    if wide:
        pen.part("-186,-62! -110,-50 0,-14 120,-24 214,4! 120,30 0,22 -120,6", colour, 10, shine=4)
        pen.cord("-184,-60 -120,6 0,22 120,30 212,5", GOLD, 5)
    else:
        pen.part("-140,36! -152,-10 -150,-58! -40,-30 90,-22 190,8! 90,18 -30,12", light(colour, .14), 9, shine=4)
        pen.line("-142,-46 -40,-21 90,-14 160,2", GOLD, 4)
    pen.gem(-78, -14, 12, RED, GOLD)


@piece
def tricorn(figure, colour, feather):
    pen = _hat(figure).at(0, -100, 6)
    _plume(pen.at(-70, -60), feather)
    edge = "-206,6! -150,-40 -90,-108 0,-132 90,-108 150,-40 206,6!"
    pen.part(edge + " 110,16 0,0 -110,16", colour, 16)
    pen.cord(edge, GOLD, 9)
    for turn in (-62, 62):
        pen.at(6, -52, turn).cord("0,-46 0,46", BONE, 8)
    pen.part(moved(mirrored("0,-98 26,-84 26,-60 14,-52! 13,-38! 0,-38"), 6), WHITE, 4, line=2.6)
    for x in (-5, 17):
        pen.flat(oval(x, -69, 7, 8), BLACK)


@piece
def beret(figure, colour, badge=GOLD):
    pen = _hat(figure).at(-14, -132, -13)
    pen.part(ribbon("-104,20 0,10 110,22", (26, 26), cap=.8), shade(colour), 5)
    pen.part("-150,-12 -100,-66 0,-84 104,-60 140,-10 96,10 0,2 -110,16", colour, 16, shine=6)
    pen.metal(star(76, -20, 26, 12, 5), badge, 4)


@piece
def mitre(figure, colour, trim, jewel):
    pen = _hat(figure).at(4, -116)
    outline = pen.part(mirrored("0,-160! 70,-110 106,-50 104,12! 0,-4"), colour, 18)
    pen.patch(sharp("-15,-170 15,-170 15,20 -15,20"), trim, outline)
    pen.part(ribbon("-108,8 0,-8 108,8", (28, 28)), trim, 6, shine=4)
    pen.metal(star(0, -74, 44, 16, 4), trim, 4)
    pen.gem(0, -74, 13, jewel)


@piece
def helmet(figure, metal, trim=GOLD, crest=None, brim=False):
    pen = _hat(figure)
    if crest:
        pen.part(scalloped("60,-150 50,-236 -60,-254 -170,-190 -196,-90", 9, 15, True) + points("-110,-130"), crest, 18,
                 shine=5)
    for side in () if brim else pen.both_sides():
        side.metal("108,-70! 146,-66! 148,20 118,78! 108,10", metal)
    dome = pen.part(mirrored("0,-190 90,-164 138,-100 146,-52! 70,-72 0,-66!"), metal, 22, shine=8)
    pen.flick("-104,-104 -80,-142 -40,-164", WHITE, 13, .8)
    pen.patch(sharp("-8,-200 20,-200 20,-40 -8,-40"), trim, dome)
    if brim:
        pen.metal("-192,-36! -130,-84 0,-104 130,-84 192,-36! 100,-58 0,-66 -100,-58", metal)
    else:
        pen.part(ribbon("-146,-60 -70,-82 4,-74 76,-82 146,-60", (22, 24, 22)), trim, 5, shine=4)
    for x in (-110, -56, 66, 114):
        pen.gem(x, -84 + x * x / 1000, 4.5, metal)


@piece
def horns(figure, colour, spine="104,-112 164,-140 186,-196 164,-254", width=50):
    for pen in _hat(figure).both_sides():
        outline = pen.part(ribbon(spine, (width, width * .9, width * .55, 0), cap=.5), colour, 12, shine=5)
        for share in (.14, .3, .46, .62):
            at, way = along(spine, share)
            pen.flick([at - way * 30j, at + way * 6, at + way * 30j], contour(colour), 4.5, .55, outline)


@piece
def antlers(figure, colour):
    for pen in _hat(figure).both_sides():
        for spine, width in (("96,-184 140,-190 176,-222", 20), ("100,-206 76,-232 72,-262", 17),
                             ("70,-134 96,-184 112,-230 142,-272", 28)):
            pen.part(ribbon(spine, (width, width * .8, 5), cap=1), colour, 7)


@piece
def beast_ears(figure, colour=None, pointed=True):
    for pen in _hat(figure).both_sides():
        ear = pen.at(92, -128, 30)
        ear.part("-44,14! -34,-44 0,-96! 36,-44 44,14! 0,4" if pointed else "-40,12! -44,-34 0,-62 44,-34 40,12! 0,2",
                 colour or figure.hair, 10)
        ear.flat("-22,4! 0,-62! 24,4!" if pointed else "-22,2! -22,-26 0,-40 22,-26 22,2!", PINK)
        ear.flat(sharp("-22,6 -16,-16 -6,-4 2,-24 8,-4 18,-14 24,6"), WHITE)


@piece
def fins(figure, colour):
    for pen in _hat(figure).both_sides():
        pen.part(points("120,30!") + scalloped("150,62 204,22 214,-40 186,-92", 4, -14) + points("136,-30"), colour, 10,
                 shine=4)
        for tip in (198 + 28j, 212 - 10j, 210 - 52j):
            pen.line([124 + 22j, tip], contour(colour), 3, .6)


@piece
def hood(figure, colour, trim, peak=196):
    figure.head.on(Layer.CAPE).part(mirrored("0,-170 130,-120 176,30 170,150 100,190 0,170"), shade(colour), 12)
    pen = _hat(figure)
    opening = points("84,150! 130,70 126,-40 74,-108 4,-128! -70,-108 -126,-40 -130,70 -84,150!")
    pen.part(opening + points("-160,104 -168,-20 -118,-138") + [Corner(-6, -peak)] + points("118,-138 168,-20 160,104"),
             colour, 15, shine=6)
    pen.cord(opening, trim, 9)


@piece
def veil(figure, colour, band=WHITE):
    figure.head.on(Layer.CAPE).part(mirrored("0,-170 134,-110 176,60 226,300! 130,340 0,320"), colour, 22)
    pen = _hat(figure)
    pen.part(mirrored("0,-192 104,-160 156,-60 178,110! 136,30 116,-70 0,-120"), colour, 14, shine=6)
    pen.part(ribbon("-128,-34 -90,-104 0,-128 90,-104 128,-34", (20, 44, 50, 44, 20)), band, 8)
    pen.metal(star(4, -130, 24, 8, 4), GOLD, 3)


@piece
def turban(figure, colour, jewel):
    pen = _hat(figure)
    pen.part(oval(0, -146, 112, 62), shade(colour), 10)
    for spine in ("-130,-110 -70,-166 50,-176", "132,-112 70,-158 -20,-130", "134,-66 80,-112 -10,-112",
                  "-138,-64 -70,-106 40,-130 100,-164"):
        pen.part(ribbon(spine, (40, 58, 40), cap=1), colour, 13, shine=4)
    leaf(pen.at(10, -124, 8), jewel, 120)
    pen.gem(8, -116, 16, jewel, GOLD)


@piece
def goggles(figure, lens=SKY):
    pen = _hat(figure).at(0, -26)
    pen.part(ribbon(BROW_LINE, (22, 26, 22)), LEATHER, 6)
    for x in (-36, 56):
        pen.metal(oval(x, -96, 44, 38), BRASS, 6)
        pen.gem(x, -96, 28, lens)


@piece
def maid_band(figure):
    pen = _hat(figure)
    arc = [polar(152, angle) - 12j for angle in (50, 25, 0, -25, -50)]
    pen.part(scalloped([p * 1.13 for p in arc], 8, 14) + [p * .96 for p in arc[::-1]], WHITE, 8)
    for i in range(1, 8):
        at = along(arc, i / 8)[0]
        pen.line([at, at * 1.12], shade(WHITE), 3.5)
    pen.cord([p * .96 for p in arc], BLACK, 9)


@piece
def ribbons(figure, colour, places=(-116 - 118j, 116 - 118j), size=1):
    for place in places:
        bow_knot(_hat(figure).at(place, turn=bearing(place) * .8 if place.real > 0 else -32, scale=size), colour)


@piece
def flower(figure, colour, place=-104 - 92j, petals=5, tassel=None):
    pen = _hat(figure).at(place)
    for x, length in ((-22, 130), (-40, 96)) if tassel else ():
        pen.cord([complex(x, 10), complex(x - 4, length)], GOLD, 3)
        pen.part(ribbon([complex(x - 4, length), complex(x - 5, length + 40)], (9, 18), cap=.6), tassel, 4, line=2.6)
    for turn in () if tassel else (-100, 40):
        leaf(pen.at(0, turn=turn), GREEN, 70)
    blossom(pen, colour, petals)


@piece
def wreath(figure, colour):
    for pen in _hat(figure).both_sides():
        for i in range(5):
            at, way = along("134,-50 96,-102 30,-118", i / 4)
            for splay in (-34, 30):
                leaf(pen.at(at, turn=bearing(way) + splay), colour if splay > 0 else light(colour, .25), 52, 2.8)


@piece
def hairpin(figure, colour, tips=5, place=92 - 78j):
    _hat(figure).at(place, turn=14).metal(star(0, 0, 36, 17, tips), colour, 5)


@piece
def halo(figure, colour):
    pen = _hat(figure).at(0, -212, -6)
    pen.line(oval(0, 0, 96, 22), colour, 30, .25, closed=True)
    pen.cord(oval(0, 0, 96, 22), colour, 11, closed=True)


@piece
def side_mask(figure, paint):
    """A festival fox mask, pushed aside."""
    pen = _hat(figure).at(-104, -104, -34)
    pen.part(mirrored("0,-44 20,-42! 46,-80! 56,-24 54,14 22,44 0,60"), WHITE, 9)
    for side in pen.both_sides():
        side.flat(sharp("28,-40 44,-64 47,-32"), paint)
        side.flick("10,8 26,0 44,-12", paint, 11)
        side.flick("26,26 36,22 48,14", paint, 5)
    pen.flat(oval(0, 46, 7, 5), BLACK)
