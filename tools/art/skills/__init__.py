"""Skill icons: square tiles for battle skills, round medals for leader skills.

The game asks for them by the first row of the unit's skill in its table.
"""
from .battle import BATTLE_SKILLS
from .leader import LEADER_SKILLS
from .tile import medal, tile

LEVELS = 3
# The skills of the units from this one on come after the enemies' skills.
FIRST_LATE_UNIT, FIRST_LATE_ROW = 42, 231


def battle_row(unit):
    return unit * LEVELS if unit < FIRST_LATE_UNIT else FIRST_LATE_ROW + (unit - FIRST_LATE_UNIT) * LEVELS


def pictures():
    for unit, (palette, *layers) in enumerate(BATTLE_SKILLS.values()):
        yield f"Skill/Skill_{battle_row(unit)}", tile(palette, layers)
    for unit, (palette, *layers) in enumerate(LEADER_SKILLS.values()):
        yield f"LeaderSkill/LeaderSkill_{unit * LEVELS}", medal(palette, layers)
