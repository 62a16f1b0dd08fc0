"""The surface: a mining ship moored at a quay, in the coordinates of the whole mine (y is depth).

The ship's own picture starts just above the deck, so what stands higher belongs to the first background.
White amounts pass over the sky near the top and over the band from 280 to 315, which therefore stay mid-toned.
"""

from kit.palette import (
    BLUE, CREAM, FOREST, GOLD, GREEN, LEAF, MIST, NAVY, ORANGE, RED, SKY, SLATE, STEEL, TURQUOISE, WHITE, WOOD, light,
    mix, shade,
)
from kit.svg import circle, ellipse, group, linear, path, place, polygon, rect, stroke
from recipes.mine.common import IRON, TIMBER, beam, glow, hazard_band, picture, rivets
from recipes.mine.people import pickaxe

WIDTH = 720
HORIZON = 268
SHIP_TOP = 390
DECK = 400
WATERLINE = 446
SEABED = 478
QUAY = 500
BORE_LEFT, BORE_WIDTH = 28, 130
HULL = mix(NAVY, BLUE, 0.22)
WATER = mix(BLUE, TURQUOISE, 0.45)


def cloud(x, y, size):
    puffs = (circle(-24, -12, 17, WHITE), circle(4, -20, 24, WHITE), circle(32, -9, 15, WHITE))
    return place(x, y, puffs, rect(-56, -12, 116, 20, WHITE, 10), rect(-46, 2, 98, 6, light(SKY), 3), scale=size)


def sky():
    gulls = "".join(f"M{x} {y}q7 -8 13 0q6 -8 13 0" for x, y in ((196, 186), (222, 168), (478, 200)))
    return group(
        rect(0, 0, WIDTH, HORIZON, linear(shade(BLUE, 0.1), BLUE, mix(BLUE, SKY, 0.55), light(SKY, 0.4))),
        glow(492, 122, 110, CREAM, 0.7),
        circle(492, 122, 30, light(GOLD, 0.55)),
        cloud(246, 124, 0.8),
        cloud(536, 150, 0.7),
        cloud(690, 112, 0.6),
        cloud(8, 212, 0.7),
        stroke(gulls, WHITE, 2.5),
    )


def sea():
    far_hills = mix(SKY, FOREST, 0.35)
    ripples = "".join(f"M{index * 137 % 560} {278 + index * 53 % 150}h{14 + index % 4 * 7}" for index in range(40))
    return group(
        path(f"M130 {HORIZON}q44 -44 84 -22q26 -12 62 22zM420 {HORIZON}q60 -66 120 -30q70 -70 180 -40v70z", far_hills),
        rect(0, HORIZON, WIDTH, SEABED + 20 - HORIZON, linear(shade(BLUE, 0.08), WATER)),
        stroke(ripples, SKY, 2, opacity=0.4),
    )


def pine(x, y, size):
    tiers = (polygon([(-17 + 4 * n, -8 - 14 * n), (0, -34 - 12 * n), (17 - 4 * n, -8 - 14 * n)],
                     mix(FOREST, LEAF, 0.1 * n), rounding=2) for n in range(3))
    return place(x, y, rect(-3, -10, 6, 12, TIMBER), tiers, scale=size)


def shore():
    return group(
        path(f"M520 {DECK}Q540 290 620 262T{WIDTH} 236V{DECK}Z", shade(GREEN, 0.18)),
        path(f"M{QUAY} {DECK}Q530 344 610 336T{WIDTH} 326V{DECK}Z", GREEN),
        pine(556, 348, 0.9),
        pine(708, 262, 1),
    )


def wheelhouse():
    lower = mix(HULL, TURQUOISE, 0.4)
    return group(
        [circle(x, y, radius, WHITE, opacity=0.6) for x, y, radius in ((278, 186, 8), (264, 170, 11))],
        polygon([(266, 206), (300, 206), (304, 276), (264, 276)], ORANGE),
        polygon([(291, 206), (300, 206), (304, 276), (293, 276)], shade(ORANGE, 0.15)),
        rect(265, 222, 37, 12, CREAM),
        rect(263, 200, 40, 10, NAVY, 3),
        stroke("M356 220V142M342 186H370", CREAM, 4),
        path("M358 142q14 -5 24 0t22 0v30q-12 5 -22 0t-24 0z", RED),
        pickaxe(375, 164, 35, 0.55),
        path("M314 224H396L408 276H314Z", CREAM),
        path("M322 236h19v24h-19zM347 236h19v24h-19zM372 236h19l6 24h-25z", shade(SKY, 0.2)),
        stroke("M326 252l9 -11M351 252l9 -11M377 252l9 -11", WHITE, 2, opacity=0.7),
        beam(308, 216, 96, 10, RED),
        rect(250, 276, 166, DECK - 276, lower),
        rect(250, 276, 166, 10, shade(lower)),
        beam(242, 269, 182, 10, CREAM),
        [(circle(x, 332, 12, GOLD), circle(x, 332, 8.5, shade(SKY, 0.15))) for x in (278, 316, 354)],
        rect(378, 322, 28, 76, shade(lower, 0.35), 9),
    )


