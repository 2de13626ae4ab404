"""Clothes for the trunk: tops, skirts, coats, belts, collars and capes."""

from .colours import GOLD, LEATHER, RED, WHITE, contour, light, mix, shade
from .figure import piece
from .outline import Corner, along, bearing, mirrored, moved, oval, points, ribbon, scalloped, sharp, star
from .pen import Layer

_SIDE = "66,240 56,296 67,345 71,380 0,408"
FULL_SKIRT = 140
SHIRT = mirrored("0,146 28,132! 64,148 79,178 " + _SIDE)
BODICE = mirrored("0,204! 32,184 73,198! " + _SIDE)


def bow_knot(pen, colour, tails=True):
    for side in pen.both_sides():
        if tails:
            side.part("2,4! 26,26 40,62! 24,56! 14,68! 6,36", colour, 6)
        side.part("4,-4! 30,-26 52,-24 54,8 38,22 4,6!", colour, 7, shine=3)
        side.flick("8,0 22,-4 36,-6", contour(colour), 5, .7)
    pen.part(oval(0, 0, 11, 13), colour, 4, line=2.6)


def _embroider(pen, spine, colour, count, size=1):
    for i in range(count):
        at, way = along(spine, .07 + .86 * (i + .5) / count)
        motif = pen.at(at, turn=bearing(way) - 90, scale=size * (.6 if i % 2 else 1))
        motif.flat(mirrored("0,-26! 7,-8 3,4! 12,-4 19,2! 10,5 0,17!"), colour, .92)


def _buttons(pen, colour, heights, x=6):
    for y in heights:
        pen.gem(x, y, 5.5, colour)


@piece
def shirt(figure, colour, panel=None, trim=GOLD):
    pen = figure.body
    pen.part(SHIRT, colour, 20)
    for fold in ("-48,262 -30,280 -12,284", "50,250 36,270 18,278"):
        pen.flick(fold, shade(colour), 6)
    if panel:
        pen.patch(sharp("-26,120 36,120 26,420 -14,420"), panel, SHIRT)
        _buttons(pen, trim, (196, 230, 264))


@piece
def bodice(figure, colour, panel, trim=GOLD):
    pen = figure.body
    figure.bare_shoulders()
    pen.part(mirrored("0,140! 25,130! 52,143! 60,176 70,200! 0,230"), panel, 8, line=2.6)
    pen.cord("-25,132 0,142 25,132", trim, 4)
    pen.part(BODICE, colour, 18, shine=5)
    pen.patch(sharp("-26,170 34,170 14,330 -6,330"), panel, BODICE)
    for y in (222, 248, 274):
        half = (340 - y) * .17
        pen.line(sharp([complex(4 - half, y), complex(4 + half, y + 20), complex(4 - half, y + 20),
                        complex(4 + half, y)]), trim, 3)
    pen.cord("-72,199 -32,186 0,204! 32,186 72,199", trim, 4)


@piece
def waistcoat(figure, colour, trim=GOLD):
    for pen in figure.body.at(3).both_sides():
        pen.part("30,134! 66,150! 70,230 58,296 68,346! 22,362! 0,330! 0,246! 22,196", colour, 12)
        pen.line("33,142 25,198 4,248! 4,328! 23,355!", trim, 4)
    _buttons(figure.body, trim, (262, 288), 16)


@piece
def wrap_top(figure, colour, edge):
    pen = figure.body
    pen.part(SHIRT, colour, 20)
    pen.flat(sharp("-26,130 28,130 2,190"), figure.skin)
    for lapel in ("-32,132 -12,180 20,222", "34,132 10,200 -44,290"):
        pen.part(ribbon(lapel, (19, 21)), edge, 5, line=2.6)


@piece
def bare_chest(figure, strap=LEATHER):
    pen = figure.body
    figure.bare_shoulders()
    for side in pen.at(4).both_sides():
        side.flat("2,206! 10,226 36,234 60,216! 40,245 10,240", shade(figure.skin))
        side.flick("2,190 8,222 34,232 58,216", contour(figure.skin), 4, .6)
        side.flick("6,160 24,160 46,154", shade(figure.skin), 6)
        side.flick("4,262 16,266 30,260", shade(figure.skin), 6)
    pen.part(ribbon("-58,150 0,236 56,296", (22, 22)), strap, 6)
    pen.metal(oval(-6, 228, 17), GOLD, 4)


