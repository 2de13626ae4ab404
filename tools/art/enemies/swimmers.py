"""Creatures of pond and sea."""
from kit import GOLD, OUTLINE, WOOD, shade, tint

from . import faces, gear, parts
from .faces import IVORY
from .outline import ribs
from .textures import CRACKS, SCALES, SPOTS


def frog(f, skin, belly, toxic=False):
    spots = {"texture": SPOTS, "ink": "#43284c" if toxic else None}
    if toxic:
        parts.fan(f, parts.flame, 0, 480, 220, 70, 5, 1.2)
    for _ in f.both():
        f.limb("170,660,60 250,540,62", skin, **spots)
        parts.talons(f, 250, 706, 0.8, skin, 112, belly)
    f.sym("0,330 170,370 214,540 160,680 0,712", skin, **spots)
    f.ball(0, 590, 132, 112, belly, edge=False, shine=True)
    for _ in f.both():
        f.limb("160,530,38 156,620,28 122,680,22", skin, joined=True)
        parts.talons(f, 118, 680, 0.66, skin, 180, belly)
        f.ball(116, 280, 78, 78, skin, shine=True)
        if toxic:
            parts.spike(f, 140, 220, 0.7, 24)
    f.sym("0,270 130,300 226,390 200,480 0,530", skin, **spots)
    faces.eyes(f, 116, 286, 55, GOLD, "cross" if toxic else "sly", slit=toxic)
    faces.nostrils(f, 24, 356)
    if toxic:
        faces.maw(f, 410, 166, 88, 8, 1.2, 0.18, lower=False)
        f.limb("0,474,32 50,540,28 130,540,22 176,580,26", "#b060e0", shine=True, joined=True)
    else:
        f.line("-186,392 -100,434 0,444 100,434 186,392", OUTLINE, 11)
        faces.blush(f, 150, 440, 30)
        f.limb("60,442,9 200,470,9 262,440,12", WOOD)
        f.sym("0,190 110,196 150,226! 60,244 0,236", "#4aac58", shine=True)
        parts.fan(f, parts.leaf, 0, 204, 4, 60, 5, 0.7, colour="#f8a8c8")
        f.block("236,396 296,396 286,452 246,452", GOLD)
        parts.puff(f, 276, 320, 0.7, f.element.light)
        parts.puff(f, 250, 180, 1.0, f.element.light)


def turtle(f, skin, shell, kind="shield"):
    if kind == "volcano":
        parts.blaze(f, 0, 380, 370)
        parts.fan(f, parts.flame, 0, 220, 60, 36, 3, 1.4)
        f.block("0,160 70,150 120,260 220,400 0,400", shell, mirror=True, texture=CRACKS, ink=f.element.light)
        f.shape("-76,150 0,136 76,148 84,210 60,260 40,204 0,290 -30,206 -70,240", f.element.light, shine=True)
    for _ in f.both():
        f.limb("230,580,50 270,690,44", shade(skin, 0.25), texture=SCALES)
        for x, y, turn in ((250, 430, 56), (180, 330, 36)):
            parts.growth(f, x, y, 1.1, turn)
    if kind != "volcano":
        parts.growth(f, 0, 260, 1.3)
    f.sym("0,250 150,290 262,420 296,570! 0,620", shell, shine=True)
    for _ in f.both():
        for plate in ("8,274 110,290 130,360 60,410 8,390", "140,310 220,390 240,470 170,470 150,370",
                      "80,420 140,386 164,480 250,490 266,550 110,560"):
            f.block(plate, tint(shell, 0.16), texture=CRACKS, ink=f.element.light if kind == "volcano" else None)
        if kind == "volcano":
            f.glow(130, 380, 130, opacity=0.6)
            f.line("0,270 2,400! 64,416! 136,372! 166,478! 262,482", f.element.glow, 15)
    f.sym("0,560 200,570 150,670 0,700", "#e8d098")
    f.limb("-290,570,24 -150,584,26 0,560,26 150,584,26 290,570,24", tint(shell, 0.35), rings=4)
    for _ in f.both():
        f.limb("170,610,54 184,690,52", skin, texture=SCALES)
        parts.paw(f, 186, 700, 1.1, skin)
    with f.at(0, 530, 1.08):
        if kind == "volcano":
            for _ in f.both():
                f.limb("76,-60,27 140,-90,20 150,-170,0", parts.HORN, rings=3)
        f.sym("0,-106 84,-84 122,0 100,84 0,124", skin, shine=True, texture=SPOTS)
        faces.eyes(f, 58, -18, 38, GOLD, {"shield": "cross", "volcano": "fierce"}.get(kind, "sly"))
        faces.nostrils(f, 12, 28, 6)
        if kind == "elder":
            f.sym("0,76 50,76 36,140 0,190!", IVORY, fur=10)
            faces.fanged_lip(f, 60, 70, -26, 12)
            for _ in f.both():
                f.limb("18,-42,10 76,-54,17 136,0,2", IVORY)
        else:
            faces.maw(f, 52, 76, 56, 6, 1.7, 0.1, throat=f.element.light if kind == "volcano" else None)
    if kind == "shield":
        for x, y, radius in ((-290, 290, 32), (280, 250, 24), (-236, 214, 17)):
            parts.bubble(f, x, y, radius)


