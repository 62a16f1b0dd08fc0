"""The seven round creatures: one body plan, dressed as seven species."""

from dataclasses import dataclass

from kit.palette import BLUE, CREAM, EARTH, GOLD, NAVY, NIGHT, ORANGE, PINK, PURPLE, RED, SLATE, WHITE, WOOD
from kit.palette import light, mix, shade
from kit.svg import blurred, circle, clipped, ellipse, group, path, place, polygon, stroke
from recipes.village.creature_motions import DANCE, FLUTTER, GREET, HOP, sequences
from recipes.village.rig import Figure, Motion, Part, as_part_sprites, as_skeleton

BODY = "M0 -104C32 -104 50 -78 50 -52C50 -25 30 -13 0 -13C-30 -13 -50 -25 -50 -52C-50 -78 -32 -104 0 -104Z"
CHARCOAL = mix(NAVY, SLATE, 0.3)
FUR = mix(WHITE, PINK, 0.1)


@dataclass(frozen=True)
class Species:
    """Markings are drawn from the ground up, the muzzle from between the eyes, ear and tail from their roots."""

    name: str
    product_id: int
    habit: Motion
    coat: str
    arms: str
    feet: str
    markings: object
    muzzle: object
    ear: object
    tail: object
    crest: object = ""
    winged: bool = False
    skeletal: bool = False
    # The first two species are smaller and stand lower, or the grown land above would hide their ears.
    scale: float = 0.98
    ground: int = 15  # game units by which the feet stand below the figure's origin


def edged(outline, fill):
    return path(outline, fill, stroke=shade(fill, 0.3), stroke_width=2.4, stroke_linejoin="round")


def ball(x, y, radius, fill):
    return circle(x, y, radius, fill, stroke=shade(fill, 0.3), stroke_width=2.4)


def mirrored(*shapes):
    return group(shapes, place(0, 0, shapes, flip=True))


def belly(colour):
    return ellipse(-5, -24, 29, 21, colour)


def snout(nose):
    return (
        path("M-4.5 14Q0 24 4.5 14L0 12Z", shade(RED, 0.1)),
        stroke("M-8 12Q-4 17 0 11Q4 17 8 12", NAVY, 2),
        ellipse(0, 7, 4.8, 3.5, nose),
    )


def beak(colour):
    return (
        polygon([(-5, 12), (5, 12), (0, 18)], shade(colour), rounding=2),
        edged("M-9 9Q0 -1 9 9Q0 18 -9 9Z", colour),
    )


def tail_feathers(colour):
    return [place(0, 0, edged("M0 0Q14 -12 32 0Q14 12 0 0Z", colour), rotate=angle) for angle in (-55, -30, -5)]


def fox():
    brush = "M-4 4C24 14 46 -10 38 -52C12 -44 12 -22 -4 -12Z"
    mask = path("M0 -64Q12 -56 22 -62Q38 -70 58 -58Q44 -42 24 -41Q32 -28 26 -10H-1V-64Z", CREAM)
    return Species(
        "Ember", 2808, GREET, ORANGE, ORANGE, EARTH,
        markings=place(-5, 0, mirrored(mask)),
        muzzle=snout(NAVY),
        ear=(edged("M-15 8Q-15 -16 0 -29Q15 -16 15 8Z", ORANGE), path("M-8 4Q-7 -11 0 -18Q7 -11 8 4Z", EARTH)),
        tail=(edged(brush, ORANGE), clipped(path(brush, WHITE), path("M10 -38L24 -32L27 -24L44 -24V-56H10Z", CREAM))),
        scale=0.74,
        ground=21,
    )


def rabbit():
    ear = (edged("M-6 8C-18 -22 -10 -44 0 -44C10 -44 18 -22 6 8Z", FUR), ellipse(0, -20, 5, 16, PINK))
    return Species(
        "Clover", 2826, DANCE, FUR, FUR, light(PINK, 0.5),
        markings=belly(light(PINK, 0.6)),
        muzzle=snout(PINK),
        ear=place(-6, 0, ear, rotate=-8),
        tail=ball(13, 0, 12, WHITE),
        scale=0.79,
        ground=21,
    )


