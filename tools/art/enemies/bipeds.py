"""Monsters that walk upright: big-headed runts and broad brutes."""
from kit import GOLD, LEATHER, STEEL, shade, tint

from . import faces, gear, heads, parts
from .faces import IVORY
from .textures import FUR, SCALES, SPOTS


def wield(f, x, y, held, size, turn):
    with f.at(x, y, size, turn):
        held(f)


def runt(f, skin, cloth, head, held, hat=None, off_hand=None):
    if head is heads.imp:
        f.limb("40,640,14 170,690,11 250,640,9 262,570,7", skin)
        f.shape("266,500! 296,584! 262,570! 228,582!", shade(skin, 0.4))
        for _ in f.both():
            parts.bat_wing(f, 70, 490, 0.85, shade(skin, 0.4), "#7a4890", 8)
    for _ in f.both():
        f.limb("50,600,36 92,650,29 84,700,21", skin)
        parts.paw(f, 98, 708, 0.8, skin, turn=-10)
    f.sym("0,400 84,430 104,540 80,620 0,636", skin)
    f.ball(0, 540, 58, 56, tint(skin, 0.4), edge=False)
    f.sym("0,580 98,566! 116,640! 76,628! 56,668! 26,646! 0,690!", cloth)
    f.limb("-98,570,13 0,590,14 98,570,13", LEATHER)
    with f.at(0, 588, 0.2):
        faces.skull(f)
    for side in f.both():
        thing = held if side < 0 else off_hand
        f.shape("30,410! 92,430 100,520 84,560! 56,556! 54,480", cloth)
        if thing:
            f.limb("88,456,27 164,520,22 236,494,20", skin)
            wield(f, 244, 486, thing, 1.0, 9)
            parts.fist(f, 244, 490, 0.66, skin)
        else:
            f.limb("88,456,27 160,520,22 186,566,19", skin)
            parts.talons(f, 192, 578, 0.68, skin, 160)
    with f.at(0, 322, 1.08, 6):
        head(f, skin)
        if hat:
            with f.at(0, -84):
                hat(f)


def plumes(f):
    parts.fan(f, parts.feather, 0, 20, 20, 50, 5, 0.95, colour="#e8553c", fade=GOLD)
    f.limb("-104,22,14 0,-4,16 104,22,14", LEATHER)
    with f.at(0, -12, 0.3):
        faces.skull(f)


def pauldron(f, x, y, colour, size=1, trim=GOLD):
    with f.at(x, y, size, 24):
        for dx, turn in ((-26, -14), (34, 22)):
            parts.growth(f, dx, -44, 0.72, turn)
        f.shape("-70,20! 0,0 80,20! 76,58! 0,44 -66,54!", shade(colour, 0.2))
        f.shape("-80,22! -60,-38 0,-60 64,-38 88,24! 0,12", colour, shine=True)
        f.limb("-78,22,8 0,12,9 86,24,8", trim)


def brute(f, skin, cloth, head, held=None, armour=None, hide=None, hat=None):
    """`hide` is the texture of its skin; `armour` the colour of its shoulder plates."""
    coat = {"texture": hide, "fur": 14 if hide is FUR else 0}
    if hide is SCALES:
        f.limb("40,600,50 210,670,36 310,620,20 330,520,0", skin, texture=SCALES)
    for _ in f.both():
        f.limb("66,550,62 116,620,54 118,684,40", shade(skin, 0.1), **coat)
        parts.paw(f, 130, 698, 1.1, skin, turn=-6)
    f.sym("0,220 130,250 180,340 138,460 126,560 0,600", skin, **coat)
    if hide is FUR:
        f.ball(0, 480, 96, 100, tint(skin, 0.4), fur=15, texture=FUR, edge=False)
        f.sym("0,290 130,300 110,390 0,460!", tint(skin, 0.2), **coat)
    else:
        f.sym("0,390 76,400 92,490 66,560 0,576", tint(skin, 0.4), edge=False)
        for y in (462, 500):
            f.line(f"-66,{y - 6} 0,{y + 4} 66,{y - 6}", shade(skin, 0.5), 6)
        for _ in f.both():
            f.line("0,370 14,414 76,426 130,388", shade(skin, 0.65), 8)
    if cloth:
        f.sym("0,540 130,530! 158,612! 110,598! 92,636! 56,610! 46,676! 0,700!", cloth)
        f.limb("-128,534,17 0,556,20 128,534,17", LEATHER)
        parts.rivets(f, "-96,541 -60,550 60,550 96,541", STEEL)
        parts.gem(f, 0, 556, 20)
    for side in f.both():
        if side < 0 and held:
            f.limb("166,316,58 226,410,48 222,450,42", skin, **coat)
            f.limb("222,450,42 256,478,44 272,486,36", skin, joined=True, **coat)
            wield(f, 276, 486, held, 1.12, 3)
            parts.fist(f, 276, 486, 1.05, skin)
        elif hide is FUR:
            f.limb("160,330,62 240,440,54 284,400,48", skin, **coat)
            parts.beast_hand(f, 286, 350, skin)
        else:
            f.limb("166,316,58 226,396,50 246,450,42 256,500,50 254,540,40", skin, **coat)
            f.limb("214,520,15 256,528,17 298,516,15", armour or LEATHER)
            parts.fist(f, 254, 580, 1.15, skin, -80)
        if armour:
            pauldron(f, 178, 296, armour)
    with f.at(0, 226, 1, -4):
        head(f, skin)
        if hat:
            with f.at(0, -72):
                hat(f)


