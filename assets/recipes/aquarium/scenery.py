"""Plants, stones and ornaments for the tanks. Each stands on its own origin and rises toward negative y."""

import math

from kit.palette import CREAM, EARTH, GOLD, NIGHT, ORANGE, PINK, RED, SLATE, WHITE, WOOD, light, shade
from kit.svg import circle, clipped, ellipse, group, path, place, radial, rect, star, stroke
from kit.widgets import coin


def ground_shadow(radius):
    return ellipse(0, 0, radius, 7, EARTH, opacity=0.2)


def bubble(x, y, radius):
    skin = circle(0, 0, 10, WHITE, fill_opacity=0.22, stroke=WHITE, stroke_width=1.3, stroke_opacity=0.85)
    return place(x, y, skin, stroke("M-6 -2Q-5 -5 -2 -6", WHITE, 1.8), scale=radius / 10)


def leaf(length, colour):
    half = f"M0 0Q{-length * 0.3:.1f} {-length * 0.55:.1f} 0 {-length}"
    other_half = f"M0 0Q{length * 0.3:.1f} {-length * 0.55:.1f} 0 {-length}"
    return group(path(half, light(colour, 0.15)), path(other_half, shade(colour, 0.1)))


def rosette(size, colour):
    """A fan of broad leaves, the outer ones darker."""
    return [
        place(0, 0, leaf(round(size * (1 - abs(angle) / 200)), shade(colour, abs(angle) / 350)), rotate=angle)
        for angle in (-66, 66, -44, 44, -22, 22, 0)
    ]


def grass(height, colour):
    """A tuft of waving ribbons."""
    blades = ((-14, 0.7, -26), (14, 0.8, 24), (-5, 1, -6), (6, 0.55, 10))
    for index, (x, share, lean) in enumerate(blades):
        top = -round(height * share)
        low, high = round(top * 0.35), round(top * 0.65)
        outline = (
            f"M{x - 5} 0C{x - 24} {low} {x + lean + 12} {high} {x + lean} {top}"
            f"C{x + lean + 30} {high} {x - 8} {low} {x + 5} 0Z"
        )
        yield path(outline, shade(colour, 0.16) if index < 2 else colour)


def vine(height, colour):
    """A swaying stem with leaves on alternate sides."""
    joints = [(round(9 * math.sin(y / 34), 1), -y) for y in range(0, height, 17)]
    stem = stroke("M" + "L".join(f"{x} {y}" for x, y in joints), shade(colour), 3.5)
    leaves = (
        place(x, y, leaf(42 - index, colour), rotate=52 if index % 2 else -52) for index, (x, y) in enumerate(joints)
    )
    return group(stem, leaves, place(*joints[-1], leaf(28, colour)))


def rock(colour):
    shape = path("M-48 0Q-54 -26 -32 -42Q-10 -60 18 -50Q46 -40 50 -10Q52 2 38 3H-36Q-46 4 -48 0Z", shade(colour))
    lit = ellipse(-12, -36, 50, 32, colour), stroke("M-30 -34Q-16 -48 2 -47", light(colour), 5)
    return group(ground_shadow(58), shape, clipped(shape, lit), circle(14, -28, 3, shade(colour, 0.15)))


def branching_coral(colour):
    branches = (
        "M0 0V-40Q0 -60 -8 -78V-104M-8 -78Q-26 -82 -28 -98M0 -22Q-34 -28 -38 -56V-72M-36 -46Q-54 -48 -58 -62"
        "M0 -34Q28 -40 30 -70L26 -92M30 -66Q48 -68 50 -86M2 -14Q46 -16 54 -46"
    )
    return group(
        stroke(branches, shade(colour, 0.15), 14),
        place(-2, -1, stroke(branches, colour, 9), stroke(branches, light(colour, 0.6), 3, stroke_dasharray="0.1 13")),
    )


def sea_fan(colour):
    ribs = [place(0, -8, stroke("M0 0V-78", light(colour), 2.5), rotate=angle) for angle in range(-54, 55, 12)]
    lobes = [place(0, -8, path("M0 0L-15 -74A15 15 0 0 1 15 -74Z", colour), rotate=a) for a in range(-48, 49, 16)]
    return group(stroke("M0 0V-14", shade(colour), 8), lobes, ribs)


def sponges(colour):
    def tube(x, height, lean):
        wall = path(f"M-8 0L-13 {-height}H13L8 0Z", colour), path(f"M3 0L6 {-height}H13L8 0Z", shade(colour, 0.15))
        mouth = ellipse(0, -height, 13, 6, light(colour)), ellipse(0, -height, 8, 3.2, shade(colour, 0.5))
        return place(x, 0, wall, mouth, rotate=lean)

    return group(ground_shadow(32), tube(0, 78, 0), tube(-13, 52, -14), tube(13, 40, 16))


def anemone(colour):
    arm = stroke("M0 0Q-9 -22 0 -40", colour, 8), circle(0, -40, 4.6, light(colour, 0.65))
    arms = [place(angle / 7, -10, arm, rotate=angle) for angle in range(-80, 81, 20)]
    return group(ground_shadow(30), arms, path("M-20 0Q-20 -20 0 -20Q20 -20 20 0Z", shade(colour)))


