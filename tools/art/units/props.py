"""What the free hand holds."""

from .colours import CREAM, GOLD, ICE, LEATHER, RED, SILVER, TAN, WHITE, WOOD, contour, light
from .figure import piece
from .magic import flame
from .outline import along, mirrored, oval, polar, ribbon, scalloped, sharp, star
from .pen import Layer


def _above_palm(figure):
    return figure.off_hand_pen().at(30 if figure.arms.off.joints[-1].real > 0 else -30, -50)


@piece
def shield(figure, colour, rim=GOLD, round_=False):
    pen = figure.off_hand_pen().on(Layer.SPARKS).at(6, 0, 8)
    outline = oval(0, 0, 100) if round_ else mirrored("0,-122! 44,-100 88,-98! 84,10 52,88 0,136!")
    pen.metal(outline, rim)
    pen.at(0, scale=.83).part(outline, colour, 20, shine=5)
    pen.metal(star(0, 0, 62, 30, 10) if round_ else star(0, -4, 66, 20, 4), rim, 4)
    pen.gem(0, -2, 16, figure.element.main)


@piece
def flask(figure, colour):
    pen = figure.off_hand_pen().at(34, -54, 6)
    pen.glow(0, 0, 100, colour, .6)
    glass = pen.part(mirrored("0,-74! 14,-74! 14,-38 42,-8 36,32 0,46"), ICE, 6)
    pen.fade("-50,-6! -20,-12 20,0 50,-8! 50,60! -50,60!", -10, 46, light(colour), colour, within=glass)
    pen.line(glass, contour(ICE), 3.4, closed=True)
    pen.flick("-18,-20 -29,0 -24,24", WHITE, 7)
    pen.part(oval(0, -74, 20, 7), ICE, 3)
    for x, y, radius in ((4, -100, 8), (-12, -124, 11), (10, -152, 7), (10, 18, 5)):
        pen.gem(x, y, radius, light(colour, .2))


@piece
def tome(figure, colour):
    pen = _above_palm(figure).at(0, -10)
    pen.glow(0, -40, 110, figure.element.light, .7)
    for side in pen.both_sides():
        side.part(sharp("0,34 86,14 92,-50 0,-30"), colour, 5)
        side.part("0,24! 36,4 78,4! 80,-64! 36,-64 0,-40!", CREAM, 6, line=2.6)
        for y in (-42, -28, -14):
            side.line([complex(14, y + 8), complex(38, y - 4), complex(66, y - 4)], TAN, 3.5)
    pen.sparkle(6, -100, 24, figure.element.glow)


@piece
def spell(figure, colour, heart=WHITE):
    pen = _above_palm(figure)
    pen.glow(0, -36, 110, colour, .7)
    flame(pen, colour, heart)


@piece
def cards(figure):
    for turn, colour in ((-34, RED), (-4, contour(RED)), (26, RED)):
        pen = _above_palm(figure).at(0, 56, turn)
        pen.part(sharp("-28,-104 28,-104 28,-14 -28,-14"), WHITE, 4)
        pen.flat(sharp("-6,-90 7,-70 -6,-50 -19,-70"), colour)


@piece
def fan(figure, colour):
    pen = _above_palm(figure).at(0, 46, 16)
    pen.part(scalloped([polar(128, a) for a in (62, 31, 0, -31, -62)], 8, 6) + sharp([0j]), colour, 8)
    pen.line([polar(112, a) for a in (60, 30, 0, -30, -60)], GOLD, 9)
    for angle in range(-45, 46, 15):
        pen.line([0j, polar(126, angle)], contour(colour), 2.4, .6)


@piece
def coin(figure):
    pen = _above_palm(figure).at(0, -36)
    pen.glow(0, 0, 70, GOLD)
    pen.metal(oval(0, 0, 32), GOLD, 6)
    pen.part(star(0, 0, 19, 9, 5), light(GOLD), 0, line=2)
    pen.sparkle(30, -28, 20)


@piece
def throwing_star(figure):
    pen = _above_palm(figure).at(0, -26, 20)
    pen.metal(star(0, 0, 58, 18, 4), SILVER, 7)
    pen.flat(oval(0, 0, 8), contour(SILVER))


@piece
def whip(figure, colour):
    pen, spine = figure.off_hand_pen(), "0,-30 -50,-110 -130,-50 -90,110 -150,250 -40,330"
    pen.part(ribbon(spine, (16, 13, 11, 9, 7, 3)), colour, 4)
    pen.at(along(spine, 1)[0]).part(mirrored("0,-6! 14,-20 24,-4 0,24!"), RED, 4)


@piece
def tankard(figure):
    pen = figure.weapon_pen().at(52, -6, -8)
    pen.cord("-30,-34 -58,-28 -58,30 -30,36", LEATHER, 12)
    mug = pen.part("-34,-58! 42,-58! 48,0 42,60! -34,60! -40,0", WOOD, 16, shine=5)
    for y in (-30, 36):
        pen.patch(ribbon([complex(-50, y), complex(4, y + 5), complex(58, y)], (13, 13)), SILVER, mug)
    pen.part(scalloped("-40,-56 0,-48 48,-56 34,-88 -24,-88 -40,-56", 8, 12)[:-1], CREAM, 8)


@piece
def purse(figure):
    pen = figure.weapon_pen().at(0, 20)
    pen.part(mirrored("0,0 16,4! 58,56 56,112 0,128"), TAN, 16, shine=5)
    pen.cord("-18,12 0,17 18,12", RED, 7)
    pen.gem(0, 76, 20, GOLD)
