"""Icons of what lies on the pusher, of its gears and of the slot machine's symbols."""
from kit import GOLD
from motifs import signs, treasure
from motifs.icon import RUBY, numbered

from .gears import GEARS
from .objects import FIRE_COIN, OBJECTS, WATER_COIN, WIND_COIN


def mixed_coins(c):
    for recipe, place in ((FIRE_COIN, (0, -46)), (WIND_COIN, (48, 38)), (WATER_COIN, (-48, 38))):
        c.put(*recipe, at=place, size=0.6)
    c.put(treasure.coin, GOLD, signs.seven, RUBY, at=(0, 6), size=0.52)


# A symbol shows the object that it pays.
SLOT_SYMBOLS = OBJECTS[:11] + [OBJECTS[22], mixed_coins, OBJECTS[16]]


def pictures():
    yield from numbered("Object/Object", OBJECTS)
    yield from numbered("Slot/Slot", SLOT_SYMBOLS)
    yield from numbered("Gear/Gear", GEARS)
