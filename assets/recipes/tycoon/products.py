"""What the ten businesses make. Each function draws tier 1 to 5, standing on the origin, within 150 by 150."""

import math

from kit.palette import BLUE, CREAM, EARTH, FOREST, GOLD, GREEN, LEAF, MIST, NAVY, ORANGE, PINK, PURPLE, RED
from kit.palette import SKY, SLATE, STEEL, TURQUOISE, WHITE, WOOD, light, shade
from kit.svg import circle, clipped, ellipse, group, path, place, polygon, rect, star, stroke

TIER_COLOURS = (RED, BLUE, GREEN, PURPLE, GOLD)


def solid(shape, colour, *details):
    """`shape(fill)` with details on it, a shaded right side and an outline."""
    shadow = rect(16, -200, 200, 200, shade(colour, 0.9), opacity=0.16)
    edge = group(shape(colour), stroke=shade(colour, 0.5), stroke_width=7, stroke_linejoin="round")
    return edge, shape(colour), clipped(shape(WHITE), details, shadow)


def block(x, y, width, height, colour, radius, *details):
    return solid(lambda fill: rect(x, y, width, height, fill, radius), colour, *details)


def figure(outline, colour, *details):
    return solid(lambda fill: path(outline, fill), colour, *details)


def ball(x, y, radius, colour, *details):
    return solid(lambda fill: circle(x, y, radius, fill), colour, *details)


def cake_layer(bottom, half_width, height, colour):
    drips = [circle(x, bottom - height + 8, 11, WHITE) for x in range(-half_width + 6, half_width + 6, 18)]
    return block(-half_width, bottom - height, 2 * half_width, height, colour, 9, drips)


def baking(tier):
    if tier == 1:
        cuts = [stroke(f"M{x} -58l14 22", CREAM, 8) for x in (-38, -8, 22)]
        return figure("M-66 -22Q-66 -76 0 -76Q66 -76 66 -22Q66 -4 46 -4H-46Q-66 -4 -66 -22Z", "#e3a04f", cuts)
    if tier == 2:
        pleats = [stroke(f"M{x} -52L{x * 0.75} 0", shade(BLUE), 4) for x in (-24, 0, 24)]
        cream = "M-50 -52Q-62 -80 -34 -86Q-30 -114 0 -112Q30 -114 34 -86Q62 -80 50 -52Z"
        return figure("M-44 -54H44L32 -4H-32Z", BLUE, pleats), figure(cream, PINK), ball(0, -120, 12, RED)
    count = tier - 2
    colour, height = (EARTH, PINK, GOLD)[count - 1], (64, 48, 38)[count - 1]
    layers = [cake_layer(-10 - height * level, 60 - 16 * level, height, colour) for level in range(count)]
    return block(-68, -10, 136, 6, MIST, 3), layers, ball(0, -22 - height * count, 10, RED)


def blossom(x, y, colour):
    petals = [circle(x + 14 * math.sin(i * 1.257), y - 14 * math.cos(i * 1.257), 11, colour) for i in range(5)]
    return group(petals, stroke=shade(colour, 0.4), stroke_width=5), petals, circle(x, y, 9, CREAM)


def flowers(tier):
    heads = [((i - (tier - 1) / 2) * (96 / max(tier - 1, 2)), -92 - 26 * ((i + (tier == 1)) % 2)) for i in range(tier)]
    stems = [stroke(f"M0 -40Q{x * 0.3} -70 {x} {y}", FOREST, 7) for x, y in heads]
    leaves = [place(0, -50, ellipse(22, 0, 20, 8, GREEN), rotate=angle) for angle in (-30, -150)]
    blossoms = [blossom(x, y, (PINK, GOLD, RED, PURPLE, SKY)[i]) for i, (x, y) in enumerate(heads)]
    pot = (ORANGE, *TIER_COLOURS[1:])[tier - 1]
    return stems, leaves, figure("M-32 -44H32L24 -4H-24Z", pot), block(-38, -52, 76, 14, light(pot), 5), blossoms


def juice(tier):
    colour, top = (GOLD, ORANGE, LEAF, PINK, TURQUOISE)[tier - 1], -74 - 7 * tier
    bubbles = [circle(x, y, 5, WHITE, opacity=0.6) for x, y in ((-14, -24), (8, -42), (-8, -58))]
    parts = [stroke(f"M4 {top}L12 {top - 28}L34 {top - 34}", RED, 8)]
    parts += [ball(-36, top, 20, GOLD, star(-36, top, 16, 3, CREAM, tips=6))] * (tier >= 2)
    parts += [ball(x, top - 4, 16, WHITE) for x in (-18, 18, 0)] * (tier >= 4)
    stripes = rect(-50, -36, 100, 36, RED if tier == 3 else PURPLE, opacity=0.6) if tier >= 3 else ""
    parts += [figure(f"M-38 {top}H38L28 -4H-28Z", colour, stripes, rect(-50, top, 100, 12, MIST), bubbles)]
    return parts, [ball(0, top - 26, 9, RED)] * (tier == 5)


