"""Who wears what. Pieces on the same layer are drawn in the order in which they are listed."""

from . import archers, fighters, mages, townsfolk

HEROES = {**fighters.HEROES, **archers.HEROES, **mages.HEROES, townsfolk.GUIDE_UNIT_ID: townsfolk.GUIDE_UNMASKED}
PEOPLE = townsfolk.PEOPLE
