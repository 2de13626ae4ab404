"""Furniture of streets, rooms and halls."""
from kit import FIRE, GOLD, STONE, WOOD, ellipse, mix, polygon, rect, shade, smooth, tint
from motifs import nature, treasure
from motifs.icon import AMETHYST, CRIMSON, EMERALD, IRON, OBSIDIAN, ROYAL, RUBY, SAPPHIRE, TEAL, both

from .buildings import arch
from .scene import LAMPLIGHT, NIGHT


def lantern(c, cord=0):
    c.line(f"M0-60v{-cord}", NIGHT, 6)
    c.glow(0, 0, 210, LAMPLIGHT, 0.55)
    c.flat("M-34-36H34L24 42H-24Z", c.radial(0, 6, 56, "#ffffff", "#ffe08a", "#f59234"), 6)
    c.line("M-11-36L-8 42M11-36L8 42", OBSIDIAN, 3)
    c.shape("M-46-34Q-14-48 0-72Q14-48 46-34ZM-30 42H30L0 62Z", OBSIDIAN)


def lamp_post(c):
    c.rod("M0 0V-470", OBSIDIAN, 15)
    c.shape("M-34 0L-16-40V-110H16V-40L34 0Z", OBSIDIAN)
    c.rod("M-40-440Q0-400 40-440", OBSIDIAN, 7)
    c.put(lantern, at=(0, -520))


def torch(c, palette=FIRE):
    c.glow(0, -50, 250, palette.light, 0.5)
    c.shape("M-14 10H14L6 120H-6Z", shade(WOOD))
    c.put(nature.flame, palette, at=(0, -52), size=0.6)
    c.metal("M-44-12H44L22 30H-22Z", IRON)


def bunting(c, left, right, sag):
    (x0, y0), (x1, y1) = left, right
    points = [(x0 + (x1 - x0) * i / 18, y0 + (y1 - y0) * i / 18 + sag * (1 - (i / 9 - 1) ** 2)) for i in range(19)]
    c.line(smooth(points, False), NIGHT, 3)
    for i, (a, b) in enumerate(zip(points, points[1:])):
        c.shape(polygon([(a[0] + 4, a[1]), (b[0] - 4, b[1]), ((a[0] + b[0]) / 2, a[1] + 52)]),
                (CRIMSON, GOLD, TEAL, ROYAL)[i % 4], 2)


def hanging(c, colour, emblem=nature.sun, *args):
    c.shape("M-70 0H70V330L0 280L-70 330Z", colour)
    c.line("M-56 14V302L0 262L56 302V14", GOLD, 5)
    c.rod("M-86 0H86", GOLD, 10)
    c.put(emblem, *args, at=(0, 130), size=0.46)


def barrel(c):
    c.fill(ellipse(10, 98, 100, 20), NIGHT, 0.5)
    c.shape(both((0, -92, 0), (62, -92, 0), (80, 0), (62, 94, 0), (0, 104)), shade(WOOD, 0.1))
    c.etch("M-36-86Q-52 0-36 100M0-84V102M36-86Q52 0 36 100", WOOD)
    c.rod("M-72-48Q0-28 72-48M-73 50Q0 72 73 50", shade(IRON), 11)
    c.shape(ellipse(0, -92, 62, 15), tint(WOOD, 0.1))


def shrub(c, blossom):
    c.put(nature.cloud, "#2f6a5c", at=(0, -70), size=0.95)
    for x, y in ((-56, -74), (-16, -104), (24, -70), (62, -84)):
        c.put(nature.flower, blossom, at=(x, y), size=0.16)
    c.shape("M-92-34H92L78 30H-78Z", shade(STONE, 0.3))
    c.shape(rect(-98, -44, 196, 22, 5), shade(STONE, 0.1))


def beam(c, x, y, width, height, colour=shade(WOOD, 0.42)):
    upright = height > width
    c.flat(rect(x, y, width, height, 4), c.linear(x, y, x + width * upright, y + height * (not upright),
                                                  mix(colour, LAMPLIGHT, 0.22), colour, shade(colour, 0.35)))
    for share in (0.3, 0.66):
        start, length = c.roll(0.05, 0.4), c.roll(0.3, 0.55)
        c.etch(f"M{x + width * share} {y + height * start}v{height * length}" if upright else
               f"M{x + width * start} {y + height * share}h{width * length}", colour, 3)


def pillar(c, height, colour=STONE, trim=GOLD):
    c.flat(rect(-62, -height, 124, height), c.linear(-62, 0, 62, 0, shade(colour), mix(colour, LAMPLIGHT, 0.35),
                                                     shade(colour, 0.35), shade(colour, 0.7)))
    c.line("".join(f"M{x} -60V{-height}" for x in (-40, -14, 14, 40)), NIGHT, 5, 0.25)
    for y in (-50, -height):
        c.shape(rect(-84, y, 168, 50, 6), shade(colour, 0.2))
    for y in (-72, -height + 50):
        c.metal(rect(-72, y, 144, 22, 10), trim)


def gateway(c, width, height, *inside):
    """An arch of three orders; `inside` are the colours seen through it, from the sill outward."""
    for grow, tone in ((150, 0.25), (96, 0.5), (46, 0.15)):
        c.shape(arch(0, 0, width + grow, height + grow * 0.6), shade(STONE, tone))
    c.line("".join(f"M{-width / 2 - 74} {-y}h{width + 148}" for y in range(70, int(height - width * 0.7), 80)), NIGHT,
           4, 0.5)
    c.flat(arch(0, 0, width, height), c.radial(0, -height * 0.2, height * 0.8, *inside))


def hoard(c, width, height, coin_size=0.26):
    """A hill of gold with its foot on the origin."""
    hill = smooth([(-width, 0, 0), (-width * 0.5, -height * 0.5), (0, -height), (width * 0.5, -height * 0.55),
                   (width, 0, 0), (0, height * 0.12)])
    c.flat(hill, c.fade(hill, "#ffdc6a", "#d98a1e", "#7a3c1c"))
    places = []
    for _ in range(int(width * height / (coin_size * 100) ** 2 * 0.62)):
        across = c.roll(-0.92, 0.92)
        places.append((-c.roll(-0.03, 1) * height * (1 - abs(across)) ** 0.9, across * width))
    radius = coin_size * 90
    for i, (y, x) in enumerate(sorted(places)):
        tone = mix(shade(GOLD, 0.28), "#ffe88a", min(1, -y / height * 0.8 + c.roll(0.05, 0.45)))
        with c.group(x, y, rotate=c.roll(-28, 28)):
            c.fill(ellipse(1, radius * 0.22, radius * 1.05, radius * 0.52), "#82431c")
            c.fill(ellipse(0, 0, radius, radius * 0.46), tone)
            c.fill(ellipse(0, 0, radius * 0.64, radius * 0.26), shade(tone, 0.14))
        if i % 29 == 14:
            c.put(treasure.gem, c.dice.choice((RUBY, SAPPHIRE, EMERALD, AMETHYST)), at=(x, y - 8), size=coin_size,
                  turn=c.roll(-40, 40))
