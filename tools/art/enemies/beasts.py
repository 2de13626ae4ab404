"""Furred animals."""
from kit import GOLD, LEATHER, OUTLINE, STEEL, WOOD, polar, shade, tint

from . import faces, parts
from .faces import IVORY
from .outline import blob
from .textures import FUR, SCALES

PINK = "#f29aa8"


def rabbit(f, coat, iris, antlers=False):
    pale = tint(coat, 0.65)
    f.ball(178, 610, 62, 58, pale, fur=14)
    for _ in f.both():
        f.ball(122, 640, 78, 80, coat, texture=FUR)
        parts.paw(f, 158, 706, 1.0, pale, None, -10)
    f.sym("0,440 104,480 136,600 104,698 0,716", coat, texture=FUR)
    f.ball(0, 640, 74, 66, pale, edge=False, fur=10)
    for _ in f.both():
        f.limb("78,560,36 62,640,30 54,700,27", coat, joined=True)
        parts.paw(f, 54, 712, 0.66, pale)
    f.sym("0,470 118,480 104,548 50,590 0,616!", pale, fur=17)
    with f.at(0, 392, turn=-5):
        f.shape("-56,-84! -128,-150 -178,-250 -176,-352! -98,-290 -46,-190 -22,-104!", coat, fade=coat)
        f.shape("-60,-116! -116,-176 -156,-300! -98,-246 -62,-180", PINK, edge=False)
        f.shape("22,-104! 50,-200 112,-286 170,-290 172,-222 126,-150 62,-80!", coat)
        f.shape("60,-116! 78,-196 130,-256 142,-214 110,-166", PINK, edge=False)
        f.shape("112,-286! 180,-306 244,-256 270,-170! 204,-200 160,-246", coat)
        f.sym("0,-128 88,-110 142,-46 156,6! 190,30! 162,42! 180,72! 146,76! 148,98! 80,120 0,130", coat)
        f.sym("0,26 44,36 78,74 52,112 0,122", pale, edge=False)
        for _ in f.both():
            if antlers:
                f.limb("84,-176,11 130,-196,9 158,-240,0", parts.HORN)
                f.limb("44,-96,17 82,-170,13 64,-240,10 84,-300,0", parts.HORN)
                parts.leaf(f, 50, -96, 0.55, 70)
            f.line("138,52 180,40 226,42", pale, 5)
            f.line("136,66 174,68 214,84", pale, 5)
        if antlers:
            parts.gem(f, 0, -64, 17, "#c05cf0")
        else:
            f.glow(0, -290, 80, GOLD, 0.6)
            f.limb("0,-100,33 0,-196,22 0,-316,0", GOLD, rings=2, shine=True)
            f.sym("0,-100! 14,-116! 26,-100! 52,-116! 50,-88! 66,-84! 42,-62 20,-66! 14,-50 0,-36!", pale)
            parts.motes(f, "4,-306,26")
        faces.eyes(f, 74, 10, 43, iris)
        faces.blush(f, 106, 72, 22)
        faces.maw(f, 78, 30, 36, 0, smile=-0.1)
        f.patch("-15,74! 15,74! 14,100 -14,100", IVORY, edge=4)
        f.line("0,56 0,74 0,98", OUTLINE, 4)
        f.line("-42,68 -22,81 0,70! 22,81 42,68", OUTLINE, 7)
        faces.nose(f, 52, 14, PINK)


