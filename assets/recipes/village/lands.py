"""The seven islands.

A land's picture holds two layers. Its lower 312 rows are the island, on which the creature stands; its upper 200
rows are shown in front of the creature, over the island's lower 200 rows. As a land grows, that front layer slips
up by as much as 22 rows, so it holds only loose things that may stand anywhere on the grass. Grown lands also
overlap at their tips, which is why everything tall keeps to the sides.
"""

import math
import random
from dataclasses import dataclass

from kit.outputs import Picture
from kit.palette import BLUE, CREAM, EARTH, FOREST, GOLD, GREEN, LEAF, MIST, ORANGE, PINK, PURPLE, RED, SAND, SKY
from kit.palette import STEEL, TURQUOISE, WHITE, WOOD, light, mix, shade
from kit.svg import circle, clipped, document, ellipse, linear, path, place, polygon, rect, stroke
from recipes.village.buildings import castle, cottage, fence, haystack, lantern, lighthouse, pagoda, rowing_boat
from recipes.village.buildings import toadstool_house, windmill
from recipes.village.plants import bamboo, bush, flowers, palm, pine, pumpkin, rock, sunflower, toadstool, tree

SIZE = 512
FRONT_ROWS = 200
GRASS_ROW = 378  # of the middle of the grass, from which everything here is measured
HALF_WIDTH, HALF_DEPTH = 214, 90
CLIFF = 24
COVE = (168, 92)  # where the water widens, and something floats


@dataclass(frozen=True)
class Land:
    """`scenery` stands behind the creature and `foreground` before it; both list (x, y, scale, drawing)."""

    grass: str
    cliff: str
    clearing: str
    petals: str
    afloat: object
    scenery: tuple
    foreground: tuple


def diamond(half_width, half_depth, y=0):
    """The outline of an isometric square with soft corners: its front half from right to left, then its back."""

    def bulge(value):
        return math.copysign(abs(value) ** 1.5, value)

    angles = (math.tau * step / 96 for step in range(96))
    return [(half_width * bulge(math.cos(angle)), y + half_depth * bulge(math.sin(angle))) for angle in angles]


