"""The ten managers and the player, from one face with different hair, clothes and hats."""

from kit.lists import paired
from kit.outputs import Picture
from kit.palette import (
    BLUE, EARTH, GOLD, GREEN, MIST, NAVY, ORANGE, PURPLE, RED, SKINS, SKY, SLATE, STEEL, WHITE, light, shade,
)
from kit.svg import circle, clipped, document, group, linear, path, place, rect, star, stroke
from kit.widgets import plate
from recipes.tycoon.businesses import BUSINESSES
from recipes.tycoon.shapes import around, ball, blossom, box, gear, glint, ring, solid

SIZE = 104
BLACK_HAIR, GINGER = "#33283f", "#d9662f"
SHORT = "M-24 0Q-29 -31 0 -30Q29 -31 24 0Q20 -8 17 -16Q0 -10 -16 -17Q-21 -8 -24 0Z"
PARTED = "M-25 6Q-30 -31 0 -30Q30 -31 25 6Q20 -12 4 -19Q-16 -12 -25 6Z"


def person(skin, clothes, *front, behind=""):
    """Head and shoulders around the middle of the face; `front` is drawn over them."""
    features = (
        (circle(side * 9, 1, 3.2, NAVY), circle(side * 9 - 1, 0, 1, WHITE), circle(side * 15, 9, 4, RED, opacity=0.25))
        for side in (-1, 1)
    )
    return group(
        behind,
        solid("M-38 60Q-38 28 0 27Q38 28 38 60Z", clothes),
        path("M-14 28L0 44L14 28Z", WHITE),
        path("M-7 18H7V29L0 35L-7 29Z", shade(skin, 0.15)),
        (circle(x, 3, 5, shade(skin, 0.1)) for x in (-23, 23)),
        rect(-22, -25, 44, 50, skin, 21),
        features,
        stroke("M-2 7q2 2 4 0", shade(skin, 0.3), 2),
        path("M-7 13H7Q6 20 0 20T-7 13Z", shade(RED, 0.45)),
        rect(-5, 13, 10, 2.5, WHITE, 1),
        *front,
    )


def moustache(colour):
    return path("M0 9Q-9 5 -16 14Q-6 17 0 12Q6 17 16 14Q9 5 0 9Z", colour)


def beard(colour):
    outline = "M-23 2Q-26 34 0 35Q26 34 23 2Q18 14 10 13Q8 22 0 22T-10 13Q-18 14 -23 2Z"
    return group(solid(outline, colour, 2), moustache(colour))


def bow_tie(colour):
    return group(path("M0 36L-12 30V42L12 30V42Z", colour), circle(0, 36, 3, shade(colour)))


def cap(colour, peak):
    crown = solid("M-25 -13Q-25 -36 0 -36T25 -13Z", colour, 3)
    return group(crown, solid("M-27 -15Q0 -21 27 -15Q0 -1 -27 -15Z", peak, 1))


def grower():
    hat = solid("M-20 -18Q-20 -39 0 -39T20 -18Z", GOLD, 3), rect(-20, -24, 40, 6, RED), box(-36, -19, 72, 8, GOLD)
    return person(SKINS[1], GREEN, beard(GINGER), hat)


def baker():
    toque = (ball(x, y, 12, WHITE) for x, y in ((-17, -29), (17, -29), (0, -32))), box(-21, -26, 42, 11, WHITE)
    plaits = group(ball(side * 26, y, 7, EARTH) for side in (-1, 1) for y in (30, 20, 10))
    return person(SKINS[0], MIST, solid(PARTED, EARTH, 2), toque, bow_tie(RED), behind=plaits)


def florist():
    curls = around(0, -4, 10, circle(0, -24, 12, BLACK_HAIR))
    return person(SKINS[3], GOLD, path(PARTED, BLACK_HAIR), blossom(20, -22, 12, WHITE), behind=curls)


def toymaker():
    glasses = (ring(x, 1, 8, BLUE, 2.5) for x in (-9.5, 9.5))
    propeller = stroke("M0 -34v-5", NAVY, 2), stroke("M-12 -39H12", GOLD, 4)
    return person(SKINS[0], PURPLE, solid(SHORT, GINGER, 2), glasses, cap(RED, GOLD), propeller, bow_tie(GOLD))


