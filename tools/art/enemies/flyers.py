"""Bats and birds."""
from kit import GOLD, WOOD, shade, tint

from . import faces, gear, parts
from .beasts import PINK
from .faces import IVORY
from .textures import FEATHERS, FUR, GRAIN

BEAK = "#f6a832"


def bat(f, coat, wing, kind="ember"):
    pale = tint(coat, 0.6)
    for _ in f.both():
        parts.bat_wing(f, 78, 420, (1.0, 1.3), shade(coat, 0.25), wing, -4, f.element.glow if kind == "ember" else None)
    if kind == "ember":
        f.limb("0,570,16 30,650,12 100,666,9 136,626,7", shade(coat, 0.2))
        parts.flame(f, 138, 640, 0.8, 16)
    elif kind == "courier":
        f.block("-92,628 92,628 86,750 -86,750", WOOD, texture=GRAIN)
        f.block("0,618 102,618 102,648 0,648", tint(WOOD, 0.2), mirror=True)
        with f.at(0, 738, 0.42):
            gear.flask(f, "#58d070")
    for _ in f.both():
        f.limb("46,550,24 58,606,13", coat)
        parts.paw(f, 58, 612, 0.42, shade(coat, 0.3))
    f.ball(0, 500, 92, 94, coat, fur=12)
    f.sym("0,430 80,446 56,520 0,566!", pale, fur=14)
    with f.at(0, 346, turn=6):
        for _ in f.both():
            f.shape("26,-88! 62,-180 146,-256! 166,-146 122,-34!", coat)
            f.shape("62,-86! 84,-156 136,-214! 140,-140 112,-66!", PINK if kind != "ember" else wing, edge=False)
            for y in (-150, -122):
                f.line(f"92,{y} 114,{y + 2} 134,{y + 12}", shade(coat, 0.4), 5)
        if kind == "ember":
            parts.flame(f, 0, -92, 1.1)
        f.sym("0,-112 84,-94 132,-34 164,4! 142,14! 168,50! 132,54! 136,82! 70,108 0,118", coat)
        for x in (-26, 0, 26):
            f.line(f"{x * 1.3},-100 {x * 1.1},-80 {x * .6},{-52 - abs(x) * .4}", shade(coat, 0.45), 11)
        f.sym("0,22 56,30 92,62 56,100 0,112", pale, edge=False)
        if kind == "vampire":
            faces.eyes(f, 62, -8, 44, "#ff3050", "fierce", slit=True, white="#301830")
            with f.at(0, -96, 0.5):
                gear.crown(f, "#c3cbe0")
        else:
            faces.eyes(f, 62, -10, 42, GOLD, "cross" if kind == "ember" else "round", slit=kind == "ember")
        if kind == "courier":
            with f.at(0, -82, 0.9):
                gear.goggles(f)
        faces.maw(f, 54, 58, 48, 4, 4 if kind == "vampire" else 2.4, 0.3, lower=False)
        faces.nose(f, 30, 14, shade(PINK, 0.25))


def beak(f, y, size, colour=BEAK):
    with f.at(0, y, size):
        f.sym("0,0 44,6! 28,56 0,80!", shade(colour, 0.2))
        f.patch("-34,12! 34,12! 18,48 0,64! -18,48", faces.THROAT)
        f.sym("0,-36 26,-24 50,8! 20,22 0,58!", colour, shine=True)
        faces.nostrils(f, 12, -12, 5)


def bird_feet(f, x, y, size=1):
    for _ in f.both():
        parts.talons(f, x, y, size * 0.62, BEAK, 170, "#3c3654")


def folded_wings(f, colour, tips):
    for _ in f.both():
        for x, y, size, turn in ((160, 420, 1.25, 166), (146, 420, 1.3, 180), (130, 410, 1, 192), (150, 380, 0.7, 172)):
            parts.feather(f, x, y, (size * 1.4, size), turn, colour, tips)


def owl(f, coat, pale, sealing=False):
    if sealing:
        parts.sigil(f, 0, 370, 300)
    for _ in f.both():
        if sealing:
            parts.feather_wing(f, 110, 480, 0.9, coat, shade(coat, 0.3), 14)
        else:
            f.limb("0,716,22 150,722,19 270,690,8", WOOD, texture=GRAIN)
            parts.crystal(f, 224, 700, 0.7, 14)
    bird_feet(f, 66, 676)
    f.sym("0,300 130,350 168,510 116,646 0,684", coat, texture=FEATHERS)
    f.ball(0, 540, 108, 124, pale, edge=False, texture=FEATHERS)
    if not sealing:
        folded_wings(f, shade(coat, 0.15), pale)
    with f.at(0, 300, turn=-12):
        f.sym("0,-130 110,-108 170,-10 140,94 0,136", coat, fur=12, texture=FEATHERS)
        for _ in f.both():
            f.ball(72, 10, 78, 82, pale, fur=7)
        faces.eyes(f, 72, 10, 52, GOLD if sealing else f.element.light, "cross" if sealing else "sly")
        for _ in f.both():
            f.shape("0,-4! 50,-66 130,-108 206,-186! 190,-116! 214,-116! 150,-58 70,-34", shade(coat, 0.3))
        beak(f, 56, 0.72)
        if sealing:
            f.block("-26,-160 26,-160 24,-52 -24,-52", IVORY)
            f.line("-12,-146 12,-136! -12,-116! 12,-98! 0,-64", "#d02838", 8)
        else:
            parts.fan(f, parts.crystal, 0, -40, 70, 30, 3, 0.8)


