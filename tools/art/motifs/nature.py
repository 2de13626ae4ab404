"""The elements, the sky and growing things."""
from kit import DARK, FIRE, GOLD, WATER, WHITE, WIND, circle, ellipse, polygon, shade, smooth, star, taper, tint

from .icon import ICE, ROSE, TOPAZ, around, both, spiral

FLAME = ("M4-100C14-66 44-56 46-22C56-28 60-40 60-50C96 4 78 92 0 96C-72 94-92 24-58-28C-56-14-50-6-42-2"
         "C-50-44-14-62 4-100Z")
DROP = "M0-98C16-56 68-14 68 32C68 70 38 96 0 96S-68 70-68 32C-68-14-16-56 0-98Z"
LEAF = "M0-100C56-56 72 30 0 76C-72 30-56-56 0-100Z"
BOLT = polygon([(-4, -100), (54, -100), (18, -28), (62, -28), (-38, 102), (-10, 12), (-56, 12)])
CLOUD = "M-62 52C-108 52-108-8-68-12C-76-58-22-76-2-48C20-80 78-56 68-12C110-6 106 52 62 52C40 70-40 70-62 52Z"


def flame(c, palette=FIRE):
    c.flat(FLAME, c.fade(FLAME, palette.light, palette.main, shade(palette.main, 0.15)))
    for y, scale, colour in ((28, 0.66, palette.light), (54, 0.36, tint(palette.glow, 0.5))):
        with c.group(0, y, scale, flip=scale > 0.5):
            c.fill(FLAME, c.fade(FLAME, palette.glow, colour))


def drop(c, colour=WATER.main):
    c.flat(DROP, c.radial(14, 56, 120, tint(colour, 0.6), colour, shade(colour, 0.35)))
    c.shine("M-46 30Q-46 2-22-28", 12, 0.85)
    c.shine("M20 74Q42 66 48 44", 6, 0.5)


def gust(c, colour=WIND.main):
    """Three blades of wind chasing one another."""
    for _, _, angle in around(3, 0):
        with c.group(rotate=angle):
            blade = "M-4-6C-44-6-58-52-28-80C4-108 62-94 88-50C56-72 22-70 10-54C34-44 30-8-4-6Z"
            c.flat(blade, c.radial(0, 0, 105, tint(colour, 0.75), tint(colour, 0.25), colour))


def leaf(c, colour=WIND.main):
    c.rod("M0 60Q0 84-10 98", shade(colour), 7)
    c.flat(LEAF, c.fade(LEAF, tint(colour, 0.45), colour))
    c.fill("M0-96C52-54 68 28 0 73Z", shade(colour, 0.5), 0.3)
    c.etch("M0 72V-60M0 44L-30 14M0 44L30 14M0 4L-26-24M0 4L26-24", colour)


def sun(c, colour=TOPAZ):
    c.facets(star_points(8, 72, 44, 22.5), shade(colour, 0.12), 0)
    c.facets(star_points(4, 102, 34), colour, 0)
    c.bead(0, 0, 36, tint(colour, 0.3))


def star_points(count, outer, inner, turn=0):
    tips, dips = around(count, outer, turn), around(count, inner, turn + 180 / count)
    return [place[:2] for pair in zip(tips, dips) for place in pair]


def bright_star(c, colour=TOPAZ):
    with c.group(0, 8):
        c.facets(star_points(5, 104, 52), colour, 0)


def moon(c, colour=DARK.light):
    c.metal("M22-92C-42-100-92-54-92 2C-92 56-48 94 2 94C42 94 76 70 90 32C56 62-20 56-26-16C-28-52-6-80 22-92Z",
            colour)


def night(c, colour=DARK.light):
    moon(c, colour)
    c.facets([(x + 40, y - 22) for x, y in star_points(4, 44, 15)], tint(colour, 0.5), 0)


def bolt(c, colour=TOPAZ):
    c.flat(BOLT, c.fade(BOLT, tint(colour, 0.8), colour, shade(colour, 0.12)))
    c.shine("M4-88L-38 2", 6)


def snow_lines():
    arms = []
    for (x, y, angle) in around(6, 92):
        fork = (x * 0.56, y * 0.56)
        left, right = (around(1, 80, angle + side)[0][:2] for side in (-20, 20))
        arms += [polygon([(0, 0), (x, y)], False), polygon([left, fork, right], False)]
    return "".join(arms)


def snowflake(c, colour=ICE):
    c.rod(snow_lines(), tint(colour, 0.4), 13)
    c.facets([p[:2] for p in around(6, 28)], colour)


def crystal(c, colour=ICE):
    c.facets([(0, -100), (38, -52), (32, 60), (0, 98), (-32, 60), (-38, -52)], colour, 0.45)
    c.shine("M-8-34L-6 20", 5)


