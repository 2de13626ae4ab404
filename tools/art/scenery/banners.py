"""The dungeons' banners. The subject stands at the right; the left is kept dark for the name."""
from kit import DARK, GOLD, mix, rect
from motifs import nature, tools, treasure
from motifs.icon import AMETHYST, CRIMSON, EMERALD

from . import buildings, props
from .scene import NIGHT, Scene
from .town import SUNSET

WIDTH, HEIGHT = 1100, 300
SUBJECT = 830


def tower(c):
    c.wash(0, HEIGHT, *SUNSET)
    c.motes(50, 0, 130, "#fff4e0", 2)
    c.put(buildings.full_moon, at=(570, 70), size=0.42)
    c.cloud(1020, 150, 320, "#ffd0b0", "#a8589a")
    c.mountains(280, 130, 90, "#5a3d8c", "#e08a90")
    with c.group(SUBJECT, 310, 0.42):
        buildings.tower(c)
    c.cloud(700, 110, 240, "#f0b8d0", "#6a4496")
    buildings.street(c, 312, 40, "#3a2a66", 0.35)


def arena(c):
    c.wash(0, HEIGHT, "#5a1838", "#e0603a", "#ffc870")
    c.cloud(560, 70, 380, "#ffb080", "#a03440")
    for tier, tone in enumerate(("#a8604e", "#c8805a")):
        for i in range(19):
            x = i * 60
            top = 92 + tier * 78 - ((x - SUBJECT) / 100) ** 2 * 1.5
            c.fill(rect(x - 30, top, 61, 200), c.linear(0, top, 0, top + 90, tone, mix(tone, NIGHT, 0.35)))
            c.fill(buildings.arch(x, top + 74, 34, 56), "#3c1830")
            c.fill(rect(x - 31, top, 62, 9), mix(tone, "#ffe0b0", 0.5))
            if not tier and i % 2:
                c.path(f"M{x} {top}v-40l30 9l-30 10", GOLD if i % 4 == 1 else CRIMSON, "#3c1830", 2.5)
    c.wash(250, HEIGHT, "#f0b870", "#a8603c")
    c.glow(SUBJECT, 150, 200, "#ffe8a0")
    c.bold(tools.crossed_swords, at=(SUBJECT, 146), size=1.3)
    c.bold(tools.shield, CRIMSON, GOLD, treasure.crown, at=(SUBJECT, 166), size=0.82)
    for x in (-200, 200):
        c.put(props.torch, at=(SUBJECT + x, 230), size=0.6)


def challenge(c):
    c.masonry(250, "#343c74", ((SUBJECT, 150, 460, "#a060f0"),), 42)
    c.paving(250, "#343c74", "#7a70d0", 22)
    c.put(tools.magic_circle, DARK.light, at=(SUBJECT, 150), size=2.1, opacity=0.55)
    c.put(props.gateway, 330, 440, "#ffffff", AMETHYST, "#24104e", at=(SUBJECT, 276), size=0.52)
    c.put(nature.whirl, DARK.light, at=(SUBJECT, 186), size=0.74)
    for x in (-200, 200):
        c.put(props.torch, DARK, at=(SUBJECT + x, 130), size=0.55)
        c.put(nature.cluster, "#6fd8ff", at=(SUBJECT + x * 0.85, 256), size=0.46)
    c.motes(40, 0, HEIGHT, DARK.glow, 2.4)


def treasury(c):
    c.masonry(HEIGHT, "#6a3a50", ((SUBJECT, 160, 520, "#ffc050"),), 42)
    for x in (380, 600, 1060):
        c.put(props.pillar, 700, "#c89870", at=(x, 320), size=0.48)
    for x, width, height in ((480, 300, 80), (1060, 220, 130), (SUBJECT - 10, 330, 140)):
        c.put(props.hoard, width, height, 0.17, at=(x, 310))
    c.bold(treasure.open_chest, CRIMSON, GOLD, EMERALD, at=(SUBJECT, 160), size=1.1)
    c.put(treasure.crown, at=(1010, 190), size=0.45, turn=-14)
    c.motes(50, 20, HEIGHT, "#fffbe0", 3.4)


def pictures():
    for paint in (tower, arena, challenge, treasury):
        c = Scene(4, WIDTH, HEIGHT)
        paint(c)
        c.fill(rect(0, 0, 660, HEIGHT), c.linear(0, 0, 660, 0, (0, NIGHT, 0.8), (0.5, NIGHT, 0.5), (1, NIGHT, 0)))
        yield f"Banner/{paint.__name__.title()}", c.svg()
