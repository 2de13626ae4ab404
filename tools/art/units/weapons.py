"""Weapons. Each is drawn with its grip at the origin, pointing up."""

from .colours import CREAM, GOLD, IRON, LEATHER, RED, SILVER, STEEL, UMBER, WHITE, WOOD, YELLOW, contour, light, shade
from .figure import piece
from .headgear import blossom, leaf
from .magic import crescent, flame
from .outfits import bow_knot
from .outline import Corner, along, bearing, mirrored, moved, oval, points, polar, ribbon, sharp, star
from .pen import Layer

# The right half of each blade, from its tip down.
LONGSWORD = "0,-410! 27,-356! 23,-90! 31,-50! 0,-50!"
GREATSWORD = "0,-420! 48,-350! 40,-140! 54,-120! 38,-96! 42,-50! 0,-50!"
FLAMBERGE = "0,-430! 24,-372 38,-330! 25,-300 40,-250! 26,-220 42,-168! 27,-138 40,-84! 24,-50! 0,-50!"
RAPIER = "0,-410! 10,-370! 13,-50! 0,-50!"
GLADIUS = "0,-330! 38,-250 27,-130 34,-50! 0,-50!"
DAGGER = "0,-220! 25,-140 18,-50! 0,-50!"
BARBED = "0,-430! 40,-340! 26,-334! 46,-260! 28,-256! 48,-180! 30,-176! 50,-100! 26,-50! 0,-50!"

CROSSGUARD = "0,-62! 50,-56! 68,-66! 72,-34! 50,-38! 0,-30!"
WINGED_GUARD = "0,-78! 26,-56 56,-64 88,-98! 80,-56 52,-32 0,-26"
ROUND_GUARD = "0,-56 40,-50 40,-36 0,-30"


def _hilt(pen, metal, guard, jewel):
    pen.part(sharp("-10,-36 10,-36 10,56 -10,56"), UMBER, 5)
    pen.metal(oval(0, 60, 16), metal, 5)
    pen.metal(mirrored(guard), metal, 6)
    if jewel:
        pen.gem(0, -48, 12, jewel)


def _shaft(pen, colour, top, bottom, metal=GOLD):
    pen.part(ribbon([top * 1j, bottom * 1j], (19, 15), cap=1), colour, 6, shine=3)
    for y in (top + 26, -56, 56, bottom - 8):
        pen.part(oval(0, y, 14, 9), metal, 4, line=2.6)


def _blade_glow(pen, length, colour):
    pen.on(Layer.AURA).at(0, -length * .55, wide=.42).glow(0, 0, length * .58, colour, .9)


@piece
def sword(figure, blade=LONGSWORD, guard=CROSSGUARD, steel=SILVER, metal=GOLD, jewel=None, core=None):
    pen, outline = figure.weapon_pen(), mirrored(blade)
    tip = outline[0].imag
    if core:
        _blade_glow(pen, -tip, core)
    pen.part(outline, steel, 0)
    pen.flat([Corner(0, tip), Corner(70, tip), Corner(70, 0), Corner(0, 0)], shade(steel), within=outline)
    for y, height in ((tip * .72, 30), (tip * .6, 10)):
        pen.flat(sharp([complex(-60, y + 30), complex(60, y - 30), complex(60, y - 30 + height),
                        complex(-60, y + 30 + height)]), WHITE, .55, outline)
    if core:
        pen.fade(mirrored([Corner(0, tip + 50), Corner(outline[1].real * .45, tip + 110), Corner(12, -50), -50j]), tip,
                 -50, light(core, .6), core)
    pen.line(outline, contour(steel), 3.4, closed=True)
    _hilt(pen, metal, guard, jewel)


@piece
def sabre(figure, steel, metal, width=30, tassel=None, glow=None):
    pen = figure.weapon_pen()
    outline = ribbon("0,-44 0,-170 16,-300 56,-420", (width * .8, width * .85, width, width * 1.05, width, 0))
    if glow:
        _blade_glow(pen.at(0, turn=4), 420, glow)
    pen.part(outline, steel, width * .4, shine=7)
    if tassel:
        pen.part(ribbon("0,66 -26,96 -14,130 -40,170", (6, 12, 26, 0)), tassel, 6)
    _hilt(pen, metal, ROUND_GUARD, None)


