"""Marks, frames, buttons' signs, menu icons, currencies, effects and the title."""
from . import controls, currency, door, effects, frames, logo, marks, menu


def pictures():
    for family in (marks, frames, controls, menu, currency, effects, door, logo):
        yield from family.pictures()