@piece
def breastplate(figure, colour, trim=GOLD, jewel=RED):
    pen = figure.body
    pen.metal("-34,134! 0,146 36,134! 46,156! 0,178 -44,156!", trim, 4)
    for y in (282, 258):
        pen.metal(moved(mirrored("0,0 62,-14! 58,16! 0,34!"), y * 1j), colour, 7)
    plate = pen.part(mirrored("0,168! 38,146! 70,162 77,208 60,250! 26,256 0,276!"), colour, 14, shine=7)
    pen.flat(sharp("5,150 90,150 90,290 3,290"), shade(colour), .45, within=plate)
    pen.flick("-56,186 -50,214 -32,234", WHITE, 10, .8)
    pen.cord("-60,248 -26,254 0,274! 26,254 60,248", trim, 5)
    for side in pen.at(3).both_sides():
        side.part("0,196! 24,194 50,176! 38,208 14,222 0,242!", trim, 4, line=2.4)
    pen.gem(3, 210, 12, jewel, trim)


def _skirt(pen, colour, length, flare, trim, pleats, frill=None, wind=-12):
    hem = [complex(-flare + wind, length - 26), complex(-flare * .5 + wind, length + 2), complex(wind, length + 8),
           complex(flare * .5 + wind, length), complex(flare + wind, length - 30)]
    if frill:
        pen.part(scalloped(moved(hem, 14j), pleats * 2, 13) + [complex(wind, length - 60)], frill, 6)
    swell = complex(56 + (flare - 56) * .6, 300 + (length - 326) * .42)
    outline = [Corner(-55, 298), -swell.conjugate()] + scalloped(hem, pleats, 8) + [swell, Corner(55, 298)]
    pen.part(outline, colour, 22)
    pen.fade(outline, 300, length, shade(colour), light(colour, .25), (.35, .3))
    for i in range(1, pleats):
        foot, top = along(hem, i / pleats)[0], complex(-48 + 96 * i / pleats, 312)
        middle = (top + foot) / 2 + (foot.real - top.real) * .12
        pen.flat(ribbon([top, middle + 4, foot + 9 + 12j], (0, 11, 22)), shade(colour), .85, within=outline)
        pen.flat(ribbon([middle, foot], (0, 3)), contour(colour))
    pen.flat(ribbon(moved([hem[0] - 12 - 6j] + hem[1:-1] + [hem[-1] + 12 - 6j], -13j), (10, 10)), trim, within=outline)
    return hem


@piece
def skirt(figure, colour, trim, length=450, flare=128, frill=None):
    pen = figure.body.on(Layer.SKIRT)
    hem = _skirt(pen, colour, length, flare, trim, 6, frill)
    if flare >= FULL_SKIRT:
        _embroider(pen, moved(hem, -36j), trim, 11, .7)


@piece
def tunic(figure, colour, trim, length=430):
    for pen in figure.body.on(Layer.SKIRT).both_sides():
        hem = [Corner(-8, 340), Corner(10, length), complex(52, length - 2), Corner(92, length - 20)]
        pen.part(points("-4,300!") + hem + points("76,350 57,298!"), colour, 13)
        pen.cord(hem, trim, 6)


@piece
def gown(figure, colour, trim=GOLD, flare=180, frill=None, stars=None):
    pen = figure.root.on(Layer.SKIRT).at(figure.stance.lean)
    hem = _skirt(pen, colour, 640, flare, trim, 5, frill, -20)
    _embroider(pen, moved(hem, -44j), trim, 9)
    for x, y in ((-110, 570), (-60, 490), (-40, 596), (60, 580), (70, 490), (116, 560)) if stars else ():
        pen.sparkle(x, y, 15, stars)


@piece
def tabard(figure, colour, trim=GOLD, length=520):
    pen = figure.body.on(Layer.COAT).at(4)
    pen.part(mirrored([Corner(0, 305), Corner(30, 305), Corner(44, length - 40), Corner(0, length)]), colour, 10)
    pen.line(sharp([-23 + 315j, complex(-34, length - 44), (length - 13) * 1j, complex(34, length - 44), 23 + 315j]),
             trim, 4.5)
    pen.part(star(0, length - 72, 26, 9, 4), trim, 3, line=2)