def teddy(fur):
    limbs = [ball(side * x, y, r, fur) for side in (-1, 1) for x, y, r in ((28, -128, 13), (38, -58, 14), (28, -20, 16))]
    face = ellipse(0, -92, 15, 11, CREAM), [circle(x, y, 4.5, NAVY) for x, y in ((-14, -108), (14, -108), (0, -96))]
    return limbs, ball(0, -42, 34, fur, circle(0, -38, 20, CREAM)), ball(0, -102, 33, fur, face)


def toys(tier):
    if tier == 1:
        return ball(0, -52, 48, RED, ellipse(0, -52, 30, 50, WHITE), ellipse(0, -52, 12, 50, BLUE))
    if tier == 2:
        cubes = ((-58, -58, BLUE), (4, -58, GREEN), (-27, -118, GOLD))
        return [block(x, y, 54, 54, colour, 8, star(x + 27, y + 29, 18, 8, WHITE)) for x, y, colour in cubes]
    if tier == 3:
        engine = block(26, -106, 20, 40, GOLD, 4), block(-20, -74, 84, 48, GREEN, 18)
        cab = block(-64, -108, 54, 82, RED, 8, rect(-52, -94, 30, 26, SKY, 5))
        return engine, cab, [ball(x, -22, 18, NAVY, circle(x, -22, 7, GOLD)) for x in (-38, 6, 46)]
    bow = polygon([(-20, -80), (20, -60), (20, -80), (-20, -60)], RED, rounding=2)
    return teddy(WOOD if tier == 4 else GOLD), [bow] * (tier == 5)


def pottery(tier):
    outline, band = (
        ("M-60 -62H60Q58 -16 24 -4H-24Q-58 -16 -60 -62Z", -42),
        ("M-38 -88H38V-20Q38 -4 22 -4H-22Q-38 -4 -38 -20Z", -48),
        ("M-18 -96H18V-86Q48 -78 48 -44Q48 -4 0 -4Q-48 -4 -46 -36L-70 -84L-42 -68Q-34 -84 -18 -86Z", -44),
        ("M-26 -132H26Q10 -108 24 -94Q66 -60 26 -4H-26Q-66 -60 -24 -94Q-10 -108 -26 -132Z", -58),
        ("M-32 -142H32Q10 -120 30 -106Q72 -72 14 -20L32 -4H-32L-14 -20Q-72 -72 -30 -106Q-10 -120 -32 -142Z", -74),
    )[tier - 1]
    colour = (ORANGE, BLUE, TURQUOISE, PURPLE, GOLD)[tier - 1]
    sides = {1: (), 2: (1,), 3: (1,), 4: (), 5: (-1, 1)}[tier]
    handles = [circle(side * 44, band - 8, 21, "none", stroke=shade(colour), stroke_width=10) for side in sides]
    pattern = rect(-70, band - 12, 140, 24, CREAM), [circle(x, band, 5, shade(colour)) for x in range(-54, 60, 18)]
    return handles, figure(outline, colour, pattern)


def wheel(x, y, radius):
    spokes = star(x, y, radius, 2, MIST, tips=8)
    return spokes, circle(x, y, radius, "none", stroke=NAVY, stroke_width=9), circle(x, y, 5, SLATE)


def bicycles(tier):
    colour = TIER_COLOURS[tier - 1]
    if tier == 1:
        return wheel(0, -38, 33), stroke("M0 -38V-104", colour, 9), stroke("M-16 -108H16", EARTH, 13)
    if tier == 2:
        frame = stroke("M-48 -20H26L44 -44M48 -20L32 -120", colour, 10), stroke("M16 -120H46", NAVY, 10)
        return wheel(-48, -19, 14), wheel(48, -19, 14), frame
    frame = stroke("M-42 -32L-20 -76H28L-2 -32ZM-2 -32L-24 -88M42 -32L24 -98", colour, 8)
    seat = stroke("M-36 -92H-14M14 -102H32", EARTH, 9)
    basket = block(38, -104, 30, 24, WOOD, 5)
    tank = block(-26, -56, 40, 26, STEEL, 6), block(-16, -90, 48, 28, colour, 14), ball(44, -84, 10, CREAM)
    return wheel(-42, -32, 27), wheel(42, -32, 27), frame, seat, {3: "", 4: basket, 5: tank}[tier]


def dial(y, radius):
    hands = stroke(f"M0 {y - radius * 0.65}V{y}l{radius * 0.45} {radius * 0.2}", NAVY, 5)
    return circle(0, y, radius, CREAM), hands, circle(0, y, 4, RED)


