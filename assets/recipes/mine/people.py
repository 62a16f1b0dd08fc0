"""The crew. Figures stand on their origin, are 72 high and face right; the game mirrors those who walk left."""

from dataclasses import dataclass

from kit.palette import (
    BLUE, CREAM, EARTH, GOLD, GREEN, MIST, NAVY, ORANGE, PINK, RED, SKINS, STEEL, TURQUOISE, WHITE, WOOD, light, shade,
)
from kit.svg import circle, ellipse, group, path, place, polygon, rect, stroke
from recipes.mine.common import IRON, LAMPLIGHT, glow, ore_heap, picture, wheel


@dataclass(frozen=True)
class Look:
    skin: str
    hair: str
    helmet: str
    shirt: str
    trousers: str
    moustache: bool = False
    ponytail: bool = False


MINER = Look(SKINS[0], shade(ORANGE, 0.3), GOLD, RED, BLUE, moustache=True)
OPERATOR = Look(SKINS[3], NAVY, ORANGE, CREAM, GREEN)
CARRIER = Look(SKINS[1], shade(EARTH), GOLD, WHITE, ORANGE, ponytail=True)
FOREMAN = Look(SKINS[2], MIST, WHITE, TURQUOISE, IRON, moustache=True)
DECK_MANAGER = Look(SKINS[0], EARTH, WHITE, BLUE, NAVY, ponytail=True)


def helmet(colour):
    return group(
        path("M-17 -53C-17 -76 17 -76 17 -53Z", colour),
        path("M-17 -53C-17 -64 -11 -69 -5 -70C-10 -66 -11 -60 -11 -53Z", shade(colour, 0.14)),
        rect(-3, -72, 7, 13, light(colour, 0.45), 3),
        rect(-19, -56, 42, 5, shade(colour, 0.2), 2.5),
        glow(16, -62, 11, LAMPLIGHT, 0.9),
        rect(10, -67, 7, 10, IRON, 2.5),
        ellipse(16.5, -62, 2.8, 4.4, CREAM),
    )


def head(look):
    moustache = path("M9 -41Q2 -43 -1 -36Q5 -34 9 -38Q13 -34 18 -37Q15 -43 9 -41Z", look.hair)
    smile = stroke("M4 -38.5Q8 -35 12 -38.5", shade(RED, 0.5), 1.6)
    return group(
        look.ponytail and path("M-13 -53Q-27 -52 -24 -33Q-14 -36 -12 -45Z", look.hair),
        ellipse(0, -46, 16, 14.5, look.hair),
        ellipse(2.5, -45, 14, 13.5, look.skin),
        circle(-10, -44, 3.6, shade(look.skin, 0.08)),
        circle(-2, -41, 3, PINK, opacity=0.5),
        [(ellipse(x, -46, 2, 2.8, NAVY), circle(x + 0.6, -47, 0.8, WHITE)) for x in (2.5, 12)],
        moustache if look.moustache else smile,
        ellipse(8.5, -42, 2.6, 2, shade(look.skin, 0.13)),
        helmet(look.helmet),
    )


def legs(look, stride):
    def leg(hip, foot, colour):
        boot = path(f"M{foot - 5} 0v-7h8q6 1 6 7z", shade(EARTH, 0.45))
        return stroke(f"M{hip} -15L{foot} -7", colour, 8.5), boot

    return group(leg(-4, -6 - stride, shade(look.trousers)), leg(4, 4 + stride, look.trousers))


def overalls(look):
    return group(
        rect(-11, -34, 22, 20, look.shirt, 7),
        path("M-11 -21h4v-12h3v5h9v-5h3v12h3v6q0 4 -4 4h-14q-4 0 -4 -4z", look.trousers),
        circle(-5, -26, 1.3, GOLD),
        circle(6, -26, 1.3, GOLD),
    )


def jacket(look):
    return group(
        rect(-12, -34, 24, 23, look.shirt, 6),
        polygon([(-4, -33), (8, -33), (2, -17)], WHITE),
        polygon([(2, -32), (4.5, -22), (2, -18), (-0.5, -22)], RED),
    )


def arm(look, outline, hand):
    return group(stroke(outline, shade(look.shirt, 0.12), 6.5), circle(*hand, 3.8, look.skin))


def pickaxe(x, y, turn, size=1):
    """Held at (x, y), head up."""
    return place(
        x,
        y,
        stroke("M0 8V-26", WOOD, 3.6),
        path("M-15 -19Q0 -36 15 -19Q0 -26 -15 -19Z", MIST, stroke=STEEL, stroke_width=1.6, stroke_linejoin="round"),
        rect(-3, -29, 6, 8, IRON, 1.5),
        rotate=turn,
        scale=size,
    )


def miner():
    body = (legs(MINER, 4), overalls(MINER), head(MINER))
    return group(body, pickaxe(13, -20, 48, 0.92), arm(MINER, "M-4 -28Q2 -19 12 -20", (14, -21)))


def operator():
    lever = (rect(15, -14, 14, 14, IRON, 3), stroke("M22 -13L20 -27", MIST, 2.5), circle(20, -29, 3.6, RED))
    body = (legs(OPERATOR, 0), overalls(OPERATOR), head(OPERATOR))
    return group(lever, body, arm(OPERATOR, "M-4 -28Q4 -20 16 -23", (18, -23)))


def carrier():
    barrow = (
        ore_heap(34, -28, 36, 6),
        stroke("M10 -22L38 -8M20 -17L18 -5", IRON, 3),
        polygon([(16, -26), (53, -26), (45, -13), (21, -13)], RED, rounding=1.5),
        rect(13, -29, 43, 4.5, light(RED), 2),
        wheel(39, -8, 7, NAVY),
    )
    body = (legs(CARRIER, 4), overalls(CARRIER), head(CARRIER))
    return group(barrow, body, arm(CARRIER, "M-4 -28Q1 -21 9 -22", (11, -22)))


def manager(look):
    clipboard = place(
        15, -23, rect(-6, -9, 13, 17, WOOD, 2), rect(-4, -6, 9, 12, WHITE), stroke("M-2 -3h5m-5 3h5m-5 3h3", STEEL, 1),
        rotate=12,
    )
    return group(
        legs(look, 0),
        jacket(look),
        head(look),
        arm(look, "M-10 -29Q-19 -22 -12 -17", (-11, -17)),
        clipboard,
        circle(20, -18, 3.4, look.skin),
    )


def recipes():
    yield picture("miner.png", 72, 76, place(28, 76, miner(), scale=1.04))
    yield picture("manager-2.png", 96, 86, place(29, 86, carrier(), scale=1.17))
    yield picture("manager-1.png", 60, 86, place(30, 86, manager(DECK_MANAGER), scale=1.17))
    yield picture("manager-3.png", 60, 82, place(27, 82, manager(FOREMAN), scale=1.1))
