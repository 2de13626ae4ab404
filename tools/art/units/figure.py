"""A character, and the bare figure that its hair, clothes and weapon are drawn onto."""

from collections import namedtuple
from functools import wraps

from .colours import contour, shade
from .outline import along, bearing, mirrored, oval, ribbon
from .pen import Drawing, Layer, Pen
from .poses import HIPS, NECK

Character = namedtuple("Character", "element skin hair arms stance pieces build")

TORSO = mirrored("0,100! 23,100! 26,136 62,150 76,178 64,240 53,296 64,345 68,378 0,404")
HEAD_DROP = 9
ARM_WIDTHS = (48, 44, 38, 39, 31)
LEG_WIDTHS = (70, 68, 52, 52, 37)


def piece(draw):
    """Turns draw(figure, *options) into something a character can wear: piece(*options)."""
    @wraps(draw)
    def choose(*options, **named):
        return lambda figure: draw(figure, *options, **named)
    return choose


def _is_folded(arm):
    return abs(arm.joints[-1].real) < 70


class Figure:
    """The pens for a character's head, upper body and legs, posed."""

    def __init__(self, character, facing=1):
        self.element, self.skin, self.hair, self.arms, self.stance, pieces, self.build = character
        self.drawing = Drawing()
        self.scene = Pen(self.drawing).at(0, wide=facing)
        posed = self.scene.turned_about(HIPS, self.stance.roll)
        self._leaning = posed.turned_about(HIPS, self.stance.lean)
        self.root, self.body = posed.at(0, wide=self.build), self._leaning.at(0, wide=self.build)
        self.head = self._leaning.turned_about(NECK, self.stance.tilt).at(0, HEAD_DROP)
        self.glove = self.skin
        self._draw_skin()
        for draw in pieces:
            draw(self)
        for _, arm in self.each_arm():
            self._draw_hand(arm)

    def each_arm(self):
        return [(self.body.on(Layer.FOLDED_ARMS if _is_folded(arm) else Layer.ARMS), arm)
                for arm in (self.arms.off, self.arms.main)]

    def each_leg(self):
        return [(self.root.on(Layer.LEGS), leg) for leg in self.stance.legs]

    def weapon_pen(self):
        return self._at_wrist(self.arms.main).at(0, turn=self.arms.weapon_turn)

    def off_hand_pen(self):
        return self._at_wrist(self.arms.off)

    def bare_shoulders(self):
        """Paints over the seam between trunk and arms, which only a sleeve should show."""
        for side in self.body.both_sides():
            side.flat("58,160! 72,160! 84,188! 68,206! 56,196!", self.skin)

    def _at_wrist(self, arm):
        """Hands and what they hold keep their shape on a broad body."""
        wrist = arm.joints[-1]
        return self._leaning.on(Layer.WEAPON).at(wrist.real * self.build, wrist.imag)

    def _draw_skin(self):
        for pen, leg in self.each_leg():
            pen.part(ribbon(leg.joints, LEG_WIDTHS, cap=.5), self.skin, 14)
        self.body.part(TORSO, self.skin, 14)
        self.body.flat(oval(4, 116, 44, 32), shade(self.skin), within=TORSO)
        for pen, arm in self.each_arm():
            pen.part(ribbon(arm.joints, ARM_WIDTHS, cap=.9), self.skin)

    def _draw_hand(self, arm):
        direction = along(arm.joints, 1)[1]
        pen, side = self._at_wrist(arm).on(Layer.HANDS).at(0, scale=self.build), 1 if direction.real > 0 else -1
        if arm.hand == "grip":
            _fist(pen.at(0, turn=(self.arms.weapon_turn + 90) % 180 - 90, wide=side), self.glove)
        elif arm.hand in ("fist", "string"):
            _fist(pen.at(0, turn=bearing(direction) - 90 * side, scale=.92, wide=side), self.glove)
        elif arm.hand == "palm":
            _cupped_hand(pen.at(0, wide=side), self.glove)
        else:
            _open_hand(pen.at(0, turn=bearing(direction), wide=side), self.glove)


def _fist(pen, colour):
    pen.part("-27,-10 -14,-25 12,-24 20,0 12,25 -14,24 -26,12", colour, 7)
    for y, reach in ((20, 21), (8, 26), (-4, 28), (-16, 26)):
        pen.part(ribbon([complex(1, y + 1), complex(reach - 5, y)], (13, 14), cap=1), colour, 3, line=2.6)
    pen.part(ribbon("-18,-12 -6,-24 10,-22", (18, 16, 12), cap=1), colour, 3, line=2.6)


def _cupped_hand(pen, colour):
    pen.part(ribbon("10,-6 34,-14 48,-28", (18, 15, 11), cap=1), shade(colour), 0)
    pen.part("-15,-6 0,-15 20,-10 42,-9 58,-20 66,-15 60,-1 40,13 12,19 -10,17", colour, 6)
    pen.flick("32,3 48,-1 61,-11", contour(colour), 2.6, .7)
    pen.part(ribbon("0,-2 8,-18 6,-34", (20, 16, 12), cap=1), colour, 3, line=2.6)
    pen.flat(oval(0, 1, 12, 10), colour)


def _open_hand(pen, colour):
    pen.part("-15,10 -22,-4 -38,-20 -35,-29 -18,-19! -21,-50 -14,-58 -7,-50 -5,-33! -3,-58 4,-64 10,-56 8,-32! "
             "15,-53 22,-55 25,-47 18,-26! 29,-39 35,-37 34,-28 22,-8 15,10 0,15", colour, 5)
    pen.flick("-12,-14 -3,-8 -2,3", contour(colour), 2.4, .6)
