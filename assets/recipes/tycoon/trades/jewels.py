"""The Jeweller: a salon with a chandelier and lit niches."""

import math

from kit.palette import CREAM, GOLD, LEAF, NAVY, PINK, PURPLE, RED, SKY, TURQUOISE, WHITE, WOOD, light, shade
from kit.svg import circle, group, linear, path, place, radial, rect, stroke
from recipes.tycoon.props import SCENE_WIDTH, panelling, shelf, wash
from recipes.tycoon.shapes import around, ball, box, leaf, ring, solid, sparkle


def gem(x, y, size, colour):
    return place(
        x,
        y,
        path("M-12 -14H12L20 -4L0 18L-20 -4Z", colour),
        path("M-12 -14H0L-8 -4H-20ZM0 -14L8 -4H-8Z", light(colour, 0.55)),
        path("M8 -4H20L0 18Z", shade(colour)),
        path("M-8 -4H8L0 18Z", light(colour, 0.25)),
        scale=size / 20,
    )


def ruby_ring():
    hoop = ring(0, -28, 23, shade(GOLD), 10), ring(-1, -29, 23, GOLD, 7)
    return group(hoop, gem(0, -66, 21, RED), sparkle(26, -76, 7))


def pocket_watch():
    return group(
        ring(0, -82, 8, GOLD, 4),
        box(-6, -76, 12, 10, GOLD),
        ball(0, -35, 35, GOLD),
        circle(0, -35, 26, CREAM),
        around(0, -35, 12, stroke("M0 -22v3", WOOD, 2)),
        stroke("M0 -52V-35L11 -28", NAVY, 3.5),
    )


def necklace():
    angles = [math.pi * step / 8 for step in range(9)]
    return group(
        solid("M-13 -88H13Q14 -72 42 -66Q38 -24 14 -10L24 0H-24L-14 -10Q-38 -24 -42 -66Q-14 -72 -13 -88Z", PURPLE),
        (ball(22 * math.cos(angle), -70 + 28 * math.sin(angle), 5, WHITE) for angle in angles),
        gem(0, -28, 12, LEAF),
    )


def diamond():
    cushion = box(-38, -18, 76, 18, RED, 9)
    return group(cushion, gem(0, -50, 42, SKY), sparkle(-32, -86, 8), sparkle(34, -32, 8))


def crown():
    return group(
        solid("M-32 -30Q-34 -66 0 -66Q34 -66 32 -30Z", RED),
        solid("M-35 -10L-41 -60L-19 -38L0 -74L19 -38L41 -60L35 -10Z", GOLD),
        (ball(x, y, 6, WHITE) for x, y in ((-40, -63), (0, -78), (40, -63))),
        box(-39, -15, 78, 15, WHITE, 7),
        gem(0, -34, 12, TURQUOISE),
        (ball(x, -26, 4.5, RED) for x in (-23, 23)),
        sparkle(22, -80, 7),
    )


def niche(x, ware):
    arch = path(f"M{x - 36} 116V56a36 36 0 0 1 72 0V116Z", linear(CREAM, PINK), stroke=GOLD, stroke_width=5)
    return group(arch, shelf(x - 42, 112, 84, [ware], 0.62, GOLD))


def chandelier(x):
    def arm(reach):
        flame = circle(reach, 20, 13, radial((CREAM, 0.8), (CREAM, 0))), leaf(reach, 26, 13, 0, light(GOLD))
        curve = stroke(f"M0 44Q{reach} 70 {reach} 38", GOLD, 3.5)
        return group(curve, rect(reach - 3, 26, 6, 14, CREAM, 2), flame, gem(reach * 0.8, 66, 6, SKY))

    return place(x, 0, (arm(reach) for reach in (-62, -30, 30, 62)), stroke("M0 0V52", GOLD, 4), gem(0, 58, 12, SKY))


def scenery():
    lattice = "".join(f"M{x} 0l160 160M{x + 160} 0l-160 160" for x in range(-160, SCENE_WIDTH, 40))
    return group(
        wash("#17959c", "#126a80"),
        stroke(lattice, GOLD, 1.2, opacity=0.25),
        panelling(146, "#154f6e"),
        rect(0, 143, SCENE_WIDTH, 5, GOLD),
        chandelier(342),
        niche(196, pocket_watch()),
        niche(502, necklace()),
        niche(604, crown()),
        (sparkle(*placing, CREAM) for placing in ((254, 34, 7), (438, 26, 8), (553, 20, 6), (60, 20, 7))),
    )


PRODUCTS = (ruby_ring, pocket_watch, necklace, diamond, crown)
