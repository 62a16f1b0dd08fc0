"""The top bar, and the default backgrounds and buttons of panels and alerts."""

from kit.outputs import Picture
from kit.palette import BLUE, CREAM, FOREST, GOLD, GREEN, NAVY, ORANGE, PURPLE, RED, SKY, WHITE, light, mix, shade
from kit.svg import clipped, document, group, lettering, linear, polygon, rect, star
from kit.widgets import button, cross


def navy_bar(height, *contents, edge):
    """A bar as wide as the screen, with a line whose top is at `edge`."""
    ground = rect(0, 0, 720, height, linear(mix(NAVY, BLUE, 0.12), NAVY))
    return document(720, height, ground, contents, rect(0, edge, 720, 4, mix(NAVY, BLUE, 0.45)))


def game_name():
    """The aquarium's level badge leaves the name clear and covers the right star whole."""
    stars = [star(360 + side * 172, 31, 8, 4, mix(NAVY, BLUE, 0.6), rounding=1) for side in (-1, 1)]
    return lettering(362, 40, "PROSPERON", 25, GOLD, letter_spacing=3), stars


def title_bar():
    """Light, because a panel's title is black."""
    return document(720, 72, rect(0, 0, 720, 72, linear(light(GOLD), GOLD)), rect(0, 67, 720, 5, shade(ORANGE, 0.1)))


def alert_window():
    inside = rect(6, 6, 548, 408, CREAM, 24)
    header = rect(0, 0, 560, 76, BLUE), rect(0, 74, 560, 5, GOLD)
    return document(560, 420, rect(0, 0, 560, 420, NAVY, 30), inside, clipped(inside, header))


def video_symbol():
    return group(rect(-30, -22, 60, 44, WHITE, 10), polygon([(-7, -10), (11, 0), (-7, 10)], FOREST, rounding=2))


def recipes():
    pictures = {
        "Store/top-bar": navy_bar(64, game_name(), edge=60),
        "Store/bg-store-panel-large": document(360, 640, rect(0, 0, 360, 640, linear(SKY, CREAM))),
        "Store/bg-store-panel-large-top": title_bar(),
        "Store/bg-store-panel-large-down": navy_bar(96, edge=0),
        "Store/bg-sub-window-back": alert_window(),
        "Button/btn-cross-normal": button(72, 70, RED, cross(21)),
        "Button/btn-alert-view": button(170, 76, GOLD),
        "Button/btn-ad-view": button(128, 96, GREEN, video_symbol()),
        "Button/btn-cross-promo": button(128, 96, PURPLE, star(0, 2, 26, 13, GOLD, rounding=3)),
    }
    for name, svg in pictures.items():
        yield Picture(f"Images/{name}.png", svg)
