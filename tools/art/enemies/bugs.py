"""Many-legged things in shells."""
from kit import GOLD, OUTLINE, polar, shade, tint

from . import faces, parts
from .faces import IVORY
from .textures import FUR, SPOTS


def leg(f, hip, knee, foot, colour, girth=20):
    f.limb(f"{hip},{girth} {knee},{girth * .85}", colour)
    (kx, ky), (fx, fy) = (map(float, joint.split(",")) for joint in (knee, foot))
    f.limb(f"{knee},{girth} {(kx + fx) / 2 + 20},{(ky + fy) / 2},{girth} {foot},1", colour, rings=5, shine=True)


def walking_legs(f, colour):
    for _ in f.both():
        for knee, foot in (("290,500", "336,690"), ("246,550", "276,730"), ("186,600", "196,742")):
            leg(f, "100,600", knee, foot, shade(colour, 0.2))


def pincer(f, x, y, size, colour, turn=0):
    with f.at(x, y, size, turn):
        f.shape("-10,-30! -62,-70 -66,-130 -30,-176! -28,-110 10,-70!", shade(colour, 0.12), shine=True)
        f.shape("0,30 -52,-10 -40,-62! 6,-84! 20,-108! 6,-124! 20,-144! 2,-200! 66,-150 82,-60 54,10", colour,
                shine=True, texture=SPOTS)


def mandibles(f, x, y, size=1):
    for _ in f.both():
        with f.at(x, y, size):
            f.limb("0,0,20 10,44,15 -22,88,0", IVORY, shine=True)


def web(f):
    with f.backdrop():
        for angle in range(0, 360, 30):
            f.line("0,390 {},{}".format(*polar(0, 390, 370, angle)), IVORY, 5, 0.7)
            for reach in (220, 280, 340):
                strand = (polar(0, 390, reach - sag, angle + turn) for turn, sag in ((0, 0), (15, 22), (30, 0)))
                f.line(" ".join(f"{x},{y}" for x, y in strand), IVORY, 5, 0.7)


def spider(f, shell, mark, lurking=False):
    if lurking:
        web(f)
        f.sym("0,130! 60,200 150,190! 140,290 170,370 110,470 0,490", shell, shine=True)
        for y, reach in ((240, 90), (300, 120), (360, 130)):
            f.line(f"{-reach},{y} 0,{y + 36}! {reach},{y}", mark, 26)
    else:
        f.ball(0, 330, 186, 176, shell, shine=True, texture=FUR)
        parts.fan(f, parts.growth, 0, 330, 166, 50, 5, 0.9)
        f.sym("0,200 56,214 64,266 34,290! 30,320! 0,324", mark, edge=False)
        parts.rivets(f, "-28,254 28,254", shell, 17)
    for _ in f.both():
        for knee, foot in (("250,270", "350,520"), ("266,380", "330,680"),
                           ("226,460", "262,730"), ("160,540", "160,742")):
            leg(f, "90,530", knee, foot, shell, 22)
            f.ball(*map(float, knee.split(",")), 26, 26, mark, shine=True)
    f.ball(0, 510, 146, 124, tint(shell, 0.1), fur=12)
    for _ in f.both():
        for x, y, radius in ((28, 426, 15), (76, 432, 18), (118, 476, 12)):
            f.dot(x, y, radius, radius, tint(mark), edge=5, fade=shade(mark))
            f.dot(x - 4, y - 5, 4, 4, IVORY)
    faces.eyes(f, 56, 506, 44, mark, slit=True)
    faces.maw(f, 572, 44, 36, 4, 1)
    mandibles(f, 58, 584)


def scorpion(f, shell):
    for x, y, radius in ((40, 470, 62), (96, 390, 56), (124, 300, 52), (110, 214, 48), (56, 152, 45)):
        turn = (y - 130) * 0.36
        parts.spike(f, *polar(x, y, radius - 8, turn), 0.5, turn, GOLD)
        with f.at(x, y, radius / 50, turn - 100):
            f.sym("0,-56 56,-50! 50,10 32,56 0,62", shell, shine=True)
    f.limb("-20,140,50 -90,170,32 -104,270,0", GOLD, shine=True)
    parts.flame(f, -24, 110, 0.9)
    walking_legs(f, shell)
    f.sym("0,420 120,450 166,550 0,620", shade(shell, 0.15), shine=True)
    f.sym("0,470! 50,490 110,470! 146,570 96,670 0,696", shell, shine=True)
    parts.fan(f, parts.spike, 0, 620, 120, 30, 3, 0.6, colour=GOLD)
    faces.eyes(f, 58, 568, 42, GOLD, "fierce", slit=True)
    faces.grin(f, 630, 62, 30, 4)
    for _ in f.both():
        f.limb("130,600,28 220,580,26 250,520,26", shell, rings=5)
        pincer(f, 254, 510, 1.05, shell, 4)


