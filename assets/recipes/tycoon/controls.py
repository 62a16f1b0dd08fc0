"""The bars, buttons and machinery of the tycoon screen and its two pop-ups."""

from kit.outputs import Picture
from kit.palette import BLUE, CREAM, EARTH, GOLD, GREEN, LEAF, MIST, NAVY, NIGHT, ORANGE, RED, SKINS, SKY, SLATE
from kit.palette import SAND, STEEL, WHITE, WOOD, light, shade
from kit.svg import circle, clipped, document, linear, path, place, polygon, rect, star, stroke
from kit.widgets import button, button_face, coin, cross, plate, pointing_hand, soft_shadow
from recipes.shell.pictures import navy_bar
from recipes.tycoon import portraits
from recipes.tycoon.workshops import CORNER, HEIGHT, WIDTH

# The track slides by one period and jumps back.
TRACK_PERIOD = 20


def user_bar():
    """The money is written just above the middle, on the dark plate."""
    face = rect(0, 0, 710, 120, NAVY, 24)
    heights = (22, 34, 26, 40, 24, 32, 28, 52, 70, 46, 82, 60, 74, 50)
    skyline = [
        (
            polygon([(x, 120), (x, 120 - h), (x + 19, 108 - h), (x + 38, 120 - h), (x + 38, 120)], light(NAVY, 0.14)),
            [rect(x + d, y, 7, 9, GOLD, 2, opacity=0.8) for d in (8, 23) for y in range(126 - h, 108, 18) if (x + y + d) % 3],
        )
        for x, h in zip(range(118, 710, 43), heights)
    ]
    return document(710, 124, face, clipped(face, skyline), plate(122, 5, 256, 58, NIGHT, GOLD, 29, 3))


def user_icon():
    """Wider than its disc, because the money label keeps its distance from the picture's width."""
    hat = rect(-15, -44, 30, 26, NAVY, 4), rect(-15, -25, 30, 5, GOLD), stroke("M-24 -18H24", NAVY, 5)
    owner = portraits.portrait(BLUE, SKINS[1], portraits.short_hair(EARTH), hat)
    return document(150, 104, circle(52, 52, 50, GOLD), place(52 - 54, 53 - 54, owner, scale=1.08))


def machine():
    """The business's logo goes on the round window, and the level bar below it."""
    body = rect(2, 52, 120, 118, STEEL, 16)
    return document(
        128,
        170,
        rect(18, 18, 24, 40, SLATE, 3),
        rect(13, 12, 34, 12, NAVY, 5),
        [circle(x, y, r, WHITE, opacity=0.7) for x, y, r in ((44, 7, 6), (57, 9, 4))],
        polygon([(66, 32), (112, 32), (102, 54), (76, 54)], GOLD, rounding=3),
        rect(110, 74, 18, 80, NAVY, 6),
        body,
        clipped(body, rect(0, 52, 124, 24, RED), rect(106, 52, 20, 120, NIGHT, opacity=0.15)),
        [circle(x, 64, 5, colour) for x, colour in ((22, GOLD), (40, LEAF), (58, WHITE))],
        circle(60, 113, 36, SLATE),
        circle(60, 113, 32, CREAM),
    )


def track():
    treads = [rect(x + 4, 5, 11, 6, STEEL, 3) for x in range(0, 720, TRACK_PERIOD)]
    return document(720, 16, rect(0, 0, 720, 16, NAVY), rect(0, 0, 720, 3, SLATE), treads)


def padlock(is_open):
    colour = GOLD if is_open else SLATE
    shackle = stroke("M20 36V22A12 12 0 0 1 44 22" + ("" if is_open else "V36"), shade(colour, 0.4), 7)
    keyhole = circle(32, 48, 5, NAVY), rect(30, 48, 4, 12, NAVY, 2)
    body = plate(8, 34, 48, 36, colour, shade(colour, 0.4), 9, 3)
    return document(64, 76, place(0, -5 if is_open else 0, shackle), body, keyhole)


def closed_shop():
    """Frosted glass over a business that is not bought yet, and a fence in front of its controls."""
    glass = rect(0, 0, WIDTH, HEIGHT, light(SKY, 0.6), CORNER, opacity=0.42)
    pickets = [path(f"M{x} 300V228l14 -14l14 14V300Z", CREAM) for x in range(3, WIDTH, 34)]
    fence = rect(0, 226, WIDTH, 74, WOOD), [rect(0, y, WIDTH, 12, SAND) for y in (240, 274)], pickets
    return document(WIDTH, HEIGHT, glass, clipped(rect(0, 0, WIDTH, HEIGHT, WHITE, CORNER), fence))