@piece
def apron(figure, colour, bib=False):
    pen = figure.body.on(Layer.COAT)
    if bib:
        pen.cord("-30,136 -40,190! 44,190! 32,136", shade(colour), 8)
        pen.part(mirrored("0,186! 46,186! 58,310! 0,310!"), colour, 10)
    pen.part([Corner(-50, 305)] + scalloped("-82,470 0,510 82,470", 1 if bib else 7, 12) + [Corner(50, 305)], colour,
             14)
    pen.part("-28,390! 32,390! 28,432 2,442 -24,432", colour, 6, line=2.4)


@piece
def tassets(figure, colour, trim=GOLD):
    for pen in figure.body.on(Layer.COAT).both_sides():
        for drop in (52, 26, 0):
            plate = pen.at(drop * .3, drop)
            plate.metal("34,312! 62,304! 86,330 100,362! 72,378 44,378!", colour, 7)
            plate.line("47,373 72,373 95,360", trim, 5)


@piece
def coat_tails(figure, colour, lining, trim=GOLD, length=580, flare=190):
    figure.body.on(Layer.TRAIN).part(mirrored([300j, Corner(56, 300), Corner(flare - 10, length - 30), length * 1j]),
                                     shade(lining), 0)
    for pen, reach in zip(figure.body.on(Layer.COAT).both_sides(), (flare + 22, flare)):
        front = [Corner(26, 300), complex(58, (300 + length) / 2), Corner(reach * .56, length)]
        outline = pen.part(front + [complex(reach * .8, length - 8), Corner(reach, length - 44),
                                    complex(reach * .66, 280 + (length - 300) * .42), Corner(58, 296)], colour, 16)
        pen.flick([56 + 320j, complex(reach * .52, (300 + length) / 2), complex(reach * .78, length)], shade(colour),
                  15, within=outline)
        pen.cord(front + [complex(reach * .8, length - 8), complex(reach, length - 44)], trim, 6)
        _embroider(pen, [complex(reach * .5, length - 26), complex(reach * .9, length - 54)], trim, 3, .75)


@piece
def coat(figure, colour, lining, trim=GOLD, length=580):
    coat_tails(colour, lining, trim, length)(figure)
    for pen in figure.body.on(Layer.COAT).both_sides():
        pen.part("30,132! 66,148 80,180 68,240 60,304! 26,304! 30,220", colour, 12)
        lapel = "30,128! 62,132! 54,164! 70,176! 29,256! 25,190"
        pen.part(lapel, lining, 5, line=2.6)
        pen.gem(44, 276, 5.5, trim)


@piece
def belt(figure, colour=LEATHER, buckle=GOLD, pouch=False):
    pen = figure.body.on(Layer.BELT)
    pen.part(ribbon("-60,304 0,314 60,304", (24, 24)), colour, 6)
    pen.metal(sharp("-13,298 21,298 21,330 -13,330"), buckle, 4)
    pen.flat(sharp("-4,307 12,307 12,321 -4,321"), contour(colour))
    if pouch:
        pen.part("-88,322! -46,328! -46,372 -70,382 -94,366", LEATHER, 8)
        pen.part("-91,318! -43,324! -48,346 -70,354 -91,340", light(LEATHER, .15), 4, line=2.6)
        pen.gem(-69, 348, 5, buckle)


@piece
def sash(figure, colour, cord=GOLD):
    pen = figure.body.on(Layer.BELT)
    for tail in ("-50,310 -120,372 -170,384 -226,440", "-50,310 -92,396 -122,440 -136,500"):
        pen.part(ribbon(tail, (18, 36, 32, 0)), colour, 9)
    pen.part(ribbon("-61,294 0,302 61,294", (42, 44)), colour, 9)
    pen.cord("-60,296 0,304 60,296", cord, 5)
    bow_knot(pen.at(6, 304, scale=.5), cord)


@piece
def scarf(figure, colour):
    for tail in ("-30,140 -150,128 -250,172 -372,128", "-30,150 -130,196 -220,260 -330,262"):
        figure.body.on(Layer.CAPE).part(ribbon(tail, (34, 52, 56, 40, 0)), colour, 15)
    pen = figure.body.on(Layer.COLLAR)
    pen.part("-64,112 0,120 64,110 74,144 44,176 4,190 -44,174 -74,146", colour, 12, shine=4)
    for fold in ("-58,134 -6,156 58,130", "-40,160 4,174 40,160"):
        pen.flick(fold, contour(colour), 4, .6)


