"""The recruitable heroes and the townsfolk."""

from .placement import placement
from .portraits import person_picture, unit_pictures
from .roster import HEROES, PEOPLE

UNIT_FAMILIES = ("Unit/Unit", "UnitIcon/UnitIcon", "UnitIcon_Long/UnitIcon_Long")


def pictures():
    for unit_id, hero in sorted(HEROES.items()):
        for family, svg in zip(UNIT_FAMILIES, unit_pictures(hero, *placement(unit_id))):
            yield f"{family}_{unit_id}", svg
    for name, person in PEOPLE.items():
        yield f"People/{name}", person_picture(person)
