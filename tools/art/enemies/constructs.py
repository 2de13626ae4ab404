"""Made things that move: golems, empty armour, mimics and haunted household goods."""
from kit import GOLD, LEATHER, OUTLINE, STEEL, WHITE, WOOD, polar, shade, tint

from . import faces, gear, parts
from .bipeds import cape, pauldron, wield
from .faces import IVORY
from .textures import CRACKS, GRAIN, SPOTS


def golem(f, stone, kind="stone"):
    rock = {"texture": CRACKS, "ink": {"lava": f.element.light, "ice": WHITE}.get(kind)}
    light = "#5ce0e8" if kind == "stone" else f.element.glow
    for _ in f.both():
        if kind != "stone":
            for x, y, size, turn in ((130, 220, 1.3, 6), (250, 240, 1.0, 40), (196, 214, 1.5, 20)):
                parts.growth(f, x, y, size, turn)
        f.block("40,540 140,530 160,640 56,660", shade(stone, 0.2), **rock)
        f.block("50,650 156,636 196,700 190,740 40,740", stone, **rock)
    f.block("0,460 116,460 124,550 50,600 0,600", shade(stone, 0.2), mirror=True, **rock)
    f.block("0,220 130,220 190,330 140,470 50,510 0,510", stone, mirror=True, **rock)
    for _ in f.both():
        f.block("8,316 130,290 160,340 120,410 60,420", tint(stone, 0.12))
        f.block("190,330 270,320 296,450 210,460", shade(stone, 0.2), **rock)
        f.block("196,450 270,420 332,460 346,580 310,640 210,640 180,570", stone, **rock)
        for x in (192, 240, 288):
            f.block(f"{x},596 {x + 46},592 {x + 48},650 {x + 34},668 {x + 6},664", tint(stone, 0.1))
        f.block("136,240 200,196 280,226 304,310 250,360 160,340", tint(stone, 0.1), **rock)
        f.line("244,490 290,490! 290,550! 250,550! 250,520! 272,520", light, 9)
        if kind == "stone":
            f.shape("140,236 200,192 280,222 280,262 244,246 216,274 186,250", "#6cae54", fur=7)
    f.block("0,366 52,416 0,476", shade(stone, 0.6), mirror=True)
    f.glow(0, 420, 100, light, 0.9)
    f.block("0,386 32,418 0,456", light, mirror=True, shine=True)
    with f.at(0, 224, 1.08, -3):
        f.block("0,-110 66,-100 98,-40 90,60 0,80", stone, mirror=True, **rock)
        f.patch("-80,-30! 80,-30! 72,60! -72,60!", OUTLINE)
        faces.ember_eyes(f, 42, 4, 25, light)
        f.block("0,-14 100,-52 96,-78 0,-56", tint(stone, 0.15), mirror=True)
        f.block("0,50 24,50 34,30 52,52 84,22 96,70 56,110 0,116", stone, mirror=True)
        if kind == "stone":
            parts.leaf(f, 30, -100, 0.5, 30)
        else:
            parts.fan(f, parts.growth, 0, -30, 66, 36, 3, 0.8)


