"""The 768 by 576 stage on which every promotion plays. Its origin is the middle of its lower edge."""

from kit.palette import CREAM, NAVY, NIGHT, mix
from kit.svg import circle, place, radial, rect
from recipes.promotion.motifs import headline, sparkle, sunburst
from recipes.promotion.rig import Part, assembly, spin, square, swing

WIDTH, HEIGHT = 768, 576
FOCUS = (0, -350)
STARS = ((-318, -300), (-262, -470), (-246, -214), (-340, -168), (250, -500), (322, -400), (262, -262), (338, -190))


def backdrop(colour):
    """A small picture that is scaled to just beyond the stage, so that its soft edge is clipped away."""
    glow = radial((mix(NAVY, colour, 0.55), 1), (mix(NAVY, colour, 0.2), 0.8), (NAVY, 0))
    drawing = (rect(-64, -48, 128, 96, mix(NAVY, NIGHT, 0.15)), circle(0, -10, 66, glow))
    return Part(drawing, (-64, -48, 64, 48), at=(0, -HEIGHT / 2), scale=6.2)


def rays(colour):
    return Part(sunburst(128, mix(colour, CREAM, 0.4), 0.3), square(128), (spin(60),), at=FOCUS, scale=2.3)


def twinkling_stars():
    for index, position in enumerate(STARS):
        twinkle = swing("scale", 0.25, 1, times=2, phase=index * 0.37)
        yield Part(sparkle(0, 0, 16, CREAM), square(18), (twinkle,), at=position)


def banner(words, colour):
    """The title, as large as fits the narrowest screen."""
    size = min(84, 990 // len(words))
    return Part(headline(words, size, colour), (-320, -52, 320, 66), (swing("scale", 0.96, 1.02, 2),), at=(0, -92))


def staged(words, colour, *cast):
    """`cast`, whose origin is the stage's focus, between a backdrop and a title."""
    action = assembly(*cast, at=FOCUS)
    return assembly(backdrop(colour), rays(colour), *twinkling_stars(), action, banner(words, colour))


def fitted(width, height, drawing):
    """A drawing of the stage, scaled to cover a picture of the given size."""
    return place(width / 2, height, drawing, scale=max(width / WIDTH, height / HEIGHT))
