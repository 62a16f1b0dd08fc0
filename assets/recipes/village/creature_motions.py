"""How the creatures move. Every species has the same joints, so any of them can play any of these."""

from recipes.village.rig import Motion, curve, wave

BLINK = {"height": curve({0: 1, 0.86: 1, 0.9: 0.1, 0.95: 1})}


def both(joint, turn):
    """The left and the right `joint` turning as mirror images."""
    return {f"left {joint}": {"turn": turn}, f"right {joint}": {"turn": lambda phase: -turn(phase)}}


def breathing(cycles):
    return {
        "body": {"height": wave(0.03, cycles, around=1), "width": wave(-0.02, cycles, around=1)},
        "eyes": BLINK,
        "tail": {"turn": wave(10, cycles, 0.2)},
        **both("ear", wave(5, cycles, 0.15)),
        **both("arm", wave(6, cycles, 0.1)),
        **both("paw", wave(8, cycles, 0.25)),
    }


REST = Motion(48, breathing(1))

GREET = Motion(
    64,
    {
        **breathing(2),
        "face": {"x": curve({0: 0, 0.15: 5, 0.6: 5, 0.75: -2}), "turn": curve({0: 0, 0.2: 6, 0.6: 6, 0.75: 0})},
        "left arm": {"turn": curve({0: 0, 0.14: 98, 0.38: 92, 0.62: 98, 0.78: 0})},
        "left paw": {"turn": curve({0: 0, 0.16: 50, 0.25: -10, 0.34: 50, 0.43: -10, 0.52: 50, 0.61: -10, 0.8: 0})},
        "left foot": {"turn": curve({0: 0, 0.2: 0, 0.3: 22, 0.4: 0, 0.5: 22, 0.6: 0})},
        "tail": {"turn": wave(13, 4)},
    },
)

DANCE = Motion(
    48,
    {
        "body": {"turn": wave(7, 2), "height": wave(0.03, 4, around=1), "y": wave(1.5, 4, -0.25, around=-1.5)},
        "face": {"x": wave(4, 2, 0.08, around=2)},
        "eyes": BLINK,
        "tail": {"turn": wave(14, 2, 0.3)},
        "left ear": {"turn": wave(11, 2, 0.15)},
        "right ear": {"turn": wave(11, 2, 0.2)},
        "left arm": {"turn": wave(40, 2, around=35)},
        "right arm": {"turn": wave(40, 2, around=-35)},
        "left paw": {"turn": wave(28, 2, 0.12, around=12)},
        "right paw": {"turn": wave(28, 2, 0.12, around=-12)},
        "left leg": {"turn": wave(14, 2, around=8)},
        "right leg": {"turn": wave(14, 2, around=-8)},
        "left foot": {"turn": wave(-14, 2, around=-2)},
        "right foot": {"turn": wave(-14, 2, around=2)},
    },
)

HOP = Motion(
    44,
    {
        "body": {
            "y": curve({0: 0, 0.25: 0, 0.41: -18, 0.57: 0}),
            "height": curve({0: 1, 0.2: 0.86, 0.32: 1.07, 0.5: 1, 0.61: 0.88, 0.74: 1.02}),
            "width": curve({0: 1, 0.2: 1.09, 0.32: 0.95, 0.5: 1, 0.61: 1.08, 0.74: 0.99}),
        },
        "face": {"y": curve({0: 0, 0.2: 3, 0.38: -4, 0.63: 3, 0.78: 0})},
        "eyes": BLINK,
        "tail": {"turn": curve({0: 0, 0.2: -10, 0.36: 18, 0.56: -14, 0.76: 6})},
        **both("ear", curve({0: 0, 0.2: 4, 0.34: -20, 0.52: 8, 0.66: -14, 0.82: 3})),
        **both("arm", curve({0: 0, 0.2: -14, 0.4: 90, 0.52: 75, 0.7: -6})),
        **both("paw", curve({0: 0, 0.26: -18, 0.46: 35, 0.74: -8})),
        **both("leg", curve({0: 0, 0.27: 0, 0.42: 26, 0.56: 0})),
        **both("foot", curve({0: 0, 0.27: 0, 0.38: -30, 0.56: 0})),
    },
)

FLUTTER = Motion(
    60,
    {
        "body": {"y": curve({0: 0, 0.12: 0, 0.36: -20, 0.48: -15, 0.6: -20, 0.84: 0}), "turn": wave(3)},
        "face": {"x": wave(4, around=2)},
        "eyes": BLINK,
        "tail": {"turn": wave(12, 3)},
        **both("ear", wave(7, 6, 0.2)),
        **both("arm", wave(34, 6, around=42)),
        **both("paw", wave(24, 6, 0.15)),
        **both("leg", curve({0: 0, 0.14: 0, 0.36: 12, 0.6: 12, 0.82: 0})),
        **both("foot", curve({0: 0, 0.14: 0, 0.36: -38, 0.6: -38, 0.82: 0})),
    },
)

WADDLE = Motion(
    16,
    {
        "body": {"turn": wave(4, around=-3), "y": wave(1.5, 2, 0.25, around=-1.5)},
        "face": {"x": wave(1, around=-5)},
        "tail": {"turn": wave(10, delay=0.2)},
        **both("ear", wave(6, 2)),
        **both("arm", wave(20, around=10)),
        **both("leg", wave(26)),
        **both("foot", wave(-20, delay=0.1)),
    },
    distance=20,
)


def sequences(habit):
    """Sequences 0 to 3 of a creature; it shows its `habit` while it stands on its land."""
    return REST, habit, WADDLE, HOP
