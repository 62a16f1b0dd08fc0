"""The managers' round portraits, from one face and a choice of hair, hats and extras."""

from kit.palette import CREAM, GOLD, MIST, NAVY, PINK, RED, SKY, SLATE, STEEL, WHITE, light, shade
from kit.svg import circle, clipped, document, ellipse, path, place, rect, stroke

SIDE = 100
RADIUS = 43
SHOULDERS = "M-36 46Q-34 22 0 20Q34 22 36 46Z"


def short_hair(colour):
    return "", path("M-21 -4Q-26 -32 0 -32Q26 -32 21 -4Q16 -20 4 -19Q-12 -14 -17 -18Z", colour)


def long_hair(colour):
    return rect(-26, -31, 52, 58, colour, 24), path("M-21 -2Q-22 -30 0 -30Q22 -30 21 -2Q8 -10 2 -22Q-6 -10 -21 -2Z", colour)


def bun(colour):
    return circle(0, -33, 10, colour), long_hair(colour)[1]


def curls(colour):
    return circle(0, -12, 28, colour), [circle(x, -24 + abs(x) * 0.4, 8, colour) for x in (-17, -6, 6, 17)]


def chef_hat():
    return [circle(x, y, 12, WHITE) for x, y in ((-15, -32), (0, -37), (15, -32))], rect(-19, -28, 38, 12, MIST, 3)


def cap(colour):
    return path("M-21 -15Q-20 -36 0 -36Q20 -36 21 -15Z", colour), stroke("M-20 -15H29", shade(colour), 5)


def sun_hat():
    return ellipse(0, -19, 34, 7, GOLD), path("M-18 -20Q-16 -38 0 -38Q16 -38 18 -20Z", GOLD), stroke("M-17 -22H17", RED, 4)


def glasses(colour=NAVY):
    return [circle(x, -4, 7, "none", stroke=colour, stroke_width=2) for x in (-8, 8)]


def moustache(colour):
    return path("M0 3Q10 0 15 8Q6 10 0 6Q-6 10 -15 8Q-10 0 0 3Z", colour)


def beard(colour):
    return path("M-20 0Q-20 28 0 28Q20 28 20 0Q14 8 9 6Q8 15 0 15Q-8 15 -9 6Q-14 8 -20 0Z", colour)


def earrings():
    return [circle(x, 5, 3.5, GOLD) for x in (-21, 21)]


def helmet():
    return circle(0, -6, 30, SKY, fill_opacity=0.2, stroke=WHITE, stroke_width=6)


def framed(background, *figure):
    disc = circle(0, 0, RADIUS, background)
    return document(SIDE, SIDE, place(SIDE / 2, SIDE / 2 - 1, disc, clipped(disc, figure)))


def portrait(colour, skin, hair, *extras):
    behind, fringe = hair
    face = (
        [circle(x, -2, 4.5, shade(skin, 0.1)) for x in (-20, 20)],
        ellipse(0, -4, 20, 22, skin),
        [(circle(x, -4, 2.6, NAVY), circle(x * 1.6, 4, 3.6, PINK, opacity=0.5)) for x in (-8, 8)],
        path("M-6 7Q0 16 6 7Z", shade(RED, 0.4)),
    )
    body = path(SHOULDERS, shade(colour, 0.2)), path("M-10 20L0 36L10 20Z", CREAM), rect(-6, 12, 12, 13, skin, 5)
    return framed(light(colour, 0.55), place(0, 5, behind, body, face, fringe, extras))


def vacancy():
    return framed(MIST, place(0, 3, path(SHOULDERS, STEEL), circle(0, -6, 20, STEEL), stroke("M-9 -6H9M0 -15V3", SLATE, 5)))
