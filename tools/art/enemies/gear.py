"""What monsters hold and wear. A held thing is drawn upright around its grip; a hat sits on the origin."""
from kit import FIRE, GOLD, LEATHER, OUTLINE, STEEL, WHITE, WOOD, shade, tint

from .faces import IVORY, skull
from .parts import bubble, fan, feather, flame, gem, motes, orb, rivets, spike

IRON = "#6d7492"


def shaft(f, top, bottom, colour=WOOD):
    f.limb(f"0,{top},11 0,{bottom},11", colour)


def sword(f, blade=STEEL, rune=None):
    shaft(f, -40, 62, LEATHER)
    f.block("0,-370 36,-306 28,-110 38,-84 26,-52 0,-52", blade, mirror=True)
    f.patch("0,-362! -32,-305! -24,-58! 0,-58!", WHITE, 0.35)
    if rune:
        f.glow(0, -200, 120, rune, 0.5)
        f.line("0,-310 -9,-260! 9,-220! -9,-180! 9,-140! 0,-84", tint(rune, 0.5), 10)
    f.sym("0,-72 40,-66 78,-88! 64,-46 0,-38", GOLD, shine=True)
    gem(f, 0, -56, 10)
    f.ball(0, 68, 17, 17, GOLD)


def cutlass(f, blade=STEEL):
    shaft(f, -40, 56, LEATHER)
    f.shape("-16,-50! -20,-170 -4,-270 44,-346! 62,-250! 44,-236! 52,-222! 30,-140 18,-50!", blade, shine=True)
    f.limb("-48,-62,7 0,-50,12 52,-40,9", GOLD)


def axe(f, blade=STEEL):
    shaft(f, -310, 130)
    spike(f, 0, -300, 0.55, 0, blade)
    for _ in f.both():
        f.shape("8,-268! 46,-280 76,-332! 118,-240 82,-146! 48,-198 8,-208!", blade, shine=True)
        f.line("78,-316 102,-240 82,-164", WHITE, 11, 0.75)
    f.block("0,-284 20,-284 20,-194 0,-194", IRON, mirror=True)
    rivets(f, "0,-262 0,-218")


def club(f, colour=WOOD):
    for x, y, turn in ((40, -270, 60), (-40, -262, -65), (44, -200, 90), (-40, -190, -90), (0, -296, 0)):
        spike(f, x, y, 0.45, turn, STEEL)
    f.limb("0,64,15 0,-70,20 0,-170,42 0,-256,52", colour)
    f.limb("-36,-148,9 0,-140,10 36,-148,9", IRON)
    rivets(f, "-14,-250 20,-216 -16,-188", STEEL, 10)


def hammer(f, colour=IRON):
    shaft(f, -240, 140)
    f.block("0,-320 84,-320 84,-200 0,-200", colour, mirror=True, shine=True)
    for _ in f.both():
        f.block("70,-334 100,-334 112,-318 112,-202 100,-186 70,-186", GOLD)
    gem(f, 0, -260, 22)


def staff(f, palette=None):
    f.limb("0,220,9 4,-60,11 -4,-200,12 -48,-256,13 -36,-326,11 26,-338,9 54,-296,3", WOOD)
    orb(f, 2, -276, 32, palette)


def skull_staff(f):
    shaft(f, -240, 220, "#54406c")
    for _ in f.both():
        f.limb("14,-280,13 56,-310,11 52,-372,0", GOLD)
    f.glow(0, -280, 120)
    with f.at(0, -272, 0.36):
        skull(f)


def trident(f, colour=GOLD):
    shaft(f, -250, 230, shade(colour, 0.2))
    f.sym("0,-400! 22,-346! 9,-350! 10,-280! 42,-290 48,-322! 34,-320! 62,-372! 68,-300 48,-258 14,-246! 0,-224!",
          colour, shine=True)
    gem(f, 0, -260, 10)


def scythe(f, blade=STEEL):
    f.limb("6,250,10 -4,-40,12 6,-350,12", "#54406c")
    f.shape("20,-352! -100,-392 -250,-360 -370,-250! -240,-304 -110,-312 16,-292!", blade, shine=True)
    f.line("-350,-264 -240,-314 -110,-322 0,-304", f.element.glow, 10)
    spike(f, 16, -326, 0.6, 80, blade)
    gem(f, 4, -324, 17)


def shield(f, colour=None, rim=GOLD):
    f.sym("0,-128! 50,-108 98,-108! 96,0 62,84 0,136!", rim, shine=True)
    f.sym("0,-106! 44,-90 80,-89! 78,-2 50,70 0,112!", colour or f.element.dark)
    f.block("0,-78 14,-22 58,-8 14,8 0,80", rim, mirror=True)
    gem(f, 0, -8, 15)


def bomb(f, colour="#43466a"):
    f.limb("14,-136,5 22,-172,5 50,-186,5", IVORY)
    f.limb("8,-110,21 13,-134,20", GOLD)
    f.ball(0, -58, 72, 72, colour, shine=True)
    f.line("-26,-74 26,-26", IVORY, 13)
    f.line("26,-74 -26,-26", IVORY, 13)
    f.glow(54, -190, 60, FIRE.light, 0.9)
    motes(f, "54,-190,30 84,-168,10 30,-218,9", FIRE.glow)


