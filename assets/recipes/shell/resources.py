"""The icons of the resources and the bars of the widget that shows an amount."""

from kit.outputs import Picture
from kit.palette import CREAM, FOREST, GOLD, LEAF, MIST, NIGHT, ORANGE, PURPLE, SLATE, STEEL, light, shade
from kit.svg import circle, document, group, lettering, path, place, polygon, rect, star
from kit.widgets import coin, plate

ICON = 56
BAR_WIDTH, BAR_HEIGHT = 200, 44


def banknotes():
    note = plate(-23, -13, 46, 26, LEAF, FOREST, 4, 2.5), circle(0, 0, 8, CREAM), lettering(0, 4.5, "$", 13, FOREST)
    return group(place(27, 22, note, rotate=-18), place(29, 34, note, rotate=-4))


def gem():
    return group(
        polygon([(16, 10), (40, 10), (52, 23), (28, 50), (4, 23)], shade(PURPLE), rounding=2),
        path("M16 10H40L52 23H4Z", light(PURPLE)),
        path("M28 10L38 23H18Z", light(PURPLE, 0.7)),
        path("M18 23H38L28 50Z", PURPLE),
    )


def gold_star():
    return group(
        star(28, 31, 24, 12, shade(ORANGE, 0.1), rounding=3),
        star(28, 29, 23, 11.5, GOLD, rounding=2),
        star(27, 28, 12, 6, light(GOLD, 0.55), rounding=1),
    )


def placeholder():
    return group(plate(4, 4, 48, 48, MIST, STEEL, 12), lettering(28, 40, "?", 34, SLATE))


def bar(fill, rim):
    shape = rect(2, 2, BAR_WIDTH - 4, BAR_HEIGHT - 4, fill, 20, stroke=rim, stroke_width=3)
    return document(BAR_WIDTH, BAR_HEIGHT, shape)


def recipes():
    icons = {
        "coins": coin(28, 28, 27),
        "money": banknotes(),
        "bucks": gem(),
        "star": gold_star(),
        "placeholder": placeholder(),
    }
    bars = {
        "resource-progress-bar-back": bar("none", STEEL),  # lies over the fill, so it is only a frame
        "health-progress-bar-back": bar(NIGHT, STEEL),
        "coins-progress-bar": bar(shade(ORANGE, 0.4), "none"),
        "money-progress-bar": bar(FOREST, "none"),
    }
    for name, icon in icons.items():
        yield Picture(f"Images/ResourceBar/{name}.png", document(ICON, ICON, icon))
    for name, svg in bars.items():
        yield Picture(f"Images/ResourceBar/{name}.png", svg)
