"""Full-screen backgrounds and the dungeons' banners."""
from . import banners, halls, rooms, town


def pictures():
    for family in (town, rooms, halls, banners):
        yield from family.pictures()
