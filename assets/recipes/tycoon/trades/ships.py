"""The Shipyard: a harbour with a crane and a lighthouse."""

from kit.palette import (
    BLUE, CREAM, EARTH, FOREST, GOLD, GREEN, MIST, NAVY, ORANGE, RED, SAND, SKY, SLATE, STEEL, WHITE, WOOD, light,
)
from kit.svg import circle, clipped, group, linear, path, place, rect, stroke
from recipes.tycoon.props import SCENE_WIDTH, band, bird, cloud, crate, wash
from recipes.tycoon.shapes import ball, box, ring, solid, sparkle


def portholes(places, y, radius=3.5):
    return group(circle(x, y, radius, light(SKY), stroke=NAVY, stroke_width=1.5) for x in places)


def dinghy():
    return group(
        stroke("M14 -30V-66", SAND, 3),
        solid("M15 -66L38 -58L15 -49Z", RED, 2),
        solid("M-44 -30Q0 -24 46 -36Q38 0 18 0H-28Q-42 -6 -44 -30Z", light(WOOD, 0.1)),
        stroke("M-43 -30Q0 -24 45 -36", CREAM, 5),
        stroke("M-36 -14Q0 -10 35 -17", EARTH, 1.5),
        stroke("M-22 -48L4 -14", SAND, 4),
        stroke("M2 -16L9 -7", SAND, 9),
    )


def yacht():
    return group(
        stroke("M0 -18V-90", SAND, 3.5),
        solid("M-4 -86Q-14 -50 -38 -25H-4Z", WHITE),
        solid("M4 -80Q34 -56 38 -25H4Z", GOLD),
        solid("M-44 -20H46Q36 0 20 0H-30Q-40 -6 -44 -20Z", RED),
        rect(-38, -15, 76, 3, WHITE),
    )


def tug():
    return group(
        ball(-28, -80, 8, WHITE),
        box(-26, -68, 16, 36, GOLD),
        box(-8, -60, 34, 34, WHITE),
        box(-12, -66, 42, 8, RED),
        portholes((1, 15), -48, 5),
        solid("M-45 -28H8L46 -38Q42 0 20 0H-28Q-44 -4 -45 -28Z", GREEN),
        (ring(x, -17, 6, CREAM, 4) for x in (-24, -2, 20)),
    )


def submarine():
    return group(
        stroke("M2 -60V-80H14", MIST, 6),
        box(-12, -66, 30, 22, ORANGE, 7),
        solid("M-46 -46L-26 -30V-22L-46 -6Z", RED, 2),
        box(-36, -50, 82, 50, GOLD, 25),
        portholes((-14, 6, 26), -26, 7),
        (ring(x, y, 3, WHITE, 2) for x, y in ((-28, -64), (-36, -78))),
    )


def liner():
    return group(
        (group(box(x, -76, 13, 26, RED, 2), rect(x, -71, 13, 4, CREAM)) for x in (-20, 2)),
        box(-28, -56, 52, 16, WHITE),
        box(-38, -43, 72, 17, WHITE),
        stroke("M-21 -49H16M-31 -35H26", BLUE, 4, stroke_dasharray="2 7"),
        solid("M-46 -28H16L47 -33L32 0H-36Z", WHITE),
        path("M-39 -9H36L32 0H-36Z", RED),
        portholes(range(-30, 34, 12), -19, 3),
        sparkle(32, -68, 8, GOLD),
    )


def lighthouse(x, y):
    tower = "M-20 0L-12 -78H12L20 0Z"
    return place(
        x,
        y,
        path("M0 -88L-130 -112V-66Z", linear((CREAM, 0), (CREAM, 0.9), across=True)),
        solid(tower, WHITE),
        clipped(path(tower, WHITE), (rect(-20, top, 40, 15, RED) for top in (-64, -32))),
        box(-9, -96, 18, 18, GOLD),
        solid("M-15 -95L0 -109L15 -95Z", RED, 2),
        box(-17, -81, 34, 6, NAVY),
        solid("M-54 22Q-40 -8 -10 -4Q40 -12 62 22Z", STEEL, 7),
    )


def crane(x):
    mast = "M0 200V22M18 200V22M0 22" + "l18 15l-18 15" * 6
    jib = "M-30 22H130M-30 34H118L130 22M18 34" + "l10 -12l10 12" * 5
    hoist = stroke("M108 34V50L92 60M108 50L124 60", NAVY, 2), crate(108, 82, 46, 22, RED)
    return place(x, 0, stroke(mast + jib, ORANGE, 3.5), box(-10, 34, 34, 24, GOLD), rect(6, 40, 12, 10, SKY, 2), hoist)


def scenery():
    ripples = (stroke(f"M{x} {138 + x % 4 * 12}q8 6 16 0q8 6 16 0", SKY, 2.5, opacity=0.6) for x in range(5, 666, 47))
    return group(
        wash("#67c3fa", CREAM, CREAM),
        cloud(370, 40, 0.65),
        cloud(80, 36, 0.55),
        path("M330 86Q380 54 430 76Q460 66 500 86Z", light(FOREST, 0.4)),
        rect(0, 84, SCENE_WIDTH, 138, linear("#2f93dc", "#1a58ad")),
        ripples,
        place(482, 112, yacht(), scale=0.55),
        bird(440, 30, SLATE),
        lighthouse(600, 118),
        crane(186),
        band(186, WOOD),
        (box(x, 168, 14, 30, EARTH) for x in (250, 440, 630)),
    )


PRODUCTS = (dinghy, yacht, tug, submarine, liner)