def chick():
    down = light(GOLD, 0.2)
    comb = [ball(x, y, 7, RED) for x, y in ((-13, -106), (6, -107), (-4, -112))]
    return Species(
        "Sunny", 2858, HOP, down, GOLD, ORANGE,
        markings=belly(light(GOLD, 0.65)),
        muzzle=beak(ORANGE),
        ear=edged("M-5 6Q-6 -8 3 -12Q8 -2 5 6Z", down),
        tail=tail_feathers(GOLD),
        crest=comb,
        winged=True,
    )


def panda():
    patch = place(18, 1, ellipse(0, 0, 12, 14.5, CHARCOAL), rotate=-25)
    return Species(
        "Mochi", 2860, GREET, WHITE, CHARCOAL, CHARCOAL,
        markings=(path("M-52 -54Q-4 -32 52 -54V-38Q-4 -22 -52 -38Z", RED), path("M8 -36L24 -38L22 -18L10 -22Z", RED)),
        muzzle=(mirrored(patch, ellipse(17, 0, 7.8, 9, WHITE)), snout(NAVY)),
        ear=(ball(0, -6, 14, CHARCOAL), circle(0, -7, 7, SLATE)),
        tail=ball(11, 2, 9, CHARCOAL),
    )


def owl():
    speckles = [stroke(f"M{x} {y}q4 5 8 0", PURPLE, 2.2) for x, y in ((-21, -34), (-9, -35), (3, -34), (-15, -26))]
    return Species(
        "Dusk", 2827, FLUTTER, PURPLE, shade(PURPLE, 0.15), GOLD,
        markings=(belly(light(PURPLE, 0.65)), speckles, stroke("M-3 -26q4 5 8 0", PURPLE, 2.2)),
        muzzle=(mirrored(circle(16, 0, 18, CREAM)), mirrored(circle(17, 0, 11, GOLD)), beak(ORANGE)),
        ear=edged("M-14 8Q-8 -12 6 -22Q6 -14 12 -14Q13 -2 10 8Z", shade(PURPLE, 0.15)),
        tail=tail_feathers(shade(PURPLE, 0.15)),
        winged=True,
        skeletal=True,
    )


def bear():
    return Species(
        "Maple", 2809, HOP, WOOD, WOOD, EARTH,
        markings=(belly(light(WOOD, 0.6)), place(-5, -40, mirrored(polygon([(0, 0), (12, -5), (12, 5)], BLUE, 2)))),
        muzzle=(ellipse(0, 11, 14, 11, CREAM), snout(NAVY)),
        ear=(ball(0, -6, 13, WOOD), circle(0, -7, 7, light(WOOD, 0.6))),
        tail=ball(11, 2, 9, WOOD),
    )


def dragon():
    spine = edged("M-8 6L0 -13L8 6Z", GOLD)
    return Species(
        "Cinder", 2811, FLUTTER, RED, shade(RED, 0.12), shade(RED, 0.12),
        markings=(belly(light(GOLD, 0.45)), stroke("M-27 -34Q-5 -29 17 -34M-29 -24Q-5 -19 19 -24", ORANGE, 2)),
        muzzle=(
            ellipse(0, 12, 16, 10, light(RED, 0.4)),
            mirrored(circle(5, 8, 1.8, NAVY), polygon([(3, 16), (9, 14), (7, 21)], WHITE)),
            stroke("M-10 13Q0 19 10 13", NAVY, 2),
        ),
        ear=edged("M-8 6Q-4 -10 -8 -26Q12 -16 8 6Z", CREAM),
        tail=(edged("M24 -26L38 -44L45 -21Z", GOLD), edged("M-4 8Q36 12 36 -26Q22 -6 -4 -14Z", RED)),
        crest=(place(-2, -103, spine), place(46, -74, spine, rotate=65)),
        winged=True,
        skeletal=True,
    )