@piece
def fur_collar(figure, colour):
    pen = figure.body.on(Layer.COLLAR)
    pen.part(scalloped("-70,100 -122,160 -70,196 0,178 70,196 122,160 70,100", 15, 20, pointed=True), colour, 14)
    for side in pen.both_sides():
        for x, y in ((40, 150), (70, 158), (96, 146)):
            side.flick(moved("0,0 8,12 10,28", complex(x, y)), shade(colour), 6)


@piece
def capelet(figure, colour, trim=GOLD, jewel=RED):
    pen = figure.body.on(Layer.COLLAR)
    for side in pen.at(3).both_sides():
        side.part("0,150! 30,122! 80,142 112,180 122,212! 76,228 30,212!", colour, 12, shine=4)
        side.line("6,160 33,205! 76,220 116,207", trim, 5.5)
        side.flick("56,156 72,186 76,214", shade(colour), 8)
    pen.gem(3, 160, 12, jewel, trim)


@piece
def vials(figure, *colours):
    for index, colour in enumerate(colours):
        pen = figure.body.on(Layer.BELT).at(34 + index * 21, 326 - index * 3, -6 - index * 7)
        pen.part(ribbon("0,0 0,38", (17, 17), cap=1), colour, 4, line=2.6, shine=4)
        pen.part(sharp("-8,-14 8,-14 7,0 -7,0"), light(LEATHER), 0, line=2.4)


@piece
def high_collar(figure, colour, lining):
    for pen in figure.body.on(Layer.HAIR_BACK).both_sides():
        pen.part("0,170! 80,166! 140,120 186,36! 90,70 0,80!", colour, 0)
        pen.flat("0,160! 76,156! 128,116 164,56! 90,80 0,90!", lining)


@piece
def neck_bow(figure, colour, jewel=None):
    pen = figure.body.on(Layer.COLLAR)
    for side in pen.at(3).both_sides():
        side.part("0,150! 28,124! 52,142! 30,172!", WHITE, 5, line=2.6)
    bow_knot(pen.at(4, 160, scale=.78), colour)
    if jewel:
        pen.gem(4, 160, 9, jewel, GOLD)


@piece
def cravat(figure, jewel):
    pen = figure.body.on(Layer.COLLAR).at(4)
    for y, half in ((216, 22), (194, 30), (170, 34)):
        frill = scalloped([complex(-half, y - 6), complex(0, y + 4), complex(half, y - 6)], 3, 7)
        pen.part([Corner(-14, 134)] + frill + [Corner(14, 134)], WHITE, 6, line=2.4)
    pen.gem(0, 146, 9, jewel, GOLD)


@piece
def necklace(figure, colour, jewel):
    pen = figure.body.on(Layer.COLLAR)
    for i in range(9):
        pen.at(along("-40,138 -24,164 3,174 28,164 42,138", i / 8)[0]).gem(0, 0, 6.5, colour)
    pen.gem(3, 184, 10, jewel, GOLD)


@piece
def cape(figure, colour, lining, length=610, torn=False, trim=None):
    pen = figure.body.on(Layer.CAPE)
    hem = [complex(-320, length - 130), complex(-190, length - 20), complex(0, length), complex(200, length - 50)]
    edge = scalloped(hem, 9, -52, pointed=True) if torn else scalloped(hem, 5, -18)
    outline = points("-70,140! -170,250") + edge + points("140,290 70,140!")
    pen.part(outline, lining, 0)
    pen.fade(outline, 180, length, contour(lining), shade(lining), (.8, 0))
    for share in (.2, .4, .8):
        foot = along(hem, share)[0]
        pen.flat(ribbon([foot.real * .2 + 180j, foot.real * .62 + (foot.imag + 160) * .5j, foot + 20j], (0, 26, 44)),
                 mix(shade(lining), contour(lining), .2), .8, within=outline)
    if trim:
        pen.cord(edge, trim, 8)
        _embroider(pen, moved(hem, -52j), trim, 15)
    pen.part(points("-66,138! -176,236") + [Corner(hem[0] - 8), complex(-236, length - 210), -140 + 290j,
                                            Corner(-60, 200)], colour, 10)
    pen.part(points("66,138! 148,270") + [Corner(hem[-1] + 8), complex(150, length - 190), Corner(60, 200)], colour, 10)
