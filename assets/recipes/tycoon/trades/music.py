"""The Music Hall: a spotlit stage behind red curtains."""

from kit.palette import (
    CREAM, EARTH, GOLD, GREEN, MIST, NAVY, NIGHT, ORANGE, PINK, RED, SAND, SKY, SLATE, STEEL, TURQUOISE, WHITE, WOOD,
    light, shade,
)
from kit.svg import circle, ellipse, group, linear, path, place, rect, stroke
from kit.widgets import plate
from recipes.tycoon.props import SCENE_WIDTH, band, stripes, wash
from recipes.tycoon.shapes import ball, box, solid


def note(x, y, colour, scale=1):
    heads = ellipse(-9, 0, 6, 4.5, colour), ellipse(9, -4, 6, 4.5, colour)
    return place(x, y, heads, stroke("M-4.5 0V-20L13.5 -24V-4M-4.5 -17L13.5 -21", colour, 3), scale=scale)


def maracas():
    def maraca(x, angle, colour):
        zigzag = stroke("M-16 -64l6 -5l7 7l6 -7l7 7l6 -5", CREAM, 3)
        return place(x, -3, box(-4, -50, 8, 50, SAND), ball(0, -65, 19, colour), zigzag, rotate=angle)

    return group(maraca(12, -30, GREEN), maraca(-12, 30, ORANGE))


def drum():
    return group(
        stroke("M-32 -80L4 -58M32 -80L-4 -58", SAND, 4),
        (ball(x, -81, 6, CREAM) for x in (-33, 33)),
        box(-37, -52, 74, 50, RED),
        stroke("M-33 -44l13 34l13 -34l14 34l13 -34l13 34", CREAM, 3),
        box(-40, -11, 80, 11, GOLD),
        ellipse(0, -52, 40, 11, GOLD),
        ellipse(0, -54, 34, 7, CREAM),
    )


def guitar():
    body = "M0 -60Q19 -60 17 -44Q13 -37 20 -30Q32 0 0 0Q-32 0 -20 -30Q-13 -37 -17 -44Q-19 -60 0 -60Z"
    parts = solid(body, ORANGE), box(-4, -88, 8, 50, EARTH), box(-7, -98, 14, 15, SAND), circle(0, -35, 8, NAVY)
    return place(-16, -6, parts, rect(-10, -18, 20, 5, EARTH, 2), stroke("M-2 -16V-86M2 -16V-86", CREAM, 1), rotate=24)


def saxophone():
    horn = (
        "M-26 -91Q-4 -92 -3 -70L0 -28Q6 -16 12 -28L13 -56L44 -44Q34 -36 32 -22"
        "Q28 0 6 0Q-18 0 -18 -26L-15 -72Q-15 -82 -26 -83Z"
    )
    return group(
        stroke("M-38 -84L-24 -87", MIST, 6),
        solid(horn, GOLD),
        place(29, -51, ellipse(0, 0, 18, 7, light(GOLD)), ellipse(0, 0, 13, 4, EARTH), rotate=22),
        (ball(-9, y, 4.5, CREAM) for y in (-64, -52, -40, -28)),
        note(26, -68, WHITE, 0.8),
    )


def piano():
    return group(
        solid("M-36 -54L34 -90L40 -82L-20 -54Z", MIST, 2),
        stroke("M26 -80L32 -54", GOLD, 3),
        (group(box(x - 3, -26, 7, 22, MIST, 2), ball(x, -4, 4, GOLD)) for x in (-34, 6, 34)),
        box(-42, -56, 84, 32, WHITE, 7),
        plate(-45, -40, 66, 17, CREAM, GOLD, 3, 2),
        (rect(x, -38, 4, 8, NAVY) for x in (-38, -31, -20, -13, -6, 5, 12)),
        note(-28, -72, GOLD, 0.8),
    )


def curtain():
    folds = stroke("M30 0Q34 80 18 128M60 0Q58 84 28 130M20 146L24 200", shade(RED, 0.3), 4)
    return group(solid("M0 0H92Q88 96 38 136Q54 170 52 222H0Z", RED, 6), folds, box(-4, 130, 48, 10, GOLD))


def speaker(x, y):
    cones = (
        place(x + 26, y + drop, circle(0, 0, size, NIGHT), ball(0, 0, size / 2, STEEL))
        for drop, size in ((22, 11), (60, 19))
    )
    return group(box(x, y, 54, 92, SLATE, 6), cones)


def scenery():
    def spotlight(x, angle, colour):
        return place(x, 0, path("M-8 0L-62 210H62L8 0Z", linear((colour, 0.75), (colour, 0.06))), rotate=angle)

    notes = ((200, 84, PINK), (262, 66, GOLD), (338, 72, TURQUOISE), (410, 64, CREAM), (474, 82, GOLD), (540, 70, PINK))
    return group(
        wash("#4a2f94", "#7a47b8"),
        stripes("#00000014", 36),
        band(176, WOOD),
        spotlight(200, -22, PINK),
        spotlight(380, 6, SKY),
        spotlight(540, 24, GOLD),
        (note(*placing) for placing in notes),
        speaker(536, 96),
        stroke("M486 184V124l-8 -10M472 186h28", STEEL, 4),
        ball(475, 110, 8, MIST),
        curtain(),
        place(SCENE_WIDTH, 0, curtain(), flip=True),
        (ellipse(x, 4, 42, 24, shade(RED, 0.12), stroke=GOLD, stroke_width=4) for x in range(37, SCENE_WIDTH, 74)),
    )


PRODUCTS = (maracas, drum, guitar, saxophone, piano)