def crab(f, shell):
    walking_legs(f, shell)
    for x, size, turn in ((-100, 0.9, -20), (96, 1.0, 20), (0, 1.3, 0)):
        parts.crystal(f, x, 420, size, turn)
    for side in f.both():
        f.limb("160,540,32 240,480,28 246,400,30", shell, rings=5)
        pincer(f, 236, 400, 1.55 if side < 0 else 0.95, "#f0785c", -2)
    f.sym("0,540 170,560 120,660 0,690", IVORY)
    f.sym("0,390 110,404 160,420! 170,454! 216,470! 196,510! 226,550! 150,596 0,590", shell, shine=True, texture=SPOTS)
    faces.eyes(f, 70, 496, 48, "#e83040")
    faces.maw(f, 590, 70, 60, 6, 1.4, -0.15)
    for x, y, radius in ((110, 630, 22), (142, 664, 14), (-104, 646, 16)):
        parts.bubble(f, x, y, radius)


def beetle(f, shell):
    for _ in f.both():
        f.shape("40,330! 190,300 280,420 270,600! 150,560", shade(shell, 0.2), shine=True)
        f.limb("70,600,34 130,650,26 120,710,20", "#43466a", rings=4)
        parts.paw(f, 130, 712, 0.8, "#43466a")
    f.limb("0,430,130 0,520,126 0,570,96", "#d8b070", rings=3)
    for _ in f.both():
        f.limb("110,540,20 190,580,17 220,550,15", "#43466a")
        f.limb("130,420,30 230,470,26 276,400,30", "#43466a", rings=5)
        parts.fist(f, 280, 370, 1.05, shell)
        parts.motes(f, "310,280,28 240,290,14", GOLD)
        f.ball(140, 396, 64, 54, shell, shine=True)
        parts.spike(f, 166, 360, 0.6, 34, shell)
    f.sym("0,220 104,250 140,340 96,430 0,456", "#43466a")
    faces.eyes(f, 62, 356, 40, GOLD, "fierce")
    faces.grin(f, 408, 52, 24, 4)
    f.sym("0,200 110,232 152,326! 80,316 0,356!", shell, shine=True)
    f.sym("0,70! 34,50 44,0! 74,50 110,20! 90,96 30,140 26,220 44,290 0,316", tint(shell, 0.15), shine=True)


def moth(f, wing, coat):
    for _ in f.both():
        f.shape("30,440! 180,450 270,550 240,640 220,730! 160,650 70,590", shade(wing, 0.15), fade=GOLD)
        f.shape("30,380! 150,220 340,130! 350,280 300,420 170,470", wing, fade=tint(wing, 0.4), texture=SPOTS)
        f.line("330,150 330,290 286,410", shade(wing, 0.6), 22)
        for x, y, radius in ((232, 310, 56), (184, 548, 36)):
            for size, colour in ((1, IVORY), (0.76, "#8a45d0"), (0.36, OUTLINE)):
                f.dot(x, y, radius * size, radius * size, colour, edge=3)
    f.limb("0,470,66 0,580,62 0,690,10", shade(coat, 0.2), rings=3)
    f.ball(0, 450, 104, 76, coat, fur=17, texture=FUR)
    for _ in f.both():
        f.limb("60,490,12 96,540,10 50,566,4", "#43466a")
        parts.feather(f, 30, 270, 0.95, 24, GOLD)
    f.ball(0, 340, 108, 92, coat, fur=9)
    faces.eyes(f, 52, 334, 42, "#e83070", white="#301830")
    mandibles(f, 24, 394, 0.5)
    parts.motes(f, "-110,690,18 120,700,14 -300,480,16 310,490,20")


def mantis(f, shell):
    for _ in f.both():
        parts.leaf(f, 20, 440, (2, 2.2), 140, tint(shell, 0.4))
        leg(f, "40,600", "200,580", "260,738", shade(shell, 0.15), 16)
        leg(f, "30,610", "110,630", "116,742", shell, 16)
    f.limb("0,540,60 0,610,74 0,690,20", tint(shell, 0.35), rings=3)
    f.sym("0,300 76,340 56,450 40,550 0,570", shell, shine=True)
    for _ in f.both():
        f.limb("66,370,24 140,450,20 206,250,28", shell, shine=True)
        f.shape("186,240 220,206 310,270 344,400 300,560! 290,450! 268,440! 280,400! 252,384! 262,346! 230,326! "
                "232,292!", "#e4f0e0", shine=True, fade="#c05cf0")
        f.limb("24,170,7 60,80,5 140,50,2", shell)
    with f.at(0, 240, turn=9):
        f.sym("0,-84 90,-84 136,-40 84,40 34,104 0,112", shell, shine=True)
        faces.eyes(f, 74, -24, 50, "#e83070", slit=True, white="#ffeb9a")
        parts.gem(f, 0, -52, 9, "#c05cf0")
        faces.maw(f, 56, 34, 34, 4, 1)
        mandibles(f, 36, 64, 0.6)