@piece
def axe(figure, steel, double=False):
    pen = figure.weapon_pen()
    _shaft(pen, WOOD, -330, 130, IRON)
    for side in pen.both_sides()[:1 + double]:
        bit = side.part("8,-286! 50,-296 92,-350! 130,-258 96,-160! 54,-216 8,-226!", steel, 12)
        side.flat(ribbon("92,-356 130,-258 96,-154", (30, 48, 30)), light(steel, .7), within=bit)
        side.line(star(56, -256, 20, 8, 4), contour(steel), 3, closed=True)
    pen.metal(sharp("-18,-296 18,-296 18,-216 -18,-216"), IRON, 6)


@piece
def spear(figure, steel, shaft, pennant=None, barbs=False):
    pen = figure.weapon_pen()
    if pennant:
        pen.part("0,-290! -70,-300 -150,-268! -104,-248! -146,-206! -70,-226 0,-214!", pennant, 10)
    _shaft(pen, shaft, -310, 420, steel)
    for side in pen.both_sides() if barbs else ():
        side.metal("6,-300! 44,-322! 66,-392! 26,-350!", steel, 6)
    tip = pen.part(mirrored("0,-470! 31,-354! 12,-304! 0,-304!"), steel, 0)
    pen.flat(sharp("0,-470 40,-470 40,-300 0,-300"), shade(steel), .8, tip)


@piece
def bow(figure, colour, tips=GOLD, jewel=None, feathers=None, thorns=False, reach=1):
    pen, drawn = figure.weapon_pen().at(0, scale=reach), figure.arms.off.hand == "string"
    nock = (figure.arms.off.joints[-1] - figure.arms.main.joints[-1]) / reach if drawn else -62
    pen.on(Layer.COLLAR).line(sharp([-62 - 250j, nock, -62 + 250j]), CREAM, 3.5)
    spine = "0,0 16,-70 0,-160 -54,-230 -60,-268 -36,-296"
    for limb in (pen, pen.at(0, turn=180, wide=-1)):
        for share in (.5, .4, .3, .2) if feathers else ():
            at, way = along(spine, share)
            leaf(limb.at(at, turn=bearing(way) + 30 + (.5 - share) * 90), feathers, 60 + share * 110)
        for share in (.2, .36, .52) if thorns else ():
            at, way = along(spine, share)
            limb.at(at, turn=bearing(way) + 60).metal("-14,0! -8,-30 -14,-62! 12,-30 16,0!", tips, 5)
        limb.part(ribbon(spine, (20, 36, 29, 19, 14, 0)), colour, 9, shine=4)
        limb.flick([along(spine, t)[0] for t in (.14, .28, .42, .56)], tips, 7)
        limb.part(oval(6, -38, 20, 9), tips, 4, line=2.6)
        limb.gem(-60, -250, 8, tips)
        if jewel:
            limb.gem(16, -72, 11, jewel, tips)
    pen.part(ribbon("0,-32 0,32", (22, 22)), LEATHER, 6)
    if drawn:
        _arrow(pen.at(nock, turn=bearing(-nock - 22j)), abs(nock) + 70, figure.element)


def _arrow(pen, length, element):
    pen.glow(0, -length - 20, 70, element.light, .8)
    pen.cord([0j, -length * 1j], CREAM, 6)
    for side in pen.both_sides():
        side.part(sharp("3,-22 19,-10 19,-48 3,-66"), element.main, 0, line=2.4)
    pen.at(0, -length).metal(mirrored("0,-52! 19,6! 0,-4!"), SILVER, 5)


@piece
def crossbow(figure, colour, metal=GOLD):
    pen = figure.weapon_pen().at(0, scale=1.12)
    pen.line(sharp("-128,-130 0,-70 128,-130"), CREAM, 3.5)
    for side in pen.both_sides():
        side.metal(ribbon("0,-186 60,-180 110,-140 140,-136", (28, 22, 14, 0)), metal, 6)
    pen.part(mirrored("0,-214! 15,-206! 18,-60 11,-20 16,56! 0,62"), colour, 8, shine=4)
    _arrow(pen.at(0, -60), 170, figure.element)


@piece
def quiver(figure, fletching):
    pen = figure.body.on(Layer.TRAIN).at(-92, 330, -58)
    for x in (-14, 2, 16):
        pen.cord([complex(x * .6, -40), complex(x, -100)], CREAM, 4)
        leaf(pen.at(x, -80, x * .9), fletching, 56)
    pen.part("-28,-56! 28,-56! 22,110 0,124 -22,110", LEATHER, 10)
    pen.part(ribbon("-30,-50 30,-50", (16, 16), cap=1), GOLD, 4)