def musician():
    headphones = stroke("M-26 0Q-30 -34 0 -34T26 0", GOLD, 5), (box(x, -9, 11, 23, RED, 5) for x in (-31, 20))
    return person(SKINS[2], NAVY, path(SHORT, BLACK_HAIR), headphones)


def mechanic():
    braces = stroke("M-20 34V58M20 34V58", ORANGE, 6)
    return person(SKINS[1], BLUE, path(SHORT, EARTH), moustache(EARTH), cap(BLUE, NAVY), gear(0, -26, 7, WHITE), braces)


def jeweller():
    tiara = path("M-14 -25L-15 -35L-6 -30L0 -39L6 -30L15 -35L14 -25Q0 -29 -14 -25Z", GOLD)
    pearls = (ball(x, y, 3.5, GOLD) for x, y in ((-24, 11), (24, 11), (-10, 33), (0, 38), (10, 33)))
    return person(SKINS[2], RED, path(PARTED, BLACK_HAIR), tiara, pearls, behind=rect(-30, -28, 60, 72, BLACK_HAIR, 26))


def captain():
    hat = solid("M-23 -16L-30 -30Q0 -44 30 -30L23 -16Z", WHITE, 3), path("M-25 -19H25Q24 -8 0 -8T-25 -19Z", NAVY)
    return person(SKINS[1], NAVY, beard(MIST), hat, ball(0, -27, 5, GOLD), stroke("M-31 40l9 -5M31 40l-9 -5", GOLD, 5))


def inventor():
    goggles = rect(-24, -19, 48, 6, NAVY), ((circle(x, -17, 9, ORANGE), ball(x, -17, 6, SKY)) for x in (-10, 10))
    return person(SKINS[0], WHITE, goggles, bow_tie(PURPLE), behind=star(0, -9, 33, 23, MIST, tips=11, rounding=2))


def astronaut():
    helmet = ring(0, -2, 31, WHITE, 9), circle(0, -2, 27, SKY, opacity=0.18), glint("M-20 -12Q-16 -22 -6 -24")
    collar = box(-22, 27, 44, 8, STEEL), (box(x, -10, 8, 18, RED) for x in (-39, 31))
    return person(SKINS[3], ORANGE, path(SHORT, BLACK_HAIR), helmet, collar, behind=circle(0, -2, 30, SLATE))


def player():
    hat = box(-18, -44, 36, 28, NAVY, 5), rect(-18, -26, 36, 7, RED), box(-30, -20, 60, 7, NAVY)
    return person(SKINS[0], PURPLE, solid(SHORT, EARTH, 2), hat, bow_tie(GOLD))


MANAGERS = (grower, baker, florist, toymaker, musician, mechanic, jeweller, captain, inventor, astronaut)


def portrait(draw, colour):
    ground = rect(7, 7, SIZE - 14, SIZE - 14, linear(light(colour, 0.6), light(colour, 0.2)), 16)
    return document(SIZE, SIZE, ground, clipped(ground, place(SIZE / 2, 51, draw())))


def vacancy():
    """Has no ground of its own, so that the frame's tint shows whether a manager is affordable."""
    ink = shade(ORANGE, 0.4)
    figure = circle(48, 38, 18, ink), path("M18 88Q18 59 48 59T78 88Z", ink)
    plus = circle(76, 72, 19, WHITE), circle(76, 72, 16, GREEN), stroke("M68 72h16M76 64v16", WHITE, 5)
    return document(SIZE, SIZE, figure, plus)


def recipes():
    frame = plate(0, 0, SIZE, SIZE, linear(light(GOLD), GOLD), shade(ORANGE), 22, 3)
    yield Picture("Images/Prosperon/manager-bg.png", document(SIZE, SIZE, frame))
    yield Picture("Images/Prosperon/Manager/manager-blank.png", vacancy())
    for number, (draw, business) in enumerate(paired(("MANAGERS", MANAGERS), ("BUSINESSES", BUSINESSES)), 1):
        yield Picture(f"Images/Prosperon/Manager/manager-{number}.png", portrait(draw, business.colour))
