"""The one palette. Shades and highlights are derived, so that everything is lit alike."""

NAVY = "#16294a"
NIGHT = "#0b1630"
SLATE = "#4a6080"
STEEL = "#9fb0c4"
MIST = "#e4edf5"
WHITE = "#ffffff"
CREAM = "#fff5dc"
SAND = "#f2d9a0"
GOLD = "#ffc531"
ORANGE = "#ff8f3c"
RED = "#ef5350"
PINK = "#ff8fb3"
PURPLE = "#9670e0"
BLUE = "#3d8bf0"
SKY = "#8fd5ff"
TURQUOISE = "#2fc9cf"
GREEN = "#4cc25a"
LEAF = "#8fd654"
FOREST = "#2c8a57"
WOOD = "#c08549"
EARTH = "#7d5136"
SKINS = ("#ffdcb8", "#f2bd8d", "#cf9160", "#8f5c3a")


def mix(first, second, share):
    """`first` with `share` (0 to 1) of `second` mixed in."""
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def shade(colour, share=0.22):
    return mix(colour, "#2a1c48", share)


def light(colour, share=0.35):
    return mix(colour, WHITE, share)