@piece
def staff(figure, head, colour, shaft=WOOD, metal=GOLD, height=250, foot=400):
    pen = figure.weapon_pen()
    top = pen.at(0, -height - 56)
    if head is not hammer:
        top.on(Layer.AURA).glow(0, 0, 150, colour, .75)
    _shaft(pen, shaft, -height, foot, metal)
    head(top, colour, metal)


# Heads for staves, each centred on the origin.

def orb(pen, colour, metal):
    for side in pen.both_sides():
        side.metal(ribbon("0,62 48,34 62,-18 34,-72", (22, 24, 18, 0)), metal, 6)
    pen.gem(0, -4, 40, colour)


def crystal(pen, colour, metal):
    outline = pen.part(mirrored("0,-96! 38,-26! 26,30! 0,56!"), colour, 0)
    pen.flat(sharp("0,-96 10,-20 0,56 60,40 60,-60"), shade(colour), within=outline)
    pen.flat(sharp("-3,-86 -14,-20 -32,-26"), WHITE, .8)
    for side in pen.both_sides():
        side.metal("0,70! 36,46 58,-6! 30,26 0,38!", metal, 5)


def moon(pen, colour, metal):
    crescent(pen.at(0, -8, -40, .74), metal)
    pen.gem(10, -20, 24, colour)


def wishing_star(pen, colour, metal):
    for side in pen.both_sides():
        for turn in (104, 76):
            leaf(side.at(24, 6, turn), WHITE, 84)
    pen.metal(star(0, -6, 70, 36, 5), metal)
    pen.gem(0, -6, 19, colour)
    bow_knot(pen.at(0, 62, scale=.8), colour)


def crook(pen, colour, metal):
    pen.part(ribbon("0,66 -36,20 -52,-40 -6,-82 48,-56 50,-6 22,8", (22, 28, 30, 26, 20, 10), cap=1), WOOD, 9, shine=3)
    pen.gem(0, -28, 24, colour)
    leaf(pen.at(-46, -50, -50), metal, 50)


def brazier(pen, colour, metal):
    flame(pen.at(0, 26, scale=1.25), colour, YELLOW)
    pen.metal(mirrored("0,14! 18,26! 54,-4! 42,44 14,62 0,64"), metal, 6)
    pen.gem(0, 42, 9, RED)


def trident(pen, colour, metal):
    for side in pen.both_sides():
        side.metal("0,66! 52,44 66,-20! 80,-16! 58,-84! 38,-16! 50,-20! 38,26 0,40!", metal, 6)
    pen.metal(mirrored("0,-124! 24,-50! 9,-56! 10,44! 0,44!"), metal, 6)
    pen.gem(0, 46, 17, colour, metal)


def cog(pen, colour, metal):
    pen.metal([Corner(polar(radius, 45 * tooth + turn)) for tooth in range(8)
               for radius, turn in ((54, -15), (72, -9), (72, 9), (54, 15))], metal, 7)
    pen.gem(0, 0, 28, colour, STEEL)


def skull(pen, colour, metal):
    flame(pen.at(0, 20, scale=1.5), colour, light(colour))
    pen.part(mirrored("0,-40 38,-24 42,16 24,32! 22,56! 0,58"), CREAM, 9)
    for side in pen.both_sides():
        side.flat(oval(18, 6, 12, 14), contour(metal))
        side.line("8,40 8,56", contour(metal), 3)


def ringed_cross(pen, colour, metal):
    pen.cord(oval(0, -10, 48), metal, 9, closed=True)
    for turn in range(0, 360, 90):
        pen.at(0, -10, turn).metal(mirrored("0,-86! 19,-64! 8,-52! 9,0! 0,0!"), metal, 5)
    pen.gem(0, -10, 17, colour, metal)


def bloom(pen, colour, metal):
    for turn in range(30, 390, 60):
        leaf(pen.at(0, turn=turn), metal, 86)
    blossom(pen.at(0, scale=1.5), colour, 6)


def hammer(pen, colour, metal):
    pen.metal(sharp("-72,-34 -58,-46 58,-46 72,-34 72,44 58,56 -58,56 -72,44"), colour, 13)
    for x in (-38, 38):
        pen.metal(moved(points("-9,-50! 9,-50! 9,60! -9,60!"), x), metal, 4)
