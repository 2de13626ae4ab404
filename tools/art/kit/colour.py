"""The shared colours, and the ways to light them. A colour is a "#rrggbb" string."""
from collections import namedtuple
from functools import lru_cache

OUTLINE = "#1d1430"
WHITE = "#ffffff"
GOLD = "#f5b72e"
STEEL = "#b4c2d8"
WOOD = "#9c6236"
LEATHER = "#7d4a30"
STONE = "#7f84a3"
BONE = "#ece2c8"
PARCHMENT = "#f2dfb0"

Palette = namedtuple("Palette", "main light dark glow")
FIRE = Palette("#e8452c", "#ffa040", "#8c1c28", "#ffd75e")
WATER = Palette("#2f8be8", "#7fd4ff", "#1c3f94", "#d2f6ff")
WIND = Palette("#3fb950", "#a4e86a", "#1a6644", "#e4ffb0")
SILVER = Palette("#c3cbe0", "#f4f6ff", "#6c7499", "#fff8d8")
DARK = Palette("#8a45d0", "#c78bff", "#3d1c70", "#f0c8ff")
ELEMENTS = (FIRE, WATER, WIND, SILVER, DARK)

_SHADOW = "#1c1040"
_TORCHLIGHT = "#fffbe8"


@lru_cache(maxsize=None)
def mix(a, b, amount=0.5):
    """The colour `amount` of the way from a to b."""
    channels = ((int(a[i:i + 2], 16), int(b[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{min(255, max(0, round(x + (y - x) * amount))):02x}" for x, y in channels)


def shade(colour, amount=0.3):
    """Darker. Shadows lean to indigo, by way of red for warm colours so that gold and skin never turn muddy."""
    warm = int(colour[1:3], 16) > int(colour[5:7], 16) + 30
    return mix(colour, mix("#701418", _SHADOW, amount) if warm else _SHADOW, amount)


def tint(colour, amount=0.3):
    """Lighter, toward warm white."""
    return mix(colour, _TORCHLIGHT, amount)