def buy_button():
    """The face is pale, so that the name and price can still be read when it is dimmed."""
    return document(520, 140, button_face(520, 140, GREEN, 32), rect(13, 11, 494, 106, CREAM, 24))


def upgrade_button():
    """Two lines of text need all of its height, which the track above it limits."""
    face = rect(0, 0, 170, 65, LEAF, 16)
    gloss = rect(4, 3, 162, 27, light(LEAF, 0.3), 12)
    return document(170, 70, rect(0, 5, 170, 65, shade(GREEN, 0.3), 16), face, gloss)


def gauge(width, height, colour):
    """A bar's filling, which leaves the rim of its trough free."""
    inset = height / 9
    inner = height - 2 * inset
    fill = linear(light(colour, 0.3), colour, shade(colour, 0.1))
    return document(width, height, rect(inset, inset, width - 2 * inset, inner, fill, inner / 2))


def trough(width, height, fill):
    return document(width, height, plate(0, 0, width, height, fill, NAVY, height / 2, height / 9))


def disc(side, fill, rim):
    middle = side / 2
    rings = (middle + 1, middle - 1, shade(rim, 0.35)), (middle - 1, middle - 1, rim), (middle - 1, middle - 6, fill)
    return document(side, side, [circle(middle, y, radius, colour) for y, radius, colour in rings])


def list_window():
    """Opaque from edge to edge; the title goes on the navy band."""
    return document(
        720,
        900,
        rect(0, 0, 720, 900, linear(light(SKY, 0.55), light(SKY, 0.25))),
        rect(0, 0, 720, 81, NAVY),
        [rect(0, y, 720, 4, GOLD) for y in (0, 81, 875)],
        rect(0, 879, 720, 21, NAVY),
        [star(x, 42, 11, 5, GOLD, rounding=1) for x in (220, 500)],
    )


def manager_symbol():
    tie = polygon([(0, 6), (5, 11), (0, 25), (-5, 11)], RED)
    return path("M-25 26Q-24 4 0 3Q24 4 25 26Z", WHITE), tie, circle(0, -12, 14, WHITE)


def trophy():
    handles = [circle(x, -12, 9, "none", stroke=WHITE, stroke_width=4) for x in (-19, 19)]
    cup = path("M-18 -25H18V-10Q18 8 4 10V18H14V26H-14V18H-4V10Q-18 8 -18 -10Z", WHITE)
    return handles, cup, star(0, -10, 10, 4.5, ORANGE)


def recipes():
    pictures = {
        "user-bar": user_bar(),
        "uesr": user_icon(),
        "bottom-bar": navy_bar(720, 140, 0),
        "notice-bar": navy_bar(720, 84, 80),
        "manager-menu-button": button(140, 86, BLUE, manager_symbol()),
        "quest-menu-button": button(140, 86, ORANGE, trophy()),
        "menu-button": button(240, 80, BLUE),
        "store-bg": document(WIDTH, HEIGHT),
        "background": closed_shop(),
        "buy": buy_button(),
        "lock": padlock(False),
        "unlock": padlock(True),
        "item-bg-round": disc(80, CREAM, GOLD),
        "manager-bg": disc(100, MIST, GOLD),
        "production-machine": machine(),
        "track": track(),
        "buy-upgrade-button": upgrade_button(),
        "production-time-remain-back-bar": trough(400, 30, SLATE),
        "production-time-remain-top-bar": gauge(400, 30, GOLD),
        "Levl-bar-bg": trough(64, 13, NAVY),
        "Levl-bar-fr": gauge(64, 13, shade(GREEN, 0.15)),
        "tutorial": pointing_hand(84, 108),
        "Tk": document(64, 64, coin(32, 32, 31)),
        "buy-button": button(136, 88, STEEL),
        "buy-button-ok": button(136, 88, GREEN),
        "ManagerPanel/manager-bar": list_window(),
        "ManagerPanel/cross-button": button(64, 66, RED, cross(19), radius=28),
        "ManagerPanel/bar-1": document(520, 132, soft_shadow(4, 2, 512, 122, 22), rect(4, 2, 512, 124, WHITE, 22)),
    }
    for name, picture in pictures.items():
        yield Picture(f"Images/Prosperon/{name}.png", picture)