def automaton(f, metal, great=False):
    light = f.element.light if great else "#ff6040"
    if great:
        parts.sigil(f, 0, 340, 365, 12)
    for side in f.both():
        if great:
            for turn in (22, 48, 74):
                with f.at(*polar(0, 330, 200, turn), turn=turn):
                    f.block("0,-170 34,-110 22,20 0,20", GOLD, mirror=True, shine=True)
                    f.line("0,-130 0,-70 0,-10", light, 12)
        else:
            f.limb("100,260,24 130,190,24 130,140,28", gear.IRON, rings=5)
            parts.puff(f, 170, 80, 0.7, STEEL)
        f.limb("76,540,34 104,670,30", gear.IRON, rings=2)
        f.shape("40,740! 52,670 110,644 176,676 192,740!", metal, shine=True)
    f.sym("0,230 130,250 186,350 150,500 80,580 0,590", metal, shine=True)
    f.limb("-140,506,14 0,540,16 140,506,14", GOLD)
    parts.rivets(f, "-130,340 -128,390 -116,440 130,340 128,390 116,440", STEEL, 8)
    f.ball(0, 420, 76, 76, GOLD, shine=True)
    f.dot(0, 420, 58, 58, shade(light, 0.3), edge=5, fade=tint(light, 0.6))
    f.glow(0, 420, 110, light, 0.7)
    for x in (-28, 0, 28):
        f.line(f"{x},366 {x},420 {x},474", OUTLINE, 10)
    for side in f.both():
        raised = side < 0 and not great
        f.limb("190,320,32 250,420,30 264,480,30", gear.IRON, rings=2)
        f.ball(196, 304, 72, 66, metal, shine=True)
        parts.gem(f, 200, 304, 16, light)
        if great:
            f.block("212,440 310,430 330,610 216,620", metal, shine=True)
            f.ball(272, 620, 66, 46, GOLD)
            parts.orb(f, 272, 624, 30)
        else:
            f.ball(264, 480, 66, 50, GOLD)
            parts.fist(f, 256, 520 if raised else 560, 2.2 if raised else 1.45, metal, 0 if raised else -80)
    with f.at(0, 230):
        parts.spike(f, 0, -96, 0.7, 0, GOLD)
        f.sym("0,-104 76,-80 104,0 100,56! 0,70", metal, shine=True)
        f.sym("0,-26! 84,-46! 84,10! 0,24!", "#221838")
        faces.ember_eyes(f, 42, -8, 23, light)
        f.block("0,36 106,24 90,90 0,104", gear.IRON, mirror=True)
        for x in (-56, -20, 20, 56):
            f.line(f"{x},46 {x},66 {x},86", OUTLINE, 9)
        if great:
            parts.gem(f, 0, -64, 15)


def helm(f, metal, trim, crest):
    if crest == "plume":
        f.limb("0,-100,16 30,-180,40 120,-186,36 176,-110,3", f.element.main, fur=12)
    elif crest == "element":
        parts.fan(f, parts.growth, 0, -20, 76, 40, 3, 1.15)
    elif crest == "tower":
        f.block("0,-176 22,-176 22,-146 52,-146 52,-176 100,-176 94,-70 0,-70", trim, mirror=True, shine=True)
    for _ in f.both():
        if crest == "horns":
            f.limb("76,-40,30 160,-70,26 186,-150,17 150,-230,0", trim, rings=3, shine=True)
        elif crest == "plume":
            for turn in (80, 56, 32):
                parts.feather(f, 84, 0, 0.66, turn)
    f.sym("0,-116 76,-92 106,-10 104,70! 0,130!", metal, shine=True)
    f.sym("0,-6! 90,-38! 84,22! 22,40! 16,100! 0,108!", "#1a1030")
    faces.ember_eyes(f, 48, 6, 25)
    f.sym("0,-124! 16,-56! 108,-66! 96,-34! 0,4!", trim, shine=True)
    for _ in f.both():
        for x in (48, 70):
            f.line(f"{x},{70 - x * .3} {x},{84 - x * .3} {x - 2},{104 - x * .4}", OUTLINE, 7)


