"""Everything that a roster entry can name, gathered for one import."""

from kit import DARK, FIRE, WATER, WIND

from ..colours import *
from ..faces import *
from ..figure import Character
from ..hair import *
from ..headgear import *
from ..limbs import *
from ..magic import *
from ..outfits import *
from ..poses import *
from ..props import *
from ..weapons import *


def character(element, skin, hair, arms, stance, *pieces, build=1):
    """`build` is the body's width, 1 being slight."""
    return Character(element, skin, hair, arms, stance, pieces, build)
