"""Clothes for arms and legs; they follow the pose's joints."""

from .colours import GOLD, UMBER, WHITE, contour, light, shade
from .figure import ARM_WIDTHS, LEG_WIDTHS, piece
from .outline import Corner, along, bearing, mirrored, oval, ribbon, sample, scalloped
from .pen import Layer


def _eased(widths, ease):
    return [width + ease for width in widths]


def _across(pen, joints, t):
    """A pen on a limb whose y runs along it, away from the body."""
    place, direction = along(joints, t)
    return pen.at(place, turn=bearing(direction) - 180)


def _cuff(pen, joints, widths, t, colour, height=18):
    half = sample(widths, t) / 2 + 7
    _across(pen, joints, t).part(mirrored([-height * .35j, Corner(half + 2, -height / 2), Corner(half, height / 2),
                                           height * .7j]),
                                 colour, 5, line=2.8)


@piece
def sleeves(figure, colour, cuff=None, length=.86):
    for pen, arm in figure.each_arm():
        pen.part(ribbon(arm.joints, _eased(ARM_WIDTHS, 8), 0, length, cap=.75), colour, 13)
        _across(pen, arm.joints, min(.5, length - .1)).flick("-18,-6 -2,2 14,-2", shade(colour), 6)
        if cuff:
            _cuff(pen, arm.joints, _eased(ARM_WIDTHS, 4), length - .04, cuff, 22)


@piece
def puff_sleeves(figure, colour, cuff=WHITE):
    for pen, arm in figure.each_arm():
        _cuff(pen, arm.joints, ARM_WIDTHS, .39, cuff, 14)
        puff = _across(pen, arm.joints, .19).at(0, -2)
        puff.part(oval(0, 0, 41, 39), colour, 12, shine=4)
        for side in puff.both_sides():
            side.flick("10,-14 17,8 11,32", shade(colour), 6)


@piece
def wide_sleeves(figure, colour, trim=GOLD, drop=120, start=0):
    for pen, arm in figure.each_arm():
        sleeve = ribbon(arm.joints, (54, 52, 52, 56, 62), start, .84, cap=0 if start else .8)
        if pen.layer == Layer.FOLDED_ARMS:
            pen.part(sleeve, colour, 10)
            _cuff(pen, arm.joints, (54, 54), .84, trim, 16)
            continue
        wrist, elbow = along(arm.joints, .84)[0], arm.joints[1]
        hem = [Corner(wrist - 18j), wrist + drop * .6j + (wrist - elbow).real * .2, Corner(wrist + drop * 1.25j)]
        drape = pen.part(hem + [elbow + drop * .85j, Corner(along(arm.joints, max(start, .2))[0])], colour, 16)
        pen.part(sleeve, colour, 10)
        pen.flick([elbow + 24j, (elbow + wrist) / 2 + drop * .45j, wrist + drop * .9j], shade(colour), 10, within=drape)
        pen.cord([hem[0] - 12j] + hem[1:], trim, 12)


@piece
def gloves(figure, colour, cuff=None, start=.66):
    figure.glove = colour
    for pen, arm in figure.each_arm():
        pen.part(ribbon(arm.joints, _eased(ARM_WIDTHS, 5), start, 1), colour, 9)
        _cuff(pen, arm.joints, ARM_WIDTHS, start, cuff or colour, 14)


@piece
def bracers(figure, colour, trim=GOLD):
    for pen, arm in figure.each_arm():
        pen.metal(ribbon(arm.joints, (60, 60, 60, 50, 38), .56, .88), colour)
        _cuff(pen, arm.joints, ARM_WIDTHS, .84, trim, 10)


@piece
def pauldrons(figure, colour, trim=GOLD, size=1, spike=None, sides=(-1, 1)):
    for side in sides:
        pen = figure.body.on(Layer.SHOULDERS).at(side * 74, 172, scale=size, wide=side)
        if spike:
            pen.metal("6,-24! 40,-46 66,-84! 62,-34 40,0!", spike, 6)
        pen.metal("-6,10! 46,0! 60,38! 34,48 10,46!", colour, 7)
        pen.metal("-34,-14! -4,-34 34,-24 58,14! 20,26 -20,18!", colour, 10)
        pen.cord("-20,17 20,25 57,14", trim, 5)
        pen.gem(10, -2, 6, trim)


@piece
def tights(figure, colour, start=0, band=None):
    for pen, leg in figure.each_leg():
        pen.part(ribbon(leg.joints, _eased(LEG_WIDTHS, 3), start, 1), colour, 15, shine=4)
        if band:
            _cuff(pen, leg.joints, _eased(LEG_WIDTHS, -8), start, band, 12)


@piece
def trousers(figure, colour, baggy=10, length=.9):
    for pen, leg in figure.each_leg():
        pen.part(ribbon(leg.joints, (74, 72 + baggy * .7, 54 + baggy * 1.3, 50 + baggy, 42), 0, length, cap=.4), colour,
                 18)
        for t in (.3, .46):
            _across(pen, leg.joints, t).flick("-24,-8 -4,3 20,0", shade(colour), 7)
    seat, outline = figure.body, mirrored("0,314! 59,308! 69,348 73,392! 30,412 0,414!")
    seat.part(outline, colour, 0, line=0)
    seat.flat("56,308! 59,308! 69,348 73,392! 54,402!", shade(colour))
    seat.flick("2,330 5,372 0,416", contour(colour), 4)


@piece
def boots(figure, colour, cuff=None, start=.62, armour=False):
    for (pen, leg), side in zip(figure.each_leg(), (-1, 1)):
        ankle, direction = along(leg.joints, 1)
        turn = (bearing(direction) - 180) * (1 if leg.toe_drop > 5 else .15) + side * leg.toe_drop
        foot = pen.at(ankle, turn=turn, wide=side)
        shoe = foot.part("-21,-14 -26,22 -24,48! 16,52 56,49! 54,28 28,12 20,-14", colour, 9, shine=5)
        foot.patch("-40,40! 16,43 70,39! 70,70! -40,70!", cuff if armour else UMBER, shoe)
        pen.part(ribbon(leg.joints, _eased(LEG_WIDTHS, 9), start, 1, cap=.4), colour, 13, shine=6)
        if armour:
            pen.flick([along(leg.joints, t)[0] - 9 for t in (start + .1, .8, .95)], light(colour, .7), 9)
            _cuff(pen, leg.joints, LEG_WIDTHS, .95, cuff, 12)
            foot.line("14,14 8,28 10,42", contour(colour), 2.6)
            knee = _across(pen, leg.joints, start)
            knee.metal(mirrored("0,-42! 32,-12 30,14 0,38!"), colour)
            knee.line(mirrored("0,-30! 22,-9 21,10 0,27!"), cuff, 4, closed=True)
            knee.gem(0, 0, 7, cuff)
        elif cuff:
            _cuff(pen, leg.joints, _eased(LEG_WIDTHS, 4), start, cuff, 26)
            for t in (.8, .86, .92) if start < .7 else ():
                _across(pen, leg.joints, t).line("-9,-4 9,4! -9,4! 9,-4", light(colour), 2.6)


@piece
def fur_cuffs(figure, colour):
    rings = [(pen, arm.joints, .74, 30) for pen, arm in figure.each_arm()]
    for pen, joints, t, half in rings + [(pen, leg.joints, .64, 40) for pen, leg in figure.each_leg()]:
        ring = [complex(-half, -12), complex(-half, 12), complex(half, 12), complex(half, -12), complex(-half, -12)]
        _across(pen, joints, t).part(scalloped(ring, 12, 8)[:-1], colour, 8)
