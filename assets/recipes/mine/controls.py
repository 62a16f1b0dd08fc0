"""The mine's buttons, plates and tutorial pointer."""

from kit.outputs import Picture
from kit.palette import BLUE, CREAM, GOLD, GREEN, NAVY, NIGHT, ORANGE, RED, WHITE, light, shade
from kit.svg import circle, clipped, group, lettering, linear, place, polygon, rect, stroke
from kit.widgets import button, button_face, coin, plate
from recipes.mine.common import FOLDER, TIMBER, beam, picture
from recipes.mine.people import DECK_MANAGER, FOREMAN, manager, pickaxe

BUY = shade(GREEN, 0.26)


def level_button():
    """100 by 48: as low as its two lines allow, since the game enlarges it twice on big screens."""
    face = shade(BLUE, 0.12)
    arrow = polygon([(0, -9), (7, -1), (3, -1), (3, 7), (-3, 7), (-3, -1), (-7, -1)], GOLD, rounding=0.8)
    return group(
        rect(0, 0, 100, 48, NIGHT, 13, opacity=0.55),
        plate(1, 0, 98, 47, face, light(BLUE, 0.45), radius=12, rim_width=1.5),
        rect(5, 4, 90, 18, light(face, 0.1), 9),
        place(14, 24, arrow),
        place(86, 24, arrow),
    )


def price_bar():
    """104 by 44. On big screens a digging miner stands partly behind it, and shows through."""
    rim = rect(0.75, 0.75, 102.5, 42.5, "none", 10, stroke=shade(BLUE, 0.3), stroke_width=1.5)
    return group(rect(0, 0, 104, 44, NIGHT, 10, opacity=0.86), rim)


def hire_button(look):
    window = rect(6, 5, 44, 44, CREAM, 9)
    return group(
        rect(1, 3, 54, 69, shade(BUY, 0.4), 12),
        plate(1, 0, 54, 68, BUY, light(GREEN), radius=12, rim_width=1.5),
        clipped(window, rect(6, 5, 44, 44, light(BLUE, 0.45)), place(27, 69, manager(look), scale=0.86)),
        lettering(28, 63, "HIRE", 15, WHITE),
    )


def new_shaft_button():
    """260 by 108. The price is white or red, and only a near-black well suits both."""
    return group(
        button_face(260, 108, BUY),
        rect(8, 5, 244, 42, light(BUY, 0.06), 16),
        rect(22, 57, 216, 36, NIGHT, 18),
        coin(41, 75, 14),
        pickaxe(28, 37, 35, 0.8),
        place(232, 37, pickaxe(0, 0, 35, 0.8), flip=True),
    )


def number_sign():
    """46 by 96; the number is written on its middle."""
    return group(beam(19, 60, 7, 36, TIMBER), plate(0, 27, 46, 42, NAVY, GOLD, radius=12, rim_width=2.5))


def notice_bar():
    warning = (circle(0, 0, 17, RED), stroke("M0 -9V2M0 9v0.1", WHITE, 5))
    return group(plate(0, 0, 510, 76, NAVY, GOLD, radius=38), place(38, 38, warning), place(472, 38, warning))


def pointer():
    """68 by 94, outlined to stand out from sky, sand and rock alike. The space below the tip keeps it off labels."""
    corners = [(24, 10), (44, 10), (44, 36), (58, 36), (34, 66), (10, 36), (24, 36)]
    return group(
        polygon(corners, NAVY, rounding=9),
        polygon(corners, WHITE, rounding=6),
        polygon(corners, linear(light(GOLD, 0.2), ORANGE), rounding=2.5),
        stroke("M27 13V33", WHITE, 3.5, opacity=0.7),
    )


def recipes():
    bolt = polygon([(4, -17), (-11, 3), (-1, 3), (-4, 17), (11, -4), (1, -4)], WHITE, rounding=1)
    yield picture("btn-level-up.png", 100, 48, level_button())
    yield picture("amount-bar.png", 104, 44, price_bar())
    yield picture("manager-1-icon.png", 56, 72, hire_button(DECK_MANAGER))
    yield picture("manager-3-icon.png", 56, 72, hire_button(FOREMAN))
    yield picture("btn-1.png", 260, 108, new_shaft_button())
    yield picture("level-bg.png", 46, 96, number_sign())
    yield picture("info-bar.png", 510, 76, notice_bar())
    yield Picture(FOLDER + "btn-speed-up.png", button(68, 68, ORANGE, bolt))
    yield picture("btn-down.png", 68, 94, pointer())