RIM = diamond(HALF_WIDTH, HALF_DEPTH)
FRONT_RIM = RIM[: len(RIM) // 2 + 1]


def water():
    ripples = {"stroke": WHITE, "stroke_width": 2, "stroke_linecap": "round", "stroke_dasharray": "34 22 8 40"}

    def ring(spread, colour):
        return (
            polygon(diamond(245 + spread, 104 + spread / 2, CLIFF), colour),
            ellipse(COVE[0] - 8, COVE[1] - 8, 66 + spread, 29 + spread / 2, colour),
            ellipse(-124, 92, 58 + spread, 24 + spread / 2, colour),
        )

    return (
        ring(9, light(SKY, 0.62)),
        ring(0, mix(SKY, TURQUOISE, 0.3)),
        stroke("M-156 102q12 5 28 6m10 0h6M196 92q12 -3 17 -9", WHITE, 2, opacity=0.8),
        polygon(diamond(236, 100, CLIFF), "none", opacity=0.8, **ripples),
        polygon(diamond(222, 95, CLIFF), light(SKY, 0.75)),
    )


def cliff(colour, chance):
    def band(depth, fill, **style):
        return polygon(FRONT_RIM + [(x, y + depth) for x, y in reversed(FRONT_RIM)], fill, **style)

    stones = [
        ellipse(x, y + chance.uniform(14, 20), chance.uniform(3, 7), 2.4, light(colour, 0.25))
        for x, y in FRONT_RIM[3:-3:2]
    ]
    shadow_side = rect(0, 0, HALF_WIDTH, HALF_DEPTH + CLIFF, shade(colour, 0.9), opacity=0.2)
    return band(CLIFF, shade(colour, 0.14)), band(CLIFF - 7, colour), stones, clipped(band(CLIFF, WHITE), shadow_side)


def turf(land, chance):
    """The grass: a fringe that hangs over the cliff, mown squares, tufts and fallen petals."""
    edge = mix(land.grass, FOREST, 0.5)
    fringe = [ellipse(x, y + 3, 9, chance.uniform(4, 8), edge) for x, y in FRONT_RIM[3:-3]]
    squares = [
        polygon([(x - 40, y), (x, y - 17.5), (x + 40, y), (x, y + 17.5)], light(land.grass, 0.13))
        for x in range(-200, 201, 80)
        for y in range(-70, 106, 35)
    ]
    spots = [(chance.uniform(-200, 200), chance.uniform(-80, 80)) for _ in range(70)]
    tufts = [stroke(f"M{x:.0f} {y:.0f}m-3 -4l2 4l1 -6l1 6l2 -4", edge, 1.3, opacity=0.7) for x, y in spots[:34]]
    petals = [ellipse(x, y, 2.4, 1.5, land.petals) for x, y in spots[34:]]
    return (
        polygon(diamond(HALF_WIDTH + 1, HALF_DEPTH, 4), edge),
        fringe,
        polygon(RIM, land.grass),
        clipped(polygon(diamond(HALF_WIDTH - 8, HALF_DEPTH - 4), WHITE), squares, tufts, petals),
        polygon(RIM, "none", stroke=linear((CREAM, 0), (CREAM, 0.55)), stroke_width=2),
    )


def clearing(colour):
    """The creature's place, and stepping stones from it to the house."""
    slabs = ((0, 38, 70, 39), (-70, 8, 10, 4.5), (-88, -3, 8, 4))
    return [
        (ellipse(x, y + 2, width, depth, shade(colour, 0.16)), ellipse(x, y, width, depth, colour))
        for x, y, width, depth in slabs
    ]


def lily_pads():
    pad = path("M0 0L11 -3A12 5.5 0 1 0 11 3Z", GREEN)
    lily = circle(-12, 0, 5, PINK), circle(-12, 0, 2, CREAM)
    return place(-9, 3, pad), place(15, -6, pad, scale=0.7, flip=True), lily


def duck():
    return (
        ellipse(0, 3, 15, 4, WHITE, opacity=0.7),
        path("M-10 -4Q-10 4 0 4Q11 4 13 -8Q4 -4 -10 -4Z", GOLD),
        polygon([(-17, -8), (-10, -11), (-10, -6)], ORANGE),
        circle(-6, -9, 6, GOLD),
        circle(-8, -10, 1.2, EARTH),
    )


def standing(things):
    return [place(x, y, drawing, scale=scale) for x, y, scale, drawing in sorted(things, key=lambda thing: thing[1])]


def picture(land, seed):
    chance = random.Random(seed)
    island = water(), cliff(land.cliff, chance), turf(land, chance), clearing(land.clearing)
    return document(
        SIZE,
        SIZE,
        place(SIZE / 2, GRASS_ROW, island, place(*COVE, land.afloat), standing(land.scenery)),
        place(SIZE / 2, GRASS_ROW - (SIZE - FRONT_ROWS), standing(land.foreground)),
    )


def meadow():
    scenery = (
        (-128, -14, 1, cottage(RED)),
        (-58, -58, 0.62, pine()),
        (84, -44, 0.8, tree(GREEN)),
        (132, -16, 1.1, tree(GREEN, RED)),
        (182, 4, 0.7, pine()),
        (-186, 10, 0.7, bush(PINK)),
        (42, -66, 0.7, bush(WHITE)),
    )
    foreground = (
        (-112, 50, 1, fence(WHITE, 1)),
        (-62, 70, 1, flowers(WHITE, RED)),
        (126, 46, 1, bush(GOLD)),
        (78, 66, 1, flowers(PINK, WHITE)),
    )
    return Land(LEAF, WOOD, SAND, WHITE, duck(), scenery, foreground)


def blossom_garden():
    scenery = (
        (-124, -14, 0.95, cottage(BLUE)),
        (-60, -54, 0.7, tree(light(PINK), WHITE)),
        (136, -14, 1.15, tree(PINK, WHITE)),
        (80, -46, 0.8, tree(light(PINK), WHITE)),
        (186, 6, 0.7, bush(PINK)),
        (-186, 8, 1, flowers(PINK, WHITE)),
    )
    foreground = (
        (-122, 48, 1, bush(WHITE, PINK)),
        (-72, 68, 1, flowers(PURPLE, WHITE)),
        (116, 48, 1, fence(WHITE, -1)),
        (64, 70, 1, flowers(RED, PINK)),
    )
    return Land(mix(LEAF, GREEN, 0.3), light(WOOD, 0.15), CREAM, light(PINK), lily_pads(), scenery, foreground)


def farm():
    scenery = (
        (-118, -12, 1.05, windmill()),
        (126, -16, 0.85, cottage(WOOD, RED)),
        (56, -56, 0.9, haystack()),
        (-56, -56, 0.7, tree(ORANGE)),
        (186, 8, 0.7, haystack()),
    )
    foreground = (
        *((x, y, 0.9, sunflower()) for x, y in ((-124, 46), (-102, 56), (-80, 65))),
        (130, 42, 1, fence(WOOD, -1)),
        (84, 63, 1.1, pumpkin()),
        (58, 73, 0.8, pumpkin()),
    )
    return Land(mix(LEAF, GOLD, 0.22), WOOD, light(WOOD, 0.35), GOLD, duck(), scenery, foreground)


def bamboo_grove():
    scenery = (
        (-124, -10, 1, pagoda(TURQUOISE)),
        (-56, -56, 0.7, bamboo()),
        (84, -42, 0.9, bamboo()),
        (128, -18, 1.1, bamboo()),
        (172, 2, 0.85, bamboo()),
        (-184, 8, 0.9, rock()),
    )
    foreground = (
        (-118, 48, 1, lantern(RED)),
        (-76, 68, 0.9, bush(WHITE)),
        (128, 44, 1.1, rock()),
        (86, 62, 1, flowers(RED, WHITE)),
    )
    return Land(mix(LEAF, TURQUOISE, 0.2), STEEL, SAND, CREAM, lily_pads(), scenery, foreground)


def toadstool_wood():
    scenery = (
        (-122, -10, 1.05, toadstool_house()),
        (-56, -56, 0.8, pine()),
        (76, -46, 0.95, pine()),
        (120, -22, 1.3, pine()),
        (168, 4, 1.7, toadstool(PURPLE)),
        (-184, 8, 0.9, toadstool(ORANGE)),
    )
    foreground = (
        (-118, 50, 1.1, toadstool(RED)),
        (-88, 63, 0.7, toadstool(RED)),
        (116, 48, 1, lantern(ORANGE)),
        (76, 68, 0.9, bush(SKY, FOREST)),
    )
    return Land(mix(GREEN, LEAF, 0.2), EARTH, light(WOOD, 0.45), light(GOLD), lily_pads(), scenery, foreground)


def harbour():
    scenery = (
        (-122, -10, 1.05, lighthouse()),
        (-168, 8, 1, rock()),
        (84, -40, 0.85, palm()),
        (142, -8, 1.1, palm()),
        (-58, -56, 0.8, bush(RED)),
        (182, 8, 0.7, rock()),
    )
    foreground = (
        (-112, 50, 1, fence(WOOD, 1)),
        (-62, 70, 0.7, rock()),
        (122, 48, 1, bush(RED)),
        (76, 66, 1, flowers(ORANGE, RED)),
    )
    return Land(light(LEAF, 0.1), shade(SAND, 0.06), SAND, CREAM, rowing_boat(), scenery, foreground)


def castle_hill():
    scenery = (
        (-122, -10, 1.05, castle()),
        (-52, -58, 0.7, pine()),
        (80, -44, 0.8, tree(ORANGE)),
        (134, -14, 1.1, tree(PURPLE, GOLD)),
        (184, 6, 0.7, pine()),
    )
    foreground = (
        (-120, 48, 1, bush(RED)),
        (-72, 68, 1, flowers(BLUE, WHITE)),
        (120, 46, 1, lantern(GOLD)),
        (78, 66, 0.9, rock()),
    )
    return Land(mix(LEAF, GREEN, 0.5), shade(STEEL, 0.12), MIST, light(PURPLE, 0.6), rowing_boat(), scenery, foreground)


def recipes():
    themes = (meadow, blossom_garden, farm, bamboo_grove, toadstool_wood, harbour, castle_hill)
    for number, theme in enumerate(themes, 1):
        yield Picture(f"Images/ProductLand/l{number}.png", picture(theme(), seed=number))
