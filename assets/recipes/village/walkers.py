"""The two villagers who stroll across the screen. Their leg angles are solved from the path of the feet."""

import math

from kit.palette import BLUE, CREAM, EARTH, GOLD, NAVY, NIGHT, ORANGE, PINK, RED, SKINS, TURQUOISE, WHITE, WOOD
from kit.palette import light, shade
from kit.svg import blurred, circle, ellipse, path, rect, stroke
from recipes.village.rig import Figure, Motion, Part, as_part_sprites, curve, wave

SCALE = 0.5
LEG_BONE = 21  # thigh and shin alike
ANKLE_HEIGHT = 7
HIP_HEIGHT = 47.5
STEP = 32
STANCE = 0.55  # share of the cycle in which a foot is on the ground
CYCLE_FRAMES = 18

BOB = wave(1.6, 2, delay=-0.2)
HEEL_LIFT = curve({0: 0, 0.35: 0, STANCE: 4, 0.7: 10})
TOE_PITCH = curve({0: 18, 0.12: 0, 0.35: 0, 0.62: -38, 0.88: 4})


def ankle_ahead(phase):
    """How far the ankle is in front of the hip: it slides back evenly on the ground and swings forward above it."""
    if phase < STANCE:
        return STEP * (0.5 - phase / STANCE)
    return -STEP / 2 * math.cos(math.pi * (phase - STANCE) / (1 - STANCE))


def leg_turns(phase):
    """The turns of thigh, shin and shoe that put the ankle on its path, with the knee bending forward."""
    ahead, below = ankle_ahead(phase), HIP_HEIGHT - BOB(phase) - ANKLE_HEIGHT - HEEL_LIFT(phase)
    aim = math.degrees(math.atan2(ahead, below))
    bend = math.degrees(math.acos(min(1, math.hypot(ahead, below) / (2 * LEG_BONE))))
    return {"thigh": aim + bend, "shin": -2 * bend, "shoe": TOE_PITCH(phase) - aim + bend}


def stride(side, delay):
    """One side's leg, and the arm that swings against it."""

    def turn(joint):
        return {"turn": lambda phase: leg_turns((phase + delay) % 1)[joint]}

    return {
        **{f"{side} {joint}": turn(joint) for joint in ("thigh", "shin", "shoe")},
        f"{side} arm": {"turn": wave(28, delay=delay + 0.25)},
        f"{side} forearm": {"turn": wave(16, delay=delay + 0.33, around=24)},
    }


WALK = Motion(
    CYCLE_FRAMES,
    {
        "torso": {"y": BOB},
        "head": {"turn": wave(2, 2)},
        "hair": {"turn": wave(12, 2, 0.15)},
        **stride("near", 0),
        **stride("far", 0.5),
    },
    distance=round(STEP / STANCE * SCALE),
)


def limbs(side, skin, sleeve, legwear, boot):
    """An arm and a leg; those on the far side are darker and behind the torso."""
    near = side == "near"
    skin, sleeve, legwear, boot = (colour if near else shade(colour, 0.2) for colour in (skin, sleeve, legwear, boot))
    shoe = path("M5 -5V6H-11Q-14 0 -5 -2V-5Z", boot), stroke("M5 6H-11", shade(boot, 0.4), 2.4)
    forearm = stroke("M0 0V11", skin, 7), circle(0, 14, 5, skin)
    leg_bone, leg_box = f"M0 0V{LEG_BONE}", (-8, -8, 8, 30)
    return (
        Part(f"{side} thigh", "torso", (0, 0), -1 if near else -2, leg_box, stroke(leg_bone, legwear, 12)),
        Part(f"{side} shin", f"{side} thigh", (0, LEG_BONE), 1, leg_box, stroke(leg_bone, legwear, 10)),
        Part(f"{side} shoe", f"{side} shin", (0, LEG_BONE), 1, (-16, -8, 8, 10), shoe),
        Part(f"{side} arm", "torso", (2, -30), 2 if near else -3, (-8, -8, 8, 22), stroke("M0 0V13", sleeve, 10)),
        Part(f"{side} forearm", f"{side} arm", (0, 15), -1, (-8, -6, 8, 22), forearm),
    )


