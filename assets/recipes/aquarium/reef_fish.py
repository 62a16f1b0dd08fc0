"""The fish of coral reefs."""

from kit.palette import (
    BLUE, CREAM, FOREST, GOLD, GREEN, LEAF, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SKY, WHITE, WOOD, light, mix, shade,
)
from kit.svg import circle, ellipse, path, place, rect, star, stroke
from recipes.aquarium.anatomy import (
    LINE, bars, body, eye, feeler, fin, flipper, ink, lips, outlined, pale_belly, scales, smile, spots,
)

LEMON = "#ffe03d"


def clownfish():
    coat = mix(ORANGE, RED, 0.3)
    return (
        fin("M-40 0Q-58 -32 -74 -24Q-88 0 -74 24Q-58 32 -40 0Z", coat, stroke("M-74 -24Q-88 0 -74 24", NAVY, 9)),
        fin("M36 -22Q26 -52 2 -44L-6 -34Q-28 -50 -38 -12Z", coat),
        fin("M24 22Q22 48 4 46L-4 28Q-28 48 -34 12Z", coat),
        body("M74 2C70 -24 44 -34 16 -33Q-24 -30 -52 -9V9Q-24 31 16 33C46 34 70 26 74 2Z",
             coat, bars(NAVY, 17, 42, 6, -34, bend=8), bars(WHITE, 12, 42, 6, -34, bend=8)),
        flipper(26, 8, light(coat, 0.15)), eye(54, -6, 10), smile(71, 12, 14),
    )


def pufferfish():
    spines = star(10, 0, 63, 44, CREAM, tips=18, stroke=ink(GOLD), stroke_width=LINE, stroke_linejoin="round")
    freckles = spots(WOOD, 3.5, (-18, -18), (-2, -32), (2, -14), (18, -34), (-26, -2))
    return (
        fin("M-34 0Q-58 -26 -76 -20Q-82 0 -76 20Q-58 26 -34 0Z", ORANGE),
        spines,
        body("M60 0A50 49 0 0 0 -40 0A50 49 0 0 0 60 0Z", mix(GOLD, SAND, 0.3), pale_belly(10, SAND), freckles),
        ellipse(32, 12, 8, 5, PINK), flipper(6, 8, ORANGE), eye(34, -12, 13), lips(59, 8, PINK),
    )


def blue_tang():
    coat = mix(BLUE, "#2438e0", 0.45)
    swirl = path("M40 -24Q-10 -40 -52 -4L-50 4Q-10 14 16 -4Q24 -18 40 -24Z", NAVY)
    return (
        fin("M-42 0L-82 -30Q-70 0 -82 30Z", LEMON, stroke("M-42 0L-82 -30M-42 0L-82 30", NAVY, 9)),
        fin("M10 0L44 -28C10 -58 -36 -50 -46 -16L-30 0L-46 16C-36 48 6 54 36 28Z", shade(coat)),
        body("M78 6C66 -26 38 -38 10 -37Q-32 -34 -52 -6V6Q-30 35 10 36Q56 36 78 6Z",
             coat, swirl, ellipse(-6, -12, 15, 7, coat), path("M-56 -9L-30 0L-56 9Z", LEMON)),
        flipper(32, 10, LEMON), eye(50, -8, 10), smile(73, 12),
    )


def seahorse():
    coat = mix(PINK, RED, 0.25)
    ribs = stroke("".join(f"M-20 {y}q24 7 52 0" for y in range(-18, 30, 9)), shade(coat), 1.6, opacity=0.6)
    return (
        fin("M-8 4L-38 -16Q-50 4 -36 22Z", GOLD),
        outlined("M-14 -34L-28 -40L-18 -46L-24 -58L-11 -56L-8 -67L1 -59L10 -66L14 -52Z", GOLD),
        body(
            "M46 -38L24 -44C18 -62 -16 -62 -18 -36Q-18 -24 -10 -14C-22 4 -16 22 -10 36C-4 50 -8 57 -17 57"
            "C-26 56 -25 46 -18 47Q-14 42 -20 39C-38 38 -38 66 -16 66C4 66 8 48 6 34C32 24 34 -6 12 -20"
            "Q14 -26 22 -28L44 -26Q51 -31 46 -38Z", coat, ellipse(24, 6, 15, 28, CREAM), ribs,
        ),
        eye(8, -41, 8),
    )


