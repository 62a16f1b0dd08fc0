"""The Robot Lab: glowing screens, circuits and a robot in its tank."""

from kit.palette import GOLD, LEAF, MIST, NAVY, NIGHT, ORANGE, PINK, RED, SLATE, STEEL, TURQUOISE, WHITE, light
from kit.svg import circle, ellipse, group, linear, path, place, radial, rect, stroke
from kit.widgets import plate
from recipes.tycoon.props import SCENE_WIDTH, band, wash
from recipes.tycoon.shapes import ball, box, gear, glint, ring, solid, wheel

GLOW = "#6ff7ee"


def visor(x, y, width):
    eyes = (rect(x + side * width / 5 - 2.5, y - 4, 5, 8, GLOW, 2.5) for side in (-1, 1))
    return group(rect(x - width / 2, y - 8, width, 16, NAVY, 8), eyes)


def antenna(x, y):
    return group(stroke(f"M{x} {y}v-12", STEEL, 3), ball(x, y - 14, 5, RED))


def sweeper():
    dome = solid("M-36 -14Q-36 -56 0 -56Q36 -56 36 -14Z", MIST, 6)
    wheels = wheel(-22, 8), wheel(22, 8)
    return group(antenna(0, -54), wheels, dome, visor(2, -35, 38), box(-42, -20, 84, 12, ORANGE, 6))


def drone():
    def rotor(x):
        return group(stroke(f"M0 -42L{x} -54V-66", STEEL, 5), ellipse(x, -68, 17, 4, WHITE))

    legs = stroke("M-12 -24L-22 -3h-7M12 -24L22 -3h7", STEEL, 5)
    return group(rotor(-29), rotor(29), legs, ball(0, -38, 23, GOLD), visor(0, -38, 32))


def hound():
    return group(
        antenna(-38, -46),
        (box(x, -26, 11, 26, STEEL) for x in (-36, -21, 0, 14)),
        box(-41, -48, 66, 28, WHITE, 12),
        rect(-24, -39, 22, 8, PINK, 4),
        solid("M4 -70L6 -88L20 -74ZM26 -74L38 -88L41 -70Z", PINK, 2),
        box(0, -76, 45, 35, WHITE, 12),
        visor(24, -62, 32),
        circle(25, -48, 3, NAVY),
    )


def butler():
    return group(
        antenna(0, -76),
        stroke("M-18 -40Q-34 -36 -32 -22M18 -40Q36 -40 36 -58", STEEL, 6),
        ball(36, -61, 7, GOLD),
        ball(-32, -20, 7, GOLD),
        wheel(0, 11),
        box(-21, -48, 42, 34, TURQUOISE, 10),
        ball(0, -32, 8, GOLD),
        box(-24, -78, 48, 30, MIST, 11),
        visor(0, -63, 36),
    )


def titan():
    half = group(
        box(6, -30, 15, 24, STEEL),
        box(3, -12, 26, 12, RED),
        box(29, -58, 12, 28, STEEL),
        box(26, -38, 19, 18, GOLD, 6),
        box(20, -72, 25, 20, RED, 8),
        path("M8 -84L22 -94L17 -72Z", GOLD),
    )
    chest = solid("M-26 -66H26L17 -27H-17Z", WHITE), circle(0, -48, 11, NAVY), ball(0, -48, 8, GLOW)
    return group(half, place(0, 0, half, flip=True), chest, box(-16, -88, 32, 24, RED, 8), visor(0, -76, 25))


def monitor(x, y, width, *picture):
    return place(x, y, plate(0, 0, width, 56, NIGHT, STEEL, 8), *picture)


def tank(x):
    return group(
        circle(x, 90, 96, radial((GLOW, 0.45), (GLOW, 0))),
        rect(x - 44, 22, 88, 130, linear(TURQUOISE, light(GLOW)), 10),
        place(x, 132, titan(), scale=0.85),
        (ring(x + dx, y, 3, WHITE, 1.5) for dx, y in ((-28, 48), (26, 42), (32, 126))),
        glint(f"M{x - 35} 40v30", 4),
        box(x - 52, 10, 104, 20, STEEL, 7),
        box(x - 52, 142, 104, 60, SLATE, 7),
    )


def scenery():
    trace = stroke("M0 0h36l14 14h34", TURQUOISE, 2), ring(88, 14, 4, TURQUOISE, 2)
    chart = (rect(14 + 15 * i, 44 - h, 10, h, PINK, 2) for i, h in enumerate((8, 16, 12, 22, 26, 32)))
    return group(
        wash("#27468c", "#22336e"),
        (rect(x, y, 70, 60, "#ffffff10", 6) for x in range(2, SCENE_WIDTH, 74) for y in (2, 66, 130)),
        (place(x, y, trace) for x, y in ((150, 130), (250, 146), (400, 136), (20, 12))),
        band(176, SLATE),
        monitor(170, 20, 92, stroke("M12 30h14l7 -16l10 30l9 -22l5 8h22", LEAF, 3)),
        monitor(274, 14, 112, chart),
        monitor(398, 20, 72, gear(28, 29, 16, GOLD), gear(51, 21, 9, GLOW)),
        stroke("M600 20H640V200M500 0V70H530", ORANGE, 8),
        tank(566),
    )


PRODUCTS = (sweeper, drone, hound, butler, titan)
