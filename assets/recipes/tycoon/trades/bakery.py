"""The Bakery: a brick oven and shelves of bread."""

from kit.palette import CREAM, EARTH, GOLD, MIST, ORANGE, PINK, RED, SAND, TURQUOISE, WHITE, WOOD, light, mix, shade
from kit.svg import circle, group, linear, path, place, rect, stroke
from recipes.tycoon.props import bricks, bunting, lamp, panelling, shelf, wash
from recipes.tycoon.shapes import ball, box, leaf, solid, sparkle

CRUST = "#e9a24f"


def loaf():
    return group(
        solid("M-44 -14Q-44 -52 0 -52Q44 -52 44 -14Q44 0 30 0H-30Q-44 0 -44 -14Z", CRUST, 6),
        stroke("M-25 -38q7 5 8 16M-5 -44q7 6 8 19M15 -41q7 5 8 16", CREAM, 5),
    )


def pretzel():
    knot = "M-24 -10L10 -46C22 -72 50 -52 36 -26C24 -2 -24 -2 -36 -26C-50 -52 -22 -72 -10 -46L24 -10"
    salt = ((-34, -44), (-24, -56), (26, -56), (36, -40), (0, -9), (-28, -19), (0, -36))
    return group(
        stroke(knot, shade(CRUST), 14), place(-1, -2, stroke(knot, CRUST, 10)), (circle(*at, 1.8, WHITE) for at in salt)
    )


def cupcake():
    return group(
        solid("M-30 -38H30L22 0H-22Z", TURQUOISE),
        stroke("M-17 -34l4 30M0 -34v30M17 -34l-4 30", light(TURQUOISE), 3),
        box(-35, -52, 70, 20, PINK, 10),
        box(-26, -66, 52, 19, light(PINK, 0.25), 10),
        box(-15, -77, 30, 16, light(PINK, 0.5), 8),
        ball(0, -83, 8, RED),
    )


def tier(width, top, height, sponge, icing):
    drips = (circle(x, top + 9, 6, icing) for x in range(-width // 2 + 6, width // 2, 12))
    return group(box(-width / 2, top, width, height, sponge, 6), drips, rect(-width / 2, top, width, 10, icing, 5))


def gateau():
    return group(
        solid("M-18 0L-6 -14H6L18 0Z", MIST),
        (ball(x, -63, 8, RED) for x in (-24, 0, 24)),
        tier(72, -58, 42, mix(EARTH, WOOD, 0.3), CREAM),
        rect(-36, -33, 72, 5, PINK),
        box(-44, -18, 88, 7, WHITE),
    )


def wedding_cake():
    return group(
        tier(84, -30, 27, CREAM, PINK),
        tier(60, -53, 24, CREAM, PINK),
        tier(36, -74, 22, CREAM, PINK),
        box(-46, -6, 92, 6, GOLD),
        solid("M0 -73C-22 -86 -8 -99 0 -89C8 -99 22 -86 0 -73Z", RED, 2),
        sparkle(35, -68, 8),
    )


def oven():
    arch = "M228 200V124Q228 56 333 56Q438 56 438 124V200"
    return group(
        box(304, -6, 58, 50, shade(RED, 0.2)),
        solid("M216 200V120Q216 28 333 28Q450 28 450 120V200Z", mix(RED, WOOD, 0.5), 8),
        path(arch, "none", stroke=SAND, stroke_width=15, stroke_dasharray="21 3"),
        path("M235 200V124Q235 63 333 63Q431 63 431 124V200Z", linear("#3a1f2b", "#59262a", "#c8502d")),
        (leaf(x, 192, size, lean, ORANGE) for x, size, lean in ((290, 44, -14), (333, 58, 0), (376, 46, 14))),
        (leaf(x, 196, 34, 0, GOLD) for x in (308, 335, 360)),
    )


def scenery():
    return group(
        wash("#f7cf95", "#efb274"),
        bricks(light(SAND, 0.3)),
        panelling(140, WOOD),
        oven(),
        lamp(186, 26, TURQUOISE),
        shelf(476, 56, 172, [loaf(), pretzel(), loaf()], 0.55, EARTH),
        shelf(476, 116, 172, [cupcake(), gateau(), cupcake(), gateau()], 0.45, EARTH),
        bunting(-10, 160, 6),
    )


PRODUCTS = (loaf, pretzel, cupcake, gateau, wedding_cake)