def butterflyfish():
    mask = path("M26 -50H90V2L28 4Z", NAVY), path("M28 4L90 2V50H22Z", WHITE)
    return (
        fin("M-46 2L-78 -16Q-84 2 -78 20Z", CREAM),
        fin("M0 -10L30 -30L22 -52L12 -46L6 -60L-4 -50L-14 -62L-22 -50Q-62 -54 -54 -6Z", GOLD),
        fin("M-10 10L12 34Q-24 66 -50 44Q-58 28 -52 8Z", GOLD, circle(-38, 38, 9, WHITE), circle(-38, 38, 6, NAVY)),
        body("M86 4L58 -4C40 -40 0 -44 -26 -38Q-48 -28 -54 2Q-46 30 -20 36C10 42 42 34 58 12L86 10Z",
             LEMON, stroke("M-44 -10L-20 -40M-42 12L-2 -40M-30 24L14 -34M-12 30L18 -8", ORANGE, 2.5), mask),
        flipper(22, 12, GOLD, 0.9), eye(41, -4, 8),
    )


def cowfish():
    coat = mix(LEMON, LEAF, 0.35)
    dots = ((-22, -14), (-2, -20), (16, -10), (-10, 0), (-24, 16), (28, 24), (-2, 26))
    return (
        fin("M-40 4Q-62 -24 -82 -18Q-88 4 -82 26Q-62 30 -40 4Z", ORANGE),
        outlined("M26 -32Q36 -54 52 -62Q48 -46 44 -30Z", CREAM),
        outlined("M-30 24L-60 46L-16 36Z", CREAM),
        fin("M-12 -30Q-18 -52 -34 -48L-30 -28Z", ORANGE),
        body("M70 22Q60 8 60 -20Q58 -36 42 -36H-24Q-38 -34 -40 -8L-50 -2V10L-40 14Q-38 38 -24 38H54Q70 38 70 22Z",
             coat, spots(BLUE, 5.5, *dots), spots(WHITE, 3, *dots)),
        outlined("M44 -32Q62 -50 80 -52Q72 -36 58 -22Q48 -22 44 -32Z", CREAM),
        flipper(20, 8, ORANGE, 0.85), eye(42, -8, 11), lips(71, 24, PINK),
    )


def moorish_idol():
    bands = rect(-18, -70, 26, 140, LEMON), bars(NAVY, 20, 34, -22, bend=5)
    return (
        fin("M-26 14L-62 -6Q-54 14 -62 36Z", NAVY, stroke("M-62 -6Q-54 14 -62 36", WHITE, 7)),
        outlined("M30 -16C20 -70 -40 -76 -84 -46C-44 -64 -12 -56 -12 -14Z", WHITE),
        fin("M10 34Q-8 62 -34 66L-28 22Z", NAVY),
        body("M76 22L54 10C44 -18 30 -32 10 -34Q-22 -26 -36 14Q-22 52 12 52Q40 50 54 28L76 29Z",
             WHITE, bands, ellipse(58, 12, 7, 10, ORANGE)),
        flipper(20, 22, CREAM, 0.75), eye(36, 4, 8),
    )


def ribbon_eel():
    spine = "M52 -26C16 -34 34 36 0 36C-30 36 -14 -26 -42 -26C-66 -26 -56 22 -76 34"
    coat = mix(BLUE, PURPLE, 0.25)
    return (
        place(-2, -5, feeler(spine, LEMON, 15)),
        feeler(spine, coat, 16),
        stroke(spine, SKY, 4, stroke_dasharray="1 11"),
        feeler("M74 -38L80 -48", LEMON, 4),
        body("M84 -34Q66 -48 48 -44Q34 -40 36 -24Q42 -10 58 -10Q74 -10 80 -16L62 -24Q78 -26 84 -34Z",
             coat, ellipse(82, -22, 18, 26, LEMON)),
        eye(54, -32, 8),
    )


