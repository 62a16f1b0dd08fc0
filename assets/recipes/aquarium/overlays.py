"""What floats over the tanks: the level badge, the notice, the pointer, the bubbles and the level-up pop-up."""

from kit.outputs import Picture
from kit.palette import CREAM, GOLD, GREEN, LEAF, NAVY, ORANGE, SAND, TURQUOISE, WHITE, light, shade
from kit.svg import blurred, circle, document, linear, path, place, radial, rect, star
from kit.widgets import button, plate, pointing_hand, soft_shadow
from recipes.aquarium.anatomy import FISH_HEIGHT, FISH_WIDTH
from recipes.aquarium.folders import IMAGES
from recipes.aquarium.scenery import bubble, starfish

# Any taller, and the badge would reach the side reward buttons below it.
BADGE_WIDTH, BADGE_HEIGHT = 204, 66


def sparkle(x, y, size, colour=WHITE):
    return star(x, y, size, size * 0.28, colour, tips=4)


def level_badge():
    face = (2, 1, BADGE_WIDTH - 4, BADGE_HEIGHT - 4)
    return document(
        BADGE_WIDTH, BADGE_HEIGHT,
        rect(2, 4, BADGE_WIDTH - 4, BADGE_HEIGHT - 4, shade(ORANGE), 24),
        plate(*face, linear(WHITE, CREAM, light(SAND)), GOLD, radius=24),
        place(23, 30, starfish(ORANGE), rotate=-14, scale=0.62),
        place(BADGE_WIDTH - 23, 30, starfish(ORANGE), rotate=14, scale=0.62),
    )


def experience_bar():
    return document(140, 10, rect(0, 0, 140, 10, linear(light(LEAF), LEAF, GREEN), 5))


def level_up_glow():
    """A halo that leaves the badge's text clear."""
    width, height = BADGE_WIDTH + 40, BADGE_HEIGHT + 40
    rim = (22, 21, BADGE_WIDTH - 4, BADGE_HEIGHT - 3)
    return document(
        width, height,
        blurred(6, rect(*rim, "none", 24, stroke=GOLD, stroke_width=15)),
        rect(*rim, GOLD, 24, fill_opacity=0.25, stroke=WHITE, stroke_width=4),
        sparkle(24, 24, 15), sparkle(width - 22, height - 26, 14), sparkle(width - 48, 14, 8),
    )


def notice():
    """Wide enough for the longest notice at the largest device scale, which enlarges the text twice over."""
    return document(
        560, 96,
        soft_shadow(5, 3, 550, 84, 42),
        plate(5, 3, 550, 84, linear(shade(TURQUOISE, 0.6), NAVY), light(TURQUOISE), radius=42),
        bubble(38, 52, 9), bubble(50, 31, 5), bubble(522, 40, 9), bubble(510, 61, 5),
    )


def income_bubbles():
    """As large as a fish, because the game gives it the fish's size."""
    bubbles = ((142, 40, 14), (160, 72, 8), (120, 14, 7), (36, 46, 10), (22, 78, 6), (54, 18, 5))
    return document(FISH_WIDTH, FISH_HEIGHT, [bubble(*each) for each in bubbles])


def sunburst():
    """Dim enough for white text wherever its rays turn."""
    ray = path("M0 0L-36 -270H36Z", linear((GOLD, 0), (GOLD, 0.14), (GOLD, 0.38), (GOLD, 0.6)))
    rays = [place(0, 0, ray, rotate=angle) for angle in range(0, 360, 30)]
    sparkles = [
        place(0, 0, sparkle(0, -190 - 20 * (index % 3), 12 - 2 * (index % 3), CREAM), rotate=15 + 60 * index)
        for index in range(6)
    ]
    halo = circle(0, 0, 150, radial((CREAM, 0.8), (ORANGE, 0.25), (ORANGE, 0)))
    return document(544, 544, place(272, 272, rays, halo, sparkles))


def divider():
    gleam = linear((GOLD, 0), GOLD, GOLD, GOLD, (GOLD, 0), across=True)
    return document(460, 14, rect(0, 5, 460, 4, gleam), star(230, 7, 7, 4, CREAM, tips=4))


def recipes():
    pictures = {
        "level-btn": level_badge(),
        "level-progress-bar-back": document(144, 14, rect(0, 0, 144, 14, shade(TURQUOISE, 0.6), 7)),
        "level-progress-bar": experience_bar(),
        "level-up-glow": level_up_glow(),
        "info-bar": notice(),
        "btn-tutorial": pointing_hand(76, 98),
        "buble-2": income_bubbles(),
    }
    for name, svg in pictures.items():
        yield Picture(f"{IMAGES}/{name}.png", svg)
    yield Picture("Images/Store/daily-bonus-glowback.png", sunburst())
    yield Picture("Images/Store/line.png", divider())
    yield Picture("Images/Button/btn-rect-cir-green-nor.png", button(190, 76, GREEN, radius=33))
