"""The fish of ponds and rivers."""

from kit.palette import (
    BLUE, CREAM, GOLD, LEAF, MIST, NAVY, NIGHT, ORANGE, PINK, PURPLE, RED, SKY, SLATE, STEEL, WHITE, WOOD,
    light, mix, shade,
)
from kit.svg import ellipse, path, stroke
from recipes.aquarium.anatomy import (
    bars, body, eye, feeler, fin, flipper, lips, outlined, pale_belly, scales, smile, spots,
)


def goldfish():
    fins = mix(ORANGE, GOLD, 0.6)
    return (
        fin("M-18 2C-34 -30 -56 -50 -80 -44C-84 -24 -70 -8 -58 1C-74 12 -82 30 -74 48C-50 50 -32 30 -18 2Z", fins),
        fin("M30 -26C24 -54 0 -62 -16 -54Q-8 -42 -14 -20Z", fins),
        fin("M22 30Q20 54 -2 56Q-4 42 0 28Z", fins),
        body(
            "M72 4C70 -22 48 -37 22 -37C-4 -37 -22 -18 -30 2C-22 24 -2 40 24 40C50 40 70 26 72 4Z",
            ORANGE, pale_belly(20, GOLD), scales(CREAM, -14, 24),
        ),
        flipper(28, 10, fins), eye(48, -7, 11), smile(69, 14, 14),
    )


def guppy():
    dots = spots(CREAM, 4, (-62, -26), (-46, -12), (-68, -4), (-50, 10), (-64, 24), (-32, 0))
    rim = stroke("M-66 -48Q-100 0 -66 48", GOLD, 14)
    return (
        fin("M-8 0Q-36 -42 -66 -48Q-80 -38 -78 -24Q-88 -12 -82 0Q-88 12 -78 24Q-80 38 -66 48Q-36 42 -8 0Z",
            PINK, rim, dots),
        fin("M36 -14Q26 -42 -8 -38Q4 -28 6 -10Z", PINK),
        body(
            "M80 -2C68 -20 40 -23 20 -16Q0 -9 -18 -7Q-22 0 -18 8Q2 10 20 18C44 28 72 18 80 -2Z",
            LEAF, pale_belly(8, LEAF), ellipse(-10, 0, 26, 24, PURPLE), spots(ORANGE, 5, (24, -5)),
        ),
        flipper(42, 7, PINK, 0.8), eye(59, -4), smile(76, 6, 9),
    )


def neon_tetra():
    return (
        fin("M-42 0Q-58 -24 -80 -28Q-76 -10 -66 0Q-76 10 -80 28Q-58 24 -42 0Z", MIST),
        fin("M20 -18L0 -42Q-8 -30 -10 -14Z", MIST),
        fin("M4 16L-14 37Q-26 24 -32 8Z", MIST),
        body(
            "M76 0C56 -30 0 -30 -52 -6V6C0 30 56 30 76 0Z", shade(BLUE, 0.3), pale_belly(2, SKY),
            path("M-56 0H20Q26 16 8 30H-56Z", RED), stroke("M-50 -3Q0 -9 48 -4", "#5ff6ff", 8),
        ),
        flipper(36, 8, MIST, 0.7), eye(53, -4), smile(70, 6, 9),
    )


def angelfish():
    stripes = bars(NAVY, 8, 34, 10, -12, bend=7)
    return (
        fin("M-20 0L-64 -28Q-54 0 -64 28Z", light(GOLD)),
        fin("M34 -20Q14 -60 -40 -66Q-16 -40 -20 -4Z", light(GOLD), stripes),
        fin("M30 20Q8 58 -42 66Q-16 40 -20 4Z", light(GOLD), stripes),
        feeler("M34 22Q36 48 20 64", CREAM),
        body("M66 2Q46 -34 14 -36Q-16 -32 -30 0Q-16 32 14 36Q46 32 66 2Z", CREAM,
             ellipse(44, -28, 30, 22, GOLD), stripes),
        lips(65, 2, PINK), eye(43, -5), flipper(24, 8, light(GOLD), 0.75),
    )


def catfish():
    fins, freckles = shade(WOOD), ((-30, 0), (-14, -8), (2, -2), (12, -16), (26, -8), (-44, -4))
    return (
        fin("M-48 -2Q-64 -30 -84 -30Q-80 -14 -72 -4Q-82 8 -82 22Q-62 20 -48 -2Z", fins),
        fin("M26 -20Q22 -46 6 -54Q-2 -34 -10 -14Z", fins),
        fin("M0 18Q-20 38 -38 26L-40 6Z", fins),
        feeler("M62 0Q80 -10 84 -30", CREAM),
        body("M74 10C74 -14 46 -28 20 -26Q-20 -20 -56 -8V4Q-20 22 20 29C50 32 74 28 74 10Z",
             WOOD, pale_belly(12, GOLD), spots(fins, 4, *freckles)),
        flipper(26, 16, fins, 1.1), eye(48, -7), smile(73, 16, 24),
        feeler("M56 10Q38 18 40 50M70 10Q88 20 82 44M60 28Q56 38 60 46", CREAM, 2),
    )


def swordtail():
    return (
        outlined("M-22 2L-86 44Q-50 36 -18 12Z", GOLD),
        fin("M-16 0Q-30 -26 -50 -24Q-58 0 -46 18Z", ORANGE),
        fin("M40 -20Q24 -50 -10 -44Q-2 -30 -4 -12Z", ORANGE, spots(NAVY, 2, (8, -34), (18, -30), (4, -26))),
        fin("M34 14Q28 36 12 36L12 12Z", ORANGE),
        body("M84 -6C62 -30 20 -30 -24 -9V10C20 24 62 28 84 -6Z", RED,
             pale_belly(9, ORANGE), stroke("M-24 2Q10 -4 42 -3", NAVY, 3)),
        flipper(44, 4, ORANGE, 0.8), eye(61, -8), smile(79, 1, 9),
    )


