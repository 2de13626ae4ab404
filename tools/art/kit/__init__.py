"""What all pictures are drawn with: a canvas, path geometry and the game's colours."""
from .canvas import Canvas
from .colour import (BONE, DARK, ELEMENTS, FIRE, GOLD, LEATHER, OUTLINE, PARCHMENT, SILVER, STEEL, STONE, WATER,
                     WHITE, WIND, WOOD, Palette, mix, shade, tint)
from .paths import (bounds, circle, ellipse, flatten, mirrored, polar, polygon, rect, smooth, sparkle, star,
                    symmetric, taper)
