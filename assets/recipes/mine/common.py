"""The mine's folder, its materials and the stones that appear all over it."""

import math

from kit.outputs import Picture
from kit.palette import CREAM, EARTH, GOLD, NAVY, NIGHT, ORANGE, SLATE, WHITE, WOOD, light, mix, shade
from kit.svg import circle, document, group, path, place, polygon, radial, rect, star, stroke

FOLDER = "Images/Deepdelve/"

IRON = mix(SLATE, NAVY, 0.45)
TIMBER = mix(WOOD, EARTH, 0.25)
LAMPLIGHT = mix(GOLD, CREAM, 0.35)


def picture(name, width, height, *drawing):
    return Picture(FOLDER + name, document(width, height, *drawing))


def glow(x, y, radius, colour, strength):
    return circle(x, y, radius, radial((colour, strength), (colour, strength * 0.35), (colour, 0)))


def sparkle(x, y, size):
    return star(x, y, size, size * 0.25, WHITE, tips=4)


def stone(x, y, size, colour, turn=0):
    """A faceted lump, lit from the upper left."""
    return place(
        x,
        y,
        polygon([(-9, -2), (-4, -8), (5, -8), (10, -1), (7, 7), (-6, 7)], shade(colour, 0.2), rounding=1),
        polygon([(-9, -2), (-4, -8), (5, -8), (7, -1), (2, 4), (-6, 3)], colour, rounding=0.6),
        polygon([(-7, -2), (-3, -7), (3, -7), (-2, -3)], light(colour, 0.2)),
        scale=round(size / 10, 2),
        rotate=turn,
    )


def nugget(x, y, size, turn=0):
    return group(
        stone(x, y + size * 0.08, size * 1.14, shade(ORANGE, 0.25), turn),
        stone(x, y, size, GOLD, turn),
        circle(x - size * 0.3, y - size * 0.4, size * 0.17, CREAM),
    )


def ore_heap(x, y, width, size):
    """Nuggets stacked in three rows on a base whose middle is (x, y)."""
    count = round(width / (size * 1.55))
    return group(
        nugget(x + (index - (count - row - 1) / 2) * size * 1.5, y - row * size * 0.85, size, index * 47 % 50 - 25)
        for row in (2, 1, 0)
        for index in range(count - row)
    )


def crystals(x, y, size, colour, turn=0):
    """Three prisms that grow from (x, y)."""
    prism = (
        polygon([(-4, 0), (-6, -22), (0, -31), (6, -22), (4, 0)], colour, rounding=0.5),
        polygon([(0, 0), (0, -31), (6, -22), (4, 0)], shade(colour)),
        polygon([(-6, -22), (0, -31), (0, -20)], light(colour, 0.6)),
    )
    cluster = (place(-5, 0, prism, scale=0.7, rotate=-32), place(5, 0, prism, scale=0.62, rotate=36), prism)
    return place(x, y, glow(0, -13, 34, colour, 0.45), cluster, scale=round(size / 30, 2), rotate=turn)


def rivets(points, colour, radius=1.8):
    return group(circle(x, y, radius, colour) for x, y in points)


def beam(x, y, width, height, colour):
    """A post or a lintel with a lit edge and a shaded one."""
    lit = (x, y, width, height * 0.28) if width > height else (x, y, width * 0.28, height)
    return group(
        rect(x + 1, y + 2, width + 1, height, NIGHT, 2, opacity=0.3),
        rect(x, y, width, height, colour, 2),
        rect(*lit, light(colour, 0.22), 2),
    )


def hazard_band(x, y, width, height):
    stripes = (
        path(f"M{left} {y + height}l{height} {-height}h{height}l{-height} {height}z", NAVY)
        for left in range(x + 1, x + width - 2 * height, 2 * height)
    )
    return group(rect(x, y, width, height, GOLD, 1), stripes)


def wheel(x, y, radius, colour, spokes=6):
    angles = (math.tau * index / spokes + 0.3 for index in range(spokes))
    lines = "".join(f"M{x} {y}l{radius * math.cos(a):.1f} {radius * math.sin(a):.1f}" for a in angles)
    return group(
        stroke(lines, shade(colour), radius * 0.13),
        circle(x, y, radius, "none", stroke=colour, stroke_width=radius * 0.24),
        circle(x, y, radius * 0.24, light(colour)),
    )