def starfish(colour):
    dots = [place(0, 0, circle(0, -9, 1.5, CREAM), rotate=angle) for angle in range(0, 360, 72)]
    return group(star(0, 2, 16, 6, shade(colour), rounding=3), star(0, 0, 16, 6, colour, rounding=3), dots)


def scallop(colour):
    shell = path("M-6 0L-19 -14Q-18 -30 0 -31Q18 -30 19 -14L6 0Z", colour)
    ribs = stroke("M-3 -3L-12 -22M0 -3V-27M3 -3L12 -22", shade(colour), 1.6)
    return group(rect(-9, -4, 18, 6, shade(colour, 0.15), 3), shell, ribs)


def pearl_oyster():
    dish = path("M-36 -12Q0 -22 36 -12Q28 4 0 4Q-28 4 -36 -12Z", shade(PINK, 0.15))
    pearl = circle(0, -22, 22, radial(WHITE, (WHITE, 0))), circle(0, -22, 11, CREAM), circle(-4, -26, 3.5, WHITE)
    return group(ground_shadow(42), place(0, -8, scallop(PINK), scale=1.9), dish, pearl)


def castle(colour):
    def tower(x, width, height):
        left, top = x - width / 2, -height
        return group(
            rect(left, top, width, height, colour),
            rect(x + width / 5, top, width * 0.3, height, shade(colour, 0.14)),
            path(f"M{left - 6} {top}L{x} {top - width}L{left + width + 6} {top}Z", RED),
            path(f"M{x + 4} {top}L{x} {top - width}L{left + width + 6} {top}Z", shade(RED)),
            path(f"M{x - 5} {top + 28}v-10a5 5 0 0 1 10 0v10Z", SLATE),
        )

    wall = shade(colour, 0.08)
    return group(
        ground_shadow(84),
        tower(0, 36, 98),
        rect(-48, -48, 96, 48, wall),
        [rect(x, -57, 11, 10, wall, 2) for x in range(-33, 30, 18)],
        tower(-52, 30, 70),
        tower(52, 30, 62),
        path("M-15 0V-20A15 15 0 0 1 15 -20V0Z", SLATE, stroke=light(colour, 0.5), stroke_width=3),
        stroke("M-32 -36h8M22 -40h9M24 -14h8M-60 -24h9M-56 -14h9M44 -18h9", shade(colour), 3),
    )


def treasure_chest():
    lid = path("M-44 -44L-50 -78Q0 -104 50 -78L44 -44Z", shade(EARTH), stroke=WOOD, stroke_width=7)
    heap = [coin(x, y, 10) for x, y in ((-4, -60), (12, -57), (-18, -54), (-32, -46), (28, -48), (-8, -46), (10, -45))]
    return group(
        ground_shadow(62),
        lid,
        circle(0, -54, 58, radial((CREAM, 0.9), (GOLD, 0.3), (GOLD, 0))),
        heap,
        rect(-47, -42, 94, 43, WOOD, 5),
        stroke("M-45 -26H45M-45 -12H45", EARTH, 2),
        [rect(x, -42, 10, 43, GOLD) for x in (-38, 28)],
        rect(-50, -45, 100, 8, light(GOLD, 0.2), 4),
        rect(-9, -40, 18, 21, GOLD, 5),
        circle(0, -30, 3.5, NIGHT),
        coin(60, -4, 9),
        coin(-58, -1, 8),
    )


def anchor(colour):
    iron = "M0 -92V-4M-22 -76H22M-40 -34Q-34 -4 0 -4Q34 -4 40 -34M-48 -26L-41 -40L-29 -31M48 -26L41 -40L29 -31"
    ring = circle(0, -103, 10, "none", stroke=colour, stroke_width=7)
    return group(ring, stroke(iron, colour, 10), place(-2, -1, stroke(iron, light(colour, 0.3), 3)))


def amphora():
    shape = path("M-12 -62H12L9 -52Q30 -40 22 -18L8 0H-8L-22 -18Q-30 -40 -9 -52Z", shade(ORANGE, 0.15))
    glaze = stroke("M-26 -30" + "l7 -6l6 6" * 4, CREAM, 2.5), rect(10, -64, 20, 66, EARTH, opacity=0.3)
    handles = stroke("M-10 -56Q-30 -60 -22 -38M10 -56Q30 -60 22 -38", EARTH, 4)
    return group(handles, shape, clipped(shape, glaze), rect(-15, -66, 30, 7, ORANGE, 3))


def wreck(colour):
    """The far outline of a sunken ship."""
    hull = "M-150 -96H-92V-70H90L150 -92Q130 -20 84 10H-120Q-146 -30 -150 -96Z"
    sails = "M-56 -186H36Q46 -150 34 -116L14 -130L0 -112L-22 -128L-52 -114Q-42 -150 -56 -186ZM-10 -222l36 8l-36 10Z"
    return group(
        stroke("M-10 -70V-222M70 -70V-140M48 -122H92M140 -88L190 -112", colour, 7),
        path(sails, light(colour, 0.14)),
        path(hull, colour),
        [circle(x, -44, 8, light(colour, 0.25)) for x in range(-96, 100, 44)],
    )