def head(skin, hair, hat):
    return (
        rect(-4, -6, 9, 9, shade(skin, 0.15), 3),
        circle(2, -23, 21, hair),
        circle(-20, -16, 3.6, skin),
        path("M-20 -28Q-4 -26 2 -33Q4 -22 11 -20Q13 -3 -4 -2Q-22 -3 -20 -28Z", skin),
        circle(9, -18, 4.5, shade(skin, 0.08)),
        [ellipse(x, -20, 2.2, 3.1, NIGHT) for x in (-15, -4)],
        ellipse(1, -12, 4, 2.8, PINK, opacity=0.7),
        stroke("M-14 -10Q-10 -6 -6 -10", shade(RED, 0.4), 1.8),
        hat,
    )


def walker(product_id, torso, head_drawing, hair, colours):
    parts = (
        Part("shadow", "", (0, 0), 0, (-36, -14, 36, 14), blurred(2, ellipse(0, 0, 28, 7, NIGHT), opacity=0.22)),
        Part("torso", "shadow", (0, -HIP_HEIGHT), 1, (-24, -54, 34, 18), torso),
        Part("head", "torso", (0, -38), 1, (-36, -56, 36, 6), head_drawing),
        Part("hair", "head", (19, -28), -1, (-6, -10, 22, 32), hair),
        *limbs("near", *colours),
        *limbs("far", *colours),
    )
    return Figure(product_id, SCALE, parts, (WALK,))


def farmer():
    skin = SKINS[1]
    straw_hat = (
        ellipse(0, -34, 33, 6.5, shade(GOLD, 0.12)),
        path("M-18 -36Q-18 -54 1 -54Q20 -54 20 -36Q0 -31 -18 -36Z", GOLD),
        stroke("M-16 -38Q0 -34 18 -38", RED, 4),
    )
    torso = (
        [circle(x, y, 5.5, colour) for x, y, colour in ((19, -35, RED), (27, -34, ORANGE))],
        path("M10 -33H32L28 -6H12Z", WOOD),
        stroke("M12 -32H31M14 -23H29M14 -14H28", shade(WOOD), 2.4),
        rect(-13, -39, 27, 40, RED, 11),
        path("M-13 -26H-2V-16H14V0Q14 8 0 8Q-13 8 -13 0Z", BLUE),
        stroke("M-7 -26L-3 -37", BLUE, 4),
        circle(-8, -23, 2, GOLD),
    )
    tuft = path("M-2 0Q10 4 9 13Q3 13 -2 10Z", EARTH)
    return walker(9918, torso, head(skin, EARTH, straw_hat), tuft, (skin, light(RED, 0.12), BLUE, EARTH))


def gardener():
    skin, hair = SKINS[2], shade(EARTH, 0.45)
    flower = [circle(10 + 5 * math.sin(turn), -38 + 5 * math.cos(turn), 3.6, PINK) for turn in (0, 1.3, 2.5, 3.8, 5)]
    band = stroke("M-9 -41Q8 -40 16 -24", GOLD, 4), flower, circle(10, -38, 3, WHITE)
    dress = (
        path("M-10 -32Q0 -45 11 -32L12 -16L21 11Q0 19 -21 11L-11 -16Z", TURQUOISE),
        stroke("M-20 11Q0 18 20 11", shade(TURQUOISE), 3.5),
        path("M-11 -15H0L-2 9Q-11 9 -18 6Z", CREAM),
        stroke("M-10 -16H11", GOLD, 4),
        ellipse(16, -17, 5, 3.5, GOLD),
    )
    ponytail = path("M-2 -4Q18 -12 18 8Q17 20 11 29Q2 18 3 6Z", hair), circle(3, -1, 4, RED)
    return walker(9919, dress, head(skin, hair, band), ponytail, (skin, light(TURQUOISE), light(NAVY, 0.15), RED))


def recipes():
    for figure in (farmer(), gardener()):
        yield from as_part_sprites(figure, "Images/SkeletalAnimation/Human")
