"""The monsters of the tower."""
from concurrent.futures import ProcessPoolExecutor

from .figure import Figure
from .roster import ROSTER, STORY_MONSTER


def draw(entry, seed=0):
    element, body, *details = entry
    figure = Figure(element, seed)
    body(figure, *details)
    return figure


def _enemy_picture(number):
    return f"Enemy/Enemy_{number}", draw(ROSTER[number], number).svg()


def pictures():
    with ProcessPoolExecutor() as pool:
        yield from pool.map(_enemy_picture, ROSTER)
    yield "People/Monster", draw(STORY_MONSTER).svg()
