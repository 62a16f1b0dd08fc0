"""The lift tower, its cage, the warehouse and the ore cart."""

from kit.palette import (
    BLUE, CREAM, GOLD, GREEN, MIST, NAVY, NIGHT, ORANGE, RED, SKY, SLATE, STEEL, TURQUOISE, WOOD, light, mix, shade,
)
from kit.svg import circle, group, linear, path, place, polygon, rect, stroke
from kit.widgets import coin, plate
from recipes.mine.common import (
    IRON, LAMPLIGHT, TIMBER, beam, glow, hazard_band, ore_heap, picture, rivets, sparkle, wheel,
)
from recipes.mine.people import operator


def headframe():
    braces = "M28 140L116 104L40 70M122 140L34 104L110 70M34 104H116"
    return group(
        stroke("M58 36V150M96 36V150", NAVY, 2.5),
        wheel(75, 36, 29, GOLD, spokes=8),
        stroke(braces, shade(RED, 0.3), 5),
        stroke("M22 150L42 66L75 36L108 66L128 150", RED, 9),
        stroke("M20 148L40 65L72 36", light(RED), 2.5),
        circle(75, 36, 8, MIST),
        circle(75, 36, 3.5, IRON),
        beam(28, 62, 94, 10, IRON),
    )


def lift_tower():
    """150 by 280. The manager stands in the middle, on a plinth 15 high."""
    wall = mix(TURQUOISE, BLUE, 0.25)
    return group(
        headframe(),
        rect(6, 150, 126, 118, wall),
        stroke("".join(f"M{x} 156V264" for x in range(16, 130, 12)), shade(wall, 0.12), 2),
        rect(6, 150, 126, 12, shade(wall, 0.3)),
        plate(0, 138, 140, 16, CREAM, shade(CREAM, 0.15), radius=6, rim_width=2),
        plate(37, 172, 76, 100, linear(NIGHT, IRON), CREAM, radius=12),
        glow(75, 186, 34, LAMPLIGHT, 0.6),
        stroke("M58 177V266M96 177V266", STEEL, 1.5),
        circle(75, 180, 4, CREAM),
        plate(13, 190, 18, 40, NAVY, MIST, radius=6, rim_width=2),
        circle(22, 202, 4.5, GREEN),
        circle(22, 218, 4.5, RED),
        path("M118 182h12l19 24v14h-15l-16 -18z", ORANGE),
        path("M118 182h12l19 24v5l-21 -22h-10z", light(ORANGE)),
        rect(131, 217, 19, 6, IRON, 2),
        rect(0, 265, 142, 15, IRON, 3),
        hazard_band(2, 265, 140, 7),
    )


def cage():
    """116 by 150. The load is written across the dark board at the top."""
    return group(
        rect(6, 40, 104, 104, linear(mix(SLATE, LAMPLIGHT, 0.55), SLATE)),
        stroke("".join(f"M{x} 44V140" for x in range(22, 100, 18)), IRON, 2, opacity=0.5),
        glow(58, 50, 52, LAMPLIGHT, 0.7),
        rect(76, 116, 30, 26, TIMBER, 2),
        ore_heap(91, 114, 28, 6),
        beam(74, 116, 34, 8, WOOD),
        place(42, 141, operator(), scale=1.12),
        beam(1, 36, 8, 110, GOLD),
        beam(106, 36, 8, 110, GOLD),
        rect(42, 0, 32, 10, STEEL, 4),
        plate(0, 5, 116, 41, NAVY, GOLD, radius=10, rim_width=3),
        rect(0, 141, 116, 9, IRON, 2),
        hazard_band(2, 141, 112, 6),
    )


def warehouse():
    """156 by 236. The manager stands in the middle, on a loading dock 25 high."""
    wall = mix(WOOD, ORANGE, 0.3)
    return group(
        rect(116, 20, 18, 50, shade(RED, 0.35)),
        rect(113, 15, 24, 8, IRON, 2),
        polygon([(10, 212), (10, 76), (78, 22), (146, 76), (146, 212)], wall),
        stroke("".join(f"M11 {y}H145" for y in range(84, 210, 14)), shade(wall, 0.1), 1.5),
        stroke("M14 82L78 31L142 82", shade(wall, 0.22), 8),
        stroke("M7 77L78 20L149 77", RED, 13),
        stroke("M6 73L78 16L150 73", light(RED, 0.3), 4),
        coin(78, 73, 23),
        plate(30, 116, 96, 104, linear(NIGHT, IRON), CREAM, radius=6, rim_width=5),
        glow(78, 190, 46, GOLD, 0.6),
        ore_heap(78, 205, 84, 10),
        sparkle(102, 178, 6),
        [
            path(f"M{20 + 14.5 * index} 106h14.5v14a7.25 7 0 0 1 -14.5 0z", CREAM if index % 2 else RED)
            for index in range(8)
        ],
        beam(17, 102, 121, 6, shade(RED)),
        [plate(x, 140, 14, 30, SKY, CREAM, radius=6, rim_width=2) for x in (13, 129)],
        rect(4, 211, 148, 25, SLATE, 2),
        stroke("M30 220v15M62 220v15M94 220v15M126 220v15", IRON, 2),
        beam(1, 211, 153, 8, STEEL),
    )


def cart():
    """84 by 72, with room above the rim for a heap."""
    return group(
        polygon([(8, 32), (76, 32), (69, 60), (15, 60)], mix(STEEL, SLATE, 0.35), rounding=2),
        polygon([(60, 32), (76, 32), (69, 60), (56, 60)], SLATE, rounding=1),
        rect(7, 34, 70, 5, IRON, opacity=0.5),
        rect(2, 27, 80, 8, light(STEEL), 4),
        rivets(((x, 45) for x in range(18, 70, 12)), MIST),
        [(circle(x, 62, 10, NAVY), circle(x, 62, 6.5, RED), circle(x, 62, 2.5, MIST)) for x in (25, 59)],
    )


def recipes():
    yield picture("lift-tower.png", 150, 280, lift_tower())
    yield picture("lift.png", 116, 150, cage())
    yield picture("storege-tower.png", 156, 236, warehouse())
    yield picture("mine-box.png", 84, 72, cart())
    yield picture("mine-box-collected.png", 84, 72, ore_heap(42, 26, 70, 9), sparkle(64, 9, 7), cart())