def knight(f, metal, cloth, crest, held, off_hand=None, trim=GOLD):
    cape(f, cloth)
    for _ in f.both():
        f.limb("60,540,48 88,620,40 92,690,36", shade(metal, 0.15), shine=True)
        f.shape("44,740! 54,690 100,672 150,700 176,740!", metal, shine=True)
        f.shape("90,586! 130,620 92,668! 52,622", trim, shine=True)
    f.sym("0,500 52,500! 46,640! 0,680!", cloth)
    for _ in f.both():
        for y in (530, 490):
            f.shape(f"36,{y}! 110,{y - 16}! 146,{y + 50}! 56,{y + 72}!", metal)
    f.sym("0,280 110,296 144,370 104,470 96,510! 0,530!", metal, shine=True)
    f.line("-126,370 -60,420 0,462! 60,420 126,370", trim, 15)
    f.limb("-98,500,13 0,518,15 98,500,13", LEATHER)
    parts.gem(f, 0, 400, 22)
    for side in f.both():
        thing = held if side < 0 else off_hand
        f.limb("150,340,40 196,440,34 246,476,38", shade(metal, 0.12), rings=5, shine=True)
        pauldron(f, 156, 322, metal, 1, trim)
        if thing is gear.shield:
            wield(f, 224, 510, thing, 1.25, 4)
            continue
        if thing:
            wield(f, 262, 480, thing, 1.12, 5)
        parts.fist(f, 262, 482, 0.92, metal)
    with f.at(0, 212, 1.02):
        helm(f, metal, trim, crest)


def dark_knight(f, metal):
    parts.sigil(f, 0, 360, 360)
    for _ in f.both():
        parts.flame(f, 270, 730, 1.4, 10, f.element)
    knight(f, metal, "#a82838", "horns", lambda g: gear.sword(g, "#54406c", g.element.light), trim="#c8b8e8")
    parts.flame(f, 268, 446, 1.2, 0, f.element)


def fortress(f, metal):
    parts.blaze(f, 0, 370, 375)
    knight(f, metal, "#3858b0", "tower", None)
    for _ in f.both():
        with f.at(226, 560, turn=3):
            f.block("0,-210 26,-210 26,-180 62,-180 62,-210 108,-210 104,130 0,184", GOLD, mirror=True, shine=True)
            f.block("0,-160 84,-160 82,116 0,158", metal, mirror=True, texture=CRACKS)
            with f.at(0, -10, 0.72):
                gear.shield(f, "#3858b0")


def coin_pile(f, spots):
    for spot in spots.split():
        x, y = map(float, spot.split(","))
        f.ball(x, y, 34, 19, GOLD)
        f.dot(x, y - 2, 19, 9, tint(GOLD, 0.45))


def mimic(f, colour, trim, kind="chest"):
    grain = {"texture": SPOTS, "ink": tint(colour, 0.7)} if kind == "gift" else {"texture": GRAIN}
    for _ in f.both():
        if kind == "trap":
            f.limb("170,600,24 290,500,20 320,620,14 296,740,2", gear.IRON, rings=4)
            parts.flame(f, 150, 230, 1.2, 20)
        elif kind == "chest":
            f.limb("190,580,26 280,560,20 296,490,18", "#7a6a90")
            parts.talons(f, 298, 476, 0.8, "#7a6a90", 8)
    f.patch("-200,340! 200,310! 196,550! -196,550!", faces.THROAT, edge=8, fade="#a02848")
    f.block("0,530 216,530 196,730 0,730", colour, mirror=True, **grain)
    for x in range(-168, 170, 56):
        faces.tooth(f, x, 528, 24, -58 - abs(x) * 0.1)
    for _ in f.both():
        f.block("0,540 36,540 36,730 0,730" if kind == "gift" else "150,540 214,540 198,738 144,738", trim)
    f.limb("-214,538,16 214,538,16", trim)
    if kind != "gift":
        parts.rivets(f, "-176,600 -174,690 176,600 174,690", STEEL, 9)
        f.sym("0,590 40,590! 38,660 0,690!", trim, shine=True)
        f.line("0,610 0,630 0,664", OUTLINE, 17)
    f.limb("-10,480,44 50,520,50 96,600,42 84,664,20", faces.TONGUE, shine=True, joined=True)
    f.line("10,490 66,550 90,630", shade(faces.TONGUE, 0.5), 6)
    with f.at(0, 330, turn=-6):
        for x in range(-180, 182, 60):
            faces.tooth(f, x, 8, 27, 64 + abs(x) * 0.14)
        if kind == "gift":
            f.block("0,-160 226,-160 226,0 0,0", colour, mirror=True, **grain)
            for _ in f.both():
                f.shape("0,-170! 70,-260 160,-260 150,-180", trim, shine=True)
                f.shape("30,-180! 90,-226 124,-206", shade(trim, 0.5), edge=False)
            f.ball(0, -180, 36, 32, trim, shine=True)
        else:
            f.sym("0,-186 150,-170 214,-100 226,0! 0,0", colour, **grain)
            for _ in f.both():
                f.shape("140,-174! 196,-140 222,-70 228,0! 176,0! 170,-90", trim, shine=True)
            if kind == "trap":
                parts.fan(f, parts.spike, 0, 200, 376, 16, 3, 0.7, colour=STEEL)
        f.limb("-226,0,17 226,0,17", trim)
        faces.eyes(f, 82, -80, 52, GOLD if kind != "gift" else "#3fc8c0", "cross" if kind != "chest" else "fierce",
                   slit=True)
    if kind == "chest":
        coin_pile(f, "-250,724 -220,702 244,724 -140,732")


