"""The Spaceport: a launch tower under the evening stars."""

from kit.palette import BLUE, CREAM, GOLD, LEAF, MIST, NAVY, ORANGE, PURPLE, RED, SAND, SKY, SLATE, STEEL, WHITE, light
from kit.svg import circle, clipped, ellipse, group, path, place, rect, stroke
from kit.widgets import plate
from recipes.tycoon.props import band, cloud, starfield, wash
from recipes.tycoon.shapes import ball, box, ring, solid, sparkle, wheel


def satellite():
    def wing(x):
        return group(plate(x, -13, 28, 26, BLUE, MIST, 2, 2), stroke(f"M{x + 14} -12v24M{x + 1} 0h26", SKY, 1.2))

    dish = stroke("M0 -16V-42", MIST, 3), solid("M-19 -36Q0 -10 19 -36Z", WHITE, 2), ball(0, -44, 4, RED)
    wings = stroke("M-20 0H20", MIST, 4), wing(-45), wing(17)
    return place(2, -27, wings, dish, box(-12, -18, 24, 38, GOLD), rotate=-16)


def rover():
    return group(
        stroke("M18 -40V-64M-26 -40L-32 -62", STEEL, 4),
        place(-32, -62, solid("M-14 -8Q0 14 14 -8Z", MIST, 2), rotate=-20),
        box(4, -78, 32, 19, WHITE, 6),
        ball(25, -69, 6, BLUE),
        box(-38, -45, 76, 22, WHITE, 6),
        rect(-30, -37, 34, 6, ORANGE, 3),
        (group(wheel(x, 12), ring(x, -12, 11, GOLD, 2.5)) for x in (-30, 0, 30)),
    )


def rocket():
    hull = "M0 -94Q28 -62 16 -14H-16Q-28 -62 0 -94Z"
    return group(
        solid("M-14 -44Q-36 -28 -32 0L-12 -16H12L32 0Q36 -28 14 -44Z", RED),
        box(-10, -16, 20, 10, GOLD),
        solid(hull, WHITE, 5),
        clipped(path(hull, WHITE), rect(-20, -96, 40, 24, RED)),
        circle(0, -52, 11, STEEL),
        ball(0, -52, 8, BLUE),
    )


def shuttle():
    return group(
        (solid(f"M{x - 7} 0V-62L{x} -76L{x + 7} -62V0Z", MIST, 3) for x in (-24, 24)),
        solid("M-16 -10V-72Q0 -112 16 -72V-10Z", ORANGE),
        solid("M0 -58L43 -12V-5H-43V-12Z", WHITE),
        solid("M-11 0V-52Q0 -94 11 -52V0Z", WHITE, 3),
        stroke("M-5 -54Q0 -59 5 -54M0 -22V-3", NAVY, 4),
        stroke("M-33 -12h12M21 -12h12", BLUE, 4),
    )


def saucer():
    return group(
        stroke("M-18 -24L-28 -3h-6M18 -24L28 -3h6", STEEL, 4),
        ball(0, -52, 26, light(SKY)),
        ball(0, -53, 14, LEAF),
        (circle(x, -55, 3, NAVY) for x in (-5, 6)),
        solid("M-47 -32Q-30 -46 0 -45Q30 -46 47 -32Q34 -16 0 -16Q-34 -16 -47 -32Z", PURPLE),
        (ball(x, -31, 4.5, GOLD) for x in (-28, -10, 10, 28)),
        sparkle(35, -72, 8, GOLD),
    )


def ringed_planet(x, y):
    far_side = ellipse(0, 0, 42, 10, "none", stroke=SAND, stroke_width=5)
    return place(x, y, far_side, ball(0, 0, 24, ORANGE), stroke("M-42 0A42 10 0 0 0 42 0", SAND, 5), rotate=-18)


def scenery():
    gantry = "M604 190V30H630V190M604 30" + "l26 16l-26 16" * 5 + "M604 66H566M604 120H572"
    return group(
        wash("#1b1f5e", "#5a3a9e", "#f58a8a"),
        starfield(70, 4),
        ringed_planet(226, 46),
        ball(452, 36, 15, MIST),
        stroke("M330 46L384 20", CREAM, 2, opacity=0.5),
        sparkle(330, 46, 8),
        path("M0 170L90 136L170 166L260 146L340 172L430 140L520 170L666 144V222H0Z", "#54388c"),
        solid("M176 186a38 38 0 0 1 76 0Z", STEEL, 7),
        stroke("M196 172h36", GOLD, 6, stroke_dasharray="3 9"),
        stroke(gantry, ORANGE, 3.5),
        ball(617, 22, 5, RED),
        place(548, 174, rocket(), scale=1.7),
        band(182, SLATE),
        (cloud(x, 196, 0.7, MIST) for x in (502, 590)),
    )


PRODUCTS = (satellite, rover, rocket, shuttle, saucer)
