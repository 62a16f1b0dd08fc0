"""What grows on the lands. Each is drawn upward from the point where it meets the ground, lit from the left."""

import math

from kit.palette import CREAM, EARTH, FOREST, GOLD, GREEN, LEAF, NIGHT, ORANGE, STEEL, WHITE, WOOD, light, mix, shade
from kit.svg import circle, clipped, ellipse, path, place, polygon, rect, stroke


def ground_shadow(radius):
    return ellipse(radius * 0.15, 1, radius, radius * 0.36, NIGHT, opacity=0.16)


def foliage(colour, *blobs):
    """A cloud of leaves from (x, y, radius) circles."""
    return (
        [circle(x, y, radius, shade(colour, 0.18)) for x, y, radius in blobs],
        [circle(x - radius * 0.12, y - radius * 0.18, radius * 0.84, colour) for x, y, radius in blobs],
        [ellipse(x - r * 0.3, y - r * 0.5, r * 0.36, r * 0.22, light(colour, 0.3)) for x, y, r in blobs[1:]],
    )


def tree(colour, fruit=None):
    spots = ((-20, -42), (-2, -52), (17, -44), (9, -70), (-13, -64))
    return (
        ground_shadow(26),
        path("M-7 1Q-3 -12 -4 -36H4Q3 -12 7 1Q0 4 -7 1Z", EARTH),
        foliage(colour, (0, -44, 19), (18, -48, 17), (-18, -47, 17), (0, -65, 21)),
        fruit and [(circle(x, y, 3.8, fruit), circle(x - 1, y - 1.2, 1.2, WHITE, opacity=0.7)) for x, y in spots],
    )


def pine(colour=FOREST):
    def tier(y, half):
        return (
            polygon([(-half, y), (0, y + 5), (half, y), (0, y - 30)], shade(colour, 0.2), rounding=2.5),
            polygon([(-half, y), (-1, y + 4), (0, y - 30)], light(colour, 0.08), rounding=2.5),
        )

    return ground_shadow(20), rect(-4, -14, 8, 16, EARTH, 3), tier(-16, 22), tier(-33, 17), tier(-49, 11)


def bush(berries, colour=GREEN):
    return (
        ground_shadow(22),
        foliage(colour, (12, -7, 10), (-12, -7, 10), (0, -12, 13)),
        [circle(x, y, 2.5, berries) for x, y in ((-13, -8), (-2, -17), (3, -7), (13, -10))],
    )


def flower(colour, height=13):
    angles = (math.tau * petal / 5 for petal in range(5))
    return (
        stroke(f"M0 0V{-height}M0 -1L4 -5", FOREST, 1.8),
        [circle(3.6 * math.sin(angle), -height - 3.6 * math.cos(angle), 2.9, colour) for angle in angles],
        circle(0, -height, 2.2, ORANGE if colour == GOLD else GOLD),
    )


def flowers(first, second):
    return place(-11, -1, flower(first, 11)), place(1, -3, flower(second, 16)), place(10, 3, flower(first, 10))


def sunflower():
    return ground_shadow(9), place(0, 0, flower(GOLD, 17), circle(0, -17, 2.8, EARTH), scale=1.7)


def toadstool(colour):
    cap = "M-15 -11Q-14 -27 0 -27Q14 -27 15 -11Q0 -5 -15 -11Z"
    spots = [circle(x, y, radius, CREAM) for x, y, radius in ((-8, -18, 3), (2, -23, 2.6), (6, -14, 3))]
    return (
        ground_shadow(12),
        rect(-5, -12, 10, 14, CREAM, 4),
        path(cap, shade(colour, 0.15)),
        clipped(path(cap, WHITE), ellipse(-3, -20, 15, 11, colour), spots),
    )


def bamboo():
    def cane(x, height, lean):
        leaf = path("M0 0Q10 -9 22 -3Q10 3 0 0Z", FOREST)
        return place(
            x,
            0,
            stroke(f"M0 0V{-height}", mix(GREEN, FOREST, 0.4), 6),
            stroke(f"M-1 0V{-height}", LEAF, 2),
            [stroke(f"M-3 {-y}h6", CREAM, 1.6) for y in range(14, height, 16)],
            [place(0, y - height, leaf, flip=y % 24 == 0, rotate=lean * 2) for y in (0, 4, 24, 30)],
            rotate=lean,
        )

    return ground_shadow(20), cane(-10, 66, -7), cane(10, 58, 8), cane(0, 84, 0)


def palm():
    frond = "M0 0Q20 -20 42 4Q20 -4 0 0Z"
    crown = [
        place(0, 0, place(0, 0, path(frond, colour), rotate=angle), flip=flip)
        for angle, colour in ((22, shade(FOREST, 0.05)), (-48, mix(GREEN, FOREST, 0.5)), (-12, FOREST))
        for flip in (False, True)
    ]
    return (
        ground_shadow(24),
        stroke("M0 0Q-3 -36 10 -66", WOOD, 9),
        path("M0 0Q-3 -36 10 -66", "none", stroke=shade(WOOD), stroke_width=9, stroke_dasharray="2 8"),
        place(10, -68, crown, circle(-4, 5, 4.5, EARTH), circle(5, 6, 4.5, EARTH)),
    )


def pumpkin():
    return (
        ground_shadow(13),
        stroke("M0 -14q0 -5 4 -6", FOREST, 3),
        ellipse(0, -7, 13, 9, shade(ORANGE, 0.12)),
        ellipse(-1, -7, 8, 9, ORANGE),
        ellipse(-1, -7, 3, 9, light(ORANGE, 0.22)),
    )


def rock():
    return (
        ground_shadow(15),
        polygon([(-12, 0), (-8, -11), (3, -14), (12, -6), (12, 1), (0, 3)], shade(STEEL, 0.15), rounding=2),
        polygon([(-12, -1), (-8, -11), (3, -14), (3, -5)], light(STEEL, 0.25), rounding=2),
    )
