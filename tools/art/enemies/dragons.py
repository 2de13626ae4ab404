"""Serpents and dragons."""
from math import atan2, degrees

from kit import GOLD, OUTLINE, WATER, polar, shade, tint

from . import faces, heads, parts
from .faces import IVORY
from .outline import ribs
from .textures import SCALES

BELLY = "#f4dca0"


def neck(f, spine, skin):
    f.limb(spine, skin, texture=SCALES, joined=True)
    f.limb(" ".join(f"{x},{y},{r * .56}" for x, y, r, _, _ in ribs(spine)[::8]), BELLY, rings=2, edge=False)


def coils(f, skin):
    f.limb("150,690,40 280,640,28 300,540,17 270,480,3", skin, texture=SCALES)
    f.limb("-190,670,60 0,690,58 190,670,60", shade(skin, 0.1), texture=SCALES, shine=True)
    f.limb("-140,590,52 0,616,54 140,590,52", skin, texture=SCALES, shine=True)


def snake_head(f, skin):
    f.sym("0,20 92,30 70,120 36,160 0,168", tint(skin, 0.3))
    faces.maw(f, 52, 72, 96, 0)
    f.limb("0,124,9 8,170,8 -4,204,6", "#e83050")
    f.line("-26,236 -4,200! 18,238", "#e83050", 11)
    for _ in f.both():
        faces.tooth(f, 46, 54, 13, 66)
    f.sym("0,-96 80,-80 128,-16 100,40 50,62 0,70", skin, shine=True, texture=SCALES)
    faces.eyes(f, 66, -14, 38, GOLD, "fierce", slit=True, white="#ffeb9a")
    faces.nostrils(f, 18, 38, 6)


def snake(f, skin, kind="viper"):
    if kind == "cobra":
        f.sym("0,130 150,160 216,290 160,430 60,540 0,540", skin, texture=SCALES, shine=True)
        f.sym("0,190 120,206 170,300 120,420 0,520", BELLY, edge=False)
        for _ in f.both():
            f.dot(116, 330, 26, 38, "#8a45d0", edge=5)
            f.dot(116, 330, 9, 20, OUTLINE)
            parts.puff(f, 260, 450, 0.7, "#f0e060")
    elif kind == "winged":
        for _ in f.both():
            parts.feather_wing(f, 50, 430, 0.95, f.element.light, "#e8553c", 22)
    coils(f, skin)
    neck(f, "20,560,62 -50,450,58 10,340,54 0,250,56" if kind != "cobra" else "0,560,62 0,420,56 0,250,56", skin)
    with f.at(0, 210, 1.15, 0 if kind == "cobra" else 10):
        if kind == "winged":
            parts.fan(f, parts.leaf, 0, 0, 66, 70, 5, 0.9)
        elif kind == "viper":
            for _ in f.both():
                parts.spike(f, 70, -64, 0.8, 24)
        snake_head(f, skin)


def gorgon(f, scales, skin):
    parts.sigil(f, 0, 350, 345)
    for angle in (-112, 112, -80, 80, -48, 48, -16, 16):
        lock = zip((70, 130, 180, 214), (0, 12, -6, 0))
        f.limb(" ".join("{},{},21".format(*polar(0, 250, reach, angle + bend)) for reach, bend in lock), scales)
        with f.at(*polar(0, 250, 216, angle), 0.3, angle / 4):
            snake_head(f, scales)
    coils(f, scales)
    f.sym("0,340 84,366 76,450 58,500 90,580 0,610", skin)
    f.sym("0,400 84,390! 70,466 0,490!", "#54287c", shine=True)
    f.sym("0,530 70,516! 104,580! 0,630!", GOLD, shine=True)
    parts.gem(f, 0, 570, 17, "#5ce0e8")
    for _ in f.both():
        f.limb("84,386,25 160,480,20 240,470,16", skin)
        f.limb("206,460,9 212,480,10 210,498,9", GOLD)
        parts.talons(f, 254, 460, 0.66, skin, 44)
        f.shape("50,356! 120,346 150,400! 80,406!", GOLD, shine=True)
    with f.at(0, 256):
        f.sym("0,-110 80,-86 104,-6 74,72 0,120!", skin)
        f.sym("0,-126 84,-104 114,-20! 64,-62 0,-50!", scales, texture=SCALES)
        f.sym("0,-150! 26,-96! 90,-96! 50,-66 0,-42!", GOLD, shine=True)
        parts.gem(f, 0, -82, 11, "#5ce0e8")
        faces.eyes(f, 48, 0, 36, "#30c8e0", "fierce", slit=True)
        faces.nostrils(f, 6, 44, 3)
        faces.maw(f, 66, 36, 28, 4, 3, 0.3, lower=False)


