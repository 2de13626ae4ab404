"""Full-screen backgrounds, the dungeons' banners and the stone of the buildings around the pusher."""
from . import banners, halls, rooms, surfaces, town


def pictures():
    for family in (town, rooms, halls, banners, surfaces):
        yield from family.pictures()
