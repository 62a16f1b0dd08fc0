"""The Toy Works: a playroom of balloons and building blocks."""

from kit.palette import (
    CREAM, GOLD, GREEN, LEAF, MIST, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SKY, WHITE, WOOD, light, mix, shade,
)
from kit.svg import circle, ellipse, group, path, rect, star, stroke
from recipes.tycoon.props import bunting, panelling, shelf, stripes, wash
from recipes.tycoon.shapes import ball, box, solid, sparkle, wheel


def block(x, y, colour, size=40):
    return group(box(x, y, size, size, colour, 6), star(x + size / 2 - 1, y + size / 2, size / 3.4, size / 7, CREAM))


def blocks():
    return group(block(-42, -40, RED), block(2, -40, GREEN), block(-20, -80, GOLD))


def duck():
    return group(
        solid("M28 -62Q46 -64 45 -56Q42 -48 26 -50Z", ORANGE, 2),
        solid("M-44 -48Q-30 -36 -8 -42H22Q40 -36 36 -18Q32 0 0 0Q-44 0 -44 -48Z", GOLD, 5),
        ball(12, -58, 21, GOLD),
        path("M-22 -28Q-4 -32 10 -26Q4 -8 -10 -12Q-20 -16 -22 -28Z", mix(GOLD, ORANGE, 0.5)),
        circle(19, -62, 3.5, NAVY),
    )


def teddy():
    fur = light(WOOD, 0.1)
    return group(
        (group(ball(side * 20, -81, 10, fur), ball(side * 26, -36, 10, fur)) for side in (-1, 1)),
        ball(0, -27, 25, fur),
        circle(0, -24, 14, SAND),
        (group(ball(side * 23, -12, 12, fur), circle(side * 23, -12, 6, SAND)) for side in (-1, 1)),
        ball(0, -65, 24, fur),
        ellipse(0, -58, 11, 8, CREAM),
        (circle(x, y, 3, NAVY) for x, y in ((-10, -69), (10, -69), (0, -61))),
        path("M0 -42L-14 -49V-35L14 -49V-35Z", RED),
    )


def train():
    return group(
        ball(14, -82, 8, WHITE),
        solid("M14 -70H36L31 -44H19Z", GOLD, 3),
        box(-14, -48, 56, 30, GREEN, 13),
        box(-42, -66, 36, 48, RED),
        box(-46, -73, 44, 10, GOLD),
        rect(-34, -57, 19, 17, SKY, 4),
        solid("M-44 -22H38L47 -8H-44Z", GOLD, 2),
        wheel(-24, 15),
        wheel(6, 10),
        wheel(28, 10),
    )


def rocking_horse():
    body = (
        "M-30 -42Q-30 -56 -14 -56H6Q8 -76 18 -83L21 -92L27 -82L44 -68Q44 -56 28 -62"
        "Q30 -28 12 -28H-16Q-30 -28 -30 -42Z"
    )
    return group(
        stroke("M-18 -36L-27 -10M14 -36L25 -10", MIST, 8),
        stroke("M-43 -16Q0 8 43 -16", RED, 7),
        stroke("M-28 -48Q-42 -52 -41 -32M20 -84Q4 -80 4 -58", GOLD, 9),
        solid(body, WHITE),
        solid("M-17 -57H5V-46Q-6 -34 -17 -46Z", PURPLE, 2),
        circle(27, -73, 2.5, NAVY),
        sparkle(-28, -76, 8, GOLD),
    )


def balloon(x, y, colour):
    return group(stroke(f"M{x} {y}q8 50 {(196 - x) / 2} 130", CREAM, 1.5), ball(x, y, 19, colour))


def scenery():
    return group(
        wash("#62a8f5", "#3f7fdc"),
        stripes("#ffffff18"),
        (star(x, 66 + x % 3 * 5, 7, 3, light(GOLD), rounding=1) for x in range(274, 460, 44)),
        panelling(146, PURPLE),
        bunting(150, 470, 4, 20),
        bunting(-30, 150, 4),
        (balloon(*placing) for placing in ((180, 66, RED), (216, 58, GOLD), (197, 88, LEAF))),
        solid("M478 204V50L564 6L650 50V204Z", CREAM),
        path("M488 204V56L564 18L640 56V204Z", shade(PINK, 0.1)),
        stroke("M472 52L564 6L656 52", RED, 10),
        shelf(486, 86, 156, [duck(), teddy(), blocks()], 0.46, CREAM),
        shelf(486, 144, 156, [train(), rocking_horse(), duck()], 0.48, CREAM),
    )


PRODUCTS = (blocks, duck, teddy, train, rocking_horse)
