"""How a figure stands and holds its arms. The face is at (0, 0), the soles near y 715, and it looks to the right."""

from collections import namedtuple

from .outline import points

NECK, HIPS = 115j, 365j

Arm = namedtuple("Arm", "joints hand")
Leg = namedtuple("Leg", "joints toe_drop")
Arms = namedtuple("Arms", "main off weapon_turn")
Stance = namedtuple("Stance", "lean tilt legs roll")


def _left(joints, hand="grip"):
    return Arm(points("-56,176 " + joints), hand)


def _right(joints, hand="grip"):
    return Arm(points("56,176 " + joints), hand)


def _stance(lean, tilt, left, right, left_drop=0, right_drop=0, roll=0):
    """Degrees: the trunk leans, the head tilts, toes drop, and a figure in the air rolls as a whole."""
    legs = Leg(points("-33,362 " + left), left_drop), Leg(points("33,362 " + right), right_drop)
    return Stance(lean, tilt, legs, roll)


_ON_HIP = "138,248 84,318"
_OFFERING = "128,262 205,232"

# The main hand holds the weapon, which points up when its turn is 0.
GUARD = Arms(_left("-122,258 -200,236"), _right(_ON_HIP, "fist"), -14)
WARD = Arms(_left("-122,258 -204,246"), _right("122,262 150,318", "fist"), -5)
SWEEP = Arms(_left("-122,252 -172,322"), _right("142,222 214,190", "open"), -143)
RAISE = Arms(_left("-148,178 -212,112"), _right("122,256 170,322", "fist"), -16)
PROWL = Arms(_right("128,250 204,232"), _left("-136,226 -204,270", "fist"), 148)
HEFT = Arms(_left("-126,252 -208,244"), _right("136,250 176,186", "fist"), -24)
LASH = Arms(_right("122,256 190,312"), _left("-136,240 -196,296", "fist"), 20)
THRUST = Arms(_right("132,250 208,262"), _left("-142,232 -100,306", "fist"), 24)
PLANT = Arms(_left("-98,272 -4,312"), _right("98,262 6,272", "fist"), 180)
CAST = Arms(_left("-122,258 -200,250"), _right(_OFFERING, "palm"), -9)
FLOURISH = Arms(_left("-146,200 -214,150"), _right("140,232 212,270", "open"), -20)
PRAY = Arms(_right("126,262 200,252"), _left("-104,276 -34,240", "open"), 7)
CHEER = Arms(_right("132,246 206,216"), _left("-142,216 -178,138", "open"), 16)
AIM = Arms(_right("154,196 246,202"), _left("-138,226 -44,216", "string"), -3)
SHOW = Arms(_right("126,256 204,286"), _left("-128,262 -200,222", "palm"), 12)
REST = Arms(_right("122,256 190,312"), _left("-138,248 -84,318", "fist"), 20)
GREET = Arms(_left("-104,276 -30,322", "fist"), _right(_OFFERING, "palm"), 0)

FIRM = _stance(-2, 4, "-68,516 -104,664", "72,514 98,664")
LUNGE = _stance(8, -8, "-92,505 -182,640", "128,478 140,648", 18)
STRIDE = _stance(-6, 8, "-104,496 -122,660", "86,508 168,650", 0, 14)
POISED = _stance(3, -8, "-26,520 -58,668", "40,518 44,668", 8, 0)
SWAGGER = _stance(-5, 9, "-40,520 -44,668", "80,508 128,655", 0, 10)
SKIP = _stance(-5, 10, "-22,520 -30,668", "62,505 168,570", 45, 10, roll=-4)
FLOAT = _stance(4, -7, "-34,520 -62,664", "56,496 14,622", 55, 60, roll=7)
LEAP = _stance(11, -9, "-84,498 -200,580", "132,440 96,584", 35, 35, roll=6)
