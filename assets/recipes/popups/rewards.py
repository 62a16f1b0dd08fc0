"""The reward pop-ups and the table pop-up, which share one window."""

from kit.outputs import Picture
from kit.palette import BLUE, CREAM, GOLD, GREEN, NAVY, ORANGE, RED, SAND, WHITE, light, mix, shade
from kit.sound import BELL, MARIMBA, Sound, phrase
from kit.svg import circle, clipped, document, linear, place, radial, rect, star, stroke
from kit.widgets import button, button_face, coin, plate
from recipes.promotion.motifs import caption, coin_heap, headline, sparkle, sunburst

WIDTH, HEIGHT, HEADER = 620, 760, 96


def window():
    header = (rect(0, 0, WIDTH, HEADER, linear(mix(NAVY, BLUE, 0.3), NAVY)), rect(0, HEADER, WIDTH, 6, GOLD),
              rect(0, HEADER + 6, WIDTH, 6, SAND, opacity=0.6))
    stars = (star(250, 0, 17, 8, GOLD, rounding=2), star(212, 2, 9, 4, light(GOLD), rounding=1))
    return document(
        WIDTH, HEIGHT,
        rect(0, 8, WIDTH, HEIGHT - 8, shade(ORANGE), 38),
        plate(0, 0, WIDTH, HEIGHT - 8, linear(CREAM, CREAM, mix(CREAM, SAND, 0.5)), GOLD, 38, 7),
        clipped(rect(7, 7, WIDTH - 14, HEIGHT, NAVY, 31), header),
        [place(WIDTH / 2, 52, stars, flip=flip) for flip in (False, True)],
    )


def glow(size):
    radius = size / 2
    halo = circle(0, 0, radius * 0.8, radial((WHITE, 1), (light(GOLD), 0.6), (GOLD, 0)))
    return document(size, size, place(radius, radius, sunburst(radius, GOLD), halo))


def coin_pair():
    return document(280, 240, place(96, 104, coin(0, 0, 78), rotate=-16), place(166, 124, coin(0, 0, 96), rotate=8),
                    sparkle(250, 34, 20, ORANGE), sparkle(28, 196, 15, ORANGE))


def double_badge():
    return document(124, 124, star(62, 63, 57, 48, shade(RED), tips=12, rounding=2),
                    star(62, 60, 57, 48, RED, tips=12, rounding=2), place(59, 57, headline("x2", 54, ORANGE)))


def table_row():
    return document(540, 112, rect(2, 8, 536, 102, shade(SAND, 0.15), 20), rect(2, 2, 536, 102, WHITE, 20),
                    rect(14, 13, 80, 80, CREAM, 16), coin(54, 53, 30))


def cart():
    return (stroke("M-25 -17H-17L-10 8H15L21 -10H-14", WHITE, 5), circle(-7, 18, 4, WHITE), circle(12, 18, 4, WHITE))


def recipes():
    pictures = {
        "popup-default": window(),
        "glow": glow(440),
        "glow-time": glow(350),
        "level-up-coins": document(400, 300, place(200, 152, coin_heap(), scale=1.15)),
        "coins": document(56, 56, coin(28, 28, 27)),
        "extra-coin": coin_pair(),
        "x2": double_badge(),
        "btn-collect": button(280, 96, GREEN, caption(0, 13, "Collect", 44)),
        "btn-green": document(240, 96, place(0, 5, button_face(240, 91, GREEN))),
        "table-back": document(564, 590, plate(0, 0, 564, 590, SAND, shade(SAND, 0.12), 24)),
        "bg-cell": table_row(),
        "market-btn": button(136, 76, GREEN, cart()),
    }
    for name, drawing in pictures.items():
        yield Picture(f"Images/PopUp/{name}.png", drawing)
    fanfare = phrase(MARIMBA, "G4 C5 E5 G5", 0.08) + phrase(BELL, "E5+G5+C6:4", 0.08, gain=0.5, start=0.32)
    yield Sound("Sound/PopUp/reward-pop-up.mp3", fanfare)
    yield Sound("Sound/PopUp/auto-reward-collect.mp3", phrase(BELL, "E6 G6 E6 A6 C7:3", 0.05))
