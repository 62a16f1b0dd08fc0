"""The Flower Shop: a glasshouse with hanging baskets."""

from itertools import cycle

from kit.palette import (
    BLUE, CREAM, EARTH, FOREST, GOLD, GREEN, LEAF, ORANGE, PINK, PURPLE, RED, SAND, TURQUOISE, WHITE, WOOD, light, mix,
    shade,
)
from kit.svg import circle, group, path, place, rect, stroke
from recipes.tycoon.props import FESTIVE, SCENE_WIDTH, cloud, shelf, wash
from recipes.tycoon.shapes import ball, blossom, box, leaf, solid, sparkle

CLAY = "#e07a4f"


def pot(colour=CLAY):
    return group(solid("M-19 -24H19L14 0H-14Z", colour), box(-23, -32, 46, 11, light(colour, 0.15)))


def cactus():
    return group(
        stroke("M0 -44H-14Q-23 -44 -23 -54V-60M0 -52H14Q23 -52 23 -62V-68", shade(GREEN, 0.1), 11),
        box(-12, -80, 24, 56, LEAF, 12),
        stroke("M-4 -66v4M4 -56v4M-4 -46v4", FOREST, 2),
        blossom(2, -81, 10, PINK),
        pot(),
    )


def tulips():
    def tulip(angle, colour):
        cup = solid("M-11 -62L-5 -56L0 -64L5 -56L11 -62Q14 -38 0 -38Q-14 -38 -11 -62Z", colour, 3)
        return place(0, -26, stroke("M0 0V-40", GREEN, 4), cup, rotate=angle)

    leaves = (leaf(0, -26, 36, angle, LEAF) for angle in (-55, 55))
    return group(leaves, tulip(-28, GOLD), tulip(28, PINK), tulip(0, RED), pot(BLUE))


def sunflower():
    return group(
        stroke("M0 -28V-60", GREEN, 5),
        (leaf(0, -32, 32, angle, LEAF) for angle in (-68, 68)),
        blossom(0, -66, 27, GOLD, EARTH, 12),
        pot(TURQUOISE),
    )


def bouquet():
    heads = ((-22, -68, PINK), (22, -68, PURPLE), (0, -78, GOLD), (-12, -54, WHITE), (13, -54, RED))
    return group(
        (leaf(0, -44, 50, angle, LEAF) for angle in (-62, -22, 22, 62)),
        solid("M-34 -54H34L7 -16L14 0H-14L-7 -16Z", CREAM),
        (blossom(x, y, 15, colour, ORANGE) for x, y, colour in heads),
        path("M0 -18L-19 -27V-9L19 -27V-9Z", RED),
        ball(0, -18, 5, RED),
    )


def cherry_bonsai():
    crowns = ((-28, -56, 16), (28, -60, 16), (-12, -74, 18), (12, -76, 17))
    return group(
        stroke("M0 -16Q12 -32 -2 -44T2 -70M0 -42L-26 -54M0 -48L26 -58", mix(EARTH, WOOD, 0.5), 8),
        (group(ball(x, y, size, PINK), blossom(x + 2, y, 7, WHITE)) for x, y, size in crowns),
        solid("M-36 -18H36Q34 0 22 0H-22Q-34 0 -36 -18Z", GOLD),
        sparkle(38, -32, 7),
    )


def hanging_basket(x, y, colour):
    return place(
        x,
        y,
        stroke(f"M-20 0L0 -30L20 0M0 -30V{-y}", EARTH, 2),
        (leaf(side * 12, 0, 30, side * angle) for side in (-1, 1) for angle in (50, 125)),
        solid("M-23 0H23Q21 22 0 22Q-21 22 -23 0Z", WOOD),
        (blossom(offset, -4, 10, colour) for offset in (-15, 15, 0)),
    )


def scenery():
    arches = "".join(f"M{x} 222V46Q{x} 6 {x + 55} 6T{x + 111} 46M{x + 55} 6V222" for x in range(0, SCENE_WIDTH, 111))
    return group(
        wash("#8fe0e6", "#e4fae6"),
        cloud(280, 50, 0.6),
        cloud(500, 40, 0.5),
        stroke(arches + "M0 46H666", WHITE, 4),
        (circle(x, 112 + x % 3 * 5, 40, mix(GREEN, FOREST, 0.7)) for x in range(0, 700, 46)),
        rect(0, 120, SCENE_WIDTH, 102, mix(GREEN, FOREST, 0.7)),
        (leaf(x, 204, 74, x % 5 * 14 - 28, shade(FOREST, 0.12)) for x in range(10, 680, 27)),
        (blossom(x, 148 + x % 4 * 9, 8, colour, CREAM) for x, colour in zip(range(171, 460, 39), cycle(FESTIVE))),
        hanging_basket(196, 52, PINK),
        hanging_basket(333, 38, PURPLE),
        hanging_basket(444, 48, RED),
        (box(x, 124, 8, 80, SAND) for x in (496, 634)),
        shelf(484, 122, 170, [sunflower(), tulips(), cactus()], 0.72, SAND),
    )


PRODUCTS = (cactus, tulips, sunflower, bouquet, cherry_bonsai)
