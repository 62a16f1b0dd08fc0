"""The emblem of each promoted game: a moving drawing that fills about 340 units around its origin."""

from kit.palette import (
    BLUE, CREAM, EARTH, FOREST, GOLD, GREEN, LEAF, MIST, NAVY, NIGHT, ORANGE, PINK, PURPLE, RED, SAND, SKY, SLATE,
    STEEL, TURQUOISE, WHITE, WOOD, light, shade,
)
from kit.svg import circle, clipped, ellipse, group, path, place, polygon, rect, stroke
from recipes.promotion.motifs import cloud, gem, gleam, mirrored, solid, sparkle
from recipes.promotion.rig import Part, assembly, drift, keyed, spin, square, swing

BLINK = keyed("scaleY", (0, 1), (0.6, 1), (0.64, 0.08), (0.68, 1), (1, 1))


def passing_cloud(x, y, scale, phase):
    return Part(cloud(), (-64, -46, 64, 24), drift(110, 0, phase=phase), at=(x, y), scale=scale)


def flame(x, y, scale=1.0, rotation=0):
    tongue = "M0 -84C12 -56 30 -48 30 -24A30 26 0 0 1 -30 -24C-30 -48 -10 -56 0 -84Z"
    drawing = (path(tongue, ORANGE), place(0, -2, path(tongue, GOLD), scale=0.68),
               place(0, -3, path(tongue, CREAM), scale=0.36))
    flicker = (swing("scaleY", 0.8, 1.2, times=8), swing("rotation", -5, 5, times=5))
    return Part(drawing, (-33, -87, 33, 5), flicker, at=(x, y), scale=scale, rotation=rotation)


def planet(colour):
    bands = stroke("M-60 -18Q0 -2 60 -26M-60 16Q0 34 60 8", light(colour), 9, opacity=0.7)
    return (
        ellipse(0, 0, 78, 18, "none", stroke=SAND, stroke_width=8),
        solid(circle(0, 0, 48, None), colour, bands),
        stroke("M-78 0A78 18 0 0 0 78 0", SAND, 8),
    )


def ship():
    hull = path("M0 -160C62 -110 70 -10 42 78H-42C-70 -10 -62 -110 0 -160Z", None)
    body = (
        mirrored(path("M-46 0C-92 26 -102 70 -94 112Q-70 80 -38 72Z", RED)),
        rect(-30, 72, 60, 22, SLATE, 7),
        solid(hull, WHITE, path("M-70 -170H70V-92Q0 -112 -70 -92Z", RED), rect(-70, 56, 140, 24, GOLD), depth=16),
        circle(0, -46, 32, STEEL),
        solid(circle(0, -46, 23, None), BLUE, depth=7),
        gleam("M-14 -49A15 15 0 0 1 -3 -60", 5),
        rect(-23, 4, 46, 32, GOLD, 5),
        stroke("M-19 9L0 24L19 9", EARTH, 4),
    )
    return assembly(flame(0, 84, 1.1, rotation=180), Part(body, (-102, -164, 102, 116)))


def rocket():
    world = Part(planet(PURPLE), (-86, -52, 86, 52), (swing("rotation", -12, 12),), at=(-128, -92), rotation=-15)
    moon = solid(circle(0, 0, 30, None), SAND, circle(-8, -8, 8, WOOD), circle(10, 10, 5, WOOD), depth=7)
    flight = (swing("y", -14, 14, times=2), swing("rotation", -6, 6))
    return assembly(
        world, Part(moon, square(33), (spin(360),), at=(134, 96)), assembly(ship(), rotation=38, motions=flight)
    )


def tower(x, top, width, colour):
    left = x - width / 2
    bricks = [rect(left + width * share, top + drop, 20, 10, shade(colour, 0.16), 3)
              for share, drop in ((0.1, 84), (0.5, 104), (0.2, 132))]
    return group(
        solid(rect(left, top, width, 150 - top, None), colour, bricks),
        [rect(left - 8 + step * (width - 2) / 2, top - 26, 18, 22, light(colour), 3) for step in range(3)],
        rect(left - 8, top - 12, width + 16, 24, light(colour), 5),
        path(f"M{x - 11} {top + 66}v-24a11 11 0 0 1 22 0v24Z", GOLD),
    )


