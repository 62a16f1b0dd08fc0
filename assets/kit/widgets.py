"""Shapes that every screen shares: buttons, plates, coins and pointers."""

from kit.palette import CREAM, GOLD, NIGHT, ORANGE, SKINS, WHITE, BLUE, light, shade
from kit.svg import blurred, circle, clipped, document, ellipse, group, path, place, rect, star, stroke


def soft_shadow(x, y, width, height, radius):
    return blurred(2, rect(x, y + 3, width, height, NIGHT, radius), opacity=0.3)


def button_face(width, height, colour, radius=None):
    """A raised button that fills `width` by `height`, its shadow included."""
    x, y, w, h = 4, 2, width - 8, height - 9
    radius = min(h / 2, 20) if radius is None else radius
    lip = max(3, min(7, h * 0.09))
    face = rect(x, y, w, h - lip, colour, radius)
    return group(
        soft_shadow(x, y, w, h, radius),
        rect(x, y, w, h, shade(colour, 0.3), radius),
        face,
        clipped(face, rect(x + 4, y + 3, w - 8, (h - lip) * 0.42, light(colour, 0.22), max(radius - 4, 0))),
    )


def button(width, height, colour, *symbol, radius=None):
    """A whole button picture; `symbol` is drawn around the centre of its face."""
    return document(
        width, height, button_face(width, height, colour, radius), place(width / 2, height / 2 - 5, *symbol)
    )


def plate(x, y, width, height, fill, rim, radius=18, rim_width=4):
    """A flat surface with a rim, for what is read rather than tapped."""
    inner = (x + rim_width, y + rim_width, width - 2 * rim_width, height - 2 * rim_width)
    return group(rect(x, y, width, height, rim, radius), rect(*inner, fill, max(radius - rim_width, 0)))


def cross(size, colour=WHITE):
    half = size / 2
    return stroke(f"M{-half} {-half}L{half} {half}M{half} {-half}L{-half} {half}", colour, size * 0.32)


def coin(x, y, radius):
    return place(
        x,
        y,
        circle(0, 3, 47, shade(ORANGE, 0.12)),
        circle(0, -2, 47, GOLD),
        circle(0, -2, 35, "#f5a623"),
        star(0, 0, 23, 11, CREAM, rounding=2),
        stroke("M-36 -20A41 41 0 0 1 -12 -41", WHITE, 5, opacity=0.75),
        scale=radius / 50,
    )


def pointing_hand(width, height):
    """A whole picture of a hand that points down at the middle of its lower edge."""
    skin, line = SKINS[0], shade(SKINS[2], 0.3)
    outline = (
        "M-14 -100L34 -100Q44 -88 44 -72L44 -54Q44 -44 36 -44Q30 -44 29 -50Q28 -40 20 -40Q12 -40 10 -47L10 -12"
        "Q10 -2 0 -2Q-10 -2 -10 -12L-10 -56L-22 -48Q-32 -44 -35 -52Q-36 -58 -30 -64Z"
    )
    hand = (
        blurred(2, place(1, 2, path(outline, NIGHT)), opacity=0.35),
        path(outline, skin, stroke=line, stroke_width=3, stroke_linejoin="round"),
        stroke("M10 -47V-60M29 -50V-62", line, 2.5),
        ellipse(0, -13, 5, 6, WHITE, opacity=0.7),
        plate(-20, -118, 62, 22, BLUE, shade(BLUE), radius=7, rim_width=3),
    )
    return document(width, height, place(width / 2, height - 4, hand, scale=min(width / 96, height / 124)))
