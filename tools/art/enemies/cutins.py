"""Prints rows of EnemyCutinDatas that put an enemy's face where the skill cut-in shows it best.

After redrawing an enemy, run `python3 -m enemies.cutins ID...` in tools/art.
"""
import sys

from . import draw
from .roster import ROSTER

# Where the cut-in wants the face, y up: in the glow behind the caster, clear of the skill's name and line below.
FACE_AT = (-120, 0)
SCALE, GREAT_FOE_SCALE = 130, 170
GREAT_FOES = (*range(40, 53), *range(94, 108))


def row(number):
    scale = GREAT_FOE_SCALE if number in GREAT_FOES else SCALE
    x, y = (offset * scale / 100 for offset in draw(ROSTER[number], number).face_offset())
    return f"    {{{scale:4}, {round(FACE_AT[0] - x):4}, {round(FACE_AT[1] - y):4}}},  // {number}"


if __name__ == "__main__":
    print("\n".join(row(int(number)) for number in sys.argv[1:]))
