"""The desktop host's stand-in for a video ad."""

from kit.outputs import Picture
from kit.palette import GOLD, NAVY, SLATE, WHITE
from kit.svg import circle, document, polygon

SIDE = 280
MIDDLE = SIDE / 2


def ring(colour):
    return circle(MIDDLE, MIDDLE, 128, "none", stroke=colour, stroke_width=14)


def recipes():
    play = polygon([(112, 92), (112, 188), (194, 140)], WHITE, rounding=8)
    yield Picture("Images/Host/video.png", document(SIDE, SIDE, circle(MIDDLE, MIDDLE, 110, NAVY), ring(SLATE), play))
    yield Picture("Images/Host/video-ring.png", document(SIDE, SIDE, ring(GOLD)))