def cluster(c, colour=ICE):
    for x, y, size, turn in ((-52, 26, 0.66, -32), (52, 20, 0.72, 28), (0, -4, 0.98, 0), (-24, 62, 0.36, -14),
                             (34, 64, 0.32, 30)):
        c.put(crystal, colour, at=(x, y), size=size, turn=turn)


def cloud(c, colour=WHITE):
    c.shape(CLOUD, colour)
    c.etch("M-60-8Q-40-14-34 6M60-8Q36-14 32 10M-12 24Q6 36 22 24", colour)


def tornado(c, colour=WIND.light):
    for i in range(6):
        x, y, radius = (-14, 4, 14, 10, 0, -4)[i], 84 - i * 30, 16 + i * 15
        c.shape(ellipse(x, y, radius, 12 + i * 3), shade(colour, 0.3 - i * 0.06))
        c.shine(f"M{x - radius * 0.7} {y + 4}Q{x - radius * 0.3} {y + 10 + i * 2} {x + 6} {y + 8 + i * 2}", 4)
    c.fill(ellipse(-4, -70, 62, 13), shade(colour, 0.55))


def whirl(c, colour=WATER.light):
    for _, _, angle in around(4, 0):
        arm = taper(spiral(98, 0.75, start=angle), (0, 18, 28, 30, 24, 16, 4))
        c.flat(arm, c.radial(0, 0, 100, WHITE, colour, shade(colour, 0.25)), 3)


def wave(c, colour=WATER.main):
    body = "M-98 84C-96 0-60-88 18-88C66-88 92-52 82-20C62-44 20-40 16 0C12 44 60 62 98 48V84Z"
    c.flat(body, c.fade(body, tint(colour, 0.5), colour, shade(colour)))
    c.shine("M-70 70Q-64-10-16-40M-40 72Q-40 20-14-8M-8 70Q-18 48-12 26", 5, 0.5)
    c.shape("M-52-52C-30-100 60-110 88-52Q102-22 82-8Q76-28 62-22Q58-46 40-38Q32-62 12-50Q0-70-18-54Q-32-68-52-52Z",
            WHITE, depth=0.2)


def bubble(c, colour=WATER.light):
    c.fill(circle(0, 0, 96), c.radial(-6, -6, 104, (0.5, colour, 0.08), (0.85, colour, 0.45), (1, colour, 0.9)))
    c.line(circle(0, 0, 96), tint(colour, 0.6), 5)
    c.shine("M-72-22Q-62-62-22-72", 12, 0.9)
    c.shine("M70 30Q60 58 34 70", 6, 0.6)


def flower(c, colour=ROSE, petals=5):
    for _, _, angle in around(petals, 0):
        with c.group(rotate=angle):
            c.shape(both((0, -98, 0), (36, -66), (28, -28), (0, 0, 0)), colour)
            c.shine("M0-30V-62", 6, 0.5)
    c.bead(0, 0, 22, TOPAZ)


def rose(c, colour):
    for radius, scale, tone in ((52, 46, 0.25), (28, 38, 0.05)):
        for x, y, _ in around(5, radius, radius):
            c.shape(circle(x, y, scale), shade(colour, tone))
    c.shape(circle(0, 0, 36), tint(colour, 0.15))
    c.line(smooth(spiral(30, 1.5), False))


def lotus(c, colour=ROSE):
    for angle in (-78, 78, -40, 40, 0):
        with c.group(0, 62, rotate=angle):
            petal = both((0, -150 + abs(angle) * 0.6, 0), (34, -76), (24, -20), (0, 0, 0))
            c.flat(petal, c.fade(petal, colour, tint(colour, 0.85)))


def clover(c, colour=WIND.main):
    c.rod("M0 0Q6 70 36 96", shade(colour, 0.2), 10)
    for _, _, angle in around(4, 0, 45):
        with c.group(0, -8, rotate=angle):
            c.shape("M0 0C-60-40-48-92-18-90Q-4-88 0-76Q4-88 18-90C48-92 60-40 0 0Z", colour)
            c.shine("M0-14V-56", 5, 0.45)


def tree(c, colour=WIND.main):
    c.shape("M-46 96Q-10 76-14 10H14Q10 76 46 96Q16 88 0 98Q-16 88-46 96Z", "#9c6236")
    c.put(cloud, shade(colour, 0.2), at=(0, -14))
    c.put(cloud, tint(colour, 0.15), at=(-2, -54), size=0.68)
    c.glints((-52, 6, 13), (46, -6, 15), (4, -58, 11), colour=WIND.glow)


def burst(c, colour=GOLD):
    """The flash of a blow."""
    c.fill(star(0, 0, 108, 44, 9, 8), c.radial(0, 0, 108, WHITE, colour, shade(colour, 0.15)))
    c.fill(star(0, 0, 66, 26, 9, 28), tint(colour, 0.85))
