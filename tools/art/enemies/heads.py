"""Heads of the monsters that walk upright, each about 260 across and drawn around the origin."""
from kit import GOLD, OUTLINE, shade, tint

from . import faces, gear, parts
from .beasts import PINK
from .faces import IVORY
from .outline import blob
from .textures import FUR, SCALES


def pointed_ears(f, skin, length=1):
    for _ in f.both():
        with f.at(104, 0, (length, 1)):
            f.shape("-10,-44! 60,-58 146,-84! 104,-6 50,36 -10,42!", skin)
            f.shape("14,-20! 112,-56! 72,-6 18,20!", shade(PINK, 0.25), edge=False)
            f.ball(54, 44, 11, 15, GOLD)


def goblin(f, skin):
    pointed_ears(f, skin)
    f.sym("0,-122 86,-100 128,-26 130,44 84,104 0,126", skin)
    f.line("-36,-76 0,-68 36,-76", shade(skin, 0.5), 6)
    faces.eyes(f, 60, -12, 42, "#d83030", white="#ffeb9a", pupil=0.7)
    faces.maw(f, 68, 84, 42, 6, 1.9, 0.34, lower=False)
    f.sym("0,-8 16,6 30,38 0,62!", tint(skin, 0.12), shine=True)


def imp(f, skin):
    for _ in f.both():
        f.limb("58,-86,28 106,-140,22 92,-216,0", "#4a3858", rings=3, shine=True)
    pointed_ears(f, skin, 0.7)
    f.sym("0,-118 88,-96 130,-20 112,62 50,114 0,132!", skin, shine=True)
    parts.growth(f, 0, -96, 0.7)
    faces.eyes(f, 60, -10, 44, GOLD, slit=True)
    faces.nostrils(f, 9, 36, 5)
    faces.grin(f, 64, 82, 36)


def orc(f, skin):
    pointed_ears(f, skin, 0.62)
    f.sym("0,-118 76,-100 112,-34 136,50 104,116 0,136", skin)
    faces.eyes(f, 54, -18, 35, "#d83030", "fierce", white="#ffeb9a")
    for _ in f.both():
        f.shape("4,-20! 40,-58 104,-72! 96,-46 50,-32", shade(skin, 0.55))
    faces.maw(f, 66, 88, 46, 6, 1, -0.12)
    f.sym("0,0 24,8 44,36 24,52 0,50", tint(skin, 0.12))
    faces.nostrils(f, 19, 36, 9)
    for _ in f.both():
        f.limb("66,98,17 84,58,14 82,10,0", IVORY)


def oni(f, skin):
    parts.fan(f, parts.flame, 0, 0, 120, 70, 5, 1.25)
    f.sym("0,-140 120,-100 170,20 140,130 0,170", IVORY, fur=24, texture=FUR)
    for _ in f.both():
        f.limb("60,-80,30 112,-140,23 108,-236,0", GOLD, rings=3, shine=True)
    f.sym("0,-110 80,-94 112,-24 122,60 80,136 0,156", skin, shine=True)
    faces.eyes(f, 54, -10, 37, "#3fc8c0", "fierce", white="#ffeb9a", pupil=0.7)
    for _ in f.both():
        f.shape("6,-14! 40,-60 80,-66! 84,-90! 100,-70! 134,-88! 104,-44 50,-28", IVORY)
    faces.maw(f, 62, 90, 76, 8, 3, 0.12, throat=f.element.light)
    f.sym("0,-6 14,12 32,36 0,50!", tint(skin, 0.12))
    parts.gem(f, 0, -72, 13, "#3fc8c0")


def hangman(f, _skin):
    cloth = "#4a3858"
    f.shape("-150,150! -118,20 -92,-84 -20,-150 84,-190! 70,-120 112,-30 150,150! 96,128! 70,170! 30,140! 0,184! "
            "-34,140! -72,168! -98,128!", cloth)
    for _ in f.both():
        f.patch("14,6! 56,-22 96,-36! 88,18 48,32", OUTLINE)
    faces.ember_eyes(f, 56, 2, 22, "#ff4050")
    gear.stitches(f, 0, 84, 5, 0, IVORY)


def cyclops(f, skin):
    f.sym("0,-130 120,-90 156,30 130,140 0,210!", "#2f7048", fur=22, texture=FUR)
    pointed_ears(f, skin, 0.6)
    f.sym("0,-126 80,-104 116,-30 132,56 96,122 0,142", skin)
    f.limb("0,-116,26 4,-176,17 -6,-236,0", parts.HORN, rings=3)
    f.mark_face()
    faces.eye(f, 0, -12, 62, "#e85020", "round", pupil=0.8)
    f.sym("0,-70! 40,-84 84,-76! 46,-60 0,-42!", shade(skin, 0.3))
    faces.maw(f, 62, 92, 64, 6, 2, 0.05)


def bull(f, skin):
    for _ in f.both():
        f.shape("90,-30! 150,-30 200,10! 146,34 96,20!", skin)
        f.limb("80,-66,36 180,-80,33 232,-146,22 214,-240,0", parts.HORN, rings=3, shine=True)
        f.limb("146,-106,9 150,-72,10 146,-40,9", GOLD)
    f.sym("0,-116 84,-94 116,-20 96,70 60,140 0,152", skin, texture=FUR)
    f.sym("0,-140 62,-112 46,-62 0,-34!", shade(skin, 0.5), fur=13)
    faces.eyes(f, 60, -6, 34, "#e83040", "fierce")
    f.sym("0,34 54,44 86,96 60,146 0,158", "#d8a890", shine=True)
    faces.grin(f, 124, 54, 22, 4)
    faces.nostrils(f, 36, 76, 15)
    f.limb("-26,82,6 -26,108,7 0,122,7 26,108,7 26,82,6", GOLD)


