"""The Motor Works: a garage with a car on the lift."""

from kit.palette import (
    BLUE, CREAM, EARTH, GOLD, MIST, NAVY, ORANGE, RED, SAND, SKY, SLATE, STEEL, TURQUOISE, WHITE, WOOD, light, mix,
    shade,
)
from kit.svg import group, path, place, rect, stroke
from kit.widgets import plate
from recipes.tycoon.props import band, bricks, lamp, wash
from recipes.tycoon.shapes import around, ball, box, ring, solid, wheel


def bicycle():
    return group(
        (group(ring(x, -19, 17, MIST, 4), around(x, -19, 8, stroke("M0 0V-15", STEEL, 1))) for x in (-26, 26)),
        stroke("M-26 -19L-12 -46H18L-3 -19ZM-3 -19L-15 -54M26 -19L15 -60", RED, 4.5),
        stroke("M-22 -56h13M7 -62h12", SAND, 5),
        ball(-3, -19, 5, GOLD),
    )


def scooter():
    body = "M-44 -14Q-44 -40 -20 -40H-4Q-8 -22 6 -22Q18 -24 15 -64H25L30 -32Q44 -30 45 -16H22L14 -11H-10Z"
    return group(
        wheel(-25, 13),
        wheel(30, 13),
        box(-38, -48, 36, 10, EARTH, 5),
        solid(body, TURQUOISE),
        stroke("M20 -68H6", MIST, 5),
        ball(26, -66, 7, GOLD),
    )


def runabout(colour=GOLD):
    body = "M-45 -18Q-46 -36 -36 -40Q-30 -66 -4 -66Q18 -66 26 -42Q46 -40 46 -18Q46 -11 40 -11H-40Q-45 -11 -45 -18Z"
    return group(
        solid(body, colour),
        path("M-27 -41Q-24 -57 -8 -59V-41ZM-2 -59Q13 -58 18 -41H-2Z", light(SKY)),
        ball(39, -31, 4.5, WHITE),
        wheel(-25, 13),
        wheel(24, 13),
    )


def fire_engine():
    ladder = "M0 0H62M0 -9H62" + "".join(f"M{x} 0v-9" for x in range(6, 60, 10))
    return group(
        place(-42, -58, stroke(ladder, MIST, 3), rotate=-16),
        box(-36, -62, 18, 10, STEEL),
        box(20, -66, 12, 10, SKY),
        solid("M-45 -54H8V-59H34L46 -36V-11H-45Z", RED),
        path("M15 -52H30L38 -37H15Z", light(SKY)),
        rect(-45, -30, 91, 5, CREAM),
        (box(x, -48, 18, 13, MIST, 2) for x in (-39, -16)),
        wheel(-25, 13),
        wheel(25, 13),
    )


def racer():
    return group(
        stroke("M-8 -40L-14 -84", MIST, 2.5),
        rect(-13, -84, 32, 24, WHITE),
        (rect(-13 + 8 * i, -84 + 8 * j, 8, 8, NAVY) for i in range(4) for j in range(3) if (i + j) % 2),
        ball(2, -41, 11, WHITE),
        rect(3, -46, 10, 6, NAVY, 3),
        solid("M-46 -52H-26L-32 -38L14 -35Q40 -30 47 -12H-42V-42Z", ORANGE),
        ball(0, -23, 7, WHITE),
        wheel(-27, 15),
        wheel(27, 12),
    )


def tool_board():
    def spanner(x, length):
        return group(stroke(f"M{x} 46v{length}", MIST, 5), stroke(f"M{x - 5} 33a7 7 0 1 0 10 0", MIST, 4))

    return group(box(140, 22, 70, 62, WOOD), spanner(156, 28), spanner(175, 22), spanner(194, 16))


def scenery():
    return group(
        wash("#7fa6c4", "#5d84a8"),
        bricks("#94b8d2", 60, 26),
        band(150, shade(RED, 0.12)),
        plate(218, 20, 230, 200, SLATE, GOLD, 10, 7),
        (box(225, y, 216, 20, mix(SLATE, BLUE, 0.25), 2) for y in range(27, 200, 21)),
        (rect(x, 50, 34, 14, light(SKY), 4) for x in range(232, 420, 42)),
        tool_board(),
        box(548, 104, 18, 100, STEEL),
        place(557, 104, runabout(RED), scale=1.3),
        box(486, 102, 142, 10, GOLD),
        lamp(470, 14, GOLD),
        lamp(640, 14, GOLD),
        (box(604, y, 54, 18, NAVY, 8) for y in (180, 163, 146)),
    )


PRODUCTS = (bicycle, scooter, runabout, fire_engine, racer)
