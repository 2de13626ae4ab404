"""The canvas of a scene, and the open air."""
import math
import random

from kit import Canvas, circle, ellipse, mix, polygon, rect, sparkle
from motifs.icon import Icon

WIDTH, HEIGHT = 1242, 2208
MIDDLE = WIDTH / 2
NIGHT = "#120e2c"
LAMPLIGHT = "#ffb347"
PANE = "#ffd978"


class Scene(Icon):
    """Its origin is the top-left corner, and its dice always fall the same way."""

    def __init__(self, seed, width=WIDTH, height=HEIGHT):
        Canvas.__init__(self, width, height, line=4)
        self.width, self.height = width, height
        self.dice = random.Random(seed)

    def roll(self, low, high):
        return self.dice.uniform(low, high)

    def wash(self, top, bottom, *stops):
        """A gradient across the whole width."""
        self.fill(rect(0, top, self.width, bottom - top), self.linear(0, top, 0, bottom, *stops))

    def dusk(self, top, bottom):
        """Darkens the edges, where the interface lies."""
        self.wash(0, top, (0, NIGHT, 0.75), (1, NIGHT, 0))
        self.wash(self.height - bottom, self.height, (0, NIGHT, 0), (1, NIGHT, 0.85))

    def motes(self, count, top, bottom, colour, size):
        """Stars, embers or glints; every sixth one twinkles."""
        for i in range(count):
            x, y, radius = self.roll(0, self.width), self.roll(top, bottom), self.roll(0.35, 1) * size
            self.fill(circle(x, y, radius) if i % 6 else sparkle(x, y, radius * 5), colour, self.roll(0.4, 1))

    def cloud(self, x, y, width, light, dark):
        """A bank of cloud, lit along its top."""
        puffs = []
        for i in range(13):
            along = i / 12
            radius = width * (0.02 + 0.085 * math.sin(along * math.pi) ** 1.5) * self.roll(0.65, 1.25)
            puffs.append((x + (along - 0.5) * width * 0.9, y - radius * 0.55, radius))
        top = y - width * 0.17
        for drop, tone in ((0, light), (width * 0.018, mix(light, dark, 0.55))):
            body = "".join(ellipse(px + drop, py + drop, radius * 1.4, radius) for px, py, radius in puffs)
            self.fill(body, self.linear(0, top, 0, y + width * 0.03, (0, tone, 1), (0.6, mix(tone, dark, 0.4), 0.85),
                                        (1, dark, 0)))

    def mountains(self, base, height, step, colour, haze):
        peaks = [(i * step + self.roll(-0.25, 0.25) * step, base - height * self.roll(*((0.7, 1) if i % 2 else (0.3,
                                                                                                                0.5))))
                 for i in range(-1, int(self.width / step) + 3)]
        foot = base + height * 0.6
        self.fill(polygon(peaks + [(self.width + step, foot), (-step, foot)]),
                  self.linear(0, base - height, 0, base, colour, haze))
        for low, (x, y) in zip(peaks[1::2], peaks[2::2]):
            self.fill(polygon([low, (x, y), (x - step * 0.1, y + height * 0.25), (x + step * 0.12, y + height * 0.4),
                               (x - step * 0.3, base)]), self.linear(0, y, 0, base, (0, haze, 0.6), (1, haze, 0)))

    def paving(self, top, colour, lit, columns=9):
        """Flagstones that run toward the viewer, brightest in the middle."""
        self.wash(top, self.height, mix(colour, NIGHT, 0.3), mix(colour, NIGHT, 0.7))
        horizon, y, row = top - (self.height - top) * 0.3, top, 0
        while y < self.height:
            low = y + (y - horizon) * 0.115
            near, far = ((at - horizon) / (self.height - horizon) * self.width * 1.7 / columns for at in (low, y))
            reach = int(self.width / far / 2) + 2
            for i in range(-reach, reach):
                left = i + row % 2 / 2
                corners = [(self.width / 2 + (left + share) * span, at)
                           for share, span, at in ((0.04, far, y), (0.96, far, y), (0.96, near, low - near * 0.045),
                                                   (0.04, near, low - near * 0.045))]
                light = max(0, 1 - abs(corners[0][0] / self.width - 0.47) * 2.3) * (1.1 - (y - top) / (self.height - top))
                tone = mix(mix(colour, lit, light * 0.8), NIGHT, self.roll(0, 0.2))
                self.fill(polygon(corners), tone)
                self.line(polygon(corners[:2], False), mix(tone, lit, 0.4), near * 0.018)
            y, row = low, row + 1

    def masonry(self, bottom, colour, lights, course=74):
        """A wall of blocks, warmed around each of the lights (x, y, reach, colour)."""
        self.fill(rect(0, 0, self.width, bottom), mix(colour, NIGHT, 0.65))
        for row in range(math.ceil(bottom / course)):
            x, y = -self.roll(0, course * 2), row * course
            while x < self.width:
                width = course * self.roll(1.4, 2.4)
                tone = mix(colour, NIGHT, self.roll(0.15, 0.4))
                for lx, ly, reach, warm in lights:
                    tone = mix(tone, warm, max(0, 1 - math.hypot(x + width / 2 - lx, y - ly) / reach) ** 1.6 * 0.7)
                self.fill(rect(x, y, width - 5, course - 5, 8), tone)
                self.line(f"M{x + 8:.0f} {y + 4}h{width - 22:.0f}", mix(tone, "#ffffff", 0.13), 4)
                x += width