def clocks(tier):
    if tier == 1:
        return block(-18, -128, 36, 124, EARTH, 10), ball(0, -66, 36, STEEL), dial(-66, 28)
    if tier == 2:
        bells = [ball(x, -104, 18, GOLD) for x in (-34, 34)]
        return bells, stroke("M-24 -26L-36 -5M24 -26L36 -5", NAVY, 9), ball(0, -60, 46, RED), dial(-60, 36)
    if tier == 3:
        case = "M-68 -4V-22Q-46 -26 -44 -60Q-42 -104 0 -104Q42 -104 44 -60Q46 -26 68 -22V-4Z"
        return figure(case, WOOD), dial(-60, 32)
    if tier == 4:
        house = figure("M-44 -4V-92L0 -132L44 -92V-4Z", TURQUOISE, circle(0, -100, 12, NAVY), circle(0, -98, 7, GOLD))
        return house, stroke("M-60 -84L0 -140L60 -84", RED, 13), dial(-46, 31)
    pendulum = rect(-17, -70, 34, 52, NAVY, 10), stroke("M0 -68L6 -36", GOLD, 4), circle(6, -34, 9, GOLD)
    return block(-30, -90, 60, 86, GOLD, 6, pendulum), block(-38, -146, 76, 70, GOLD, 24), dial(-111, 27)


def gem(y, size, colour):
    facets = rect(-40, -30, 80, 22, light(colour)), polygon([(-12, -8), (12, -8), (0, 28)], light(colour, 0.2))
    return place(0, y, figure("M-32 -8L-18 -26H18L32 -8L0 28Z", colour, facets), scale=size)


def jewels(tier):
    if tier <= 2:
        band = circle(0, -42, 32, "none", stroke=(MIST, GOLD)[tier - 1], stroke_width=13)
        return band, gem(-94, 0.6 + 0.25 * tier, (TURQUOISE, RED)[tier - 1])
    if tier == 3:
        pearls = [ball(44 * math.sin(i * 0.524), -92 + 44 * math.cos(i * 0.524), 9, WHITE) for i in range(12)]
        return pearls, gem(-28, 0.9, GREEN)
    if tier == 4:
        return gem(-60, 2, SKY)
    stones = rect(-70, -30, 140, 30, ORANGE), [circle(x, -17, 7, CREAM) for x in (-34, 0, 34)]
    tips = [ball(x, y, 9, RED) for x, y in ((-60, -100), (0, -124), (60, -100))]
    return figure("M-52 -4L-60 -96L-28 -62L0 -118L28 -62L60 -96L52 -4Z", GOLD, stones), tips, gem(-56, 0.5, BLUE)


def robots(tier):
    colour, neck = (STEEL, *TIER_COLOURS[1:])[tier - 1], (-14, -52, -62, -66, -70)[tier - 1]
    face = rect(-28, neck - 42, 56, 28, NAVY, 12), [circle(x, neck - 28, 7, LEAF) for x in (-13, 13)]
    parts = [stroke(f"M0 {neck - 50}v-14", SLATE, 5), ball(0, neck - 68, 6, RED)]
    parts += [figure(f"M{-70 * side} -112L{-20 * side} -60L{-56 * side} -44Z", RED) for side in (-1, 1)] * (tier == 5)
    parts += [stroke("M-24 -54Q-54 -56 -54 -30M24 -54Q54 -56 54 -80", SLATE, 12)] * (tier >= 3)
    parts += [block(x, -24, 22, 20, SLATE, 5) for x in (-28, 6)] if tier >= 4 else [block(-40, -20, 80, 16, NAVY, 8)]
    parts += [block(-28, neck, 56, -neck - 20, colour, 8, circle(0, neck / 2 - 9, 9, CREAM))] * (tier >= 2)
    return parts, block(-38, neck - 52, 76, 50, colour, 14, face)


def rocket(height, colour):
    top, half = -height, height * 0.2
    hull = f"M0 {top}Q{half * 1.9} {top * 0.6} {half * 0.8} -16H{-half * 0.8}Q{-half * 1.9} {top * 0.6} 0 {top}Z"
    fins = f"M0 {top * 0.55}L{half * 1.7} -28V-4L0 -28L{-half * 1.7} -4V-28Z"
    window = circle(0, top * 0.52, half * 0.55, NAVY), circle(0, top * 0.52, half * 0.38, SKY)
    return figure(fins, colour), figure(hull, WHITE, rect(-50, top, 100, height * 0.26, colour), window)


def spacecraft(tier):
    if tier == 3:
        panels = [block(x, -90, 36, 64, BLUE, 3, stroke(f"M{x + 18} -90v64M{x} -58h36", SKY, 3)) for x in (-70, 34)]
        dish = figure("M-28 -126H28Q24 -100 0 -100Q-24 -100 -28 -126Z", MIST)
        return stroke("M-40 -58H40M0 -134V-5", SLATE, 7), panels, dish, block(-22, -88, 44, 64, GOLD, 8)
    if tier == 5:
        lights = [circle(x, -46, 6, WHITE) for x in (-44, -15, 15, 44)]
        saucer = solid(lambda fill: ellipse(0, -48, 70, 24, fill), GOLD, lights)
        return stroke("M-28 -34L-42 -5M28 -34L42 -5", SLATE, 8), ball(0, -72, 34, SKY, circle(0, -78, 13, LEAF)), saucer
    boosters = [place(x, 0, rocket(76, ORANGE)) for x in (-44, 44)] * (tier == 4)
    return boosters, rocket(104 if tier == 1 else 144, TIER_COLOURS[tier - 1])