def whelp(f, skin, breathing=False):
    f.limb("60,660,50 220,670,34 290,590,20 286,510,8", skin, texture=SCALES)
    parts.growth(f, 286, 520, 0.9)
    for _ in f.both():
        if breathing:
            parts.bat_wing(f, 80, 460, 0.85, skin, f.element.light)
        else:
            parts.feather_wing(f, 90, 490, 0.85, f.element.light, f.element.main, 20)
        f.ball(116, 640, 70, 72, skin, texture=SCALES)
        parts.paw(f, 136, 704, 0.95, skin, turn=-10)
    neck(f, "0,600,112 0,520,108 0,420,70", skin)
    for _ in f.both():
        f.limb("96,480,30 130,540,25 96,570,21", skin, joined=True)
        parts.paw(f, 84, 574, 0.52, skin, turn=50)
    if not breathing:
        parts.orb(f, 0, 586, 44)
    with f.at(0, 300, 1.1, -7):
        parts.fan(f, parts.growth, 0, -30, 76, 22, 3, 0.65)
        for _ in f.both():
            f.limb("66,-84,25 108,-130,18 110,-190,0", parts.HORN, rings=3)
            f.shape("110,-40! 190,-66! 170,-20! 196,10! 120,40!", f.element.light)
        f.sym("0,-118 90,-96 136,-10 124,70 60,116 0,124", skin, shine=True, texture=SCALES)
        f.sym("0,16 56,24 96,64 60,114 0,126", tint(skin, 0.4))
        faces.eyes(f, 68, -22, 44, GOLD, slit=True)
        faces.nostrils(f, 24, 42, 8)
        faces.maw(f, 70, 66, 44, 4, 1.8, 0.25, lower=False, throat=f.element.glow if breathing else None)
        if breathing:
            parts.flame(f, 6, 104, 1.0, 170)


def dragon_body(f, skin, rearing=False):
    f.limb("60,640,60 250,690,40 340,620,22 330,520,4", skin, texture=SCALES)
    for _ in f.both():
        f.ball(140, 610, 84, 94, shade(skin, 0.12), texture=SCALES)
        parts.paw(f, 184, 696, 1.15, shade(skin, 0.12), turn=-12)
    neck(f, "0,580,130 0,470,146 0,360,90 0,260,70", skin)
    for _ in f.both():
        parts.growth(f, 130, 410, 0.9, 44)
        if rearing:
            f.limb("116,440,50 196,520,38 250,486,30", skin, texture=SCALES, joined=True)
            parts.talons(f, 262, 470, 1.0, skin, 24)
        else:
            f.limb("128,450,54 150,560,42 108,680,36", skin, texture=SCALES, joined=True)
            parts.paw(f, 104, 698, 1.05, skin)


def dragon(f, skin, wing):
    parts.blaze(f, 0, 350, 350)
    for _ in f.both():
        parts.bat_wing(f, 86, 370, (1.02, 1.5), skin, wing, -3, tint(wing, 0.4))
    dragon_body(f, skin, rearing=True)
    with f.at(0, 220, 1.05):
        heads.reptile(f, skin, 1.05, f.element.light, wing)