def betta():
    veil = mix(RED, PURPLE, 0.25)
    hem = stroke("M-50 -58Q-112 0 -50 60", PINK, 16)
    return (
        fin("M34 -10C30 -50 0 -68 -30 -62Q-22 -54 -28 -44L-6 -6Z", mix(veil, PURPLE, 0.5)),
        fin("M38 8C34 44 10 68 -26 64Q-18 54 -26 44L-6 4Z", mix(veil, PURPLE, 0.5)),
        fin(
            "M0 0Q-16 -48 -50 -54Q-66 -52 -66 -40Q-82 -36 -78 -20Q-90 -10 -82 2Q-90 16 -76 24Q-80 40 -64 42"
            "Q-62 56 -46 54Q-16 44 0 0Z", veil, hem,
        ),
        fin("M52 12Q56 38 38 56Q38 34 40 12Z", veil),
        body("M82 -4C66 -24 26 -24 -12 -8Q-17 0 -12 8C26 22 68 24 82 -4Z", shade(BLUE), scales(SKY, -4, 42)),
        flipper(46, 4, PINK, 0.8), eye(62, -5, 8), smile(78, 4, 8),
    )


def piranha():
    teeth = "M42 14l4 -9l5 8l5 -10l5 8l5 -11l5 9Z"
    return (
        fin("M-40 0L-76 -34Q-74 -12 -66 0Q-74 12 -76 34Z", SLATE),
        fin("M14 -34L-8 -60L-14 -48L-24 -48L-26 -22Z", SLATE),
        fin("M4 30L-18 54L-36 14Z", RED),
        path("M30 8L64 -6L70 16L40 26Z", NIGHT),
        body(
            "M68 -8C60 -34 30 -44 8 -42Q-28 -36 -48 -6V6Q-24 42 16 44Q62 44 75 10L38 14Q50 0 68 -8Z",
            mix(STEEL, SLATE, 0.35), ellipse(28, 42, 62, 34, RED),
            spots(MIST, 2, (-20, -10), (-6, -22), (0, -6), (12, -16), (-28, 2)),
        ),
        path(teeth, WHITE), flipper(18, 14, ORANGE), eye(40, -16, 10), stroke("M29 -29L52 -21", NAVY, 4),
    )


def discus():
    waves = "".join(f"M-50 {y}q10 -8 20 0t20 0t20 0t20 0" for y in range(-36, 48, 13))
    coat = mix(RED, ORANGE, 0.35)
    return (
        fin("M-36 0L-74 -20Q-82 0 -74 20Z", light(ORANGE)),
        fin("M10 0L42 -40C10 -76 -56 -68 -56 -14L-40 0L-56 14C-56 68 10 76 42 40Z", shade(coat)),
        body("M64 2C60 -32 34 -50 6 -50C-24 -50 -44 -26 -44 0C-44 26 -24 50 6 50C34 50 60 32 64 2Z",
             coat, stroke(waves, SKY, 4), ellipse(56, 0, 30, 46, GOLD)),
        lips(65, 4, coat), flipper(26, 12, light(ORANGE)), eye(44, -9),
    )


def koi():
    patches = (
        ellipse(56, -20, 18, 13, RED), ellipse(10, -20, 22, 20, RED), ellipse(-30, 10, 14, 18, ORANGE),
        spots(NAVY, 5, (-12, -6), (-6, -14), (34, -22)),
    )
    return (
        fin("M-40 14Q-62 -8 -86 2Q-78 18 -64 24Q-68 42 -58 56Q-40 42 -40 14Z", MIST),
        fin("M30 -26Q14 -50 -4 -44Q-22 -36 -32 -4Z", light(ORANGE)),
        fin("M4 10Q2 34 -14 38Q-18 24 -14 10Z", MIST),
        body("M80 -2C72 -28 36 -36 8 -30C-20 -24 -38 -6 -50 16L-42 24Q-20 10 6 16C40 24 72 22 80 -2Z",
             WHITE, patches, scales(STEEL, -30, 34)),
        fin("M44 10Q44 40 20 46Q14 24 44 10Z", MIST), eye(58, -6, 8), smile(77, 5, 10),
        feeler("M70 9Q70 22 62 26M78 5Q86 14 82 24", GOLD, 1.5),
    )


def hatchetfish():
    return (
        fin("M-46 -20L-80 -46Q-76 -28 -68 -20Q-76 -10 -78 6Z", light(PURPLE)),
        fin("M-12 -28L-30 -48L-36 -24Z", light(PURPLE)),
        fin("M-20 0L-22 36Q-44 18 -48 -14Z", light(PURPLE)),
        body(
            "M72 -26Q30 -38 -54 -26V-14C-30 -6 -22 58 22 58C56 58 66 10 72 -26Z", MIST,
            stroke("M-14 4Q0 10 2 44M8 6Q22 16 20 54M32 8Q44 18 38 50", light(PURPLE, 0.2), 5),
            stroke("M-54 -30Q20 -38 72 -30", SLATE, 14), stroke("M-54 -19Q0 -16 36 -18", GOLD, 4),
        ),
        fin("M34 -8Q26 -46 -4 -62Q0 -26 34 -8Z", light(PURPLE)), eye(52, -15, 10), smile(67, -1, 10),
    )
