"""The video offers that slide in at the edges of the tycoon screen."""

from kit.outputs import Picture
from kit.palette import BLUE, CREAM, GOLD, GREEN, LEAF, NAVY, NIGHT, ORANGE, PURPLE, RED, SAND, WHITE, light, shade
from kit.svg import circle, clipped, document, group, linear, path, place, polygon, rect, star, stroke
from kit.widgets import coin, plate, soft_shadow
from recipes.promotion.motifs import coin_heap, gleam, headline, play_triangle, solid, sunburst

FOLDER = "Images/Ads/Button"
MEDAL_WIDTH, MEDAL_HEIGHT = 150, 196
RING_RADIUS = 66


def play_badge(x, y, radius):
    return place(x, y, circle(0, 0, 20, WHITE), solid(circle(0, 0, 17, None), RED, depth=3), play_triangle(15),
                 scale=radius / 20)


def edge_tab(width, height, *content):
    """A cream tab whose right end runs off the screen."""
    return document(
        width, height,
        soft_shadow(4, 2, width + 30, height - 7, 18),
        plate(3, 1, width + 30, height - 4, CREAM, ORANGE, 18, 3),
        content,
    )


def double_coin_tab():
    head = clipped(rect(6, 4, 170, 84, NAVY, 15), rect(0, 0, 140, 56, linear(light(PURPLE, 0.1), shade(PURPLE))))
    return edge_tab(136, 92, head, coin(33, 30, 21), place(79, 29, headline("x2", 33, ORANGE)), play_badge(119, 30, 14))


def timer_tab():
    return edge_tab(188, 56, coin(31, 27, 19), place(45, 39, headline("x2", 17, ORANGE)))


def medal(colour, *emblem):
    """The emblem sits high, because the description bar covers the foot of the medal."""
    face = circle(0, 0, RING_RADIUS - 5, colour)
    return document(
        MEDAL_WIDTH, MEDAL_HEIGHT,
        place(MEDAL_WIDTH / 2, MEDAL_HEIGHT / 2, circle(0, 0, RING_RADIUS + 8, NAVY), face,
              clipped(face, sunburst(90, WHITE, 0.45)), place(0, -14, emblem)),
    )


def ring():
    return document(144, 144, circle(72, 72, RING_RADIUS, "none", stroke=LEAF, stroke_width=9))


def pop_corn():
    puffs = ((-34, -18), (34, -18), (-22, -38), (22, -40), (0, -48), (-12, -20), (12, -22))
    stripes = [polygon([(x - 7, -10), (x + 7, -10), (x * 0.72 + 5, 66), (x * 0.72 - 5, 66)], RED) for x in (-30, 0, 30)]
    tub = path("M-48 -10H48L36 58Q35 64 28 64H-28Q-35 64 -36 58Z", None)
    kernels = [(circle(x, y, 17, SAND), circle(x - 2, y - 3, 14, CREAM), circle(x + 4, y + 4, 3, GOLD))
               for x, y in puffs]
    return document(150, 136, place(75, 68, kernels, group(tub, stroke=NIGHT, stroke_width=3, opacity=0.4),
                                    solid(tub, WHITE, stripes, depth=8), rect(-52, -14, 104, 13, GOLD, 6),
                                    play_badge(0, 28, 20)))


def recipes():
    experience = (star(0, 2, 36, 19, GOLD, rounding=4), gleam("M-8 -10L0 -25", 4))
    chevrons = stroke("M-26 -22L-4 0L-26 22M4 -22L26 0L4 22", WHITE, 13)
    pictures = {
        "btn-left-ads-show": double_coin_tab(),
        "btn-left-time-show": timer_tab(),
        "btn-right-double-coin": medal(BLUE, place(0, 2, coin_heap(), scale=0.32)),
        "btn-right-double-xp": medal(PURPLE, experience),
        "btn-right-speed-up": medal(GREEN, chevrons),
        "right-progress-bar": ring(),
        "right-description-bar": document(MEDAL_WIDTH, 72, plate(0, 0, MEDAL_WIDTH, 72, NAVY, GOLD, 16, 3)),
        "icon-play-video": document(48, 48, play_badge(24, 24, 22)),
        "btn-pop-corn": pop_corn(),
    }
    for name, drawing in pictures.items():
        yield Picture(f"{FOLDER}/{name}.png", drawing)
