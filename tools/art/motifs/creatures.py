"""Parts of living things, as emblems."""
from kit import BONE, FIRE, GOLD, OUTLINE, WHITE, circle, ellipse, rect, shade, smooth, taper, tint

from .icon import AMETHYST, CREAM, CRIMSON, ROYAL, RUBY, SKIN, TOPAZ, both

HEART = "M0 90C-40 56-94 20-94-32C-94-88-22-100 0-48C22-100 94-88 94-32C94 20 40 56 0 90Z"


def heart(c, colour=RUBY):
    c.shape(HEART, colour)
    c.gloss(-52, -44, 22)


def skull(c, colour=BONE, eyes=None):
    c.shape(both((0, -88), (56, -72), (78, -18), (66, 16), (70, 38), (42, 52, 0), (38, 82), (0, 90)), colour)
    for _ in c.mirror():
        c.fill("M12 2C24-14 46-24 56-16C62 10 50 26 32 26C18 26 12 16 12 2Z", OUTLINE)
        if eyes:
            c.fill(circle(34, 6, 9), eyes)
    c.fill("M0 24L11 48H-11Z", OUTLINE)
    c.line("M-20 66V86M0 66V88M20 66V86")
    c.etch("M18-84L10-62L22-50", colour)


def eye(c, iris=AMETHYST):
    c.shape("M-100 0Q0-112 100 0Q0 112-100 0Z", CREAM)
    c.bead(0, 0, 47, iris)
    c.fill("M0-38Q22 0 0 38Q-22 0 0-38Z", OUTLINE)
    c.line("M-100 0Q0-112 100 0", width=c.line_width * 2)


def feather(c, colour=WHITE):
    vane = "M6-102C44-60 44-20 34 6L16 16L30 22Q22 52 0 66Q-30 44-34 10L-18 6L-35-8C-34-50-16-80 6-102Z"
    c.flat(vane, c.fade(vane, colour, tint(colour, 0.55)))
    c.fill("M6-98C42-58 42-20 32 5L14 16L28 23Q20 52 0 63Z", shade(colour), 0.3)
    c.rod("M3-50Q-2 30 0 100", CREAM, 3)


def wing(c, colour=WHITE):
    """Springs from the origin, up and to the right."""
    for i, (x, y) in enumerate(((52, 30), (80, 8), (100, -26), (108, -72))):
        c.shape(taper([(4, 4), (x * 0.55, y * 0.5 + 2 - i * 2), (x * 0.86, y * 0.8 + 2), (x, y)], (14, 30, 20, 0)),
                shade(colour, 0.18 - i * 0.06))
    c.shape("M-6 10C-8-26 30-42 66-52Q64-32 48-26Q52-8 34-6Q32 12 16 10Q8 22-6 10Z", tint(colour, 0.3), depth=0.2)


def bat_wing(c, colour=CRIMSON):
    c.shape("M0 8Q10-50 52-76Q92-62 112-14Q88-28 78 8Q56-12 44 26Q24 4 0 8Z", colour)
    c.etch("M52-72L78 4M52-72L44 22", colour)
    c.rod("M0 4Q10-50 52-76Q92-62 112-14", shade(colour, 0.45), 5)


def wings(c, colour=WHITE, kind=wing):
    for _ in c.mirror():
        c.put(kind, colour, at=(10, 0), size=0.85)


def fang(c, colour=BONE):
    c.shape("M-38-80H36C52-10 30 60-40 100C-10 40-20-20-38-80Z", colour)
    c.shine("M-12-56Q4-10 0 30", 7)


def horn(c, colour=BONE):
    """Springs from the origin and curves up to the right."""
    c.shape(taper([(0, 0), (44, -12), (66, -50), (54, -100)], (38, 34, 22, 0)), colour)
    c.etch("M24-20L32 8M42-30L60-12M52-52L74-48", colour, 3)


