"""Figures in robes: witches, wraiths and the lords of the dead."""
from kit import GOLD, OUTLINE, WATER, shade, tint

from . import faces, gear, parts
from .bipeds import pauldron, wield
from .faces import IVORY
from .textures import GRAIN


def robe(f, cloth, hands, held=None, off_hand=None, trim=GOLD):
    f.sym("0,290 110,320 140,480 220,700! 156,670! 130,734! 80,686! 44,742! 0,700!", cloth, fade=shade(cloth, 0.3))
    for _ in f.both():
        f.line("84,470 100,580 126,690", shade(cloth, 0.65), 10)
    if trim:
        f.sym("0,380 36,380! 54,640! 0,690!", f.element.dark)
        for _ in f.both():
            f.line("34,380 44,520 54,640! 0,690", trim, 11)
        f.line("0,520 16,560! 0,606! -16,560! 0,520", trim, 7)
    for side in f.both():
        thing = held if side < 0 else off_hand
        f.shape("86,330! 160,370 240,404! 250,500 226,590! 196,540! 170,566! 110,460", cloth)
        f.shape("236,408! 256,470 230,570! 214,480", shade(cloth, 0.7))
        if thing:
            wield(f, 262, 450, thing, 1, 4)
            parts.fist(f, 260, 452, 0.68, hands)
        else:
            parts.talons(f, 262, 446, 0.9, hands, 34)
    f.sym("0,290 120,310 150,370! 80,390 0,436!", tint(cloth, 0.1))
    parts.gem(f, 0, 400, 17)


def hood(f, cloth):
    f.shape("40,-196! 60,-140 128,-70 156,40 110,124 0,150 -110,124 -156,40 -124,-76 -50,-150", cloth)
    f.sym("0,-100! 74,-56 114,36 76,104 0,124", "#1a1030")


def witch(f, cloth, skin):
    robe(f, cloth, skin, gear.staff, gear.flask)
    with f.at(0, 250, 0.95, 5):
        f.sym("0,-110 120,-70 160,60 170,170! 100,130 0,100", "#dcdcec", fur=17, texture=GRAIN)
        f.sym("0,-104 84,-80 108,0 76,84 24,132 0,140", skin)
        faces.eyes(f, 50, -8, 35, GOLD, pupil=0.75)
        faces.maw(f, 72, 62, 40, 2, 1.2, 0.4, lower=False)
        f.limb("0,4,12 8,40,21 26,76,5", skin, joined=True, shine=True)
        f.dot(22, 36, 6, 6, shade(skin, 0.4), edge=2)
        with f.at(0, -88, 1, -6):
            gear.pointed_hat(f, cloth)


def wraith(f, cloth):
    f.glow(0, 400, 380, f.element.main, 0.5, behind=True)
    robe(f, cloth, "#c8e4d8", trim=None)
    for i in range(9):
        f.ball(-124 + i * 31, 540 - (i - 4) ** 2 * 4 - i * 4, 20, 14, gear.IRON, shine=True)
    for _ in f.both():
        parts.flame(f, 240, 250, 0.8, 0, f.element)
    with f.at(0, 230, 1.05, -6):
        hood(f, cloth)
        faces.ember_eyes(f, 48, 10, 32)
        f.line("-54,62 -36,86! -18,68! 0,94! 18,68! 36,86! 54,62", f.element.light, 11)


def jack(f, cloth):
    rind = "#f6862c"
    robe(f, cloth, IVORY, gear.lantern, trim=None)
    parts.flame(f, 290, 340, 1.0)
    with f.at(0, 240, 1, 7):
        for x, rx in ((96, 76), (-96, 76), (46, 72), (-46, 72), (0, 52)):
            f.ball(x, 0, rx, 126 - abs(x) * 0.16, rind)
        f.mark_face()
        f.glow(0, 20, 170, f.element.glow, 0.45)
        lit = {"edge": 7, "fade": "#fff8d0"}
        for _ in f.both():
            f.patch("22,0! 104,-58! 112,-8 76,16", f.element.glow, **lit)
        f.patch("-124,30! -76,54! -60,36! -30,62! 0,40! 30,62! 60,36! 76,54! 124,30! 84,92! 54,80! 30,108! 0,88! "
                "-30,108! -54,80! -84,92!", f.element.glow, **lit)
        with f.at(-10, -104, 0.85, -12):
            gear.pointed_hat(f, cloth)


def void_mage(f, cloth):
    parts.sigil(f, 0, 360, 350)
    f.sym("0,260 90,220 200,110! 180,250 130,340! 0,340", shade(cloth, 0.3))
    robe(f, cloth, "#d8e4f8")
    for _ in f.both():
        parts.flame(f, 290, 350, 1.5, 0, WATER)
        parts.flame(f, 200, 736, 1.0, 10, WATER)
        pauldron(f, 130, 336, "#d8e4f8", 0.8)
    with f.at(0, 220, 0.9):
        parts.fan(f, parts.flame, 0, 0, 70, 56, 5, 1.5, palette=WATER)
        for _ in f.both():
            f.limb("80,-60,25 156,-84,19 176,-180,0", GOLD, rings=4)
        faces.skull(f, "#d8e4f8")


def lich(f, cloth):
    parts.sigil(f, 0, 360, 355)
    f.sym("0,250 90,190 110,110! 150,170! 206,120! 196,200! 246,200! 170,330 300,720! 0,700", "#a82838")
    robe(f, cloth, IVORY, gear.skull_staff)
    parts.orb(f, 296, 320, 42)
    for _ in f.both():
        pauldron(f, 132, 340, GOLD, 0.85, IVORY)
        for x, y, turn in ((250, 696, 14), (180, 708, -10)):
            with f.at(x, y, 0.3, turn):
                faces.skull(f)
    with f.at(0, 226, 0.92):
        faces.skull(f)
        with f.at(0, -84, 1.15):
            gear.crown(f)


def reaper(f, cloth):
    parts.blaze(f, 0, 360, 360)
    for _ in f.both():
        parts.feather_wing(f, 90, 370, (1.0, 1.15), "#5058a0", f.element.main, -6)
    robe(f, cloth, IVORY, gear.scythe, gear.lantern, "#c3cbe0")
    for _ in f.both():
        parts.flame(f, 190, 738, 0.9, 10, WATER)
    with f.at(0, 260, 1, 4):
        hood(f, cloth)
        with f.at(0, 14, 0.72):
            faces.skull(f)
        f.sym("0,-116! 84,-70 120,10! 66,-44 0,-62!", cloth)
        f.line("-14,-70 0,-100! 14,-70", OUTLINE, 5)