def keep():
    walls = (
        rect(-110, 52, 220, 98, shade(STEEL, 0.35)),
        tower(0, -62, 104, light(STEEL)),
        mirrored(tower(-112, 14, 64, STEEL)),
        path("M-38 150V94a38 38 0 0 1 76 0v56Z", SLATE),
        path("M-29 150V94a29 29 0 0 1 58 0v56Z", WOOD),
        stroke("M0 68V148M-15 74V148M15 74V148", EARTH, 3),
        mirrored(stroke("M-112 -10V-82", MIST, 5)),
        rect(-168, 142, 336, 24, GREEN, 12),
        mirrored(circle(-146, 138, 19, FOREST), circle(-62, 144, 14, LEAF)),
    )
    pennant = path("M2 -17Q26 -18 52 0Q26 16 2 17Z", RED)
    flags = [Part(pennant, (0, -20, 54, 20), (swing("scaleX", 0.6, 1.05, 4), swing("rotation", -7, 7, 3)), at=(x, -64))
             for x in (-112, 112)]
    embers = [Part(circle(0, 0, 5, GOLD), square(7), drift(x, 70, 2, phase), at=(x, -116))
              for x, phase in ((-30, 0), (28, 0.33), (-14, 0.66))]
    return assembly(flame(0, -76, 1.2), *embers, Part(walls, (-170, -92, 170, 168)), *flags)


def flask():
    glass = path("M-32 -116H32V-52A108 108 0 1 1 -32 -52Z", None)
    brew = path("M-120 10Q-60 -12 0 10T120 10V170H-120Z", None)
    bottle = (
        solid(rect(-27, -152, 54, 46, None, 10), WOOD, depth=9),
        group(glass, fill=shade(SKY, 0.5)),
        clipped(glass, solid(brew, PINK, depth=22)),
        group(glass, fill="none", stroke=MIST, stroke_width=9),
        rect(-46, -124, 92, 22, WHITE, 11),
        gleam("M-82 22A88 88 0 0 1 -44 -24", 11),
        mirrored(circle(-34, 66, 12, NAVY), ellipse(-60, 90, 14, 8, RED, opacity=0.5)),
        circle(-38, 62, 4, WHITE),
        circle(30, 62, 4, WHITE),
        path("M-17 88H17A17 19 0 0 1 -17 88Z", NAVY),
    )
    bubble = (circle(0, 0, 15, light(PINK)), circle(-5, -5, 4, WHITE))
    inside = [Part(bubble, square(17), drift(0, 70, 3, phase), at=(x, 24), scale=0.7)
              for x, phase in ((-18, 0), (18, 0.33), (0, 0.66))]
    outside = [Part(bubble, square(17), drift(x / 4, 150, 1, phase), at=(x, 10), scale=scale)
               for x, phase, scale in ((-138, 0.2, 1.2), (134, 0.5, 1.3), (-120, 0.7, 0.8), (150, 0.9, 0.8))]
    shaken = Part(bottle, (-116, -156, 116, 168), (swing("rotation", -11, 11, 2),), pivot=(0, 80),
                  children=tuple(inside))
    return assembly(*outside, shaken)


def crown():
    points = path("M-122 84L-150 -62L-70 -2L0 -112L70 -2L150 -62L122 84Z", None)
    gold = (
        path("M-118 20C-130 -92 130 -92 118 20Z", shade(RED, 0.15)),
        solid(points, GOLD, depth=16),
        mirrored(solid(circle(-150, -68, 18, None), CREAM, depth=5), place(-84, 44, gem(TURQUOISE), scale=0.6)),
        solid(circle(0, -118, 21, None), CREAM, depth=5),
        solid(rect(-136, 76, 272, 48, None, 20), ORANGE, depth=9),
        [circle(x, 98, 9, CREAM) for x in range(-100, 101, 40)],
        gleam("M-130 -26L-120 26M-38 -28L-8 -76"),
    )
    jewel = Part(gem(PURPLE), square(36), (swing("scale", 0.85, 1.15, 4),), at=(0, 20), scale=1.25)
    glints = [Part(sparkle(0, 0, 28), square(30), (swing("scale", 0, 1, 2, phase), spin(180)), at=at)
              for at, phase in (((-88, -96), 0), ((104, -112), 0.33), ((112, 62), 0.66))]
    hover = (swing("y", -14, 14, 2), swing("rotation", -8, 8))
    return Part(gold, (-172, -142, 172, 128), hover, children=(jewel, *glints))


