"""The tower and the houses beneath it. Each stands on the origin."""
import math

from kit import GOLD, circle, ellipse, mix, polygon, rect, shade, tint

from .scene import LAMPLIGHT, NIGHT, PANE

ROOFS = ("#b5433f", "#3f5aa8", "#8a3f6b", "#2f7482", "#c0663a")
PLASTERS = ("#e8c49a", "#d9ab8f", "#cdb5a8")
TIMBER = "#42283a"
# (half width, height) of the tower's storeys, from the ground up
STOREYS = ((250, 250), (205, 215), (172, 190), (144, 170), (120, 155), (100, 140), (84, 130), (70, 120))


def arch(x, y, width, height):
    """A pointed arch standing on (x, y)."""
    half, spring = width / 2, y - height + width * 0.75
    return (f"M{x - half:.1f} {y:.1f}V{spring:.1f}Q{x - half:.1f} {y - height + width * 0.22:.1f} {x:.1f} {y - height:.1f}"
            f"Q{x + half:.1f} {y - height + width * 0.22:.1f} {x + half:.1f} {spring:.1f}V{y:.1f}Z")


def _drum(half, top, bottom, bow):
    return f"M{-half} {bottom}V{top}Q0 {top - bow * 2} {half} {top}V{bottom}Q0 {bottom - bow * 2} {-half} {bottom}Z"


def _round_stone(c, half, lift=0):
    tones = ((0, "#f5b08a"), (0.1, "#c98d92"), (0.35, "#77619e"), (0.75, "#392f6b"), (1, "#4a458f"))
    return c.linear(-half, 0, half, 0, *((at, tint(tone, lift)) for at, tone in tones))


def _turret(c, x, y, half, height):
    with c.group(x, y):
        c.fill(polygon([(-half, -height), (half, -height), (half, 0), (0, half * 1.6), (-half, 0)]),
               _round_stone(c, half))
        c.fill(polygon([(-half * 1.35, -height), (0, -height - half * 4), (half * 1.35, -height)]),
               c.linear(-half, 0, half, 0, "#d9788a", "#45307a", "#251d52"))
        c.fill(arch(0, -height * 0.45, half * 0.6, height * 0.36), PANE)


def tower(c):
    floors = [-sum(height for _, height in STOREYS[:i]) for i in range(len(STOREYS))]
    for level, ((half, height), floor) in reversed(list(enumerate(zip(STOREYS, floors)))):
        top, bow = floor - height, half * 0.12
        c.fill(_drum(half, top, floor + 40, bow), _round_stone(c, half))
        courses = "".join(f"M{-half} {y}Q0 {y - bow * 2} {half} {y}" for y in range(top + 30, floor, 24))
        c.line(courses, NIGHT, 2, 0.14)
        for step in range(-3, 4):
            turn, pier = math.radians(step * 24), math.radians(step * 24 + 12)
            x, squeeze = math.sin(turn) * half, math.cos(turn)
            sill = floor - height * 0.27 - bow * squeeze
            c.fill(arch(x, sill + 5, half * 0.26 * squeeze, height * 0.5), NIGHT, 0.45)
            lit = c.roll(0, 1) < 0.62
            c.fill(arch(x, sill, half * 0.16 * squeeze, height * 0.42),
                   c.linear(0, sill - height * 0.42, 0, sill, "#f0803c", "#ffeaa0") if lit else "#1e1846")
            c.line(f"M{math.sin(pier) * half:.1f} {top}V{floor}", "#ffd2b0", half * 0.03, 0.16 - step * 0.04)
        c.fill(_drum(half, top + 10, top + 38, bow), NIGHT, 0.35)
        c.fill(_drum(half + 14, top - 8, top + 16, bow), _round_stone(c, half + 14, 0.14))
        c.line(f"M{-half - 13} {top + 14}Q0 {top + 14 - bow * 2} {half + 13} {top + 14}", GOLD, 3, 0.7)
        for step in range(-5, 6):
            turn = math.radians(step * 16)
            width = half * 0.17 * math.cos(turn)
            c.fill(rect(math.sin(turn) * (half + 13) - width / 2, top - 24 - bow * math.cos(turn) ** 2, width, 20),
                   _round_stone(c, half + 14, 0.14))
        if level % 2 == 0:
            for side in (-1, 1):
                _turret(c, side * (half + 12), top + height * 0.42, half * 0.14, height * 0.6)