def rodent(f, coat, squirrel=False):
    pale = tint(coat, 0.6)
    if squirrel:
        f.limb("70,660,44 210,560,76 220,380,96 230,240,76 290,160,20", tint(coat, 0.2), fur=20, texture=FUR)
        f.line("150,620 236,530 216,350 240,220", pale, 34, 0.8)
        parts.motes(f, "300,300,22 -220,480,26 -190,580,14")
    else:
        f.limb("90,680,24 250,660,20 290,530,16 240,430,11 290,340,2", PINK, rings=3)
        for x, y, size in ((-240, 600, 1.2), (-270, 440, 0.8), (230, 250, 0.8)):
            parts.puff(f, x, y, size, "#a8b83c")
    for _ in f.both():
        parts.paw(f, 108, 704, 0.9, pale if squirrel else PINK, turn=-12)
    f.sym("0,380 104,420 166,570 140,680 0,706", coat, fur=15, texture=FUR)
    f.ball(0, 590, 94, 100, pale, edge=False, fur=12)
    if squirrel:
        f.sym("0,500 66,520 62,600 0,664!", "#d89a4a", shine=True)
        f.sym("0,478 56,488 80,536! 0,548", WOOD, texture=SCALES)
    for _ in f.both():
        f.limb("118,470,34 146,540,29 92,566,22", coat, joined=True)
        parts.paw(f, 78, 568, 0.55, pale if squirrel else PINK, turn=70)
    with f.at(0, 330, turn=7):
        for side in f.both():
            if squirrel:
                f.shape("50,-90! 76,-170 132,-230! 144,-140 118,-56!", coat, fur=9)
                f.shape("80,-90! 120,-180! 116,-100", PINK, edge=False)
            else:
                f.ball(134, -106, 78, 82, coat)
                f.ball(134, -102, 52, 56, PINK, edge=False)
                if side > 0:
                    f.limb("188,-72,5 214,-50,5 196,-28,5 178,-50,5", GOLD)
        f.sym("0,-136! 18,-112! 40,-128! 90,-90 134,-20 172,36! 140,44! 152,72! 80,104 0,136", coat, texture=FUR)
        f.sym("0,10 44,34 84,76 46,118 0,130", pale, edge=False)
        if squirrel:
            faces.eyes(f, 66, -6, 48, "#e8a030", "round")
        else:
            faces.eyes(f, 64, -8, 42, "#e83040", "fierce", white="#ffe98a")
        faces.maw(f, 76, 58, 44, 0, smile=0.4)
        for _ in f.both():
            f.patch("0,72! 19,72! 17,112! 0,114!", IVORY, edge=4)
            f.line("70,52 140,34 210,44", IVORY, 4)
            f.line("74,66 140,68 196,96", IVORY, 4)
        faces.nose(f, 50, 22, PINK)


def hound_head(f, coat, pale, iris, kind="wolf", throat=None):
    for _ in f.both():
        if kind == "cat":
            f.ball(102, -98, 46, 48, coat)
            f.ball(102, -94, 25, 28, OUTLINE, edge=False)
        else:
            with f.at(80, -70, 1.3 if kind == "fox" else 1):
                f.shape("-46,-24! -10,-84 46,-134! 58,-60 40,24!", coat)
                f.shape("-12,-14! 36,-98! 36,-40 26,4!", shade(PINK, 0.4), edge=False)
    f.sym("0,-110 76,-96 122,-44 172,-4! 142,8! 190,56! 146,58! 160,104! 112,94! 100,132! 60,116 0,140", coat,
          texture=FUR)
    for _ in f.both():
        f.shape("30,30! 90,28 130,20! 122,40! 160,52! 126,58! 138,92! 104,84! 94,116! 40,100", pale, edge=False)
        if kind == "cat":
            for stripe in ("4,-92 30,-88 56,-76", "4,-66 22,-64 40,-54",
                           "104,16 130,14 156,30", "100,50 122,58 136,80"):
                f.line(stripe, OUTLINE, 15)
        elif kind == "fox":
            f.line("24,-50 34,-72 28,-94", f.element.main, 15)
            f.line("74,26 106,12 134,14", f.element.main, 13)
    if kind == "fox":
        f.sym("0,20 36,34 48,74 24,104 0,110", pale)
        faces.fanged_lip(f, 88, 44, 20, -14)
    else:
        f.sym("0,60 66,70 58,140 30,174 0,180", pale)
        faces.maw(f, 86, 56, 76, 6, 2.6, 0.1, throat=throat)
        f.solid(blob("26,0 52,36 70,72 44,92 0,82! -44,92 -70,72 -52,36 -26,0"), pale, gap=1)
        f.line("-24,16 0,8 24,16", shade(coat, 0.6), 5)
        f.line("-30,30 0,21 30,30", shade(coat, 0.6), 5)
    f.line("0,60 0,72 0,86", OUTLINE, 5)
    faces.nose(f, 52, 16 if kind == "fox" else 24)
    faces.eyes(f, 66, -14, 36, iris, "fierce", slit=kind != "wolf")


def hound_body(f, coat, pale, striped=False):
    for _ in f.both():
        f.ball(150, 590, 76, 104, shade(coat, 0.18), texture=FUR)
        parts.paw(f, 206, 696, 0.85, shade(coat, 0.18), turn=-14)
    f.sym("0,300 130,340 160,480 110,640 0,670", coat, texture=FUR)
    for _ in f.both():
        f.limb("116,440,58 120,560,44 104,640,33 104,690,36", coat, joined=True, texture=FUR)
        parts.paw(f, 106, 698, 0.98, pale)
        for y in (500, 550, 600) if striped else ():
            f.line(f"{210 - y * .1},{y - 8} 134,{y + 8} 104,{y + 4}", OUTLINE, 15)
    f.sym("0,280 136,300 170,380 110,490 50,560 0,606!", pale, fur=24, texture=FUR)