def cape(f, colour):
    f.sym("0,240 160,260 250,460 320,700! 250,676! 210,722! 140,690! 0,716", shade(colour, 0.2), fade=colour)


def minotaur(f, skin):
    parts.blaze(f, 0, 370, 370)
    cape(f, "#a82838")
    brute(f, skin, "#3c3654", heads.bull, gear.hammer, STEEL)


def fire_oni(f, skin):
    parts.sigil(f, 0, 350, 350)
    brute(f, skin, GOLD, heads.oni, armour="#4a3858")
    for _ in f.both():
        parts.flame(f, 296, 610, 1.3, 24)
        parts.fist(f, 254, 580, 1.35, f.element.light, -80)
        for x, y in ((132, 340), (104, 384), (58, 414)):
            f.ball(x, y, 27, 27, "#54406c", shine=True)
    parts.orb(f, 0, 426, 32)


def goblin_king(f, skin):
    parts.blaze(f, 0, 380, 370)
    cape(f, "#a82838")
    for _ in f.both():
        wield(f, 170, 220, gear.bomb, 0.8, 24)
    brute(f, skin, "#7a4890", heads.goblin, gear.bomb, GOLD, hat=gear.crown)
    for x, y, size, turn in ((290, 736, 0.7, 10), (-280, 736, 0.6, -30), (-226, 746, 0.45, 0)):
        wield(f, x, y, gear.bomb, size, turn)


def yeti(f, coat):
    parts.blaze(f, 0, 380, 370)
    parts.fan(f, parts.crystal, 0, 400, 200, 66, 6, 1.9)
    brute(f, coat, None, heads.yeti, hide=FUR)
    for _ in f.both():
        for x, size, turn in ((300, 0.9, 22), (250, 0.55, -10)):
            parts.crystal(f, x, 730, size, turn)


def cyclops(f, skin):
    parts.blaze(f, 0, 380, 370)
    brute(f, skin, "#7a4890", heads.cyclops, gear.club, "#7f84a3", SPOTS)


def sea_king(f, skin):
    parts.sigil(f, 0, 350, 340)
    for turn in (-14, 14, 44):
        parts.feather(f, 290, 590, 0.95, turn, "#f08a70")
    f.limb("0,520,116 -10,650,84 150,690,56 270,650,32 292,580,16", "#2f78c8", texture=SCALES)
    for _ in f.both():
        f.shape("0,740! 60,690 150,690 220,630 290,640 304,690! 270,676 262,712 340,740!", f.element.light, shine=True)
    f.sym("0,230 130,256 170,340 124,460 116,550 0,590", skin, texture=SCALES)
    f.sym("0,536 120,516! 128,566! 60,586 0,636!", GOLD, shine=True)
    parts.gem(f, 0, 574, 20, "#f08a70")
    for side in f.both():
        f.limb("160,316,52 214,420,42 266,440,36", skin, texture=SCALES)
        if side < 0:
            wield(f, 276, 440, gear.trident, 1.1, 0)
            parts.fist(f, 276, 440, 0.95, skin)
        else:
            parts.orb(f, 290, 320, 44)
            parts.talons(f, 282, 432, 0.9, skin, 16)
        pauldron(f, 172, 300, GOLD, 0.95, "#f08a70")
    with f.at(0, 220):
        heads.sea_king(f, skin)


def demon_lord(f, skin):
    parts.sigil(f, 0, 340, 380, 10)
    for _ in f.both():
        parts.bat_wing(f, 90, 310, (1.05, 1.5), "#3c3054", "#a82858", -4)
    cape(f, "#54287c")
    brute(f, skin, "#a82838", heads.demon, lambda g: gear.sword(g, "#54406c", "#ff4070"), "#3c3054")
    f.sym("0,392! 70,384 134,346! 120,450 60,500 0,530!", "#3c3054", shine=True)
    f.line("-120,366 -60,402 0,410 60,402 120,366", GOLD, 10)
    parts.gem(f, 0, 454, 24, "#ff3050")
    for _ in f.both():
        parts.flame(f, 290, 736, 1.1, 10, f.element)


