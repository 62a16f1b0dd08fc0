"""What every business card shares: its frame, machine, conveyor, bars, buttons and the cover of a locked one."""

from kit.outputs import Picture
from kit.palette import (
    BLUE, CREAM, EARTH, FOREST, GOLD, GREEN, LEAF, MIST, NAVY, NIGHT, RED, SLATE, STEEL, TURQUOISE, WHITE, WOOD, light,
    mix, shade,
)
from kit.svg import circle, clipped, document, linear, path, place, rect, stroke
from kit.widgets import plate
from recipes.tycoon.props import SCENE_WIDTH, bunting
from recipes.tycoon.shapes import ball, box, glint, outlined, solid

WIDTH, HEIGHT = SCENE_WIDTH, 296
CELL = (720, 320)  # a card fills 0.925 of its cell, so at this size it is shown unscaled
DECK_TOP = 218
BAR_WIDTH, BAR_HEIGHT = 376, 34
TRACK_SHIFT = 20


def on_card(*children):
    """A whole picture in the shape of a card, which is also the shape that clips whatever moves on it."""
    return document(WIDTH, HEIGHT, clipped(rect(0, 0, WIDTH, HEIGHT, WHITE, 20), *children))


def rim():
    return rect(0, 0, WIDTH, HEIGHT, "none", 20, stroke=NAVY, stroke_width=8)


def backdrop(scenery):
    """The income is written in white and the cycle time in black, so each has its own tab under the bar."""
    tabs = rect(16, 264, 109, 28, FOREST, 9), rect(294, 264, 109, 28, CREAM, 9)
    deck = rect(0, DECK_TOP, WIDTH, HEIGHT - DECK_TOP, linear(mix(NAVY, BLUE, 0.22), NAVY))
    return on_card(scenery, deck, rim(), tabs)


def wrapped_machine():
    loop = solid("M0 0C-14 -34 -48 -30 -40 -10Q-34 2 0 0Z", RED)
    dots = (circle(x + y % 4 * 7, y, 4, CREAM) for x in range(20, 140, 28) for y in range(86, 216, 22))
    parcel = box(10, 60, 148, 166, TURQUOISE, 8), dots, box(6, 44, 156, 28, light(TURQUOISE, 0.25), 8)
    bow = place(84, 44, loop), place(84, 44, loop, flip=True), ball(84, 41, 9, RED)
    return outlined(NAVY, 2, parcel, box(73, 44, 22, 182, RED, 0), bow)


def cover():
    """A business before its opening day: the machine is wrapped, and a fence hides the controls."""
    planks = (
        solid(f"M{x} {HEIGHT}V222l17 -12l17 12V{HEIGHT}Z", light(WOOD, 0.18 + x % 3 * 0.09))
        for x in range(1, WIDTH, 37)
    )
    fence = rect(0, DECK_TOP, WIDTH, HEIGHT - DECK_TOP, EARTH), planks
    flags = (bunting(left, left + WIDTH // 3, 234, 14) for left in range(0, WIDTH, WIDTH // 3))
    return on_card(box(0, 134, WIDTH, 26, RED, 0), wrapped_machine(), fence, flags, rim())


def machine():
    """The logo goes into the porthole and the level bar above it; products start hidden behind the body."""
    return document(
        150,
        190,
        outlined(
            NAVY,
            2,
            box(88, 22, 18, 36, STEEL),
            box(83, 14, 28, 12, RED),
            solid("M14 20H68L54 56H28Z", GOLD),
            box(9, 12, 64, 12, light(GOLD, 0.2)),
            box(116, 74, 22, 86, SLATE),
            solid("M116 62H132Q146 64 146 82H116Z", RED, 3),
            box(3, 52, 122, 132, MIST, 16),
            box(2, 174, 128, 13, SLATE),
        ),
        (rect(128, y, 7, 8, GOLD, 2) for y in range(88, 156, 14)),
        circle(60, 135, 43, NAVY),
        circle(60, 135, 41, GOLD),
        (ball(113, y, 5, colour) for y, colour in ((112, RED), (127, GOLD), (142, GREEN))),
        (circle(x, y, 2.5, STEEL) for x, y in ((13, 100), (13, 166), (113, 166))),
    )


def track():
    """Repeats every TRACK_SHIFT pixels. The lower half is empty, to leave the buttons beneath it in view."""
    width = (WIDTH // TRACK_SHIFT + 2) * TRACK_SHIFT
    link = rect(3, 1, 11, 4, STEEL, 2), circle(10, 14, 5.5, STEEL), circle(10, 14, 2, NAVY)
    links = (place(x, 0, link) for x in range(0, width, TRACK_SHIFT))
    return document(width, 40, rect(0, 0, width, 23, NIGHT), rect(0, 0, width, 6, SLATE), links)


def production_bar():
    width, height = BAR_WIDTH - 8, BAR_HEIGHT - 8
    bar = rect(0, 0, width, height, linear(LEAF, GREEN), 9)
    streaks = (path(f"M{x} {height}l14 {-height}h12l-14 {height}Z", WHITE, opacity=0.18) for x in range(0, width, 28))
    return document(width, height, bar, clipped(bar, streaks), glint(f"M9 5H{width - 9}"))


def level_bar_back():
    """The bar is placed by half its picture's size; the empty margins lift it clear of the logo."""
    return document(66, 200, rect(0.5, 92, 65, 16, NAVY, 6))


def padlock(colour, shackle):
    keyhole = circle(40, 53, 6, NAVY), rect(37, 55, 6, 13, NAVY, 3)
    return document(80, 84, outlined(NAVY, 2, stroke(shackle, MIST, 8), box(14, 36, 52, 42, colour, 10)), keyhole)


def label_button(width, height, colour, radius):
    """A button whose face is centred on the picture, as its two lines of text are."""
    face = rect(2, 2, width - 4, height - 8, linear(light(colour, 0.45), colour), radius - 2)
    return document(width, height, plate(0, 0, width, height, shade(colour, 0.3), NAVY, radius, 2), face)


def recipes():
    pictures = {
        "store-bg": document(*CELL),
        "background": cover(),
        "production-machine": machine(),
        "track": track(),
        "production-time-remain-back-bar": document(
            BAR_WIDTH, BAR_HEIGHT, plate(0, 0, BAR_WIDTH, BAR_HEIGHT, NIGHT, SLATE, 11, 2)
        ),
        "production-time-remain-top-bar": production_bar(),
        "Levl-bar-bg": level_bar_back(),
        "Levl-bar-fr": document(62, 13, rect(0, 0, 62, 13, linear(BLUE, shade(BLUE)), 4.5)),
        "buy": label_button(492, 140, light(GOLD, 0.3), 36),
        "buy-upgrade-button": label_button(190, 72, LEAF, 16),
        "item-bg-round": document(96, 96, circle(48, 48, 47, NAVY), circle(48, 48, 44, CREAM)),
        "lock": padlock(STEEL, "M26 38V26a14 14 0 0 1 28 0V38"),
        "unlock": padlock(GREEN, "M26 38V21a14 14 0 0 1 28 -3"),
    }
    for name, svg in pictures.items():
        yield Picture(f"Images/Prosperon/{name}.png", svg)
