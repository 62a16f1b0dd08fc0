"""The quit panel: its bars, the card around each promoted game, and its buttons and badges."""

import random

from kit.outputs import Picture
from kit.palette import BLUE, CREAM, GOLD, GREEN, LEAF, MIST, NAVY, NIGHT, RED, SKY, SLATE, WHITE, mix, shade
from kit.svg import circle, document, group, lettering, linear, path, place, polygon, rect, star, stroke
from kit.widgets import button, button_face, plate
from recipes.promotion.motifs import sparkle

FOLDER = "Images/Store/QuitPanel"
CARD = 450


def night_sky():
    chance = random.Random(4)
    stars = [(chance.uniform(0, 540), chance.uniform(0, 960), chance.uniform(1, 2.2)) for _ in range(120)]
    return document(
        540, 960,
        rect(0, 0, 540, 960, linear(NIGHT, mix(NIGHT, NAVY, 0.3), NIGHT)),
        group((circle(*dot, SKY) for dot in stars[24:]), opacity=0.35),
        group((sparkle(x, y, 4 * size, CREAM) for x, y, size in stars[:24]), opacity=0.5),
    )


def bar(width, height, edge):
    """A navy bar with a gold line whose top is `edge` pixels down."""
    return document(width, height, rect(0, 0, width, height, linear(mix(NAVY, BLUE, 0.14), NAVY)),
                    rect(0, edge, width, 4, GOLD))


def card():
    """Open where the game shows, because a poster lies beneath the card and a logo above it."""
    frame = mix(SLATE, BLUE, 0.3)
    return document(
        CARD, CARD,
        path(f"M0 11V8Q0 2 6 2H{CARD - 6}Q{CARD} 2 {CARD} 8V11Z", frame),
        path(f"M0 344H{CARD}V412q0 26 -26 26H26q-26 0 -26 -26Z", shade(frame, 0.4)),
        path(f"M0 344H{CARD}V406q0 26 -26 26H26q-26 0 -26 -26Z", frame),
        sparkle(32, 386, 12, SKY),
        sparkle(CARD - 32, 386, 12, SKY),
    )


def corner_ribbon(word, colour):
    return document(
        180, 180,
        polygon([(0, 104), (104, 0), (178, 0), (0, 178)], shade(colour)),
        polygon([(0, 102), (102, 0), (170, 0), (0, 170)], colour),
        place(70, 70, lettering(0, 11, word, 36, WHITE, letter_spacing=2), rotate=-45),
    )


def shopping_bag():
    return group(stroke("M-7 -8V-10A7 7 0 0 1 7 -10V-8", MIST, 3), rect(-14, -9, 28, 25, GOLD, 5),
                 star(0, 4, 8, 4, NAVY))


def store_badge():
    return document(176, 40, plate(0, 0, 176, 40, NIGHT, SLATE, 12, 2), place(26, 21, shopping_bag(), scale=0.85),
                    lettering(106, 27, "Game store", 20, MIST))


def store_logo():
    return document(96, 96, plate(2, 2, 92, 92, NAVY, SLATE, 22), place(48, 50, shopping_bag(), scale=1.9))


def recipes():
    pictures = {
        "bg-quit-promo": night_sky(),
        "quit-top-bar": bar(720, 112, edge=108),
        "black-bar": bar(1280, 132, edge=0),
        "yes-no-btn": document(220, 80, place(0, 5, button_face(220, 75, SKY))),
        "downlod-btn": button(340, 76, LEAF),
        "new": corner_ribbon("NEW", RED),
        "free": corner_ribbon("FREE", GREEN),
        "google-play": store_badge(),
        "play-store-logo": store_logo(),
    }
    for name, drawing in pictures.items():
        yield Picture(f"{FOLDER}/{name}.png", drawing)
    yield Picture("Images/Ads/Background/adloading-cellbg.png", card())
