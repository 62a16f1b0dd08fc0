"""Shapes that shade themselves, lit from the upper left, and the small parts that many drawings share."""

from kit.palette import GOLD, GREEN, MIST, NAVY, WHITE, light, shade
from kit.svg import circle, clipped, element, ellipse, group, path, place, rect, star, stroke


def _shaded(draw, colour, depth):
    face = place(-depth, -depth * 0.7, draw(colour))
    return group(draw(shade(colour)), clipped(draw(colour), face))


def solid(outline, colour, depth=4):
    return _shaded(lambda fill: path(outline, fill), colour, depth)


def box(x, y, width, height, colour, radius=4):
    depth = min(4, width / 5, height / 5)
    body = _shaded(lambda fill: rect(x, y, width, height, fill, radius), colour, depth)
    highlight = glint(f"M{x + radius / 2 + 3} {y + 3.5}h{width * 0.3:.1f}", 2)
    return group(body, highlight if min(width, height) > 14 else "")


def ball(x, y, radius, colour):
    body = _shaded(lambda fill: circle(x, y, radius, fill), colour, radius * 0.18)
    return group(body, circle(x - radius * 0.38, y - radius * 0.42, radius * 0.2, light(colour, 0.6)))


def glint(outline, width=3):
    return stroke(outline, WHITE, width, opacity=0.6)


def sparkle(x, y, size, colour=WHITE):
    return star(x, y, size, size * 0.28, colour, tips=4)


def ring(x, y, radius, colour, width):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width)


def around(x, y, count, *part):
    """`part` repeated at even angles about (x, y)."""
    return group(place(x, y, *part, rotate=360 * index / count) for index in range(count))


def gear(x, y, radius, colour):
    tooth = rect(-radius * 0.2, -radius, radius * 0.4, radius * 0.4, colour, radius * 0.08)
    return group(around(x, y, 8, tooth), ring(x, y, radius * 0.54, colour, radius * 0.44))


def wheel(x, radius):
    """A wheel that stands on y = 0."""
    return group(circle(x, -radius, radius, NAVY), ball(x, -radius, radius * 0.55, MIST))


def leaf(x, y, length, angle, colour=GREEN):
    blade = solid("M0 0Q-14 -14 0 -30Q14 -14 0 0Z", colour, 3)
    return place(x, y, blade, scale=length / 30, rotate=angle)


def blossom(x, y, radius, colour, heart=GOLD, petals=6):
    petal = ellipse(0, -radius * 0.6, radius * 2.1 / petals, radius * 0.42, colour)
    return group(around(x, y, petals, petal), ball(x, y, radius * 0.36, heart))


def outlined(colour, width, *children):
    """Children with a rounded edge about their common silhouette, which lifts them off any backdrop."""
    spread = element("feGaussianBlur", stdDeviation=width / 1.7)
    harden = element("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 16 -0.3", result="edge")
    paint = element("feFlood", flood_color=colour), element("feComposite", in2="edge", operator="in")
    name = f"edge-{colour[1:]}-{width}"
    edge = element("filter", spread, harden, paint, id=name, x="-25%", y="-25%", width="150%", height="150%")
    drawing = group(*children)
    return group(edge, group(drawing, filter=f"url(#{name})"), drawing)