def spiked_collar(f, y):
    for angle in (125, 152, 180, 208, 235):
        x, drop = polar(0, 0, 130, angle)
        parts.spike(f, x, y + drop * 0.7, 0.45, angle, STEEL)
    f.limb(f"-126,{y + 20},18 -76,{y + 72},19 0,{y + 90},20 76,{y + 72},19 126,{y + 20},18", LEATHER)
    parts.rivets(f, f"-76,{y + 72} 0,{y + 90} 76,{y + 72}", STEEL, 9)


def hound(f, coat, pale, iris, kind="wolf", burning=False):
    if kind == "cat":
        f.limb("150,620,24 280,560,22 270,430,21 300,340,18", coat, rings=3)
        parts.flame(f, 300, 350, 1.1, 8)
    else:
        f.limb("150,610,28 260,520,54 280,400,46 250,290,4", coat, fur=16, texture=FUR)
    if burning:
        parts.flame(f, 266, 400, 1.3)
        parts.fan(f, parts.flame, 0, 300, 110, 100, 7, 1.5)
    hound_body(f, coat, pale, kind == "cat")
    if burning:
        spiked_collar(f, 390)
    with f.at(0, 262, 1.08, -6):
        hound_head(f, coat, pale, iris, kind, f.element.light if burning else None)
        if kind == "cat":
            for _ in f.both():
                f.limb("42,92,12 46,140,10 34,196,0", IVORY)
        elif not burning:
            f.line("92,-70 70,-16 60,30", PINK, 8)


def cerberus(f, coat, pale):
    parts.blaze(f, 0, 380, 370)
    parts.fan(f, parts.flame, 0, 380, 170, 80, 7, 1.6)
    with f.at(0, -74, (1.3, 1.1)):
        hound_body(f, coat, pale)
    for _ in f.both():
        f.limb("100,640,13 140,654,14 178,640,13", GOLD)
    for x, y, size, turn in ((-206, 320, 0.84, -24), (206, 320, 0.84, 24), (0, 240, 1, 0)):
        with f.at(x, y, size, turn):
            spiked_collar(f, 116)
            hound_head(f, coat, pale, GOLD, throat=f.element.light)
            parts.spike(f, 0, -76, 0.9, 0, GOLD)


def fox_spirit(f, coat):
    parts.sigil(f, 0, 390, 345)
    for angle in (-92, 92, -69, 69, -46, 46, -23, 23, 0):
        with f.at(0, 560, (1, 0.72 + 0.3 * (1 - abs(angle) / 92)), angle):
            f.limb("0,0,20 -8,-190,44 8,-330,58 0,-420,26", tint(GOLD, 0.4), fur=13, texture=FUR)
            parts.flame(f, 2, -376, 1.05)
    with f.at(0, 148, 0.8):
        hound_body(f, coat, tint(coat, 0.6))
        f.limb("-124,400,15 -70,466,17 0,484,18 70,466,17 124,400,15", f.element.main, rings=2)
        f.ball(0, 520, 34, 34, GOLD, shine=True)
        f.line("0,522 0,538 0,552", OUTLINE, 8)
        with f.at(0, 290, 1.15, 5):
            hound_head(f, coat, tint(coat, 0.6), GOLD, "fox")
            parts.gem(f, 0, -62, 11)


def boar(f, coat):
    parts.fan(f, parts.growth, 0, 440, 200, 72, 7, 1.3)
    for _ in f.both():
        f.limb("190,540,54 214,690,34", shade(coat, 0.3))
    f.sym("0,200 170,250 256,420 220,590 0,650", shade(coat, 0.15), fur=26, texture=FUR)
    for _ in f.both():
        f.limb("136,540,60 136,690,40", coat, joined=True, texture=FUR)
        f.block("96,684 176,684 186,740 144,740 136,716 128,740 88,740", "#3c3654", shine=True)
        f.shape("90,350! 160,290 240,280! 218,360 150,412!", coat)
        f.shape("140,360! 212,304! 186,358", PINK, edge=False)
    f.sym("0,290 106,316 166,430 160,540 90,616 0,634", coat, fur=13, texture=FUR)
    f.sym("0,226! 44,280 40,350 0,404!", IVORY, fur=13)
    faces.maw(f, 574, 84, 46, 4, 1, -0.1)
    f.sym("0,466 54,478 82,532 54,572 0,578", PINK, shine=True)
    faces.nostrils(f, 30, 530, 19)
    faces.eyes(f, 84, 432, 38, "#e83040", "fierce")
    for _ in f.both():
        f.limb("92,590,25 170,566,25 214,490,16 204,410,0", IVORY, rings=5, shine=True)
        parts.puff(f, 270, 680, 0.8, f.element.light)
