"""The Juice Bar: a stall in an orange grove."""

from kit.palette import (
    CREAM, EARTH, FOREST, GOLD, GREEN, LEAF, MIST, ORANGE, PINK, PURPLE, RED, SAND, TURQUOISE, WHITE, WOOD, light, mix,
)
from kit.svg import circle, clipped, ellipse, group, path, place, rect, stroke
from recipes.tycoon.props import awning, cloud, crate, shelf, sun, tree, wash
from recipes.tycoon.shapes import around, ball, blossom, box, glint, leaf, solid, sparkle


def slice_of(x, y, radius, colour):
    segments = around(x, y, 6, stroke(f"M0 0V{-radius * 0.75:.1f}", CREAM, 1.5))
    return group(circle(x, y, radius, colour), circle(x, y, radius * 0.78, light(colour)), segments)


def straw(x, y):
    outline = f"M{x} {y}l5 -30l15 -6"
    return group(stroke(outline, WHITE, 5), path(outline, "none", stroke=RED, stroke_width=5, stroke_dasharray=5))


def lemonade():
    return group(
        straw(2, -54),
        slice_of(-23, -63, 15, GOLD),
        solid("M-26 -64H26L20 -5Q19 0 14 0H-14Q-19 0 -20 -5Z", MIST),
        solid("M-21 -52H21L16 -6H-16Z", "#ffe14d"),
        place(-5, -40, rect(-6, -6, 12, 12, CREAM, 3), rotate=15),
        place(6, -25, rect(-5, -5, 10, 10, CREAM, 3), rotate=-20),
        glint("M-17 -46L-13 -12"),
    )


def bottle(colour=ORANGE):
    return group(
        solid("M-9 -80H9V-68Q23 -60 23 -46V-8Q23 0 15 0H-15Q-23 0 -23 -8V-46Q-23 -60 -9 -68Z", colour),
        box(-12, -90, 24, 12, GREEN),
        rect(-23, -44, 46, 30, CREAM),
        slice_of(0, -29, 12, colour),
        glint("M-16 -51Q-14 -58 -7 -62"),
    )


def smoothie():
    return group(
        straw(5, -56),
        ball(-13, -60, 13, CREAM),
        ball(13, -60, 13, CREAM),
        ball(0, -68, 14, WHITE),
        ball(-5, -84, 7, RED),
        solid("M-27 -58H27Q26 -22 5 -16V-8L18 -4V0H-18V-4L-5 -8V-16Q-26 -22 -27 -58Z", PINK),
        stroke("M-22 -44q11 7 22 0t21 0", light(PINK, 0.6), 4),
    )


def coconut():
    return group(
        stroke("M-8 -44L-20 -76", SAND, 3),
        place(-19, -72, solid("M-26 4Q0 -30 26 4Q0 -3 -26 4Z", TURQUOISE), rotate=-22),
        straw(10, -44),
        solid("M-35 -46Q-38 0 0 0Q38 0 35 -46Z", mix(EARTH, WOOD, 0.4), 6),
        ellipse(0, -46, 35, 9, WHITE),
        ellipse(0, -46, 27, 5, SAND),
        stroke("M-22 -28l3 9M-8 -20l1 9M8 -27v9", EARTH, 2),
        blossom(29, -38, 15, PINK),
    )


def pineapple():
    body = "M-27 -58H27Q38 -30 24 -6Q20 0 12 0H-12Q-20 0 -24 -6Q-38 -30 -27 -58Z"
    lattice = "".join(f"M{x} -60l60 60M{x + 60} -60l-60 60" for x in range(-84, 30, 18))
    return group(
        (leaf(-6, -54, 38, angle) for angle in (-52, 22, -26, -2)),
        straw(14, -54),
        solid(body, GOLD, 6),
        clipped(path(body, GOLD), stroke(lattice, ORANGE, 2.5)),
        ellipse(0, -58, 27, 6, light(GOLD, 0.6)),
        slice_of(-29, -52, 13, RED),
        sparkle(38, -66, 8),
    )


def fruit_crate(x, y, colour):
    return group((ball(x + offset, y - 34, 10, colour) for offset in (-20, 20, -7, 8)), crate(x, y, 64, 32))


def scenery():
    return group(
        wash("#5cbcf7", CREAM),
        sun(205, 36, 20),
        cloud(320, 44, 0.7),
        cloud(70, 40, 0.6),
        path("M0 90Q110 44 250 78T666 56V222H0Z", LEAF),
        (tree(x, y, 0.5, fruit=ORANGE) for x, y in ((268, 86), (350, 92), (410, 84))),
        path("M0 112Q180 74 340 88T666 96V222H0Z", mix(GREEN, FOREST, 0.55)),
        path("M0 170Q200 136 400 160T666 150V222H0Z", FOREST),
        tree(196, 176, 1.15, LEAF, ORANGE),
        (blossom(x, y, 6, WHITE) for x, y in ((262, 160), (318, 178), (372, 150), (424, 172))),
        box(478, 40, 164, 140, EARTH),
        shelf(488, 108, 144, [bottle(colour) for colour in (ORANGE, RED, GOLD, LEAF, PURPLE)], 0.42),
        (box(x, 30, 9, 170, SAND) for x in (472, 639)),
        awning(461, 14, 198, 46, ORANGE, 9),
        box(457, 8, 206, 11, CREAM),
        crate(560, 204, 184, 54),
        fruit_crate(604, 174, ORANGE),
        fruit_crate(526, 174, GOLD),
    )


PRODUCTS = (lemonade, bottle, smoothie, coconut, pineapple)