def bulwark():
    """The far side of the deck, which sweeps up to the bow."""
    rim = "M0 376H380Q460 376 514 346"
    bunting = (
        polygon([(x, y), (x + 11, y + 13), (x - 7, y + 16)], (GOLD, RED, WHITE)[index % 3])
        for index, (x, y) in enumerate((404 + 14 * n, 226 + 15.5 * n) for n in range(7))
    )
    return group(
        stroke("M402 224L512 346", CREAM, 1.5),
        bunting,
        [(beam(x, y, 32, 30, WOOD), stroke(f"M{x + 5} {y + 5}l22 20m0 -20l-22 20", shade(WOOD), 3))
         for x, y in ((182, 348), (214, 348), (200, 318))],
        path(f"{rim}L492 {DECK}H0Z", light(HULL, 0.12)),
        stroke(rim, CREAM, 6),
        circle(440, 378, 11, "none", stroke=WHITE, stroke_width=7),
        circle(440, 378, 11, "none", stroke=RED, stroke_width=7, stroke_dasharray="8.64"),
    )


def scenery():
    return group(sky(), sea(), shore(), wheelhouse(), bulwark())


def hull():
    return group(
        path(f"M0 {DECK}H492Q480 440 446 464H22Q4 456 0 440Z", RED),
        path(f"M0 {DECK}H492Q486 420 473 437H0Z", HULL),
        stroke("M0 437H472", CREAM, 3),
        [(circle(x, 422, 7.5, STEEL), circle(x, 422, 5, light(GOLD))) for x in range(196, 420, 42)],
        stroke("M450 413v17M444 418h12M441 424q9 12 18 0", MIST, 2.5),
        beam(-4, DECK, 500, 8, WOOD),
    )


def waves():
    crest = f"M0 {WATERLINE}" + "q10 6 20 0" * (QUAY // 20)
    fish = (place(x, y, ellipse(0, 0, 7, 3.5, GOLD), polygon([(-5, 0), (-12, -4), (-12, 4)], GOLD))
            for x, y in ((232, 470), (256, 467), (478, 462)))
    water = path(f"{crest}V{SEABED}H0Z", linear((WATER, 0.65), (shade(WATER), 0.9)))
    return group(water, stroke(crest, light(SKY, 0.6), 3), fish)


def quay():
    blocks = (
        rect(x, DECK + 9 + 15 * row, 35, 13, mix(STEEL, SLATE, (x * 7 + row) % 5 / 10 + 0.1), 3)
        for row in range(2)
        for x in range(QUAY + 2 + 18 * row, WIDTH, 37)
    )
    return group(
        rect(QUAY, DECK, WIDTH - QUAY, 40, IRON),
        blocks,
        beam(QUAY - 2, DECK, WIDTH, 8, light(STEEL)),
        beam(QUAY - 4, DECK + 2, 12, SEABED - DECK, TIMBER),
        hazard_band(QUAY - 24, DECK, 52, 6),
    )


def caisson():
    """The tube that keeps the sea out of the lift's bore."""
    top, height = DECK + 8, SEABED + 4 - DECK
    seams = range(top + 8, top + height, 30)
    return group(
        rect(BORE_LEFT, top, BORE_WIDTH, height, linear(SLATE, light(STEEL), STEEL, SLATE, across=True)),
        [beam(BORE_LEFT - 3, y, BORE_WIDTH + 5, 9, SLATE) for y in seams],
        rivets(((x, y + 5) for y in seams for x in range(BORE_LEFT + 9, BORE_LEFT + BORE_WIDTH, 16)), MIST),
    )


def recipes():
    yield picture("miner-ship.png", WIDTH, 104, place(0, -SHIP_TOP, hull(), waves(), quay(), caisson()))
