"""The monsters of the tower."""
from .figure import Figure
from .roster import ROSTER, STORY_MONSTER


def draw(entry, seed=0):
    element, body, *details = entry
    figure = Figure(element, seed)
    body(figure, *details)
    return figure


def pictures():
    for number, entry in ROSTER.items():
        yield f"Enemy/Enemy_{number}", draw(entry, number).svg()
    yield "People/Monster", draw(STORY_MONSTER).svg()