def bear(f, coat):
    for _ in f.both():
        f.ball(98, -92, 44, 44, coat)
        f.ball(98, -90, 23, 24, shade(PINK, 0.4), edge=False)
    f.sym("0,-116 90,-92 138,0 136,76 70,130 0,144", coat, fur=14, texture=FUR)
    f.sym("0,0 44,18 72,80 50,146 0,162", tint(coat, 0.55))
    faces.maw(f, 74, 52, 70, 4, 2.2, 0)
    faces.nose(f, 38, 27)
    faces.eyes(f, 62, -18, 31, "#e83040", "fierce")
    for dx in (0, 22):
        f.line(f"{-96 + dx},-76 {-76 + dx},-24 {-76 + dx},24", PINK, 8)


def yeti(f, coat):
    for _ in f.both():
        f.limb("76,-76,32 160,-110,32 204,-40,26 166,20,17 130,-16,0", "#5a78b8", rings=3, shine=True)
    f.sym("0,-140 104,-100 146,20 116,140 0,216!", coat, fur=20, texture=FUR)
    f.sym("0,-38! 56,-66 100,-30 96,60 66,142 0,166", "#5a8cd0")
    faces.eyes(f, 50, -10, 31, GOLD, "fierce")
    faces.nostrils(f, 12, 26, 8)
    faces.maw(f, 50, 76, 100, 6, 2.6, 0)


def sea_king(f, skin):
    for _ in f.both():
        for turn in (112, 84, 56):
            parts.feather(f, 80, 6, 0.7, turn, "#f08a70")
    f.sym("0,-116 80,-96 112,-24 104,70 0,130", skin, texture=SCALES)
    f.sym("0,44 70,40 112,10! 118,110 64,200 0,270!", "#e4f4ff", fur=17, texture=FUR)
    faces.maw(f, 74, 44, 44, 4, 1.6, -0.2)
    faces.eyes(f, 52, -16, 33, GOLD, "fierce")
    for _ in f.both():
        f.shape("6,-16! 50,-54 126,-76! 96,-44 52,-32", "#e4f4ff")
        f.limb("6,46,14 60,58,17 116,96,0", "#e4f4ff")
    f.sym("0,-10 14,6 24,34 0,48", tint(skin, 0.15))
    with f.at(0, -92, 0.95):
        gear.crown(f)


def reptile(f, skin, horns=0, throat=None, frill=None, iris=GOLD):
    """A lizard's head, or with `horns` (their size) a dragon's."""
    for _ in f.both():
        if frill:
            f.shape("70,-56! 186,-96! 166,-40! 214,-6! 164,22! 180,78! 80,66!", frill)
            for tip in ("180,-90", "204,-6", "174,72"):
                f.line(f"90,4 {tip}", shade(frill, 0.55), 6)
        if horns:
            with f.at(62, -70, horns):
                f.limb("30,24,18 84,0,13 120,-40,0", parts.HORN)
                f.limb("0,0,27 50,-56,22 56,-120,14 92,-176,0", parts.HORN, rings=3, shine=True)
    parts.fan(f, parts.growth, 0, -30, 62, 24, 3, 0.7)
    f.sym("0,-110 70,-96 116,-44 150,-10! 126,8! 146,48! 104,58 60,104 0,116", skin, texture=SCALES)
    f.sym("0,50 84,54 70,132 38,176 0,186", tint(skin, 0.3))
    faces.maw(f, 84, 66, 80, 6, 2.6, 0.3, throat=throat)
    f.solid(blob("24,-16 48,24 80,58 62,84 0,94 -62,84 -80,58 -48,24 -24,-16"), tint(skin, 0.08), gap=1, shine=True)
    faces.nostrils(f, 30, 58, 10)
    for y in (0, 18):
        f.line(f"-20,{y + 6} 0,{y} 20,{y + 6}", shade(skin, 0.55), 5)
    faces.eyes(f, 70, -18, 36, iris, "fierce", slit=True, white=tint(iris, 0.6))
    for _ in f.both():
        f.shape("22,-10! 62,-52 138,-74! 112,-44 66,-30", shade(skin, 0.25))


def frilled_lizard(f, skin):
    reptile(f, skin, frill=f.element.light)


def horned_lizard(f, skin):
    reptile(f, skin, horns=0.6, iris="#58d070")


def demon(f, skin):
    for _ in f.both():
        f.limb("66,-70,38 166,-96,36 214,-176,26 160,-266,0", "#3c3054", rings=3, shine=True)
        f.limb("36,-96,17 54,-150,12 36,-200,0", GOLD)
    f.sym("0,-130 116,-90 150,40 140,150 0,120", "#ece8fa", fur=20)
    pointed_ears(f, skin, 0.7)
    f.sym("0,-112 80,-92 110,-20 92,64 40,130 0,158!", skin)
    f.sym("0,-132 70,-116 108,-56! 56,-76 0,-44!", "#ece8fa")
    parts.gem(f, 0, -78, 14, "#ff3050")
    faces.eyes(f, 52, -4, 37, "#ff3050", "fierce", slit=True, white="#281430")
    faces.nostrils(f, 9, 40, 5)
    faces.maw(f, 70, 62, 50, 6, 2.8, 0.35)
