"""The parts that every fish is built from. A fish faces right and is drawn around the centre of its picture."""

import math
import re

from kit.palette import NIGHT, WHITE, light, shade
from kit.svg import circle, clipped, ellipse, group, path, place, stroke

FISH_WIDTH, FISH_HEIGHT = 180, 140
LINE = 2.4


def ink(colour):
    return shade(colour, 0.5)


def outlined(outline, colour):
    return path(outline, colour, stroke=ink(colour), stroke_width=LINE, stroke_linejoin="round")


def body(outline, colour, *markings):
    """A rounded body with its markings, a shaded belly and a lit back."""
    belly = place(0, -7, stroke(outline, ink(colour), 13, opacity=0.17))
    back = place(0, 6, stroke(outline, WHITE, 3.5, opacity=0.4))
    shape = path(outline, colour)
    return group(shape, clipped(shape, markings, belly, back), stroke(outline, ink(colour), LINE))


def fin(outline, colour, *markings):
    """A fin whose rays fan out from the first point of its outline."""
    x, y = map(float, re.findall(r"-?\d+", outline)[:2])
    angles = map(math.radians, range(0, 360, 18))
    rays = "".join(f"M{x} {y}l{120 * math.cos(angle):.0f} {120 * math.sin(angle):.0f}" for angle in angles)
    shape = path(outline, colour)
    inside = clipped(shape, markings, stroke(rays, shade(colour, 0.4), 1.5, opacity=0.3))
    return group(shape, inside, stroke(outline, ink(colour), LINE))


def flipper(x, y, colour, scale=1):
    """The small fin behind the gills."""
    return place(x, y, fin("M0 0Q-10 -8 -22 -4Q-24 10 -13 14Q-3 11 0 0Z", colour), scale=scale)


def feeler(outline, colour, width=2.5):
    """A whisker, spine or streamer."""
    return group(stroke(outline, ink(colour), width + 3), stroke(outline, colour, width))


def eye(x, y, radius=9):
    ball = circle(0, 0, 10, WHITE, stroke=NIGHT, stroke_width=1.3, stroke_opacity=0.55)
    return place(x, y, ball, circle(1.8, 0.3, 6.3, NIGHT), circle(3.8, -2.4, 2.3, WHITE), scale=radius / 10)


def smile(x, y, width=12):
    """A mouth that ends at the snout (x, y)."""
    return stroke(f"M{x} {y}q{-width / 2} {width / 4} {-width} {-width / 5}", NIGHT, 2.2, opacity=0.7)


def lips(x, y, colour):
    return place(x, y, outlined("M-4 -5Q7 -9 6 -2L3 0L6 2Q6 9 -4 5Q-7 0 -4 -5Z", colour))


def spots(colour, radius, *centres):
    return group(circle(x, y, radius, colour) for x, y in centres)


def bars(colour, width, *columns, bend=10):
    """Upright stripes that curve with the body."""
    return stroke("".join(f"M{x} -70Q{x - 2 * bend} 0 {x} 70" for x in columns), colour, width)


def pale_belly(top, colour):
    return ellipse(10, top + 40, 95, 40, light(colour, 0.7))


def scales(colour, left, right):
    """Rows of scales between two columns."""
    arcs = (
        f"M{x} {y + column % 2 * 7}q-8 6 0 12"
        for column, x in enumerate(range(left, right, 10))
        for y in range(-42, 36, 14)
    )
    return stroke("".join(arcs), colour, 1.6, opacity=0.55)


def gills(x, y, colour):
    return stroke("".join(f"M{x - 6 * slit} {y}q-4 6 0 13" for slit in range(3)), ink(colour), 1.8)
