"""The fish of the open ocean and the deep."""

from kit.palette import BLUE, CREAM, GOLD, MIST, NAVY, NIGHT, PINK, PURPLE, SKY, SLATE, STEEL, WHITE, light, mix, shade
from kit.svg import circle, ellipse, path, radial, stroke
from recipes.aquarium.anatomy import bars, body, eye, feeler, fin, flipper, gills, lips, pale_belly, smile, spots


def flying_fish():
    wing = light(PINK, 0.45)
    return (
        fin("M-46 14L-76 -10Q-72 6 -66 16Q-76 32 -82 50Z", BLUE),
        fin("M40 0Q46 -40 22 -64Q6 -52 6 -30Z", shade(wing, 0.12)),
        fin("M0 20Q-6 46 -28 50Q-24 34 -14 20Z", wing),
        body("M82 4C62 -18 10 -14 -54 10V19C10 34 62 32 82 4Z", BLUE, pale_belly(12, SKY)),
        fin("M38 8Q10 -50 -52 -58Q-52 -44 -42 -38Q-42 -24 -28 -20Q-24 -6 -10 -6Q10 10 38 8Z",
            wing, stroke("M-24 -56Q-22 -20 4 4", PURPLE, 6)),
        eye(60, 2), smile(76, 12, 9),
    )


def manta_ray():
    coat = mix(SLATE, PURPLE, 0.35)
    patches = stroke("M34 -20Q14 -22 4 -40M34 20Q14 22 4 40", MIST, 7)
    return (
        feeler("M-24 0C-50 -10 -60 16 -85 2", coat, 3),
        feeler("M52 -16Q72 -22 77 -10M52 16Q72 22 77 10", coat, 7),
        body(
            "M62 0Q62 -18 52 -24C36 -48 6 -66 -26 -65Q-6 -44 -16 -20Q-22 -12 -36 -10Q-30 0 -36 10Q-22 12 -16 20"
            "Q-6 44 -26 65C6 66 36 48 52 24Q62 18 62 0Z",
            coat, ellipse(14, 0, 42, 12, light(coat, 0.15)), patches, spots(MIST, 2, (0, 0), (12, -4), (12, 5)),
        ),
        eye(45, -13, 8), eye(45, 13, 8), stroke("M55 -4Q59 0 55 4", NIGHT, 2),
    )


def sunfish():
    coat = mix(STEEL, PURPLE, 0.2)
    return (
        fin("M14 -28Q0 -60 -28 -67Q-26 -46 -30 -24Z", shade(coat)),
        fin("M14 28Q0 60 -28 67Q-26 46 -30 24Z", shade(coat)),
        fin("M0 0L-34 -32Q-56 -34 -52 -18Q-66 -12 -57 0Q-66 12 -52 18Q-56 34 -34 32Z", light(coat)),
        body("M66 4C60 -28 28 -42 0 -41Q-24 -40 -36 -32Q-46 0 -36 32Q-24 40 0 41C30 42 60 30 66 4Z",
             coat, pale_belly(14, coat), spots(MIST, 3, (-22, -20), (-8, -26), (-12, -10), (-28, -4), (6, -18))),
        flipper(16, 2, shade(coat), 0.8), eye(39, -10, 11), lips(66, 6, light(PINK)),
    )


def anglerfish():
    coat = shade(PURPLE, 0.3)
    teeth = "M24 10l8 9l2 -12l8 9l2 -13l8 9l2 -13l6 8l1 -11ZM28 20l8 -3l2 10l8 -10l4 12l7 -13l4 11l4 -13l4 17L40 36Z"
    return (
        circle(66, -44, 24, radial(WHITE, (GOLD, 0.7), (GOLD, 0))),
        feeler("M22 -30Q34 -74 64 -50", coat),
        circle(66, -44, 8, CREAM, stroke=GOLD, stroke_width=3),
        fin("M-42 8L-76 -20L-72 -4L-84 8L-72 18L-76 34Z", PINK),
        fin("M0 -14L0 -50L-12 -38L-22 -48L-26 -30L-40 -34L-36 -6Z", PINK),
        path("M16 12L62 -6Q62 14 72 30L34 42Z", NIGHT),
        path(teeth, WHITE),
        body("M64 -4C54 -32 26 -40 4 -36Q-36 -28 -50 8Q-34 54 14 56Q62 56 73 28Q40 36 20 12Q44 6 64 -4Z",
             coat, spots(light(PURPLE), 3, (-22, -8), (-8, -18), (-30, 8), (-6, -2))),
        flipper(0, 22, PINK), eye(30, -15, 11),
    )


def sailfish():
    coat = shade(BLUE, 0.25)
    dots = spots(SKY, 2, (14, -40), (0, -32), (-6, -46), (-18, -30), (-24, -40), (22, -26))
    return (
        fin("M-54 14Q-66 -14 -84 -24Q-78 0 -72 14Q-78 28 -84 50Q-66 40 -54 14Z", coat),
        fin("M6 10L38 -4Q40 -40 26 -58Q16 -52 8 -63Q-2 -54 -14 -60Q-20 -48 -34 -48Q-34 -34 -46 -28L-44 8Z",
            mix(BLUE, PURPLE, 0.6), dots),
        fin("M24 22Q16 46 0 54L12 22Z", coat),
        body("M88 4L54 2C30 -14 -14 -10 -60 10V18C-14 34 30 36 60 16L54 10Z",
             coat, bars(SKY, 2.5, 16, 4, -8, -20, -32, bend=2), pale_belly(16, SKY)),
        flipper(22, 16, BLUE, 0.7), eye(38, 7, 7),
    )


def hammerhead():
    coat = mix(STEEL, SLATE, 0.4)
    return (
        body("M-50 2Q-62 -30 -84 -44Q-80 -16 -72 2Q-78 14 -80 30Q-60 22 -50 2Z", coat),
        body("M20 -18Q8 -48 -14 -56Q-8 -36 -18 -12Z", coat),
        body("M62 -12C30 -30 -16 -24 -60 -3V8C-16 28 30 34 62 14Z", coat, pale_belly(10, MIST)),
        body("M20 14Q12 42 -12 52Q-6 32 -4 16Z", coat),
        body("M54 -40Q64 -50 73 -38Q86 0 75 38Q66 50 56 40Q58 16 48 0Q58 -16 54 -40Z", coat),
        gills(36, -9, coat), eye(64, -36), eye(66, 36), stroke("M64 -11Q75 0 65 11", NAVY, 2.4),
    )


def whale_shark():
    coat = mix(BLUE, NAVY, 0.5)
    dots = [(x, y + x % 4 * 2) for x in range(-42, 46, 11) for y in (-26, -15, -4)]
    return (
        body("M-52 0Q-62 -34 -84 -50Q-82 -20 -74 0Q-80 14 -82 32Q-62 24 -52 0Z", coat),
        body("M8 -26Q-6 -52 -24 -54Q-20 -36 -26 -16Z", coat),
        body("M86 4C86 -22 54 -34 22 -33Q-24 -28 -62 -6V6Q-22 34 26 36C60 37 86 28 86 4Z",
             coat, spots(WHITE, 2.3, *dots), pale_belly(10, MIST)),
        body("M30 16Q22 48 -6 56Q2 36 4 18Z", coat, spots(WHITE, 2, (14, 28), (10, 40), (21, 24))),
        eye(61, -7, 8), smile(84, 16, 32),
    )
