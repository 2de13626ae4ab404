"""Things without bones: slimes, wisps, ghosts and floating eyes."""
from kit import DARK, FIRE, GOLD, OUTLINE, WHITE, polar, shade, tint

from . import faces, gear, parts
from .faces import IVORY
from .textures import CRACKS, GRAIN, SCALES, SPOTS


def slime_body(f, colour):
    f.sym("0,676 200,672 316,700 290,732 190,732 110,744 0,738", shade(colour, 0.15), shine=True)
    f.shape("-30,290 60,306 130,296 196,350 214,440 250,530 244,610 274,680 220,716 150,702 80,726 0,712 -90,728 "
            "-160,704 -236,716 -272,670 -240,600 -244,510 -206,410 -140,320", colour, shine=True,
            fade=tint(colour, 0.25))
    f.line("-196,650 -90,690 0,678 80,690 196,656", tint(colour, 0.7), 20, 0.7)
    for x, y, radius in ((180, 610, 22), (206, 558, 12), (-194, 604, 15), (130, 370, 18), (88, 346, 9)):
        parts.bubble(f, x, y, radius, tint(colour, 0.5))


def dripping_arm(f, colour, lift):
    with f.at(180, 560, turn=-lift):
        f.shape("-10,-64 44,-70 62,-110 52,-150 76,-168 94,-150 118,-166 138,-144 146,-100 136,-40 138,14 120,30 "
                "106,4 66,34 -10,56", colour, shine=True)
        f.ball(126, 66, 12, 16, colour, shine=True)


def slime(f, colour, kind="spout"):
    for side in f.both():
        dripping_arm(f, colour, 14 * side)
        if kind == "spout":
            f.shape("-4,320! 4,200 50,110 130,96 176,150 150,176 116,152 76,170 50,240 60,320!", tint(colour, 0.35),
                    shine=True)
            for x, y, radius in ((206, 216, 20), (232, 276, 13), (90, 56, 14)):
                f.ball(x, y, radius, radius * 1.15, tint(colour, 0.35), shine=True)
    if kind == "molten":
        parts.fan(f, parts.flame, 0, 480, 160, 44, 3, 1.8)
    elif kind == "glutton":
        with f.at(150, 180, 1.0, 204):
            gear.sword(f)
        with f.at(-130, 310, 0.9, -24):
            gear.shield(f, "#3858b0")
    slime_body(f, colour)
    if kind == "molten":
        for rock in ("-180,350 -80,286 -20,346 -90,396 -190,410", "70,296 170,310 220,410 130,400 60,360",
                     "-286,690 -262,620 -196,640 -170,716 -240,732", "180,700 230,650 290,690 270,734 200,734"):
            f.block(rock, "#54384c", texture=CRACKS, ink=FIRE.light)
    elif kind == "glutton":
        with f.at(-30, 366, 0.36, -24):
            faces.skull(f, tint(colour, 0.55))
    faces.eyes(f, 90, 480, 56, "#c05cf0" if kind == "glutton" else GOLD, "sly" if kind == "glutton" else "cross")
    faces.blush(f, 160, 550, 30)
    faces.maw(f, 566, 84 if kind == "spout" else 116, 84, 6, 1.8, 0.25, kind != "spout",
              FIRE.light if kind == "molten" else None)


def slime_king(f, colour):
    parts.blaze(f, 0, 390, 370)
    with f.at(-300, 390, 0.95):
        gear.skull_staff(f)
    for _ in f.both():
        dripping_arm(f, colour, 10)
    with f.at(0, -110, (1.05, 1.15)):
        slime_body(f, colour)
    f.shape("-170,270 -30,216 150,226 216,300 226,400 196,410 170,350 126,330 96,380 56,330 -40,326 -70,366 -100,330 "
            "-150,350 -190,430 -222,390", DARK.main, shine=True)
    with f.at(0, 250, 1.3, -7):
        parts.fan(f, parts.crystal, 0, 90, 90, 44, 7, 1.15, colour=DARK.light)
        f.limb("-104,-4,14 0,12,16 104,-4,14", GOLD, shine=True)
        parts.gem(f, 0, 8, 15)
    faces.eyes(f, 100, 456, 58, DARK.main, "fierce", white="#ffeb9a")
    faces.maw(f, 548, 160, 120, 8, 1.9, 0.2)
    for x in (-270, 260):
        with f.at(x, 520, 0.3):
            slime_body(f, DARK.main)
            for _ in f.both():
                faces.eye(f, 96, 520, 70, GOLD)