def flask(f, brew="#c05cf0"):
    f.glow(0, -70, 120, brew, 0.6)
    f.limb("0,-176,14 0,-150,13", WOOD)
    f.sym("0,-160 24,-160! 18,-124! 56,-92 58,-40 30,-12 0,-8", "#cfe6f4")
    f.patch("-52,-80! -20,-88 20,-76 52,-82! 50,-42 26,-19 -26,-19 -50,-42", tint(brew), fade=shade(brew))
    f.line("-24,-108 -44,-78 -38,-44", WHITE, 8, 0.9)
    for x, y, radius in ((14, -50, 10), (34, -204, 13), (-8, -226, 9)):
        bubble(f, x, y, radius, tint(brew))


def lantern(f):
    f.limb("0,0,4 0,50,4", IRON)
    f.block("0,70 34,70 40,150 0,150", f.element.light, mirror=True)
    f.glow(0, 112, 110, opacity=0.9)
    f.glow(0, 112, 40, WHITE, 1)
    f.block("0,38 48,78 0,78", IRON, mirror=True)
    f.block("0,146 46,146 34,166 0,166", IRON, mirror=True)


def crown(f, colour=GOLD):
    f.sym("0,-128! 28,-58! 62,-106! 72,-48! 116,-86! 90,4! 0,14", colour, shine=True)
    f.limb("-90,0,11 0,10,12 90,0,11", shade(colour, 0.12))
    gem(f, 0, -34, 14)
    rivets(f, "0,-128 62,-106 -62,-106 116,-86 -116,-86", IVORY, 10)


def pointed_hat(f, colour):
    f.shape("-200,22 -110,-28 0,-40 110,-30 204,10 110,42 0,36 -110,46", shade(colour, 0.1))
    f.shape("-96,-12! -62,-110 -10,-196 70,-216 150,-160! 76,-164! 66,-100 98,-12! 0,6", colour)
    f.limb("-86,-28,15 0,-12,17 88,-28,15", f.element.dark)
    gem(f, 0, -14, 15, "#c05cf0")


def tricorn(f, colour="#33406e"):
    f.sym("0,-130 70,-112 122,-50 190,-34! 140,18 60,6 0,26!", colour)
    f.line("-184,-32 -120,-42 -66,-102 0,-120 66,-102 120,-42 184,-32", GOLD, 14)
    f.ball(0, -50, 28, 28, GOLD, shine=True)
    f.line("0,-66 0,-34", shade(GOLD, 0.6), 9)


def horned_helm(f, colour=IRON):
    for _ in f.both():
        f.limb("90,-30,26 150,-60,21 160,-140,0", IVORY, rings=4)
    f.sym("0,-96 76,-74 118,4! 0,10", colour, shine=True)
    f.limb("-116,4,13 0,12,14 116,4,13", shade(GOLD, 0.15))
    rivets(f, "-80,6 -40,10 0,12 40,10 80,6", STEEL, 5)


def goggles(f):
    f.limb("-112,16,12 0,-4,13 112,16,12", LEATHER)
    for _ in f.both():
        f.ball(44, -6, 38, 34, GOLD)
        f.dot(44, -6, 25, 22, "#2a6a9a", edge=4, fade="#9fe8ff")
        f.line("32,2 50,-18", WHITE, 7)


def stitches(f, x, y, count, turn=0, colour=OUTLINE):
    with f.at(x, y, turn=turn):
        f.line(f"{-count * 11},0 0,2 {count * 11},0", colour, 5)
        for i in range(count):
            f.line(f"{(i - count / 2) * 20 + 8},-11 {(i - count / 2) * 20 + 11},1 {(i - count / 2) * 20 + 10},12",
                   colour, 5)


def coin(f):
    f.glow(0, -100, 120, GOLD, 0.6)
    f.ball(0, -100, 64, 66, GOLD, shine=True)
    with f.at(0, -104, 0.32):
        skull(f, tint(GOLD, 0.4))


def lute(f):
    f.limb("0,40,13 0,-190,11", LEATHER)
    f.block("0,-246 22,-240 18,-184 0,-184", WOOD, mirror=True)
    f.sym("0,30 36,56 76,140 52,200 0,216", "#d89a4a", shine=True)
    f.dot(0, 118, 23, 23, OUTLINE)
    for x in (-6, 0, 6):
        f.line(f"{x},-200 {x},0 {x * 2},180", IVORY, 3)
    for x, y in ((60, -290), (-30, -340)):
        f.dot(x, y, 16, 12, f.element.glow, edge=3)
        f.line(f"{x + 14},{y} {x + 14},{y - 56}! {x + 40},{y - 36}", f.element.glow, 9)


def feathered_cap(f):
    feather(f, 50, -30, 0.95, 48, "#e8553c")
    f.shape("-150,30! -90,-40 -20,-104 60,-96 110,-30 140,16! 0,6", f.element.dark)
    f.line("-120,12 0,-12 120,0", GOLD, 14)


def fireball(f):
    fan(f, flame, 0, -20, 24, 24, 3, 1.6)
    motes(f, "-56,-220,14 50,-260,18")


def flaming_crest(f):
    fan(f, flame, 0, 20, 50, 26, 3, 1.0)
    f.limb("-96,8,11 0,-8,13 96,8,11", IVORY)