def lionfish():
    def quill(x, y, angle, length):
        blade = f"M0 0Q-12 {-length / 2} 0 {-length}Q9 {-length / 2} 0 0Z"
        rings = stroke("".join(f"M-9 {-ring}h18" for ring in range(12, length, 13)), RED, 6)
        return place(x, y, fin(blade, light(RED, 0.7), rings), rotate=angle)

    return (
        fin("M-38 0Q-62 -28 -80 -18Q-88 0 -80 18Q-62 28 -38 0Z", CREAM,
            spots(RED, 2.5, (-70, -12), (-76, 2), (-64, 2), (-70, 14))),
        [quill(38 - 12 * index, -14, 14 - 13 * index, 52) for index in range(6)],
        body("M76 4C66 -22 42 -29 20 -28Q-20 -24 -48 -6V6Q-16 26 22 28C50 28 70 22 76 4Z",
             CREAM, bars(shade(RED, 0.12), 8, 68, 50, 32, 14, -4, -22, bend=6)),
        [quill(28, 8, angle, 58) for angle in (258, 238, 218, 198, 178)],
        feeler("M54 -18Q56 -32 64 -36", RED), eye(53, -6), smile(73, 11),
    )


def parrotfish():
    return (
        fin("M-42 0Q-58 -34 -86 -36Q-68 -16 -70 0Q-68 16 -86 36Q-58 34 -42 0Z", PURPLE,
            stroke("M-80 -26Q-58 0 -80 26", GOLD, 8)),
        fin("M10 -10L38 -34Q0 -58 -40 -30L-38 -8Z", PINK),
        fin("M-6 10L12 30Q-16 50 -38 26L-36 8Z", PINK),
        body("M70 4C76 -30 56 -42 34 -38Q-20 -36 -50 -9V9Q-16 34 26 33Q62 32 70 4Z", GREEN,
             pale_belly(18, LEMON), scales(PINK, -38, 24), stroke("M68 -6Q48 12 32 0M64 20Q46 26 34 16", PINK, 4)),
        outlined("M64 -2Q82 -4 84 10L74 11L80 14Q74 24 62 20Q58 8 64 -2Z", CREAM),
        flipper(26, 8, PURPLE, 1.1), eye(50, -14),
    )


def flounder():
    frill = "M0 0L46 -20Q30 -52 10 -48Q-2 -56 -14 -46Q-32 -48 -36 -34Q-52 -28 -50 -8"
    rings = ((-24, -8), (-4, -22), (4, 2), (-14, 16), (18, 22), (40, 14))
    return (
        fin("M-44 0Q-66 -24 -82 -18Q-88 0 -82 18Q-66 24 -44 0Z", WOOD),
        fin(frill + "V8Q-52 28 -36 34Q-32 48 -14 46Q-2 56 10 48Q30 52 46 20Z", WOOD),
        body("M78 2Q50 -36 6 -36Q-34 -34 -56 -6V6Q-34 34 6 36Q52 36 78 2Z",
             SAND, spots(BLUE, 6, *rings), spots(CREAM, 3, *rings)),
        eye(34, -24, 10), eye(52, -13, 10), smile(73, 7, 16),
    )


def sea_dragon():
    def frond(x, y, angle):
        blade = fin("M0 0Q-4 -10 -11 -16Q-6 -20 -8 -27Q-2 -27 1 -36Q5 -28 10 -25Q6 -19 10 -14Q3 -10 0 0Z", LEAF)
        return place(x, y, blade, rotate=angle)

    fronds = (
        (40, -30, -10), (22, -22, -35), (-6, -8, -10), (-26, -14, -15), (-44, -8, -30), (-56, 6, -55),
        (14, 24, 160), (-8, 20, 200), (-34, 4, 190), (-62, 30, 165),
    )
    return (
        [frond(*spot) for spot in fronds],
        body(
            "M86 -10L60 -26C54 -44 26 -42 20 -22Q16 -4 2 -10C-30 -30 -62 -14 -66 20Q-68 36 -82 42"
            "Q-60 44 -56 20C-50 -4 -34 0 -22 14C0 40 38 28 38 -10Q46 -10 54 -13L82 -2Q89 -4 86 -10Z",
            GOLD, bars(ORANGE, 3, 24, 12, 0, -12, -24, -36, bend=3), spots(FOREST, 2, (28, -12), (28, 2), (-52, -2)),
        ),
        flipper(30, -4, light(PINK), 0.6), eye(45, -25, 8),
    )
