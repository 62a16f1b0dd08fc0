"""The shop drawer: its tab, its background and the pieces of a row."""

from kit.outputs import Picture
from kit.palette import (
    CREAM, GOLD, GREEN, LEAF, MIST, NAVY, ORANGE, PINK, RED, SAND, SKY, TURQUOISE, WHITE, WOOD, light, mix, shade,
)
from kit.svg import circle, clipped, document, group, lettering, linear, path, place, rect, stroke
from kit.widgets import button, plate, soft_shadow
from recipes.aquarium.folders import IMAGES
from recipes.aquarium.river_fish import goldfish
from recipes.aquarium.scenery import bubble, grass, scallop, starfish, vine

TEXT_TEAL = "#196671"
# Any taller, and the tab of the open drawer would slip under a side reward button on the shortest screens.
DRAWER_WIDTH, DRAWER_HEIGHT, HEADER_HEIGHT = 720, 565, 75
BUTTON_SIZE = (140, 104)


def drawer_header():
    ornaments = (
        place(176, 42, starfish(ORANGE), rotate=-14), place(126, 56, scallop(PINK), rotate=-12, scale=0.85),
        place(80, 42, starfish(TURQUOISE), rotate=18, scale=0.65),
    )
    return (
        rect(0, HEADER_HEIGHT, DRAWER_WIDTH, 5, NAVY, opacity=0.3),
        rect(0, 0, DRAWER_WIDTH, HEADER_HEIGHT, linear(CREAM, CREAM, SAND)),
        rect(0, 0, DRAWER_WIDTH, 9, TEXT_TEAL),
        rect(0, 9, DRAWER_WIDTH, 3, GOLD),
        ornaments,
        place(DRAWER_WIDTH, 0, ornaments, flip=True),
    )


def drawer():
    weed = mix(TURQUOISE, GREEN, 0.4)
    margin = group(
        place(26, DRAWER_HEIGHT, vine(330, weed)), place(56, DRAWER_HEIGHT, grass(170, weed)),
        [bubble(30 + 10 * (-1) ** index, 340 - 52 * index, 5 + index) for index in range(5)],
        opacity=0.55,
    )
    water = rect(0, 0, DRAWER_WIDTH, DRAWER_HEIGHT, linear(shade(TURQUOISE, 0.22), TEXT_TEAL))
    return document(
        DRAWER_WIDTH, DRAWER_HEIGHT, water, margin, place(DRAWER_WIDTH, 0, margin, flip=True), drawer_header()
    )


def tab():
    """The lowest 35 pixels are tucked behind the drawer."""
    return document(
        156, 140,
        soft_shadow(4, 2, 148, 170, 28),
        plate(4, 3, 148, 170, linear(WHITE, CREAM, SAND), TEXT_TEAL, radius=28, rim_width=6),
        place(80, 42, goldfish(), scale=0.52),
        lettering(78, 95, "SHOP", 24, TEXT_TEAL, letter_spacing=1.5),
    )


def marker_dot():
    return document(36, 36, circle(18, 18, 17, WHITE), circle(18, 18, 13, RED), circle(14, 13, 3.5, light(RED, 0.6)))


def card():
    face = rect(2, 3, 592, 124, CREAM, 20)
    dune = "M0 58q15 -3 30 0" + "t30 0" * 19
    return document(
        596, 136,
        soft_shadow(3, 3, 590, 126, 20),
        rect(2, 3, 592, 129, WOOD, 20),
        face,
        clipped(face, path(dune + "V136H0Z", SAND)),
    )


def icon_holder():
    glass = rect(3, 3, 138, 106, linear(light(SKY, 0.65), light(TURQUOISE, 0.3)), 14)
    bed = path("M0 98Q36 88 72 97T144 94V112H0Z", SAND)
    plants = place(14, 102, grass(70, GREEN), scale=0.5), place(130, 102, grass(56, GREEN), scale=0.5)
    return document(
        144, 112, rect(0, 0, 144, 112, shade(TURQUOISE), 17), glass, clipped(glass, plants, bed), bubble(126, 18, 5)
    )


def locked_button():
    """Greyed out, with a small padlock on its corner."""
    shackle = stroke("M-4.5 0V-5A4.5 4.5 0 0 1 4.5 -5V0", TEXT_TEAL, 3)
    padlock = place(55, -34, shackle, rect(-8, -2, 16, 12, TEXT_TEAL, 3), circle(0, 4, 2, MIST), scale=0.9)
    return button(*BUTTON_SIZE, shade(MIST, 0.06), padlock, radius=16)


def recipes():
    pictures = {
        "bg-shop": drawer(),
        "btn-fishcollect": tab(),
        "dot-icon": marker_dot(),
        "cell-bg": card(),
        "income-plate": document(186, 24, rect(0, 0, 186, 24, linear(TEXT_TEAL, light(TEXT_TEAL, 0.12)), 9)),
        "icon-holder": icon_holder(),
        "btn-upgrade": button(*BUTTON_SIZE, light(GOLD, 0.2), radius=16),
        "btn-ready-to-buy": button(*BUTTON_SIZE, light(LEAF, 0.25), radius=16),
        "btn-unlock": locked_button(),
    }
    for name, svg in pictures.items():
        yield Picture(f"{IMAGES}/{name}.png", svg)