def balloon():
    envelope = path("M-34 76C-60 36 -122 8 -122 -58A122 108 0 0 1 122 -58C122 8 60 36 34 76Z", None)
    gores = (ellipse(0, -46, 80, 136, CREAM), ellipse(0, -46, 34, 136, RED),
             path("M60 -170Q150 -50 10 80H130V-170Z", NIGHT, opacity=0.16))
    craft = (
        stroke("M-30 80L-25 122M30 80L25 122", SAND, 4),
        solid(envelope, RED, gores, depth=0),
        rect(-38, 70, 76, 15, GOLD, 7),
        solid(rect(-30, 122, 60, 42, None, 11), WOOD, stroke("M-30 146H30M-11 122V164M11 122V164", EARTH, 3), depth=7),
        rect(-36, 117, 72, 14, SAND, 7),
        gleam("M-102 -76Q-96 -112 -68 -132", 9),
    )
    floating = Part(craft, (-126, -170, 126, 168), (swing("y", -14, 14), swing("rotation", -6, 6, 2)),
                    children=(flame(0, 116, 0.36),))
    return assembly(passing_cloud(90, -40, 0.9, 0.5), floating, passing_cloud(-190, 86, 1.1, 0.25))


def windmill():
    mill = (
        solid(path("M-44 -40H44L68 140H-68Z", None), CREAM, depth=18),
        solid(path("M-56 -34Q-50 -96 0 -108Q50 -96 56 -34Z", None), RED),
        path("M-19 140V104a19 19 0 0 1 38 0v36Z", EARTH),
        circle(0, 44, 13, BLUE, stroke=WOOD, stroke_width=5),
        solid(path("M-164 166Q-150 122 0 128Q150 122 164 166Z", None), LEAF, depth=10),
        [(stroke(f"M{x} 148V116", FOREST, 4), circle(x, 112, 11, GOLD), circle(x, 112, 5, EARTH))
         for x in (-118, -90, 94, 122)],
    )
    sail = (
        rect(0, -128, 42, 96, WHITE, 5, stroke=WOOD, stroke_width=5),
        stroke("M0 -104H42M0 -80H42M0 -56H42M21 -128V-32", SAND, 3),
        stroke("M0 0V-132", WOOD, 9),
    )
    sails = ([place(0, 0, sail, rotate=angle) for angle in range(0, 360, 90)], circle(0, 0, 16, EARTH),
             circle(0, 0, 8, GOLD))
    return assembly(
        passing_cloud(-210, 20, 0.8, 0.4),
        passing_cloud(110, -80, 0.7, 0.9),
        Part(mill, (-166, -112, 166, 168)),
        Part(sails, square(140), (spin(360),), at=(0, -46), rotation=30),
    )


def owl():
    plumage = path("M-92 -150Q-60 -124 0 -126Q60 -124 92 -150Q112 -60 106 20C102 160 -102 160 -106 20"
                   "Q-112 -60 -92 -150Z", None)
    feathers = "".join(f"M{x - 12} {y}q12 16 24 0" for x, y in ((-32, 52), (0, 52), (32, 52), (-16, 82), (16, 82)))
    bird = (
        solid(plumage, WOOD, ellipse(0, 78, 64, 66, CREAM), stroke(feathers, SAND, 6), depth=15),
        mirrored(circle(-44, -50, 52, SAND)),
        polygon([(-13, -20), (13, -20), (0, 8)], ORANGE, rounding=4),
    )
    eyes = (mirrored(circle(-44, 0, 38, WHITE), circle(-42, 0, 26, GOLD), circle(-42, 0, 18, NIGHT)),
            circle(-49, -8, 7, WHITE), circle(35, -8, 7, WHITE))
    feather = path("M0 -8C-44 10 -44 80 -6 112C22 80 28 24 0 -8Z", EARTH)
    wings = [Part(place(0, 0, feather, flip=side > 0), (-40, -12, 40, 116), (swing("rotation", 0, -side * 55, 3),),
                  at=(side * 92, -6)) for side in (-1, 1)]
    perch = (
        stroke("M-156 146Q0 130 156 142", EARTH, 20),
        mirrored(path("M-132 140Q-172 130 -166 96Q-130 102 -132 140Z", GREEN),
                 stroke("M-48 126V144M-34 126V146M-20 126V144", ORANGE, 11)),
    )
    body = Part(bird, (-112, -154, 112, 132), (swing("rotation", -5, 5),), pivot=(0, 126),
                children=(*wings, Part(eyes, (-86, -42, 86, 42), (BLINK,), at=(0, -50))))
    return assembly(body, Part(perch, (-172, 92, 172, 160)))