def wisp(f):
    palette = f.element
    f.glow(0, 440, 380, palette.main, 0.7, behind=True)
    for _ in f.both():
        parts.flame(f, 250, 730, 1.5, 8)
        f.limb("140,520,50 240,490,36 272,410,28", palette.main, fade=palette.light)
        parts.flame(f, 274, 420, 1.2, 8)
    body = "0,716 -130,670 -206,540 -196,400 -216,290! -150,340! -130,220 -70,140! -56,220! 0,130 60,20! 76,150 " \
           "120,250! 170,170! 180,300 214,430 206,560 130,672"
    f.shape(body, palette.main, fade=palette.light)
    for scale, colour in ((0.8, palette.light), (0.58, palette.glow)):
        with f.at(0, 690 - 716 * scale, scale):
            f.patch(body, colour, fade=tint(colour, 0.3))
    faces.eyes(f, 80, 470, 56, palette.dark)
    faces.maw(f, 560, 96, 84, 6, 1.8, 0.3)


def whirlwind(f):
    colour = "#86dcae"
    for _ in f.both():
        f.limb("150,330,40 250,400,32 290,330,26", colour, rings=4)
        parts.talons(f, 294, 312, 0.85, colour, 10)
    for i in range(5):
        f.ball(30 * (-1) ** i * (1 - i / 5), 706 - i * 62, 40 + i * 34, 30 + i * 7, shade(colour, 0.25 - i * 0.05))
        f.line(f"{-60 - i * 40},{690 - i * 62} 0,{722 - i * 57} {64 + i * 40},{682 - i * 62}", WHITE, 9, 0.8)
    f.sym("0,150 170,160 226,220 196,350 120,430 0,450", colour, shine=True)
    for x, y, radius in ((-170, 170, 62), (170, 170, 62), (-86, 130, 76), (90, 126, 72), (0, 130, 78)):
        f.ball(x, y, radius, radius * 0.8, "#eefaf0")
    faces.eyes(f, 84, 282, 54, f.element.dark)
    faces.grin(f, 366, 96, 44)
    for x, y, turn in ((-230, 600, -60), (220, 560, 50), (150, 700, 80)):
        parts.leaf(f, x, y, 0.6, turn)


def ghost(f, sheet, kind="lantern"):
    f.glow(0, 400, 360, sheet, 0.4, behind=True)
    if kind == "banshee":
        f.sym("0,90 140,130 220,260 320,330! 250,370! 310,480! 220,470! 240,590! 0,480", "#5468b8", texture=GRAIN)
    f.shape("0,130 130,180 184,320 180,470 200,580 290,610! 200,672 130,650! 90,716! 30,664! -40,710! -76,646! "
            "-160,672! -176,520 -184,320 -130,180", sheet, shine=True, fade=f.element.light)
    for x in (-80, 30, 120):
        f.line(f"{x},540 {x + 2},600 {x + 8},650", shade(sheet, 0.35), 8)
    if kind == "banshee":
        for _ in f.both():
            f.shape("0,112! 120,150 190,300 170,420! 130,270 60,220", "#5468b8")
            f.patch("26,290! 70,280 122,320! 100,366 50,356", OUTLINE)
            f.line("84,366 92,410 86,460", f.element.main, 12)
            f.limb("170,520,36 190,560,30 150,490,22", sheet)
            parts.talons(f, 142, 470, 0.85, sheet, -4)
        faces.ember_eyes(f, 72, 324, 18, mood="round")
        faces.maw(f, 400, 56, 160, 4, 2.4, -0.5)
        return
    for side in f.both():
        f.limb("150,440,42 230,410,32 270,440,12", sheet, joined=True)
        if side < 0 and kind == "lantern":
            with f.at(268, 440, 1.2):
                gear.lantern(f)
        else:
            parts.flame(f, 280, 360, 0.85, 0, f.element)
    faces.eyes(f, 72, 310, 50, f.element.main, "cross" if kind == "lantern" else "sad")
    faces.blush(f, 126, 372)
    if kind == "lantern":
        faces.maw(f, 396, 92, 74, 4, 1.6, 0.35, lower=False)
        f.limb("6,444,30 18,490,34 36,520,22", faces.TONGUE, shine=True, joined=True)
        parts.leaf(f, 0, 140, 0.8, 30)
    else:
        gear.stitches(f, 0, 410, 6)
        f.shape("-130,190! -70,90 50,50 170,90 240,190! 150,150 130,190! 0,160", "#5468b8", texture=SPOTS, ink=GOLD)
        f.limb("-134,196,20 0,168,22 134,196,20", IVORY, fur=7)
        f.ball(240, 184, 28, 28, IVORY, fur=7)