def window(c, x, y, width, height, frame, lit=True):
    if lit and width > 36:
        c.glow(x, y - height / 2, height * 1.2, LAMPLIGHT, 0.45)
    c.path(arch(x, y, width, height), c.linear(0, y - height, 0, y, "#ff9d45", "#ffeeb0") if lit else "#2c2858", frame,
           width * 0.14)
    c.line(f"M{x:.0f} {y:.0f}v{-height:.0f}M{x - width / 2:.0f} {y - height * 0.45:.0f}h{width:.0f}", frame,
           width * 0.08)


def house(c, width, height, haze, distance):
    """Half-timbered, gable to the street; `distance` (0 to 1) fades it into the haze."""
    def far(colour):
        return mix(colour, haze, distance)

    half, gable = width / 2, width * c.roll(0.55, 0.8)
    plaster, roof, timber = c.dice.choice(PLASTERS), c.dice.choice(ROOFS), far(TIMBER)
    side = width * 0.34
    c.fill(rect(half, -height, side, height), far(mix(plaster, "#33265a", 0.7)))
    c.line(f"M{half + side} 0V{-height}" + "".join(
        f"M{half} {-height * i / 3:.0f}h{side:.0f}l{-side:.0f} {height / 3:.0f}" for i in (1, 2, 3)), timber,
           width * 0.028)
    c.fill(rect(half * 0.75, -height - gable * 1.08, width * 0.12, gable), far("#54405e"))
    c.fill(polygon([(0, -height - gable), (side, -height - gable), (half * 1.14 + side, -height + 6),
                    (half, -height + 6)]), c.linear(0, -height - gable, 0, -height, far(roof), far(shade(roof, 0.5))))
    c.line("".join(f"M{half * i / 7:.0f} {-height - gable * (1 - i / 7):.0f}h{side + i * half * 0.02:.0f}"
                   for i in range(1, 7)), far(shade(roof, 0.65)), width * 0.012)
    c.fill(polygon([(-half, 0), (-half, -height), (0, -height - gable), (half, -height), (half, 0)]),
           c.linear(0, -height - gable, 0, 0, far(shade(plaster, 0.12)), far(mix(plaster, "#4a3468", 0.62))))
    floors = max(1, round(height / (width * 0.55)))
    storey = height / floors
    beams = f"M{-half} 0V{-height}M{half} 0V{-height}M{-half * 0.36} {-height - gable * 0.64}h{half * 0.72}"
    for floor in range(floors):
        y = -storey * floor
        beams += f"M{-half} {y - storey}h{width}M{-half} {y - storey * 0.24}h{width}M0 {y}v{-storey}"
        beams += "".join(f"M{x * half} {y}l{half / 2} {-storey * 0.24}l{half / 2} {storey * 0.24}" for x in (-1, 0))
    c.line(beams, timber, width * 0.034)
    for floor in range(floors):
        for x in (-half / 2, half / 2):
            window(c, x, -storey * (floor + 0.32), width * 0.19, storey * 0.52, timber, c.roll(0, 1) < 0.72)
    window(c, 0, -height - gable * 0.12, width * 0.17, gable * 0.38, timber)
    eaves = polygon([(-half * 1.16, -height + gable * 0.12), (0, -height - gable),
                     (half * 1.16, -height + gable * 0.12)], False)
    c.line(eaves, timber, width * 0.1)
    with c.group(0, -width * 0.02):
        c.line(eaves, far(tint(roof, 0.12)), width * 0.06)


def street(c, y, width, haze, distance, gap=0):
    """A row of houses across the scene, leaving `gap` open in the middle."""
    x = c.width + c.roll(0, width / 2)
    while x > -width:
        size = width * c.roll(0.8, 1.15)
        if abs(x + size * 0.15 - c.width / 2) > gap:
            with c.group(x, y + c.roll(0, width * 0.2)):
                house(c, size, size * c.roll(0.6, 1.3), haze, distance)
        x -= size * 1.16


def pine(c, colour):
    for i in range(4):
        half, y = 52 - i * 11, -20 - i * 42
        c.fill(f"M{-half} {y}Q{-half * 0.3} {y - 34} 0 {y - 80}Q{half * 0.3} {y - 34} {half} {y}Q0 {y + 14} {-half} {y}Z",
               c.linear(-half, 0, half, 0, mix(colour, "#e89a80", 0.3), colour, shade(colour)))
    c.fill(rect(-6, -18, 12, 24), shade(colour, 0.5))


def full_moon(c):
    c.glow(0, 0, 240, "#c9b8ff", 0.4)
    c.fill(circle(0, 0, 80), c.radial(-24, -24, 120, "#fffbe6", "#e2d2e8"))
    c.fill(ellipse(22, -22, 18, 15) + circle(-26, 20, 13) + circle(26, 36, 9) + circle(-20, -38, 7), "#b8a6d2", 0.4)
