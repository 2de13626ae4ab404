"""Eyes and mouths."""
from kit import OUTLINE, WHITE, mix, shade, tint

from .outline import blob, clipped, mirrored_blob, oval

IVORY = "#fbf3dc"
THROAT, TONGUE = "#3c0f2a", "#ec6a80"

# The opening of a right eye of radius 50, and its upper lid.
_EYES = {
    "round": ("0,-54 38,-38 50,2 36,42 0,54 -36,42 -48,2 -36,-38", "-50,-4 -36,-40 0,-56 38,-40 54,-2"),
    "cross": ("-48,-4! 0,-30 48,-48! 53,0 36,40 0,52 -36,36", "-56,2 0,-31 62,-56"),
    "fierce": ("-52,18! -4,-14 58,-38! 48,6 20,30 -16,32", "-62,26 -4,-15 72,-46"),
    "sly": ("-50,-4! 0,-14 52,-12! 42,22 2,40 -36,26", "-58,0 0,-15 64,-14"),
    "sad": ("-44,-46! 4,-30 50,-2! 36,38 0,52 -36,38 -50,0", "-50,-52 4,-31 58,4"),
}


def eye(f, x, y, radius, iris, mood="cross", slit=False, white=IVORY, pupil=1):
    opening, lid = _EYES[mood]
    with f.at(x, y, radius / 50):
        opening = blob(opening)
        f.paint(opening, mix(white, "#6a5a9a", 0.35), fade=white)
        size = (29 if mood in ("fierce", "sly") else 35) * pupil
        f.paint(clipped(oval(-5, 7, size + 3, size * 1.14 + 3), opening), shade(iris, 0.8))
        f.paint(clipped(oval(-5, 7, size, size * 1.14), opening), shade(iris, 0.4), fade=tint(iris, 0.35))
        f.paint(clipped(oval(-5, 5, size * (0.2 if slit else 0.5), size * (0.9 if slit else 0.6)), opening), OUTLINE)
        f.paint(opening, "none", edge=5.5)
        f.line(lid, OUTLINE, 15)
        f.dot(-17, 6 if mood in ("fierce", "sly") else -5, size * 0.27, size * 0.27, WHITE)
        f.dot(9, 22, size * 0.12, size * 0.12, WHITE, 0.85)


def eyes(f, x, y, radius, iris, mood="cross", **options):
    f.mark_face(0, y + radius / 2)
    for _ in f.both():
        eye(f, x, y, radius, iris, mood, **options)


def ember_eyes(f, x, y, radius, colour=None, mood="fierce"):
    """Lights in a hood, a visor or a skull."""
    colour = colour or f.element.light
    f.mark_face(0, y)
    for _ in f.both():
        f.glow(x, y, radius * 2.4, colour, 0.75)
        with f.at(x, y, radius / 50):
            f.patch(_EYES[mood][0], colour)
            with f.at(0, 4, 0.58):
                f.patch(_EYES[mood][0], tint(colour, 0.85))


def tooth(f, x, y, width, length):
    """Points down, or up for a negative length."""
    f.patch(f"{x - width},{y}! {x + width},{y}! {x + width * .6},{y + length * .55} {x - width * .15},{y + length}! "
            f"{x - width * .75},{y + length * .5}", IVORY, edge=3.2)


def maw(f, y, width, height, teeth=4, fang=1.7, smile=0.2, lower=True, throat=None):
    """An open mouth of half-width `width`. `smile` lifts its corners; a `throat` colour lights it from within."""
    lift = width * smile
    ring = mirrored_blob(f"0,{y} {width * .55},{y - lift * .3} {width},{y - lift}! {width * .8},{y + height * .5} "
                         f"{width * .4},{y + height * .92} 0,{y + height}")
    f.paint(ring, THROAT, fade="#8c2040")
    if throat:
        f.glow(0, y + height * 0.6, min(width, height) * 1.2, throat, 1)
        f.dot(0, y + height * 0.68, width * 0.4, height * 0.26, throat, fade=tint(throat, 0.7))
    else:
        f.dot(0, y + height * 0.78, width * 0.42, height * 0.21, TONGUE)
    f.paint(ring, "none", edge=6)
    size = width * 0.84 / max(teeth, 1)
    for _ in f.both():
        for i in range(teeth // 2):
            x = size * (2 * i + 1)
            if lower:
                tooth(f, x * 0.72, y + height * (1 - 0.62 * (x * 0.72 / width) ** 2), size * 0.62,
                      -min(size * 1.3, height * 0.27))
            length = min(size * 1.5, height * 0.3) * (fang if i == teeth // 2 - 1 else 1)
            tooth(f, x, y - lift * (x / width) ** 2, size * 0.92, length)


def grin(f, y, width, height, teeth=6):
    """Clenched, jagged teeth."""
    f.paint(mirrored_blob(f"0,{y} {width * .55},{y - height * .2} {width},{y - height * .75}! "
                          f"{width * .65},{y + height * .55} 0,{y + height}"), IVORY, edge=6, fade="#d8c8b8")
    zigzag = ((i / teeth - 1, i % 2) for i in range(1, teeth * 2))
    f.line(" ".join(f"{t * width},{y + height * (0.5 - 1.15 * t * t + (up - .5) * .6 * (1 - t * t))}!"
                    for t, up in zigzag), OUTLINE, 5)


def fanged_lip(f, y, width, length, droop=0):
    """A closed mouth with two fangs; a negative length makes them tusks."""
    f.line(f"{-width},{y + droop} {-width / 2},{y} {width / 2},{y} {width},{y + droop}", OUTLINE, 8)
    for _ in f.both():
        tooth(f, width * 0.62, y + droop * 0.15, 4 + abs(length) * 0.2, length)


def nose(f, y, size, colour="#3a2438"):
    with f.at(0, y, size / 20):
        f.paint(mirrored_blob("0,-11 18,-9 18,3 0,15"), colour, edge=4)
        f.dot(-6, -4, 6, 3, WHITE, 0.6)


def nostrils(f, x, y, size=7):
    for _ in f.both():
        with f.at(x, y, turn=-30):
            f.dot(0, 0, size, size * 0.6, OUTLINE)


def blush(f, x, y, size=26):
    for _ in f.both():
        f.dot(x, y, size, size * 0.55, "#ff6080", 0.38)


def skull(f, colour=IVORY, light=None):
    """About 240 across, around the origin."""
    f.sym("0,70 62,66! 60,118 34,146 0,150", shade(colour, 0.12))
    f.paint(mirrored_blob("0,80 48,80! 42,116 0,128"), THROAT)
    f.sym("0,-122 78,-102 120,-32 112,22 118,50 92,72 66,72! 56,94! 0,98", colour)
    for _ in f.both():
        f.patch("16,4! 56,-20 98,-34! 96,16 68,46 32,40", OUTLINE)
        f.line("10,-12 50,-34 100,-48", shade(colour, 0.5), 7)
        for x in (10, 29, 47):
            f.patch(f"{x - 9},84! {x + 9},82! {x + 8},103 {x - 8},105", colour, edge=3.5)
    f.paint(mirrored_blob("0,36! 14,62 8,70 0,64!"), OUTLINE)
    f.line("30,-116 40,-88! 24,-72! 34,-52", shade(colour, 0.7), 6)
    ember_eyes(f, 56, 14, 15, light, "round")