def great_eye(f, x, y, radius, iris, skin):
    with f.at(x, y, radius / 100):
        f.mark_face(0, 20)
        f.ball(0, 0, 100, 86, IVORY)
        for _ in f.both():
            f.line("96,10 76,14! 66,30", "#e05060", 4)
        f.dot(0, 6, 56, 62, shade(iris, 0.45), edge=5, fade=tint(iris, 0.4))
        f.dot(0, 6, 13, 48, OUTLINE)
        f.dot(-24, -8, 13, 13, WHITE)
        f.sym("0,-100 76,-78 112,-20! 60,-40 0,-26!", shade(skin, 0.2), shine=True)


def watcher(f, skin, iris, winged=True):
    for _ in f.both():
        if winged:
            parts.bat_wing(f, 130, 380, (0.85, 1.1), shade(skin, 0.3), f.element.light, -6)
            f.limb("90,230,30 130,160,21 110,90,0", parts.HORN, rings=3)
        else:
            f.limb("130,470,34 250,520,26 310,440,17 270,380,3", skin, texture=SPOTS)
        f.limb("96,490,34 150,590,25 124,660,16 176,700,2", shade(skin, 0.15), rings=4)
        f.limb("34,520,30 50,620,22 26,690,13 50,736,2", skin, rings=4)
    if not winged:
        parts.fan(f, parts.crystal, 0, 370, 160, 76, 7, 1.25)
    f.ball(0, 370, 192, 186, skin, texture=SCALES, shine=True)
    great_eye(f, 0, 340, 122, iris, skin)
    faces.grin(f, 486, 96, 40)


def void_eye(f, stone):
    """An eye in a shell of runestones, ringed by the shards that it has broken off."""
    parts.sigil(f, 0, 390, 350, palette=DARK)
    for angle in range(0, 360, 45):
        with f.at(*polar(0, 390, 250, angle), 1 if angle % 90 == 0 else 0.8, angle):
            f.block("0,-116 62,-20 36,50 0,64", stone, mirror=True, shine=True)
            f.block("0,-66 36,-14 0,36", GOLD, mirror=True)
            f.dot(0, -14, 12, 20, "#e83070", edge=3)
    f.ball(0, 390, 186, 186, "#3c2468")
    f.glow(0, 390, 230, DARK.light, 0.9)
    for angle in range(0, 360, 60):
        with f.at(0, 390, turn=angle):
            f.block("0,-208 88,-180 58,-118 0,-134", stone, mirror=True, texture=CRACKS)
            f.line("-30,-160 -10,-184! 10,-152! 30,-176", DARK.main, 9)
    great_eye(f, 0, 396, 132, "#e83070", stone)
    for _ in f.both():
        f.shape("0,350! 70,300 200,236! 150,310 80,344", GOLD, shine=True)
    parts.gem(f, 0, 320, 19, DARK.main)


def void_god(f, shell):
    parts.sigil(f, 0, 340, 385, 12)
    for _ in f.both():
        parts.feather_wing(f, 70, 520, 0.85, "#54287c", DARK.light, 62)
        parts.feather_wing(f, 90, 340, 1.2, "#54287c", DARK.main, 4)
    f.sym("0,280 140,310 130,480 170,690! 96,630! 70,724! 36,660! 0,750!", "#3c2468", fade=DARK.main)
    f.sym("0,290 150,300! 120,420 60,540 0,620!", shell, shine=True)
    f.ball(0, 440, 86, 86, GOLD)
    f.dot(0, 440, 72, 72, DARK.light, edge=4)
    f.glow(0, 440, 150, DARK.glow, 0.8)
    f.dot(0, 440, 58, 58, "#0c0618")
    parts.motes(f, "-18,424,12 22,456,8 10,412,5")
    for _ in f.both():
        f.shape("90,290! 170,250 250,190! 226,290 170,360! 120,350", shell, shine=True)
        parts.gem(f, 168, 306, 15)
        parts.talons(f, 220, 560, 1.15, shell, -24, GOLD)
        f.limb("196,606,11 240,602,13 266,574,11", GOLD)
    with f.at(0, 200):
        parts.fan(f, parts.spike, 0, 0, 80, 75, 7, 1.25, colour=GOLD)
        f.sym("0,-116 74,-96 104,-16 74,76 0,142!", shell, shine=True)
        for _ in f.both():
            f.patch("12,22! 50,-8 92,-24! 80,22 44,38", OUTLINE)
            f.line("54,36 50,70 34,100", DARK.main, 10)
        faces.eye(f, 0, -56, 27, "#ff3050", "round", slit=True, white="#281430")
        faces.ember_eyes(f, 52, 12, 24, "#ff70c0")
        f.line("-22,92 0,84 22,92", OUTLINE, 7)
