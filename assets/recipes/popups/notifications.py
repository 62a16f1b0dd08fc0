"""The three layers of a notification's picture: a town, a present in its middle and the game's badge."""

from kit.outputs import Picture
from kit.palette import BLUE, CREAM, GOLD, GREEN, LEAF, NAVY, ORANGE, PINK, RED, SAND, SKY, TURQUOISE, WHITE, WOOD
from kit.palette import light
from kit.svg import document, ellipse, linear, place, polygon, rect
from kit.widgets import coin, plate
from recipes.promotion.motifs import cloud, gift, solid, sparkle, sunburst

STREET = 276
# Centre, height and roof colour; the middle of the street is left to the present.
WORKSHOPS = ((52, 96, RED), (142, 128, TURQUOISE), (498, 120, ORANGE), (588, 90, PINK))


def workshop(x, height, colour):
    awning = [rect(-40 + 16 * stripe, -58, 16, 20, WHITE if stripe % 2 else colour, 5) for stripe in range(5)]
    return place(
        x, STREET,
        solid(rect(-38, -height, 76, height, None), CREAM, depth=8),
        polygon([(-42, -height), (0, -height - 32), (42, -height)], colour, rounding=4),
        [rect(left, 10 - height, 18, 18, BLUE, 4) for left in (-26, 4)],
        rect(-28, -34, 22, 34, WOOD, 3),
        rect(2, -34, 26, 22, SKY, 3),
        awning,
    )


def town():
    return document(
        640, 320,
        rect(0, 0, 640, 320, linear(light(BLUE, 0.2), SKY, CREAM)),
        place(190, 62, cloud(), scale=0.8),
        place(540, 66, cloud()),
        ellipse(140, 290, 280, 100, light(LEAF)),
        ellipse(520, 290, 280, 84, LEAF),
        [workshop(*building) for building in WORKSHOPS],
        rect(0, STREET, 640, 28, SAND),
        rect(0, STREET + 28, 640, 16, GREEN),
    )


def present():
    coins = (coin(-100, 96, 26), coin(104, 92, 30), coin(-112, -44, 18), coin(116, -62, 21))
    return document(320, 320, place(160, 160, sunburst(160, WHITE), place(0, 20, gift(), scale=1.25), coins,
                                    sparkle(-70, -112, 14), sparkle(128, 12, 12)))


def recipes():
    yield Picture("Images/Store/IntroScene-bg.png", town())
    yield Picture("Replace/Store/IntroScene-bg.png", present())
    yield Picture("Images/Store/notification-icon.png",
                  document(88, 88, plate(10, 10, 76, 76, NAVY, GOLD, 20), coin(48, 48, 26)))