def doll(f, cloth):
    def pin(x, y, turn, colour):
        with f.at(x, y, turn=turn):
            f.limb("0,0,3 0,-130,6", STEEL)
            f.ball(0, -140, 22, 22, colour, shine=True)

    for side in f.both():
        f.limb("54,580,44 90,700,46", cloth, texture=GRAIN)
        f.limb(f"80,450,38 220,{470 + side * 50},42", cloth, texture=GRAIN)
        parts.flame(f, 270, 400 + side * 50, 0.9)
        gear.stitches(f, 82, 668, 3, -14)
    f.sym("0,390 90,420 118,560 80,630 0,640", cloth, texture=GRAIN)
    f.sym("0,490! 32,464 62,496 0,570!", f.element.main, shine=True)
    gear.stitches(f, 0, 596, 6)
    pin(14, 510, 62, GOLD)
    f.limb("-80,412,14 0,430,15 80,412,14", LEATHER, rings=1)
    with f.at(0, 266, turn=-10):
        pin(70, -100, 34, "#58d070")
        pin(-110, -60, -56, "#c05cf0")
        parts.fan(f, parts.flame, 0, -40, 90, 20, 3, 0.9)
        f.ball(0, 0, 166, 146, cloth, texture=GRAIN)
        f.block("20,-136 100,-110 84,-58 10,-76", "#b05a6c")
        gear.stitches(f, 48, -68, 4, 14)
        f.mark_face()
        f.ball(-66, -6, 48, 48, "#43466a", shine=True)
        parts.rivets(f, "-78,-18 -54,-18 -78,6 -54,6", IVORY)
        faces.eye(f, 68, 0, 44, f.element.main, white="#281430")
        faces.grin(f, 80, 96, 34)


def grimoire(f, cover):
    parts.sigil(f, 0, 400, 330)
    for _ in f.both():
        for x, y, turn in ((250, 240, 24), (290, 470, -14)):
            with f.at(x, y, turn=turn):
                f.shape("-38,-52! 42,-56! 34,0 44,52! -36,54! -44,0", IVORY)
                f.line("-16,-30 16,-18! -16,4! 14,30", f.element.dark, 7)
    with f.at(0, 420, turn=-7):
        f.shape("40,200! 90,200! 100,310! 74,286! 50,314!", "#d8404a")
        f.block("-150,-230 196,-216 196,240 -150,236", shade(cover, 0.3))
        f.block("-150,-222 180,-206 180,226 -150,222", IVORY)
        f.block("-176,-246 156,-236 156,204 -176,214", cover, texture=CRACKS)
        f.limb("-170,-228,24 -170,196,24", shade(cover, 0.25), rings=2)
        for corner in ("84,-240 160,-240 160,-164", "160,132 160,208 84,208", "-144,-246 -76,-244 -144,-176"):
            f.block(corner, GOLD, shine=True)
        parts.gem(f, 4, -168, 22)
        with f.at(6, 0):
            faces.eyes(f, 66, -66, 48, GOLD, slit=True)
            faces.maw(f, 34, 112, 120, 6, 1.9, 0.25)