def penguin(f, coat):
    for _ in f.both():
        parts.paw(f, 92, 706, 1.1, BEAK, None, -12)
    f.limb("130,440,44 220,400,38 250,320,18", coat)
    f.limb("-130,440,44 -216,510,38 -250,600,8", coat)
    f.sym("0,150 110,190 152,330 196,540 150,670 0,706", coat, shine=True)
    f.sym("0,290! 50,232 112,272 118,390 150,550 110,660 0,686", IVORY, edge=False, texture=FEATHERS, ink="#dfe0ea")
    f.limb("-90,440,24 -120,520,27 -104,596,24", "#d8404a", rings=4)
    f.limb("-146,410,24 0,448,30 146,410,24", "#d8404a", rings=3)
    faces.eyes(f, 64, 308, 38, "#e83040")
    for _ in f.both():
        f.shape("14,290! 90,230 200,180! 168,220! 206,226! 130,258", GOLD)
    beak(f, 362, 0.85)
    parts.fan(f, parts.crystal, 0, 230, 66, 32, 3, 0.7)
    with f.at(250, 318, 1.1, 8):
        gear.bomb(f)


def eagle_head(f, coat, iris):
    f.sym("0,-100 76,-76 112,0 132,110 70,170 0,216!", coat, fur=20, texture=FEATHERS)
    faces.eyes(f, 54, -4, 34, iris, "fierce")
    for _ in f.both():
        f.shape("4,8! 50,-38 146,-86! 108,-38 56,-16", tint(coat, 0.4))
    beak(f, 46, (0.95, 1.25))


def griffin(f, coat, plume):
    parts.blaze(f, 0, 370, 360)
    for _ in f.both():
        parts.feather_wing(f, 90, 420, (1.05, 1.15), plume, coat, -4)
        f.ball(146, 610, 76, 92, coat, texture=FUR)
        parts.paw(f, 196, 700, 0.9, coat, turn=-14)
    f.sym("0,320 124,360 150,500 104,650 0,680", coat, texture=FUR)
    for _ in f.both():
        f.limb("96,580,28 92,670,22", BEAK, rings=2)
        f.limb("108,460,54 100,570,44", plume, fur=13, texture=FEATHERS)
        parts.gust(f, 250, 640, 0.95)
    bird_feet(f, 92, 666, 1.25)
    f.sym("0,400 106,410! 96,500 0,580!", GOLD, shine=True)
    parts.gem(f, 0, 516, 20, "#3fc8c0")
    with f.at(0, 250, 1.05):
        parts.fan(f, parts.feather, 0, 0, 50, 48, 5, 0.9, colour=GOLD)
        eagle_head(f, plume, "#3fc8c0")


def phoenix(f, coat):
    parts.blaze(f, 0, 350, 350)
    for _ in f.both():
        for spine, x, y in (("0,520,20 120,640,22 250,640,9", 256, 640), ("0,520,20 50,670,20 130,720,9", 136, 720)):
            f.limb(spine, GOLD)
            parts.flame(f, x - 14, y, 0.85, 80)
            parts.gem(f, x, y, 12, "#3fc8c0")
        for x, y, turn in ((220, 170, 20), (290, 290, 55), (270, 420, 90)):
            parts.flame(f, x, y, 1.0, turn)
        parts.feather_wing(f, 60, 400, 1.12, coat, GOLD)
    parts.flame(f, 0, 590, 1.1, 180)
    bird_feet(f, 48, 580, 0.85)
    f.sym("0,290 90,340 108,450 62,560 0,600", coat, texture=FEATHERS)
    f.sym("0,380 64,400 50,500 0,556!", GOLD, fur=12, texture=FEATHERS)
    with f.at(0, 240, 0.85):
        parts.fan(f, parts.flame, 0, 0, 66, 50, 5, 1.3)
        eagle_head(f, coat, "#3fc8c0")
        parts.gem(f, 0, -50, 13, "#3fc8c0")
