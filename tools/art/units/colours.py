"""The wardrobe's dyes, and the tones that cel shading derives from them."""

from kit import OUTLINE as INK, mix

WHITE, CREAM, BONE = "#fbfaff", "#fbeed2", "#e9dcbd"
BLACK, CHARCOAL, SLATE = "#3d3658", "#534f6e", "#6b7490"
GOLD, BRASS, STEEL, SILVER, IRON = "#ffcb47", "#d99c45", "#b4c3dc", "#e2e9f7", "#7d869f"
LEATHER, TAN, WOOD, UMBER = "#8f5836", "#d2a066", "#a56c3d", "#5c3c31"
RED, WINE, ORANGE, YELLOW = "#e53c3c", "#9e2444", "#ff8a2e", "#ffe469"
PINK, ROSE, LILAC, PURPLE, PLUM = "#ffabce", "#f55c98", "#c7aef7", "#8650d6", "#533381"
BLUE, NAVY, SKY, ICE, TEAL = "#3a7be8", "#2f3f86", "#6cc6ff", "#cdf1ff", "#22aeb4"
GREEN, FOREST, LIME, MINT, OLIVE = "#3fb45f", "#266e4d", "#b4e65a", "#a5f2cf", "#7f9446"
SKINS = FAIR, PALE, WARM, BRONZED, DEEP = "#ffe3cd", "#fdeee8", "#f9cfa6", "#dfa373", "#b0734d"


def _channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def _colour(channels):
    return "#%02x%02x%02x" % tuple(min(255, round(channel)) for channel in channels)


def shade(colour):
    """Shadows lean to rose on warm colours and to violet on cool ones, so that they never go grey."""
    red, _, blue = channels = _channels(colour)
    factors = (.88, .72, .74) if red > blue + 12 else (.72, .73, .87)
    return _colour(channel * factor for channel, factor in zip(channels, factors))


def light(colour, share=.4):
    """Dark colours brighten in their own hue rather than toward grey."""
    darkness = 1 - max(_channels(colour)) / 255
    brightened = _colour(channel * (1 + share * (.5 + darkness * 2)) for channel in _channels(colour))
    return mix(brightened, "#fffdf2", share * (1 - darkness))


def is_dark(colour):
    return max(_channels(colour)) < 140


def contour(colour):
    return mix(shade(shade(colour)), INK, .62)
