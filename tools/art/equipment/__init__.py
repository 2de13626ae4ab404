"""Weapons, armour and accessories."""
from motifs.icon import Icon, numbered

from .accessories import ACCESSORIES
from .armour_list import ARMOUR
from .bow_list import BOWS
from .staff_list import STAFFS
from .sword_list import SWORDS

WEAPON_TILT = 45
# The items found only in rare chests, which glitter.
SPECIAL = {*range(76, 96), *range(124, 136)}


def pictures():
    for number, item in sorted({**SWORDS, **BOWS, **STAFFS, **ARMOUR}.items()):
        canvas = Icon()
        if item.aura:
            canvas.glow(0, 0, 126, item.aura, 0.75)
        if number in SPECIAL:
            canvas.glints((-98, -96, 19), (-66, -110, 9), (104, 96, 14))
        canvas.bold(item.draw, turn=0 if number in ARMOUR else WEAPON_TILT, size=0.9 if number in BOWS else 0.95)
        yield f"Item/item_{number}", canvas.svg()
    yield from numbered("Orb/Orb", ACCESSORIES)
