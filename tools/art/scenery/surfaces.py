"""The stone of the four buildings around the pusher, as tiles that repeat without a seam.

They are pale, because the game multiplies them by the colour of each place's stone: one set of tiles serves the
tower, the arena, the trial grounds and the treasury alike.
"""
from kit import Canvas, rect

SIDE = 256
MORTAR = "#8c8894"
# Bricks differ a little in tone; slabs less, being cut from one block.
BRICK_TONES = ("#f4f2f6", "#e6e3ea", "#fbfaf8", "#dedbe4", "#efecf2", "#e2e0e8", "#f8f6f2", "#e9e6ee")
SLAB_TONES = ("#f6f4f7", "#ebe8ee", "#f1eff3", "#e5e2e9")


def block(c, x, y, width, height, tone, gap):
    """One stone, with light on its upper left edge and shade on its lower right, so that it stands out of its
    mortar."""
    c.fill(rect(x + gap, y + gap, width - 2 * gap, height - 2 * gap, 7), "#6e6a78")
    c.fill(rect(x + gap, y + gap, width - 2 * gap - 3, height - 2 * gap - 3, 6), "#ffffff")
    c.fill(rect(x + gap + 3, y + gap + 3, width - 2 * gap - 6, height - 2 * gap - 6, 5), tone)


def masonry():
    """Bricks in running bond: four courses, each half a brick along from the one below."""
    c = Canvas(SIDE, SIDE)
    c.fill(rect(0, 0, SIDE, SIDE), MORTAR)
    course, length = SIDE // 4, SIDE // 2
    for row in range(4):
        shift = (row % 2) * length // 2
        for brick in range(-1, 3):
            tone = BRICK_TONES[(row * 2 + brick % 2) % len(BRICK_TONES)]
            block(c, shift + brick * length, row * course, length, course, tone, 3)
    # Chips and hairline cracks, placed away from the edges so that the tile wraps cleanly.
    for d in ("M40 20l10 8 6-4", "M170 90l12 6 4 10", "M90 150l-8 10 3 8", "M210 214l10-6 8 4"):
        c.line(d, "#a6a2ae", 2.5)
    return c.svg()


def slabs():
    """Square flagstones, two by two."""
    c = Canvas(SIDE, SIDE)
    c.fill(rect(0, 0, SIDE, SIDE), MORTAR)
    half = SIDE // 2
    for row in range(2):
        for column in range(2):
            block(c, column * half, row * half, half, half, SLAB_TONES[row * 2 + column], 2)
    for d in ("M30 60l18 10 10 20", "M170 40l-6 16 10 12", "M200 180l-14 8-4 16"):
        c.line(d, "#aaa6b2", 2.5)
    return c.svg()


def pictures():
    yield "Texture/Masonry", masonry()
    yield "Texture/Slabs", slabs()
