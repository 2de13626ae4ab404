"""Marks, frames, buttons' signs, menu icons, currencies, effects and the program's icon."""
from . import appicon, controls, currency, door, effects, frames, marks, menu


def pictures():
    for family in (marks, frames, controls, menu, currency, effects, door, appicon):
        yield from family.pictures()