def melon():
    def half(radius, colour):
        return path(f"M{-radius} -56A{radius} {radius} 0 0 0 {radius} -56Z", colour)

    seed = path("M0 -11C9 2 7 9 0 9C-7 9 -9 2 0 -11Z", NAVY)
    fruit = (
        mirrored(stroke("M-38 90L-46 140H-70", LEAF, 15)),
        solid(half(162, None), GREEN, depth=9),
        half(141, CREAM),
        solid(half(130, None), RED, depth=11),
        [place(0, -56, place(0, 106, seed), rotate=angle) for angle in (-72, -48, 48, 72)],
        mirrored(circle(-38, -16, 21, WHITE), circle(-35, -14, 12, NAVY)),
        solid(path("M-26 16H26A26 30 0 0 1 -26 16Z", None), NAVY, ellipse(0, 44, 17, 13, PINK), depth=0),
        stroke("M40 -60L62 -140", SAND, 6),
        solid(path("M4 -140Q40 -186 76 -178Q108 -160 118 -110Z", None), GOLD, depth=7),
    )
    drop = path("M0 -16C16 4 12 16 0 16C-12 16 -16 4 0 -16Z", PINK)
    juice = [Part(drop, square(18), drift(x / 2, 80, 2, phase), at=(x, -70))
             for x, phase in ((-120, 0.1), (-60, 0.6), (130, 0.4))]
    dance = (swing("rotation", -13, 13, 2), swing("y", 20, -6, 4), swing("scaleY", 1.03, 0.94, 4))
    return assembly(*juice, Part(fruit, (-166, -184, 166, 152), dance, at=(0, 16), pivot=(0, 70)))


def robot():
    head = (
        stroke("M-122 0C-130 -150 130 -150 122 0", ORANGE, 16),
        stroke("M0 -70V-140", STEEL, 8),
        solid(circle(0, -146, 16, None), RED, depth=5),
        solid(rect(-108, -78, 216, 164, None, 46), MIST, depth=13),
        rect(-84, -52, 164, 110, NAVY, 30),
        mirrored(rect(-142, -36, 42, 88, ORANGE, 19), rect(-112, -42, 16, 100, shade(ORANGE), 8)),
        stroke("M-24 26Q-2 46 20 26", TURQUOISE, 9),
    )
    eyes = Part(mirrored(rect(-52, -21, 28, 42, TURQUOISE, 14)), (-56, -24, 56, 24), (BLINK,), at=(-2, -10))
    shoulders = (rect(-26, 70, 52, 44, SLATE), solid(path("M-92 166Q-92 104 -40 104H40Q92 104 92 166Z", None), BLUE),
                 polygon([(6, 114), (-17, 140), (-2, 140), (-7, 158), (17, 131), (2, 131)], GOLD, rounding=2))
    quaver = (ellipse(-8, 18, 13, 10, GOLD), stroke("M2 16V-24Q8 -10 20 -8", GOLD, 6))
    notes = [Part(quaver, square(30), drift(x / 5, 130, 2, phase), at=(x, 40))
             for x, phase in ((-176, 0.25), (176, 0.75))]
    nod = (swing("rotation", -12, 12, 2), swing("y", 4, -10, 4))
    return assembly(*notes, Part(shoulders, (-96, 68, 96, 168)),
                    Part(head, (-146, -166, 146, 90), nod, pivot=(0, 80), children=(eyes,)))


def paper_boat():
    folds = (
        stroke("M0 -100V-156", SAND, 5),
        polygon([(3, -156), (52, -140), (3, -124)], RED),
        polygon([(0, -108), (-84, 40), (0, 60)], WHITE, rounding=2),
        polygon([(0, -108), (84, 40), (0, 60)], light(STEEL), rounding=2),
        polygon([(-164, -4), (0, 46), (164, -4), (96, 116), (-96, 116)], MIST, rounding=3),
        polygon([(-164, -4), (0, 46), (-96, 116)], WHITE, rounding=2),
        polygon([(164, -4), (0, 46), (96, 116)], STEEL, rounding=2),
    )
    ripples = (stroke("M-175 116" + "q35 26 70 0" * 5, TURQUOISE, 18),
               stroke("M-140 146" + "q35 26 70 0" * 4, BLUE, 14))
    return assembly(Part(folds, square(170), rotation=-5), Part(ripples, (-186, 104, 186, 168)))


def gamepad():
    shell = path("M-84 -84H84C150 -84 176 40 166 84C156 124 104 116 70 56H-70C-104 116 -156 124 -166 84"
                 "C-176 40 -150 -84 -84 -84Z", None)
    keys = ((84, -44, GOLD), (112, -16, RED), (84, 12, GREEN), (56, -16, BLUE))
    pad = (
        solid(shell, MIST, depth=14),
        stroke("M-116 -16H-60M-88 -44V12", NAVY, 22),
        [solid(circle(x, y, 16, None), colour, depth=4) for x, y, colour in keys],
        stroke("M-24 -40H-12M4 -40H16", STEEL, 10),
    )
    return Part(pad, square(172), rotation=-8)