def dragon(c, colour=FIRE.main):
    """A head in profile, jaws open to the left."""
    c.shape("M40-30L98-26L74-2L102 16L76 32L98 60L68 62L76 92L30 70Z", shade(colour, 0.35))
    c.shape(taper([(10, -40), (44, -72), (92, -92)], (28, 20, 0)), BONE)
    c.flat("M-80 0L0 0L-4 40L-66 44Z", "#5c1230")
    c.flat("M-82 2L-74 24L-64 6L-54 24L-44 8L-34 22L-26 8ZM-66 46L-60 30L-50 44L-42 30L-34 42Z", WHITE, 3)
    c.shape("M-98-14Q-96-32-78-30L-46-34Q-28-64 10-58C70-50 84 20 56 96H-4Q14 74 4 56Q-30 72-70 58L-74 44Q-20 44-8 16"
            "Q-50 2-92 6Z", colour)
    c.shape(taper([(28, -30), (62, -46), (100, -54)], (22, 16, 0)), BONE)
    c.flat("M-34-24L2-40Q2-14-34-24Z", TOPAZ, 4)
    c.line("M-12-34V-24M-84-18L-78-16")
    c.etch("M24 20q10 10 20 0M30 46q10 10 20 0M22 70q10 10 20 0", colour)


def lion(c, colour=GOLD):
    c.shape(both((0, -102, 0), (24, -80, 0), (62, -88, 0), (64, -56, 0), (98, -40, 0), (80, -10, 0), (102, 22, 0),
                 (70, 36, 0), (70, 76, 0), (34, 72, 0), (0, 104, 0)), shade(colour, 0.32))
    for _ in c.mirror():
        c.shape(circle(44, -48, 17), colour)
    c.shape(both((0, -58), (42, -46), (54, -4), (34, 44), (0, 68)), colour)
    for _ in c.mirror():
        c.shape(ellipse(15, 32, 19, 15), CREAM, 4)
        c.flat("M12-8L40-22Q36 0 12-8Z", WHITE, 4)
    c.fill("M-16 10H16L0 28Z", OUTLINE)


def serpent(c, colour):
    """A cobra's raised head, from the front."""
    c.shape(both((0, -92), (52, -70), (74, -16), (42, 44), (20, 96, 0), (0, 96, 0)), colour)
    c.shape(both((0, -30), (30, -16), (20, 44), (10, 94, 0), (0, 94, 0)), CREAM, 3)
    c.etch("M-24 20H24M-18 44H18M-13 68H13", CREAM)
    c.flat("M-20-18L-14 16L-6-10H6L14 16L20-18Z", WHITE, 3)
    c.shape(both((0, -80), (36, -60), (26, -22), (0, -6)), tint(colour, 0.2))
    for _ in c.mirror():
        c.flat("M8-40L30-56Q28-34 8-40Z", RUBY, 3)


def swallow(c, colour=ROYAL):
    c.shape("M-6-10C-10-60 30-92 84-100C50-70 40-40 30-6Z", shade(colour))
    c.shape("M-98-26L-76-34C-56-58-30-40-14-22L40 20L102 32L56 42L82 88L22 44C-30 44-62 16-76-16Z", colour)
    c.fill("M-72-14Q-40-14 16 40C-28 40-58 16-72-14Z", CREAM)
    c.shape("M-30-14C-50 30-40 70-6 100C-10 60 6 40 14 10Z", tint(colour, 0.2))
    c.fill(circle(-60, -30, 5), WHITE)


def fist(c, colour=SKIN):
    c.shape(rect(-42, 48, 84, 48, 8), CRIMSON)
    c.shape("M-70-30H70V14Q66 52 38 60H-38Q-70 44-70 10Z", colour)
    for i, top in enumerate((-76, -86, -80, -66)):
        c.shape(rect(-72 + i * 36, top, 36, -top - 4, 16), colour)
    c.shape("M-78-8Q-74-22-56-20L6-14Q22 2 6 16L-34 22Q-40 40-56 40Q-82 24-78-8Z", colour)


def hand(c, colour=WHITE):
    """Points straight up; the fingertip is at the top of the middle."""
    c.shape("M-17-86C-17-108 17-108 17-86V-30C26-44 44-38 45-22C56-32 70-24 70-10C84-16 92-6 92 8C92 40 82 56 70 70"
            "H-4C-22 50-46 30-60 6C-68-14-44-24-30-6L-17 10Z", colour, depth=0.22)
    c.line("M17-30V-2M45-22V2M70-10V8", width=4)
    c.metal(rect(-14, 66, 94, 32, 10), GOLD)


def claws(c, colour=WHITE):
    """The marks that claws leave."""
    for shift in (-44, 0, 44):
        mark = smooth([(56 + shift, -92 + abs(shift) / 2, 0), (14 + shift, 8),
                       (-56 + shift, 92 - abs(shift) / 2, 0), (-10 + shift, -8)])
        c.flat(mark, c.fade(mark, WHITE, colour))