def mummy(f, wrap, royal=False):
    for _ in f.both():
        f.limb("52,560,46 76,640,38 80,700,34", wrap, rings=3)
        parts.paw(f, 90, 710, 0.85, wrap, None)
    f.limb("0,430,100 0,500,98 0,550,88", wrap, rings=3)
    f.line("-92,450 0,520 84,590", shade(wrap, 0.6), 5)
    if royal:
        f.sym("0,560 98,556! 112,640! 40,630! 0,700!", f.element.dark)
        f.sym("0,380 120,390! 90,470 0,504", GOLD, shine=True)
        parts.gem(f, 0, 470, 16)
    for side in f.both():
        lift = 30 * side
        f.limb(f"200,{470 - lift},12 226,{550 - lift},14 204,{620 - lift},13 236,{680 - lift},3", wrap)
        f.limb(f"96,420,36 176,{470 - lift / 2},31 236,{430 - lift},27", wrap, rings=3)
        parts.talons(f, 246, 414 - lift, 0.85, "#7a6a90", 24)
        if not royal:
            for i in range(5):
                f.ball(110 - i * 26, 470 + i * 22, 19, 14, gear.IRON, shine=True)
    with f.at(0, 280, 1.05, 0 if royal else -9):
        if royal:
            f.sym("0,-170 110,-136 186,10 176,60! 130,170! 84,160! 0,60", GOLD, shine=True)
            for _ in f.both():
                for stripe in ("60,-110 84,-128 104,-138", "100,-50 130,-66 152,-72", "110,10 150,0 184,4",
                               "100,70 136,68 170,72", "90,124 120,124 146,128"):
                    f.line(stripe, f.element.dark, 22)
        else:
            f.limb("90,-70,16 170,-100,16 210,-50,14 260,-70,3", wrap)
        f.sym("0,-122 86,-98 122,-10 96,84 0,122", wrap)
        f.patch("-114,-34! 0,-26 116,-52! 114,24! 0,34 -112,34!", "#2a1c3c")
        for strip in ("-96,-84 0,-68 108,-58", "-114,-36 -10,-74 64,-108",
                      "-108,40 0,58 88,92", "-70,104 20,64 110,34"):
            f.line(strip, shade(wrap, 0.65), 6)
        faces.ember_eyes(f, 54, 0, 30, f.element.light if royal else "#ffd040")
        faces.maw(f, 66, 44, 34, 4, 1, -0.2)
        if royal:
            f.limb("0,-100,10 6,-140,11 0,-176,19", f.element.main)
            parts.gem(f, 0, -104, 13, "#e83040")
        else:
            f.limb("-108,-40,13 -20,-4,15 60,40,12", wrap)


def skeleton(f, cloth, held, hat=None, off_hand=None):
    f.sym("0,350 110,370 170,520 196,660! 140,630! 110,680! 60,640! 0,670!", shade(cloth, 0.3))
    for _ in f.both():
        f.limb("44,570,19 64,606,13 80,636,19", IVORY)
        f.limb("80,640,18 76,670,12 76,696,15", IVORY)
        f.shape("44,672! 112,672! 110,700 150,718 150,742! 46,742!", LEATHER, shine=True)
    f.limb("0,400,15 0,480,15 0,560,15", IVORY, rings=2)
    for _ in f.both():
        for y, reach in ((500, 58), (468, 76), (436, 84)):
            f.limb(f"6,{y},11 {reach * .6},{y + 10},12 {reach},{y - 14},10", IVORY)
    f.sym("0,556 78,546! 96,612! 56,598! 36,630! 0,606!", cloth)
    f.limb("-76,550,12 0,562,13 76,550,12", LEATHER)
    parts.gem(f, 0, 562, 12)
    for side in f.both():
        thing = held if side < 0 else off_hand
        f.limb("96,410,19 130,456,12 156,494,18", IVORY)
        f.limb("158,496,16 196,500,11 228,490,15", IVORY)
        if thing:
            wield(f, 236, 486, thing, 1, 8)
        if not thing:
            parts.talons(f, 240, 480, 0.62, IVORY, 30)
        elif thing is not gear.shield:
            parts.fist(f, 236, 488, 0.58, IVORY)
    f.sym("0,360 112,366 126,404! 60,420 0,446!", cloth)
    with f.at(0, 252, 1.02, -6):
        faces.skull(f)
        if hat:
            with f.at(0, -68):
                hat(f)
