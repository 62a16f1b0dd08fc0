"""The village's level button, what a finger leaves on the white screen, a figure's shadow, and the sounds."""

import math

from kit.outputs import Picture
from kit.palette import GOLD, NIGHT, ORANGE, PINK, TURQUOISE, light
from kit.sound import BELL, BUBBLE, MARIMBA, Sound, phrase
from kit.svg import circle, document, ellipse, linear, radial, rect, star
from kit.widgets import button


def touch_glow():
    """A ring of sparks. It is clear in the middle, because it vanishes without fading."""
    halo = radial((GOLD, 0), (GOLD, 0.05), (GOLD, 0.2), (GOLD, 0.55), (GOLD, 0))
    sparks = (
        star(80 + 66 * math.sin(turn), 80 + 66 * math.cos(turn), 9, 3, colour, tips=4, rounding=0.8)
        for turn, colour in ((math.tau * index / 9, (ORANGE, TURQUOISE, PINK)[index % 3]) for index in range(9))
    )
    return document(160, 160, circle(80, 80, 68, halo), sparks)


def streak():
    """The picture's width lies across the stroke."""
    return document(32, 32, rect(0, 0, 32, 32, linear((ORANGE, 0), ORANGE, GOLD, ORANGE, (ORANGE, 0), across=True)))


def shadow():
    return document(192, 72, ellipse(96, 36, 94, 34, radial((NIGHT, 0.32), (NIGHT, 0.26), (NIGHT, 0))))


def recipes():
    yield Picture("Images/ZAN/Button/btn-level-up.png", button(76, 68, light(GOLD, 0.12)))
    yield Picture("Images/PopUp/glow-bar.png", touch_glow())
    yield Picture("Images/Store/streak.png", streak())
    yield Picture("Images/Store/shadow.png", shadow())
    yield Sound("Sound/ZAN/village-button.mp3", phrase(BUBBLE, "D5", 0.07) + phrase(MARIMBA, "- A5", 0.04, gain=0.4))
    yield Sound(
        "Sound/ZAN/level-up.mp3",
        phrase(MARIMBA, "D5 F#5 A5 B5 D6:3", 0.075) + phrase(BELL, "-:4 F#5+A5+D6:4", 0.075, gain=0.3),
    )
