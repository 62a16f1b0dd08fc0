"""One tall cross-section from the sky to the deepest rock, cut into the five backgrounds.

A mine with many shafts repeats the last background below itself, so from the top of that one down the rock is of one
colour and its bands repeat with the height of a background.
"""

import math
from random import Random

from kit.palette import (
    CREAM, EARTH, GOLD, GREEN, NAVY, NIGHT, ORANGE, PINK, PURPLE, RED, SAND, SLATE, TURQUOISE, WOOD, light, mix, shade,
)
from kit.svg import circle, ellipse, group, linear, path, place, rect, stroke
from recipes.mine.common import TIMBER, beam, crystals, glow, nugget, picture, sparkle, stone
from recipes.mine.harbour import BORE_LEFT, BORE_WIDTH, QUAY, SEABED, WIDTH, scenery

SLICES = 5
SLICE_HEIGHT = 1000
BOTTOM = SLICES * SLICE_HEIGHT
STRATUM = 125
FIRST_STRATUM = 540
# The bands of the last background, and those that show at its top and bottom edges.
REPEATING_STRATA = SLICE_HEIGHT // STRATUM
FIRST_REPEATING = math.ceil((BOTTOM - SLICE_HEIGHT - 2 * STRATUM - FIRST_STRATUM) / STRATUM)
DEEPEST = FIRST_STRATUM + FIRST_REPEATING * STRATUM
ROCKS = (
    mix(WOOD, EARTH, 0.15),
    mix(EARTH, RED, 0.08),
    mix(EARTH, NAVY, 0.45),
    mix(SLATE, NAVY, 0.6),
    mix(PURPLE, NIGHT, 0.76),
    mix(RED, NIGHT, 0.86),
)
GEMS = (GREEN, TURQUOISE, light(PURPLE, 0.15), PINK, ORANGE)


def rock_at(depth):
    index, share = divmod(min(max((depth - FIRST_STRATUM) / (DEEPEST - FIRST_STRATUM), 0), 0.999) * (len(ROCKS) - 1), 1)
    return mix(ROCKS[int(index)], ROCKS[int(index) + 1], share)


def band_like(index):
    """The band above whose look that one repeats: itself, down to a background's height below the deepest colour."""
    if index < FIRST_REPEATING:
        return index
    return FIRST_REPEATING + (index - FIRST_REPEATING) % REPEATING_STRATA


def ammonite(colour):
    def line(points):
        return "M" + "L".join(f"{r * math.cos(a):.1f} {r * math.sin(a):.1f}" for r, a in points)

    turns = [(1.5 + 0.42 * step, step * 0.3) for step in range(56)]
    ribs = "".join(line([(r, a), (r - 6, a)]) for r, a in turns[20::2])
    return group(
        path(line(turns[-22:]), colour),
        stroke(line(turns), shade(colour, 0.35), 2.5),
        stroke(ribs, shade(colour, 0.2), 1.5),
    )


def fish_bones(colour):
    ribs = "".join(f"M{x - 5} {-height}q9 {height} 0 {2 * height}" for x, height in ((-22, 9), (-9, 14), (4, 17)))
    return group(
        stroke("M-38 0H18" + ribs, colour, 4),
        path("M16 -18Q42 -14 46 2L34 4L42 9Q32 18 16 18Z", colour),
        path("M-34 0L-52 -15Q-46 0 -52 15Z", colour),
        circle(29, -5, 3.6, shade(colour, 0.6)),
    )


def bone(colour):
    knuckles = (circle(x, y, 7.5, colour) for x in (-26, 26) for y in (-5.5, 5.5))
    return group(rect(-26, -5, 52, 10, colour), knuckles, stroke("M-16 3H16", shade(colour, 0.15), 2.5))


def chest(_colour):
    return group(
        glow(0, 0, 60, GOLD, 0.4),
        path("M-30 22V-8Q-30 -24 -14 -24H14Q30 -24 30 -8V22Z", shade(RED, 0.4)),
        rect(-30, -3, 60, 25, shade(RED, 0.55), 2),
        stroke("M-19 -22V21M19 -22V21M-29 -3H29", GOLD, 4.5),
        rect(-6, -7, 12, 15, light(GOLD), 3),
        circle(0, 0, 2.4, NAVY),
        sparkle(28, -24, 8),
    )