def elder_dragon(f, skin, wing):
    """Crouched under its wings, with its neck arched down to look the party in the eye."""
    parts.sigil(f, 0, 330, 320)
    f.limb("180,620,56 310,580,36 350,450,22 320,360,4", skin, texture=SCALES)
    for _ in f.both():
        parts.bat_wing(f, 60, 340, (1.1, 1.45), skin, wing, -8, tint(wing, 0.4))
    f.ball(210, 590, 84, 104, shade(skin, 0.15), texture=SCALES)
    parts.paw(f, 266, 696, 1.05, shade(skin, 0.15), GOLD, -14)
    f.limb("0,460,50 -20,580,42 -10,690,36", shade(skin, 0.15), texture=SCALES)
    parts.paw(f, -6, 700, 1.05, shade(skin, 0.15), GOLD)
    neck(f, "80,570,124 76,450,136 60,370,96", skin)
    f.limb("160,450,58 180,570,44 134,680,38", skin, texture=SCALES, joined=True)
    f.limb("112,630,12 152,648,13 192,640,12", GOLD, shine=True)
    parts.paw(f, 128, 698, 1.15, skin, GOLD)
    spine = "70,400,74 40,270,54 -80,236,48 -166,340,46 -160,500,52"
    for x, y, radius, nx, ny in ribs(spine)[5:-7:3]:
        parts.spike(f, x - nx * radius * 0.85, y - ny * radius * 0.85, 0.66, degrees(atan2(-nx, ny)), GOLD)
    f.limb(spine, skin, texture=SCALES, joined=True, shine=True)
    f.limb("-16,400,17 64,424,19 146,380,17", GOLD, shine=True)
    parts.gem(f, 66, 440, 26, WATER.main)
    with f.at(-156, 566, 0.94, 6):
        heads.reptile(f, skin, 1.0, WATER.light, wing, WATER.main)


def storm_serpent(f, skin):
    parts.blaze(f, 0, 380, 370)
    spine = "0,300,64 -190,420,60 -200,580,60 0,660,58 220,600,52 290,420,42 250,250,28 290,150,8"
    for x, y, radius, nx, ny in ribs(spine)[8::4]:
        parts.spike(f, x - nx * radius * 0.8, y - ny * radius * 0.8, 0.6, degrees(atan2(-nx, ny)), "#c78bff")
    parts.flame(f, 288, 170, 1.0, 10, f.element)
    f.limb(spine, skin, texture=SCALES)
    f.limb(" ".join(f"{x + nx * r * .55},{y + ny * r * .55},{r * .38}" for x, y, r, nx, ny in ribs(spine)[::4]), BELLY,
           rings=4, edge=False)
    f.limb("-150,560,26 -60,530,21 -10,540,18", skin)
    parts.orb(f, 70, 500, 46)
    parts.talons(f, 6, 546, 0.75, skin, 80)
    for x, y in ((-240, 690), (230, 700)):
        parts.puff(f, x, y, 1.2, "#b8b0e0")
    with f.at(-10, 240, 1.15, -5):
        f.sym("0,-140 130,-100 180,30 120,150 0,220!", IVORY, fur=24)
        heads.reptile(f, skin, 1.0, iris="#c78bff")
        for _ in f.both():
            f.limb("60,66,8 150,96,7 210,50,5 260,90,1", GOLD)


def hydra(f, skin):
    parts.blaze(f, 0, 380, 375)
    with f.at(0, 222, (1.1, 0.7)):
        dragon_body(f, skin)
    for _ in f.both():
        for spine, x, y, turn in (("50,500,46 150,380,40 176,220,36", 180, 190, 14),
                                  ("70,560,46 200,530,40 266,420,36", 268, 400, 26)):
            f.limb(spine, shade(skin, 0.1), texture=SCALES, rings=4, joined=True)
            with f.at(x, y, 0.56, turn):
                heads.reptile(f, shade(skin, 0.1), 0.8, "#b060e0")
    neck(f, "0,620,110 0,520,84 0,420,56 0,300,48", skin)
    with f.at(0, 270, 0.82):
        heads.reptile(f, skin, 1.15, f.element.glow, f.element.light)