def cauldron(f, brew):
    for x in (-110, 0, 110):
        parts.flame(f, x, 736, 1.0)
    f.limb("110,330,12 220,110,12", WOOD)
    for _ in f.both():
        f.limb("140,620,34 180,700,22", "#43466a")
        parts.paw(f, 190, 714, 0.7, "#43466a", GOLD)
        f.limb("210,400,11 290,410,12 296,490,12 226,510,11", GOLD)
    f.sym("0,330 186,340! 240,480 190,630 0,680", "#565c84", shine=True, texture=CRACKS)
    f.ball(0, 330, 226, 52, gear.IRON, shine=True)
    f.shape("-190,320 -130,270 -70,280 -20,230 60,250 110,280 190,316 170,364 150,430 120,370 30,364 -100,368 "
            "-130,410 -160,360", brew, shine=True)
    with f.at(-60, 270, 0.42, -18):
        faces.skull(f)
    for x, y, radius in ((50, 190, 34), (-30, 130, 22), (100, 110, 16), (-150, 190, 26)):
        parts.bubble(f, x, y, radius, brew)
    faces.eyes(f, 86, 466, 50, brew, white="#ffeb9a")
    faces.maw(f, 556, 116, 78, 6, 1.6, 0.25, throat=brew)


def statue(f, gold):
    """The treasury's lucky cat."""
    parts.blaze(f, 0, 370, 350, f.element._replace(main=gold, light=tint(gold)))
    f.block("0,650 200,650 220,740 0,740", "#a82838", mirror=True)
    f.limb("-200,654,14 200,654,14", gold)
    parts.gem(f, 0, 702, 18, "#3fc8c0")
    f.sym("0,330 130,370 170,540 130,630 0,640", gold, shine=True)
    f.limb("-120,440,46 -210,380,42 -222,280,40", gold, shine=True)
    parts.paw(f, -222, 262, 0.82, gold, None)
    f.ball(20, 530, 84, 96, tint(gold, 0.35), shine=True)
    f.ball(20, 530, 62, 74, gold)
    parts.motes(f, "20,530,52", WHITE)
    f.limb("124,420,42 144,500,38", gold, joined=True, shine=True)
    parts.paw(f, 112, 512, 0.72, gold, None, 70)
    for _ in f.both():
        parts.paw(f, 112, 618, 0.9, gold, None)
    f.limb("-120,366,17 0,404,19 120,366,17", "#d8404a")
    with f.at(0, 250):
        for _ in f.both():
            f.shape("36,-104! 84,-160 136,-186! 152,-110 140,-40!", gold, shine=True)
            f.shape("76,-104! 124,-152! 126,-80", "#d8404a", edge=False)
        f.sym("0,-122 104,-96 160,0 126,94 0,126", gold, shine=True)
        faces.eyes(f, 68, -4, 40, "#28b878", "round", slit=True, white=tint(gold, 0.7))
        parts.gem(f, 0, -76, 15, "#e83040")
        faces.maw(f, 70, 30, 34, 0)
        f.line("-54,56 -26,74 0,58! 26,74 54,56", OUTLINE, 8)
        faces.nose(f, 42, 13, "#d8404a")
        for _ in f.both():
            for y in (48, 68):
                f.line(f"88,{y} 116,{y} 142,{y * 1.6 - 36}", shade(gold, 0.6), 6)
    coin_pile(f, "-250,724 -290,716 -262,694 250,724 296,718 270,696 276,672")
    parts.motes(f, "250,220,30 -290,500,22 280,480,18", gold)