def jellyfish(f, colour):
    f.glow(0, 340, 360, colour, 0.55, behind=True)
    for _ in f.both():
        f.limb("170,400,16 260,470,14 300,400,10 340,440,2", tint(colour, 0.2))
        f.limb("140,410,18 190,520,16 170,610,12 240,680,2", f.element.light, shine=True)
        f.limb("86,410,24 116,520,22 90,620,16 130,720,2", colour, shine=True)
        f.limb("30,410,30 40,530,32 24,630,22 40,740,3", tint(colour, 0.5), fur=8)
    for x in (-180, 180, -110, 110, -38, 38):
        f.ball(x, 424 - abs(x) * 0.12, 46, 36, tint(colour, 0.45))
    f.sym("0,100 140,140 222,270 226,384! 120,404 0,412", f.element.light, shine=True, fade=colour)
    for x, y, radius in ((60, 160, 24), (130, 200, 15), (-10, 190, 12)):
        parts.bubble(f, x, y, radius, IVORY)
    faces.eyes(f, 84, 290, 50, "#8a45d0", "sly")
    faces.blush(f, 150, 342)
    faces.maw(f, 346, 30, 40, 2, 1.2, 0, lower=False)
    parts.motes(f, "-280,200,28 270,160,20 -290,580,18 300,590,24", GOLD)


def fin(f, x, y, size, turn, colour):
    with f.at(x, y, size, turn):
        f.sym("0,-150! 24,-116! 62,-130! 62,-90! 92,-84! 24,10! 0,10", colour)
        for tip in ("0,-140", "56,-120", "-56,-120"):
            f.line(f"0,0 {tip}", shade(colour, 0.5), 6)


def puffer(f, skin):
    parts.fan(f, parts.spike, 0, 440, 216, 166, 14, 0.95)
    for _ in f.both():
        fin(f, 216, 490, 0.9, 100, GOLD)
    f.ball(0, 440, 236, 226, skin, shine=True, texture=SPOTS, ink=shade(skin, 0.35))
    f.sym("0,480 130,470 226,490! 160,604 0,662", IVORY, edge=False)
    for x, y, turn in ((-120, 290, -36), (0, 264, 0), (120, 290, 36), (-140, 570, -130), (140, 570, 130)):
        parts.spike(f, x, y, 0.45, turn, "#c78bff")
    faces.eyes(f, 102, 400, 60, "#8a45d0")
    faces.blush(f, 160, 484, 34)
    f.ball(0, 504, 56, 46, "#f08a90", shine=True)
    f.dot(0, 506, 26, 21, faces.THROAT, edge=4)
    for x, y, radius in ((280, 190, 28), (-290, 690, 22), (230, 130, 15)):
        parts.bubble(f, x, y, radius, "#c78bff")


def angler(f, skin):
    for _ in f.both():
        fin(f, 200, 500, 1.1, 104, f.element.light)
        fin(f, 110, 640, 0.7, 150, f.element.light)
    fin(f, 0, 290, 1.0, 0, f.element.light)
    f.sym("0,240 140,280 230,430 220,590 120,674 0,690", skin, texture=SCALES, shine=True)
    f.limb("0,290,15 20,130,10 130,80,8 200,130,6", skin)
    parts.orb(f, 204, 166, 38, f.element._replace(main=GOLD, light=GOLD))
    f.sym("0,450 130,440 216,420! 200,570 110,660 0,680", tint(skin, 0.35))
    faces.maw(f, 462, 186, 180, 10, 2.8, 0.14)
    faces.eyes(f, 100, 366, 50, GOLD, pupil=0.6)
    for x, y, radius in ((-250, 230, 26), (-200, 160, 15)):
        parts.bubble(f, x, y, radius)


def kraken(f, skin):
    parts.blaze(f, 0, 380, 370)
    for _ in f.both():
        for spine in ("90,560,50 250,470,44 310,300,32 260,170,20 300,100,11 340,130,2",
                      "90,580,50 240,620,42 330,560,28 340,470,15 300,460,2",
                      "70,570,48 140,680,40 250,716,24 320,684,3", "30,560,44 46,660,36 84,726,18 140,730,2"):
            f.limb(spine, skin, shine=True)
            for x, y, radius, nx, ny in ribs(spine)[8:-4:3]:
                f.dot(x - nx * radius * 0.4, y - ny * radius * 0.4, radius * 0.36, radius * 0.36, "#fbd8e0", edge=3)
        f.shape("60,110! 216,200! 140,290!", shade(skin, 0.2))
    f.sym("0,50! 100,130 160,280 146,390 180,480 120,580 0,610", skin, shine=True, texture=SPOTS, ink=tint(skin, 0.4))
    faces.eyes(f, 84, 420, 56, GOLD, "fierce", slit=True, white="#ffeb9a")
    faces.maw(f, 500, 80, 84, 6, 2, -0.1)
    with f.at(0, 310, 1.3):
        gear.crown(f)
