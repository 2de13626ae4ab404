"""Plants and fungi with an appetite."""
from kit import GOLD, OUTLINE, WIND, polar, shade, tint

from . import faces, gear, parts
from .faces import IVORY
from .textures import GRAIN, SPOTS


def mushroom(f, cap, spores, kind="dome"):
    stem = "#eedcbc"
    for side in f.both():
        parts.paw(f, 84, 708, 0.95, shade(stem, 0.12), None)
        f.limb(f"110,520,30 190,{550 - side * 20},24 226,{510 - side * 40},20", stem)
        parts.fist(f, 230, 500 - side * 40, 0.62, stem)
        parts.puff(f, 262, 670, 0.85, spores)
    f.sym("0,320 104,340 128,480 152,620 104,694 0,706", stem, texture=GRAIN)
    faces.eyes(f, 62, 482, 45, cap, {"dome": "sly", "cone": "cross", "cluster": "fierce"}[kind])
    faces.maw(f, 570, 70, 66, 4, 1.6, 0.25 if kind != "dome" else -0.2, lower=False)
    with f.at(0, 340, turn=-7):
        f.ball(0, 20, 250, 56, shade(stem, 0.3))
        for x in range(-200, 201, 40):
            f.line(f"{x * .7},10 {x * .9},40 {x},{72 - abs(x) * .1}", shade(stem, 0.65), 5)
        if kind == "cone":
            f.shape("70,-330! 70,-230 150,-100 276,10! 200,40 150,18 80,44 0,22 -80,44 -150,18 -200,40 -276,10! "
                    "-150,-110 -60,-260", cap, shine=True)
            for x, y in ((-130, -40), (0, -170), (110, -50)):
                f.line(f"{x + 14},{y - 46} {x - 16},{y}! {x + 16},{y - 6}! {x - 12},{y + 44}", spores, 17)
            return
        if kind == "cluster":
            for x, y, turn in ((-170, -130, -36), (170, -130, 40), (50, -200, 12)):
                with f.at(x, y, turn=turn):
                    f.limb("0,20,20 0,-60,16", stem)
                    f.sym("0,-124 50,-102 70,-52! 0,-46", spores, shine=True, texture=SPOTS, ink=IVORY)
        f.sym("0,-226 150,-186 256,-80 280,6 200,30 0,14", cap, shine=True)
        for x, y, radius in ((-170, -60, 40), (-30, -150, 48), (130, -110, 42), (30, -40, 32), (214, -24, 24)):
            f.ball(x, y, radius, radius * 0.74, tint(spores, 0.6), edge=False)


def snapper(f, colour, petals):
    """A toothed flower head about the origin."""
    for angle in range(0, 360, 40):
        parts.leaf(f, *polar(0, 0, 110, angle), (1.5, 0.95), angle, petals)
    f.ball(0, 0, 164, 146, colour, shine=True, texture=SPOTS, ink=tint(colour, 0.6))
    f.sym("0,-8 90,-20 148,-34 130,60 70,122 0,136", tint(colour, 0.4))
    faces.maw(f, 8, 128, 108, 8, 1.6, 0.22)
    faces.eyes(f, 60, -66, 36, GOLD, "fierce", slit=True)


def maneater(f, colour, petals, brood=False):
    stalk = "#4a9c48"
    parts.fan(f, parts.leaf, 0, 700, 20, 84, 6, 1.8, colour=shade(stalk, 0.1))
    for _ in f.both():
        f.limb("20,700,22 170,610,18 270,560,15 262,470,11" + ("" if brood else " 214,480,7 226,516,2"), stalk)
        if brood:
            with f.at(262, 470, 0.42, 16):
                snapper(f, colour, petals)
        else:
            for x, y, turn in ((150, 610, -24), (226, 584, 150), (280, 520, 90)):
                parts.spike(f, x, y, 0.38, turn)
    f.limb("0,690,46 -36,590,36 20,480,32 0,380,36", stalk, texture=GRAIN)
    for _ in f.both():
        parts.leaf(f, 6, 716, (1.2, 1.4), 84)
        parts.leaf(f, 0, 736, 0.9, 30, WIND.light)
    with f.at(0, 270, 1.02, -9):
        if brood:
            parts.fan(f, parts.flame, 0, 0, 170, 44, 3, 1.0)
        snapper(f, colour, petals)


def corpse_flower(f, petal):
    parts.blaze(f, 0, 380, 370)
    for _ in f.both():
        f.limb("100,700,34 280,620,26 330,420,20 290,200,15", "#3a8448", texture=SPOTS)
        with f.at(286, 170, 0.36, 14):
            snapper(f, "#8a45d0", WIND.main)
    parts.fan(f, parts.leaf, 0, 690, 70, 92, 8, 2.1, colour="#3a8448")
    for angle in (144, 216, 72, 288, 0):
        with f.at(*polar(0, 420, 100, angle), turn=angle):
            f.sym("0,-212! 40,-190 116,-150 128,-60 60,10 0,20", petal, texture=SPOTS, ink="#ffe4b8", shine=True)
    f.ball(0, 420, 168, 160, "#e8b050", shine=True)
    faces.eyes(f, 70, 350, 42, "#8a45d0", "fierce", slit=True)
    faces.eye(f, 0, 298, 22, "#8a45d0", "round", slit=True)
    faces.maw(f, 424, 130, 132, 8, 2, 0.16, throat="#a8d83c")
    for _ in f.both():
        parts.puff(f, 270, 690, 1.0, "#b070d8")


def treant(f, bark, foliage, guard=False):
    for x, y, rx in ((-170, 220, 110), (170, 220, 110), (-90, 130, 116), (96, 126, 116), (0, 190, 150)):
        f.ball(x, y, rx, rx * 0.78, shade(foliage, 0.2 * (y > 200)), fur=17, texture=SPOTS, ink=tint(foliage, 0.4))
    for side in f.both():
        f.limb("60,650,50 170,706,28 256,730,6", bark)
        f.limb("100,430,42 210,500,30 268,440,22", bark, texture=GRAIN)
        parts.talons(f, 274, 424, 0.95, bark, 16, tint(bark))
        parts.leaf(f, 200, 480, 0.55, -10)
    f.sym("0,270! 50,226! 76,272! 140,220! 126,340 120,540 150,680 130,740! 70,700! 30,742! 0,720", bark, texture=GRAIN)
    for _ in f.both():
        f.patch("14,404! 60,372 106,356! 98,416 56,432", OUTLINE)
        f.shape("6,400! 50,350 126,326! 108,358 56,376", tint(bark, 0.15))
    faces.ember_eyes(f, 60, 402, 22, GOLD)
    f.patch("-84,500! -50,514! -34,494! -8,520! 20,494! 44,516! 84,496! 62,576! 36,556! 12,590! -16,560! -44,584!",
            OUTLINE, fade="#6c3020")
    f.limb("0,410,14 6,456,19 26,476,8", tint(bark, 0.1), joined=True)
    if guard:
        parts.leaf(f, 226, 700, (3, 2.7), 4, WIND.main)
        parts.gem(f, 236, 540, 20, GOLD)
        with f.at(-276, 430, 0.85, -4):
            gear.club(f, bark)
    else:
        f.shape("-130,640 -70,610 -30,660 -70,690 -140,700", foliage, fur=9)
        for x, y in ((-170, 220), (-70, 110), (110, 130), (196, 240), (20, 180)):
            f.ball(x, y, 24, 24, "#e84848", shine=True)