FINDS = (fish_bones, ammonite, bone, chest, ammonite)


def wavy_edge(depth, random):
    edge = f"M-10 {depth}"
    for _ in range(4):
        edge += f"c60 {random.randint(-26, -8)} 125 {random.randint(8, 26)} 185 0"
    return edge


def stratum(index, depth):
    """A band of rock with its pebbles, a little ore and one find; the next band covers its lower edge."""
    index = band_like(index)
    looks_deep = FIRST_STRATUM + index * STRATUM
    random = Random(index)
    rock = shade(rock_at(looks_deep), 0.09 * (index % 2))
    edge = wavy_edge(depth, random)

    def spot():
        return random.randint(0, WIDTH), depth + random.randint(22, STRATUM - 22)

    find_x, ore_x, gem_x = (x + random.randint(-16, 16) for x in random.sample((222, 350, 500, 645), 3))
    middle = depth + STRATUM // 2
    find = FINDS[index % len(FINDS)](mix(CREAM, rock, 0.3))
    return group(
        path(f"{edge}v{STRATUM + 40}H-10Z", rock),
        stroke(edge, light(rock, 0.08), 5),
        [ellipse(*spot(), random.randint(3, 8), 2.5, shade(rock, 0.16)) for _ in range(26)],
        [stone(*spot(), random.randint(6, 17), light(rock, 0.07), random.randint(-30, 30)) for _ in range(9)],
        stone(ore_x, middle + 20, 30, shade(rock, 0.16), 10),
        [nugget(ore_x + x, middle + y, size, x * 3) for x, y, size in ((-10, 14, 8), (11, 20, 6), (-2, 30, 4.5))],
        crystals(gem_x, middle, random.randint(24, 38), GEMS[looks_deep * len(GEMS) // BOTTOM], random.randint(-20, 20)),
        stone(gem_x, middle + 4, 13, shade(rock, 0.16)),
        place(find_x, middle, find, rotate=random.randint(-25, 25)),
    )


def seabed():
    """Sand under the ship, which rises into the bank that carries the quay."""
    edge = f"M0 {SEABED}H{QUAY}V430H{WIDTH}"
    sand = mix(SAND, WOOD, 0.45)
    pebbles = (stone(170 + n * 83 % 550, 494 + n * 29 % 34, 4 + n % 4, light(sand, 0.15)) for n in range(16))
    return group(path(f"{edge}V600H0Z", linear(SAND, sand, sand)), pebbles)


def bore(top):
    """The unlined part of the lift's shaft; the galleries cover it with their own lane."""
    start = max(top, SEABED)
    height = top + SLICE_HEIGHT - start
    rungs = range(start - start % 100, top + SLICE_HEIGHT + 1, 100)
    timber = [mix(TIMBER, rock_at(y), 0.45) for y in rungs]
    return group(
        rect(BORE_LEFT, start, BORE_WIDTH, height, linear((NIGHT, 0.9), (NIGHT, 0.6), (NIGHT, 0.9), across=True)),
        [
            (
                stroke(f"M{BORE_LEFT + 8} {y}l{BORE_WIDTH - 16} 100", shade(colour, 0.55), 6),
                [rect(x, y, 10, 100, colour) for x in (BORE_LEFT, BORE_LEFT + BORE_WIDTH - 10)],
            )
            for y, colour in zip(rungs, timber)
        ],
        [beam(BORE_LEFT - 3, y - 5, BORE_WIDTH + 5, 10, colour) for y, colour in zip(rungs, timber) if y > SEABED],
    )


def background(top):
    strata = (
        stratum(index, depth)
        for index, depth in enumerate(range(FIRST_STRATUM, BOTTOM + STRATUM, STRATUM))
        if top - 2 * STRATUM < depth < top + SLICE_HEIGHT + STRATUM
    )
    return place(0, -top, top == 0 and (scenery(), seabed()), strata, bore(top))


def recipes():
    for index in range(SLICES):
        yield picture(f"coal-mine-bg-{index + 1}.jpg", WIDTH, SLICE_HEIGHT, background(index * SLICE_HEIGHT))
