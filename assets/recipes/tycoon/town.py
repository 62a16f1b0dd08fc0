"""The sunny town behind the list of businesses, in full view while the tutorial shows a single card."""

from itertools import cycle

from kit.outputs import Picture
from kit.palette import (
    BLUE, CREAM, EARTH, FOREST, GOLD, GREEN, LEAF, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SKY, SLATE, STEEL, TURQUOISE,
    WHITE, WOOD, light, mix, shade,
)
from kit.svg import circle, clipped, document, ellipse, group, linear, path, place, rect, stroke
from kit.widgets import plate
from recipes.tycoon.props import awning, bird, cloud, sun, tree, window
from recipes.tycoon.shapes import around, ball, blossom, box, solid
from recipes.tycoon.trades import bakery, flowers, juice, motors, ships, toys

WIDTH, HEIGHT = 720, 1440  # between the shapes of the shortest and the tallest screen, since it is stretched
STREET = 1090


def hot_air_balloon(x, y, scale, colour):
    envelope = "M-12 44Q-44 14 -42 -8A42 40 0 0 1 42 -8Q44 14 12 44Z"
    gores = ellipse(0, -2, 27, 52, CREAM), ellipse(0, -2, 10, 52, colour)
    basket = stroke("M-11 44L-8 58M11 44L8 58", EARTH, 2), box(-11, 56, 22, 15, WOOD)
    return place(x, y, basket, solid(envelope, colour, 6), clipped(path(envelope, colour), gores), scale=scale)


def cottage(x, y, roof, scale=1):
    openings = rect(-14, -22, 10, 10, SKY, 2), rect(4, -20, 11, 20, EARTH, 2)
    return place(x, y, box(-22, -32, 44, 32, CREAM, 2), solid("M-28 -29L0 -54L28 -29Z", roof), openings, scale=scale)


def windmill(x, y):
    sail = stroke("M0 0V-62", EARTH, 3), box(1, -62, 15, 44, WHITE, 2)
    door = rect(-7, -22, 14, 22, EARTH, 5)
    tower = solid("M-26 0L-15 -78H15L26 0Z", CREAM, 7), solid("M-20 -76Q0 -112 20 -76Z", RED), door
    return place(x, y, tower, place(0, -78, around(0, 0, 4, sail), rotate=28), ball(0, -78, 6, EARTH))


def factory(x, y):
    roof = solid("M-70 0V-52l40 -22v22l40 -22v22l40 -22V0Z", mix(RED, SAND, 0.35), 6)
    stack = box(46, -122, 22, 122, CREAM), rect(46, -110, 22, 10, RED), rect(46, -90, 22, 10, RED)
    smoke = (circle(60 + 13 * puff, -136 - 17 * puff, 9 + 3 * puff, WHITE, opacity=0.85) for puff in range(3))
    return place(x, y, smoke, stack, roof, (rect(left, -40, 22, 18, light(SKY), 3) for left in (-60, -24, 12)))


def workshop(x, height, wall, trim, ware):
    """A house of the high street, with `ware` in its shop window."""
    floors = range(-height + 20, -150, 58)
    upstairs = (
        (window(left, top, 28, 36, WHITE), box(left - 4, top + 35, 36, 7, trim, 2))
        for top in floors
        for left in (-42, 14)
    )
    return place(
        x,
        STREET,
        box(28, -height - 52, 17, 44, shade(wall)),
        box(-66, -height, 132, height, wall, 2),
        solid(f"M-73 {4 - height}L0 {-height - 62}L73 {4 - height}Z", trim, 7),
        circle(0, -height - 20, 11, light(SKY), stroke=WHITE, stroke_width=4),
        upstairs,
        plate(-58, -88, 72, 74, light(SKY, 0.5), WHITE, 5),
        place(-22, -18, ware, scale=0.52),
        box(23, -76, 33, 76, shade(trim, 0.25), 5),
        rect(29, -64, 19, 24, light(SKY), 3),
        circle(30, -32, 2.5, GOLD),
        awning(-63, -112, 126, 38, trim, 7),
    )


def street_lamp(x):
    lantern = solid("M-10 -118H10L7 -98H-7Z", light(GOLD), 2), path("M-13 -117L0 -129L13 -117Z", NAVY)
    return place(x, STREET + 24, stroke("M0 0V-98M-7 0H7", NAVY, 5), lantern)


def sky():
    clouds = ((90, 330, 1.1), (640, 300, 1), (380, 650, 1.2), (40, 720, 1), (690, 740, 0.9))
    return group(
        rect(0, 0, WIDTH, HEIGHT, linear("#49b0f5", SKY, CREAM, CREAM)),
        rect(0, 0, WIDTH, 210, linear(NAVY, NAVY, NAVY, (NAVY, 0))),  # shade under the bars at the top
        sun(590, 680, 44),
        (cloud(*placing) for placing in clouds),
        hot_air_balloon(160, 668, 0.9, RED),
        hot_air_balloon(470, 706, 0.42, PURPLE),
        bird(270, 690, SLATE),
        bird(300, 710, SLATE),
    )


def countryside():
    return group(
        path("M0 790Q90 730 200 780Q330 720 450 776Q600 726 720 780V1100H0Z", mix(SKY, FOREST, 0.3)),
        path("M0 820Q130 770 330 826T720 800V1100H0Z", LEAF),
        windmill(76, 830),
        factory(590, 850),
        (cottage(*placing) for placing in ((236, 822, RED, 0.7), (286, 836, BLUE, 0.8), (450, 852, ORANGE, 0.8))),
        (tree(x, y, 0.5) for x, y in ((170, 818), (340, 840), (398, 850), (690, 834))),
        path("M0 890Q200 840 400 890T720 870V1100H0Z", GREEN),
    )


def high_street():
    return group(
        workshop(76, 178, light(GOLD, 0.45), ORANGE, juice.lemonade()),
        workshop(218, 178, light(PINK, 0.4), RED, bakery.cupcake()),
        workshop(360, 236, CREAM, TURQUOISE, flowers.tulips()),
        workshop(502, 178, light(BLUE, 0.5), BLUE, toys.teddy()),
        workshop(644, 178, light(PURPLE, 0.55), PURPLE, ships.yacht()),
        rect(0, STREET, WIDTH, 36, SAND),
        rect(0, STREET + 32, WIDTH, 8, shade(SAND)),
        rect(0, STREET + 40, WIDTH, 92, mix(SLATE, STEEL, 0.25)),
        (rect(x, STREET + 84, 40, 6, CREAM, 3) for x in range(10, WIDTH, 74)),
        (street_lamp(x) for x in (147, 573)),
        place(560, STREET + 76, motors.runabout(GOLD), flip=True),
        place(350, STREET + 70, motors.scooter(), scale=0.75, flip=True),
        place(170, STREET + 122, motors.runabout(RED), scale=1.15),
    )


def park():
    top = STREET + 132
    colours = cycle((WHITE, PINK, RED))
    return group(
        rect(0, top, WIDTH, HEIGHT - top, linear(LEAF, GREEN, FOREST)),
        rect(0, top, WIDTH, 9, SAND),
        (ball(x, top + 74, 24 + x % 3 * 5, GREEN) for x in range(0, WIDTH + 30, 38)),
        (blossom(x, top + 34 + x % 4 * 10, 9, colour) for x, colour in zip(range(101, 640, 45), colours)),
        tree(30, top + 76, 1.4, fruit=RED),
        tree(694, top + 76, 1.4, fruit=ORANGE),
    )


def recipes():
    yield Picture("Images/Prosperon/bg.png", document(WIDTH, HEIGHT, sky(), countryside(), high_street(), park()))