SPECIES = (fox(), rabbit(), chick(), panda(), owl(), bear(), dragon())


def body(species):
    shadow_side = path("M28 -104Q58 -22 -44 -24V0H60V-104Z", shade(species.coat, 0.8), opacity=0.16)
    return (
        species.crest,
        path(BODY, species.coat),
        clipped(path(BODY, WHITE), species.markings, shadow_side),
        stroke("M-33 -83Q-26 -94 -14 -97", WHITE, 4.5, opacity=0.5),
        stroke(BODY, shade(species.coat, 0.32), 2.4),
    )


def eyes():
    return [(ellipse(x, 0, 5.6, 7, NIGHT), circle(x - 1.6, -2.6, 2.3, WHITE)) for x in (-17, 17)]


def limb(length, width, colour):
    """A limb that hangs from its joint, round at both ends so that it can turn without showing a corner."""
    return stroke(f"M0 0V{length}", shade(colour, 0.3), width + 4.4), stroke(f"M0 0V{length}", colour, width)


def arm(species):
    """The upper arm and what hangs on it; the second hides the first one's lower edge."""
    colour = species.arms
    if species.winged:
        feathers = "M-8 -1Q-13 16 -6 24Q-3 22 -2 19Q3 23 5 14Q11 14 8 -1"
        return limb(12, 14, colour), (edged(feathers, colour), circle(0, 0, 7, colour))
    return limb(12, 12, colour), (limb(9, 12, colour), stroke("M0 -6V0", colour, 12), ball(0, 11, 7.5, species.feet))


def side(species, name, sign):
    """The ear, arm and leg on the left (`sign` -1) or on the right (+1)."""
    flip = sign < 0
    upper_arm, paw = (place(0, 0, drawing, flip=flip) for drawing in arm(species))
    foot = place(0, 0, edged("M-8 7Q-10 -5 0 -5Q16 -4 16 4Q16 8 10 8H-4Z", species.feet), flip=flip)
    ear = place(0, 0, species.ear, flip=flip)
    return (
        Part(f"{name} ear", "body", (27 * sign, -92), -1, (-26, -48, 26, 14), ear, 22 * sign),
        Part(f"{name} arm", "body", (43 * sign, -48), 2, (-11, -11, 11, 23), upper_arm, -32 * sign),
        Part(f"{name} paw", f"{name} arm", (0, 12), 1, (-14, -14, 14, 28), paw, 16 * sign),
        Part(f"{name} leg", "body", (18 * sign, -22), -2, (-10, -10, 10, 24), limb(14, 11, species.feet)),
        Part(f"{name} foot", f"{name} leg", (0, 15), 1, (-19, -8, 19, 11), foot),
    )


def figure(species):
    """The body's joint is on the ground, so that it squashes and sways without lifting the feet."""
    cheeks = mirrored(ellipse(28, 12, 6.5, 4.2, PINK, opacity=0.75))
    shadow = blurred(2, ellipse(0, 0, 48, 13, NIGHT), opacity=0.25)
    parts = (
        Part("shadow", "", (0, species.ground), 0, (-56, -20, 56, 20), shadow),
        Part("body", "shadow", (0, 0), 1, (-54, -122, 62, -9), body(species)),
        Part("tail", "body", (39, -30), -3, (-8, -56, 50, 18), species.tail),
        Part("face", "body", (-5, -67), 1, (-37, -21, 37, 25), (species.muzzle, cheeks)),
        Part("eyes", "face", (0, 0), 1, (-25, -9, 25, 9), eyes()),
        *side(species, "left", -1),
        *side(species, "right", 1),
    )
    return Figure(species.product_id, species.scale, parts, sequences(species.habit))


def recipes():
    for species in SPECIES:
        write = as_skeleton if species.skeletal else as_part_sprites
        yield from write(figure(species), f"Images/SkeletalAnimation/Animal/{species.product_id}")
