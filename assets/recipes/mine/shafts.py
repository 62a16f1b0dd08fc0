"""The three galleries, each with its own stretch of the lift's lane.

They are drawn around the shaft's origin, which is on the floor below the number. The game puts the level button at
half the picture's width and height from there, so the size is chosen to hang it above the digging miner's head.
"""

from dataclasses import dataclass
from random import Random

from kit.palette import (
    CREAM, EARTH, GOLD, NAVY, NIGHT, ORANGE, PINK, PURPLE, RED, SLATE, STEEL, TURQUOISE, WOOD, light, mix, shade,
)
from kit.svg import circle, clipped, ellipse, group, linear, path, place, polygon, rect, stroke
from recipes.mine.common import (
    IRON, LAMPLIGHT, TIMBER, beam, crystals, glow, hazard_band, nugget, picture, rivets, sparkle, stone,
)

WIDTH, HEIGHT = 770, 416
ORIGIN = (180, HEIGHT - 100)
BAY = 100  # half the distance between shafts, so that their lanes join up
CEILING = -154

# The miner's feet go from (207, -10) to (382, -35).
RAMP = "M178 -6L382 -35H440"
CAVE = (
    f"M-30 4V{CEILING}H262Q288 -158 302 -182Q318 -208 356 -208H430Q474 -206 488 -172Q518 -150 514 -104"
    "Q524 -58 496 -34Q480 -22 440 -24H382L180 4Z"
)


@dataclass(frozen=True)
class Gallery:
    wall: str
    frame: str
    gem: str


GALLERIES = (
    Gallery(mix(EARTH, ORANGE, 0.1), WOOD, ORANGE),
    Gallery(mix(SLATE, TURQUOISE, 0.18), mix(RED, ORANGE, 0.4), light(TURQUOISE, 0.2)),
    Gallery(mix(PURPLE, NAVY, 0.48), mix(WOOD, CREAM, 0.2), PINK),
)


def lane():
    """Long enough to reach the deck from the first shaft, and to hide the end stop of the shaft above."""
    top, bottom = -250, 22
    bays = range(top, 0, BAY)
    lining = (
        rect(-176, top, 148, bottom - top, linear(NIGHT, mix(NAVY, SLATE, 0.3), NIGHT, across=True)),
        [stroke(f"M-164 {y}l124 {BAY}m0 {-BAY}l-124 {BAY}M-164 {y}h124", IRON, 4) for y in bays],
        [rect(x, top, 2.5, bottom - top, STEEL) for x in (-110, -96.5)],
        [(rect(x, top, 13, bottom - top, SLATE), rect(x, top, 4, bottom - top, STEEL)) for x in (-176, -41)],
        rivets(((x, y + 12) for x in (-168, -33) for y in range(top, bottom, 25)), NAVY),
        rect(-176, 0, 148, bottom, IRON),
        hazard_band(-172, 5, 140, 11),
    )
    return clipped(rect(-176, top, 148, bottom - top, NIGHT), lining)


def lantern(x):
    y = CEILING + 34
    return group(
        polygon([(x - 7, y), (x + 7, y), (x + 74, 0), (x - 74, 0)], linear((LAMPLIGHT, 0.3), (LAMPLIGHT, 0.04))),
        glow(x, y, 62, LAMPLIGHT, 0.6),
        stroke(f"M{x} {CEILING + 10}V{y - 10}", NIGHT, 2),
        circle(x, y, 7.5, CREAM),
        path(f"M{x - 14} {y - 1}q2 -12 14 -12t14 12z", NAVY),
    )


def back_wall(gallery, random):
    blocks = (
        ellipse(x + random.randint(-9, 9), y + random.randint(-6, 6), random.randint(13, 22), random.randint(8, 12),
                random.choice((shade(gallery.wall, 0.13), light(gallery.wall, 0.05))))
        for row, y in enumerate(range(-196, 0, 29))
        for x in range(-20 + row % 2 * 25, 440, 50)
    )
    return group(
        rect(-30, -210, 560, 220, gallery.wall),
        blocks,
        rect(-30, -210, 560, 220, linear((NIGHT, 0.55), (NIGHT, 0.1), (NIGHT, 0.2))),
        crystals(272, -18, 30, gallery.gem, -8),
        crystals(112, CEILING + 10, 20, gallery.gem, 180),
        crystals(348, -30, 18, gallery.gem, 10),
    )


def supports(gallery):
    braces = "M-16 -118L10 -146M238 -118L212 -146M246 -118L270 -146"
    return group(
        stroke(braces, shade(gallery.frame, 0.3), 8),
        beam(-28, CEILING, 13, -CEILING, gallery.frame),
        beam(236, CEILING, 13, -CEILING - 12, shade(gallery.frame, 0.15)),
        beam(-28, CEILING - 4, 314, 15, gallery.frame),
        rivets(((x, CEILING + 4) for x in (-20, 10, 110, 212, 242, 272)), shade(gallery.frame, 0.55), 2.2),
    )


def rock_face(gallery):
    rock = mix(STEEL, gallery.wall, 0.5)
    boulders = (
        (492, -150, 40), (446, -190, 34), (498, -94, 36), (452, -138, 36), (486, -48, 32), (446, -94, 33),
        (440, -52, 30),
    )
    ore = ((424, -62, 11), (432, -98, 10), (450, -76, 8), (446, -46, 9), (474, -112, 13), (488, -62, 11),
           (440, -134, 9), (470, -164, 10), (500, -132, 7), (412, -40, 6))
    return group(
        rect(450, -210, 80, 200, shade(rock, 0.6)),
        [
            (stone(x, y, size + 3, shade(rock, 0.7), x * 7 % 60 - 30), stone(x, y, size, rock, x * 7 % 60 - 30))
            for x, y, size in boulders
        ],
        glow(440, -80, 80, GOLD, 0.22),
        crystals(470, -72, 26, gallery.gem, 12),
        [nugget(x, y, size, y * 5 % 70 - 35) for x, y, size in ore],
        [sparkle(*spot) for spot in ((416, -76, 7), (486, -122, 6), (444, -108, 5))],
    )


def floor():
    """Level planks under the cart and the manager, then a ramp up to the rock face."""
    trestles = "".join(f"M{x} {-6 - (x - 178) / 7 + 8:.0f}v13" for x in range(206, 400, 44))
    return group(
        stroke(trestles, shade(TIMBER, 0.4), 7),
        place(0, 5, stroke(RAMP, shade(TIMBER, 0.2), 10)),
        place(0, 1.5, stroke(RAMP, light(WOOD, 0.15), 3.5)),
        beam(-28, 0, 214, 14, TIMBER),
        stroke("".join(f"M{x} 5v8" for x in range(4, 180, 35)), shade(TIMBER, 0.4), 1.5),
        rect(-28, 0, 146, 4, STEEL, 1),
    )


def shaft(gallery, seed):
    return place(
        *ORIGIN,
        stroke(CAVE, NIGHT, 18, opacity=0.35),
        clipped(
            path(CAVE, NIGHT), back_wall(gallery, Random(seed)), rock_face(gallery), lantern(30), lantern(178)
        ),
        stroke(CAVE, shade(gallery.wall, 0.55), 5),
        lane(),
        supports(gallery),
        floor(),
    )


def recipes():
    for number, gallery in enumerate(GALLERIES, 1):
        yield picture(f"mine-{number}.png", WIDTH, HEIGHT, shaft(gallery, number))
