"""Prints rows of EnemyCutinDatas that put an enemy's face in the middle of the skill cut-in.

After redrawing an enemy, run `python3 -m enemies.cutins ID...` in tools/art.
"""
import sys

from . import draw
from .roster import ROSTER

FACE_HEIGHT = -210  # where the cut-in wants the face, y up
SCALE, GREAT_FOE_SCALE = 130, 170
GREAT_FOES = (*range(40, 53), *range(94, 108))


def row(number):
    scale = GREAT_FOE_SCALE if number in GREAT_FOES else SCALE
    x, y = (offset * scale / 100 for offset in draw(ROSTER[number], number).face_offset())
    return f"    {{{scale:4}, {round(-x):4}, {round(FACE_HEIGHT - y):4}}},  // {number}"


if __name__ == "__main__":
    print("\n".join(row(int(number)) for number in sys.argv[1:]))
