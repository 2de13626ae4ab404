"""Frames a character as a full picture, an icon and a bust."""

from .colours import mix
from .figure import Figure
from .outline import oval, polar, sharp
from .pen import Layer, Pen

FULL_SIZE, MARGIN = 1280, 8
PERSON_SIZE = (900, 1100)
ICON_SIZE, BUST_SIZE = (256, 256), (240, 360)
USUAL_FACE = (-10, 275)


def _face(figure):
    return figure.head.place(0j)


def _corner(figure, size, face, zoom=1):
    return _face(figure) - complex(size[0] / 2 + face[0], size[1] / 2 - face[1]) / zoom


def person_picture(character):
    figure = Figure(character)
    return figure.drawing.framed(*PERSON_SIZE, _corner(figure, PERSON_SIZE, USUAL_FACE), 1)


def _full_picture(figure, face, zoom):
    """The face goes to `face`, from the centre with y up, or as near to it as leaves the whole figure in view."""
    left, top, right, bottom = figure.drawing.bounds()
    zoom = min(zoom, (FULL_SIZE - 2 * MARGIN) / max(right - left, bottom - top))
    span, margin = FULL_SIZE / zoom, MARGIN / zoom
    corner = _corner(figure, (FULL_SIZE, FULL_SIZE), face, zoom)
    corner = complex(max(min(corner.real, left - margin), right + margin - span),
                     max(min(corner.imag, top - margin), bottom + margin - span))
    return figure.drawing.framed(FULL_SIZE, FULL_SIZE, corner, zoom)


def _add_backdrop(figure):
    pen, element = Pen(figure.drawing, Layer.BACKDROP).at(_face(figure)), figure.element
    pen.fade(sharp("-400,-400 400,-400 400,600 -400,600"), -240, 400, element.main, element.dark)
    for angle in range(0, 360, 30):
        pen.flat(sharp([0j, polar(600, angle), polar(600, angle + 13)]), element.light, .2)
    pen.glow(0, -30, 300, mix(element.light, element.glow, .6), 1)
    for x, y, radius in ((-160, -150, 9), (170, -120, 6), (160, 130, 10), (-170, 110, 6)):
        pen.flat(oval(x, y, radius), element.glow, .7)


def unit_pictures(character, facing, face, zoom):
    """The full picture, the icon and the bust. Auras would hide the element's colour, so the crops go without."""
    figure = Figure(character, facing)
    full = _full_picture(figure, face, zoom)
    _add_backdrop(figure)
    return (full, figure.drawing.framed(*ICON_SIZE, _face(figure) - (190 + 204j), 256 / 380, Layer.AURA),
            figure.drawing.framed(*BUST_SIZE, _face(figure) - (180 + 220j), 240 / 360, Layer.AURA))
