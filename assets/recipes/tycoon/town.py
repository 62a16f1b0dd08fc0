"""The sunny town behind the list of businesses."""

from kit.outputs import Picture
from kit.palette import BLUE, CREAM, EARTH, FOREST, GOLD, GREEN, LEAF, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SKY
from kit.palette import SLATE, TURQUOISE, WHITE, light, mix, shade
from kit.svg import circle, document, ellipse, group, linear, path, place, polygon, radial, rect, stroke

STREET = 1060


def cloud(x, y, scale):
    puffs = rect(-70, -14, 140, 34, WHITE, 17), circle(-22, -16, 27, WHITE), circle(18, -22, 34, WHITE)
    return place(x, y, puffs, scale=scale, opacity=0.9)


def tree(x, y, scale=1):
    crown = circle(0, -62, 30, FOREST), circle(-5, -67, 24, GREEN), circle(-12, -75, 8, LEAF)
    return place(x, y, rect(-5, -40, 10, 40, EARTH, 3), crown, scale=scale)


def house(x, width, height, wall, roof):
    top = -height
    windows = [
        (rect(left, y, 26, 32, WHITE, 6), rect(left + 3, y + 3, 20, 26, shade(SKY, 0.15), 4))
        for left in (18, width - 44)
        for y in range(top + 22, -110, 50)
    ]
    flaps = [path(f"M{d} -84h20v16a10 9 0 0 1 -20 0Z", WHITE if d % 40 else roof) for d in range(0, width, 20)]
    return place(
        x,
        STREET,
        rect(width - 40, top - 56, 18, 50, shade(wall, 0.3), 3),
        rect(0, top, width, height, wall),
        rect(width - 12, top, 12, height, shade(wall, 0.12)),
        polygon([(-4, top), (width / 2, top - 52), (width + 4, top)], roof, rounding=4),
        circle(width / 2, top - 18, 9, CREAM),
        windows,
        rect(14, -54, width - 72, 38, light(SKY), 5),
        rect(width - 46, -54, 28, 54, shade(roof, 0.35), 5),
        flaps,
    )


def distant_roofs():
    haze = mix(SKY, BLUE, 0.22)
    blocks = ((10, 700), (92, 750), (180, 670), (300, 735), (390, 690), (520, 745), (620, 660))
    return [polygon([(x, 900), (x, y), (x + 36, y - 28), (x + 72, y), (x + 72, 900)], haze) for x, y in blocks]


def balloon(x, y):
    envelope = path("M0 56Q-44 22 -42 -6A42 42 0 0 1 42 -6Q44 22 0 56Z", RED), ellipse(0, 2, 17, 50, CREAM)
    return place(x, y, stroke("M-10 46L-7 68M10 46L7 68", NAVY, 2), envelope, rect(-11, 66, 22, 16, EARTH, 4))


def recipes():
    houses = ((-30, 140, 200, CREAM, RED), (124, 120, 260, light(PINK), PURPLE), (290, 140, 210, light(GOLD), TURQUOISE),
              (444, 120, 270, light(TURQUOISE, 0.55), ORANGE), (610, 140, 190, light(ORANGE, 0.45), BLUE))
    picture = document(
        720,
        1280,
        rect(0, 0, 720, 1280, linear("#62bdf7", SKY, light(SKY, 0.6), CREAM)),
        circle(590, 600, 150, radial((CREAM, 0.9), (CREAM, 0))),
        circle(590, 600, 52, light(GOLD, 0.3)),
        [cloud(*placing) for placing in ((120, 250, 1), (620, 380, 0.8), (330, 590, 0.9), (660, 650, 0.7), (20, 520, 0.7))],
        balloon(130, 610),
        group(distant_roofs(), opacity=0.55),
        ellipse(130, 960, 340, 170, LEAF),
        ellipse(640, 980, 360, 180, mix(LEAF, GREEN, 0.5)),
        [house(*described) for described in houses],
        rect(0, STREET, 720, 26, SAND),
        rect(0, STREET + 26, 720, 200, SLATE),
        [rect(x, STREET + 52, 50, 6, CREAM, 3) for x in range(20, 720, 90)],
        [tree(x, STREET + 12) for x in (266, 588)],
    )
    yield Picture("Images/Prosperon/bg.png", picture)
