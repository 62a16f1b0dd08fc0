"""Small drawings and lettering that the promotions and pop-ups share. Each is drawn around its origin."""

from kit.palette import CREAM, GOLD, NIGHT, ORANGE, RED, WHITE, light, mix, shade
from kit.svg import circle, clipped, ellipse, group, lettering, path, place, polygon, radial, rect, stroke
from kit.widgets import coin


def solid(shape, colour, *markings, depth=12):
    """A shape that has no fill of its own, painted, marked and shaded along its lower right edge."""
    lit = clipped(shape, place(-depth, -depth * 0.6, shape, fill=colour))
    return group(group(shape, fill=shade(colour)), lit, clipped(shape, markings) if markings else "")


def mirrored(*drawing):
    return group(drawing, place(0, 0, drawing, flip=True))


def gleam(outline, width=7):
    return stroke(outline, WHITE, width, opacity=0.6)


def sparkle(x, y, radius, colour=WHITE):
    return place(x, y, path("M0 -10Q1.5 -1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5 -10 0Q-1.5 -1.5 0 -10Z", colour),
                 scale=radius / 10)


def sunburst(radius, colour, opacity=1.0):
    """Twelve rays that fade outward."""
    corners = [(0, 0), (-radius * 0.14, -radius), (radius * 0.14, -radius)]
    rays = [polygon(corners, None, transform=f"rotate({angle})") for angle in range(0, 360, 30)]
    return clipped(rays, circle(0, 0, radius, radial((colour, opacity), (colour, opacity * 0.7), (colour, 0))))


def cloud(colour=WHITE):
    return solid(path("M-42 20A20 20 0 0 1 -38 -19A30 30 0 0 1 18 -24A23 23 0 0 1 42 20Z", None), colour, depth=7)


def gem(colour):
    return group(
        polygon([(-18, -24), (18, -24), (32, -6), (0, 30), (-32, -6)], colour, rounding=2),
        polygon([(-18, -24), (18, -24), (12, -6), (-12, -6)], light(colour, 0.55)),
        polygon([(-18, -24), (-12, -6), (-32, -6)], light(colour, 0.3)),
        polygon([(12, -6), (32, -6), (0, 30)], shade(colour)),
    )


def play_triangle(size, colour=WHITE):
    return polygon([(-0.3 * size, -0.42 * size), (0.44 * size, 0), (-0.3 * size, 0.42 * size)], colour, size * 0.1)


def coin_stack(x, y, height):
    """`height` coins lying on one another, the lowest at (x, y)."""
    lying = (
        path("M-46 -14V0A46 15 0 0 0 46 0V-14Z", mix(GOLD, ORANGE, 0.6)),
        stroke("M-30 0V8M-12 3V12M12 3V12M30 0V8", shade(ORANGE, 0.12), 2.5),
        ellipse(0, -14, 46, 15, GOLD),
        ellipse(0, -14, 32, 9, light(GOLD)),
    )
    return group(place(x + (3 if level % 2 else -2), y - 18 * level, lying) for level in range(height))


def coin_heap():
    return group(
        ellipse(0, 98, 170, 20, NIGHT, opacity=0.15),
        coin_stack(8, 56, 9),
        coin_stack(-84, 70, 6),
        coin_stack(98, 78, 5),
        coin_stack(-116, 94, 2),
        coin(10, 56, 56),
        sparkle(-104, -76, 20, GOLD),
        sparkle(104, -62, 15, GOLD),
        sparkle(44, -100, 17),
    )


def gift(colour=RED):
    loop = group(
        path("M0 -48C-20 -104 -78 -98 -62 -62C-54 -48 -24 -46 0 -48Z", GOLD),
        path("M-8 -52C-24 -80 -52 -84 -46 -66C-40 -56 -24 -54 -8 -52Z", ORANGE),
    )
    return group(
        mirrored(loop),
        solid(rect(-66, -20, 132, 102, None, 12), colour, rect(-66, -20, 132, 18, shade(colour, 0.35))),
        solid(rect(-78, -50, 156, 38, None, 10), light(colour, 0.12), depth=7),
        rect(-15, -50, 30, 132, GOLD),
        rect(-15, -12, 30, 10, ORANGE),
        ellipse(0, -52, 17, 13, light(GOLD)),
        gleam("M-64 -38H-34", 6),
    )


def caption(x, y, words, size, colour=WHITE, **style):
    """Lettering in the face of the game's own labels."""
    return lettering(x, y, words, size, colour, font_family="Caladea", **style)


def headline(words, size, colour):
    """Chunky outlined lettering, centred on the origin."""

    def layer(drop, fill, weight):
        style = {"stroke": fill, "stroke_width": size * weight, "stroke_linejoin": "round", "font_style": "italic"}
        return lettering(0, size * (0.33 + drop), words, size, fill, letter_spacing=size * 0.02, **style)

    return group(layer(0.06, NIGHT, 0.34), layer(0.08, colour, 0.17), layer(0, shade(colour, 0.4), 0.17),
                 layer(0, CREAM, 0.035))
