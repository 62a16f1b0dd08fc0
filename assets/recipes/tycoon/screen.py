"""The bars and buttons around the list of businesses, and the window of the manager shop and the quest list."""

from kit.outputs import Picture
from kit.palette import (
    BLUE, CREAM, EARTH, FOREST, GOLD, GREEN, NAVY, NIGHT, ORANGE, RED, SKINS, SKY, SLATE, STEEL, WHITE, light, mix,
    shade,
)
from kit.svg import blurred, circle, clipped, document, group, linear, path, place, rect, star, stroke
from kit.widgets import button, coin, cross, plate, pointing_hand, soft_shadow
from recipes.shell.panels import navy_bar
from recipes.tycoon.portraits import SHORT, person, player
from recipes.tycoon.props import awning
from recipes.tycoon.shapes import box, outlined, solid


def skyline(left, foot):
    def tower(index, height):
        x = left + 31 * index
        lights = (rect(x + dx, y, 5, 5, GOLD, 1) for dx in (6, 16) for y in range(foot - height + 7, foot - 6, 11))
        return group(rect(x, foot - height, 27, height, mix(NAVY, BLUE, 0.4 + index % 2 * 0.15), 3), lights)

    return group(tower(*placing) for placing in enumerate((20, 30, 24, 36, 30, 44, 38, 52, 56)))


def user_bar():
    """A shop sign over an awning. The money is written in the upper half, so that is where the sign is."""
    return document(
        710,
        140,
        blurred(3, rect(10, 80, 690, 46, NIGHT, 16), opacity=0.25),
        awning(4, 76, 702, 58, RED, 19),
        rect(0, -20, 710, 100, NAVY, 12),
        skyline(410, 76),
        plate(90, 15, 300, 54, NIGHT, mix(NAVY, BLUE, 0.4), 27, 2),
        coin(363, 42, 21),
        box(0, 74, 710, 8, GOLD),
    )


def user_icon():
    """The empty margin on the right moves the money, which is placed by this picture's width."""
    ground = circle(58, 60, 49, linear(light(SKY), BLUE))
    frame = circle(58, 62, 57, shade(ORANGE)), circle(58, 60, 56, GOLD)
    return document(132, 120, frame, ground, clipped(ground, place(58, 64, player(), scale=1.08)))


def clipboard():
    ticks = (group(stroke(f"M-15 {y}l4 4l6 -8", GREEN, 3.5), stroke(f"M1 {y}h13", STEEL, 3.5)) for y in (-9, 4, 17))
    return outlined(NAVY, 2, box(-24, -26, 48, 56, CREAM, 6), box(-11, -30, 22, 10, GOLD), ticks)


def manager_badge():
    suit = person(SKINS[1], NAVY, solid(SHORT, EARTH, 2), path("M-4 35H4L6 52L0 58L-6 52Z", RED))
    ground = circle(0, 1, 31, CREAM)
    return group(circle(0, 1, 33, NAVY), ground, clipped(ground, place(0, -4, suit, scale=0.7)))


def shop_window():
    """Stretched to the screen's width; its margins leave room for the table on the narrowest screen."""
    width, height = 720, 900
    inside = rect(14, 6, width - 28, height - 12, linear(light(SKY, 0.35), mix(SKY, BLUE, 0.3)), 24)
    header = rect(0, 0, width, 80, shade(BLUE, 0.3)), rect(0, 79, width, 6, GOLD), rect(0, height - 25, width, 25, BLUE)
    stars = (
        star(width / 2 + side * x, 42, size, size / 2, GOLD, rounding=1)
        for side in (-1, 1)
        for x, size in ((132, 12), (162, 7))
    )
    return document(width, height, rect(8, 0, width - 16, height, GOLD, 30), inside, clipped(inside, header), stars)


def row():
    return document(496, 132, soft_shadow(4, 4, 488, 120, 18), plate(2, 3, 492, 124, CREAM, WHITE, 20, 3))


def recipes():
    pictures = {
        "user-bar": user_bar(),
        "uesr": user_icon(),
        "bottom-bar": navy_bar(136, edge=0),
        "manager-menu-button": button(160, 90, BLUE, manager_badge()),
        "quest-menu-button": button(160, 90, ORANGE, clipboard()),
        "menu-button": button(240, 80, shade(BLUE, 0.1)),
        "notice-bar": document(632, 76, plate(0, -24, 632, 100, shade(BLUE, 0.3), GOLD, 24)),
        "Tk": document(56, 56, coin(28, 28, 27)),
        # The margin below the fingertip keeps it off the text of the button that it points at.
        "tutorial": document(80, 132, pointing_hand(80, 100)),
        "buy-button": button(144, 88, mix(STEEL, SLATE, 0.5)),
        "buy-button-ok": button(144, 88, mix(GREEN, FOREST, 0.3)),
        "ManagerPanel/manager-bar": shop_window(),
        "ManagerPanel/bar-1": row(),
        "ManagerPanel/cross-button": button(68, 64, RED, cross(19)),
    }
    for name, svg in pictures.items():
        yield Picture(f"Images/Prosperon/{name}.png", svg)
