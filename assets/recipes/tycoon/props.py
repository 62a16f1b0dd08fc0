"""Scenery for the town and for the businesses' backdrops. What stands is placed by the middle of its foot."""

from itertools import cycle
from random import Random

from kit.palette import (
    CREAM, EARTH, GOLD, GREEN, LEAF, NAVY, NIGHT, PINK, RED, SKY, TURQUOISE, WHITE, WOOD, light, shade,
)
from kit.svg import circle, clipped, ellipse, group, linear, path, place, radial, rect, stroke
from recipes.tycoon.shapes import ball, box, solid, sparkle

SCENE_WIDTH, SCENE_HEIGHT = 666, 222
FESTIVE = (RED, GOLD, TURQUOISE, PINK, LEAF)


def wash(*colours):
    return rect(0, 0, SCENE_WIDTH, SCENE_HEIGHT, linear(*colours))


def band(top, colour):
    """Everything below `top`, with a lighter edge."""
    edge = rect(0, top, SCENE_WIDTH, 5, light(colour, 0.25))
    return group(rect(0, top, SCENE_WIDTH, SCENE_HEIGHT - top, colour), edge)


def panelling(top, colour):
    panels = (rect(x, top + 15, 46, SCENE_HEIGHT, shade(colour, 0.13), 5) for x in range(8, SCENE_WIDTH, 60))
    return group(band(top, colour), panels)


def stripes(colour, step=44):
    return group(rect(x, 0, step / 2, SCENE_HEIGHT, colour) for x in range(0, SCENE_WIDTH, step))


def bricks(colour, width=46, height=22):
    return group(
        rect(column * width - row % 2 * width / 2, row * height, width - 4, height - 4, colour, 3, opacity=strength)
        for row in range(SCENE_HEIGHT // height + 1)
        for column in range(SCENE_WIDTH // width + 2)
        for strength in [0.45 + (row * 7 + column * column) % 4 * 0.18]
    )


def cloud(x, y, scale=1, colour=WHITE):
    outline = "M-44 0A14 14 0 0 1 -38 -27A22 22 0 0 1 0 -38A18 18 0 0 1 30 -26A13 13 0 1 1 40 0Z"
    puff = path(outline, colour)
    return place(x, y, puff, clipped(puff, rect(-60, -7, 120, 8, SKY, opacity=0.35)), scale=scale)


def sun(x, y, radius):
    halo = circle(x, y, radius * 2.4, radial((CREAM, 1), (CREAM, 0.5), (CREAM, 0)))
    return group(halo, circle(x, y, radius, light(GOLD, 0.3)), circle(x, y, radius * 0.8, light(GOLD, 0.5)))


def bird(x, y, colour=WHITE):
    return stroke(f"M{x - 11} {y - 3}q7 -5 11 3q4 -8 11 -3", colour, 2.5)


def tree(x, y, scale=1, colour=GREEN, fruit=None):
    crown = ball(-19, -44, 21, shade(colour, 0.1)), ball(19, -45, 21, shade(colour, 0.1)), ball(0, -62, 27, colour)
    spots = ((-24, -42), (-6, -72), (13, -60), (25, -38), (-4, -48)) if fruit else ()
    trunk = ellipse(0, 0, 24, 5, NIGHT, opacity=0.15), box(-5, -36, 10, 37, EARTH, 3)
    return place(x, y, trunk, crown, (ball(*spot, 5.5, fruit) for spot in spots), scale=scale)


def window(x, y, width, height, frame, *view, radius=6):
    """A window with glazing bars; `view` is drawn from its upper left corner."""
    pane = rect(x, y, width, height, linear(SKY, light(SKY, 0.6)), radius)
    bars = stroke(f"M{x + width / 2} {y}v{height}M{x} {y + height / 2}h{width}", frame, min(4, width / 12))
    rim = rect(x, y, width, height, "none", radius, stroke=frame, stroke_width=min(7, width / 7))
    return group(pane, clipped(pane, place(x, y, *view)), bars, rim)


def shelf(x, y, width, wares, scale=0.45, colour=WOOD):
    """A board with `wares`, which are drawings of products, spread along it."""
    step = width / len(wares)
    goods = (place(x + step * (index + 0.5), y, ware, scale=scale) for index, ware in enumerate(wares))
    return group(rect(x + 4, y + 6, width - 4, 7, NIGHT, 3, opacity=0.15), goods, box(x, y, width, 8, colour, 3))


def lamp(x, drop, colour):
    beam = path("M-16 16L-62 150H62L16 16Z", linear((CREAM, 0.45), (CREAM, 0)))
    hood = solid("M-22 17Q-20 -2 0 -2Q20 -2 22 17Z", colour, 3)
    return place(x, drop, beam, stroke(f"M0 0V{-drop}", NAVY, 2.5), circle(0, 17, 8, CREAM), hood)


def bunting(left, right, y, sag=16):
    count = (right - left) // 26
    hooks = [(left + (right - left) * i / count, y + 4 * sag * i / count * (1 - i / count)) for i in range(1, count)]
    flags = (
        path(f"M{hook_x - 9:.1f} {hook_y:.1f}h18l-9 19Z", colour)
        for (hook_x, hook_y), colour in zip(hooks, cycle(FESTIVE))
    )
    return group(flags, stroke(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", CREAM, 2))


def awning(x, y, width, height, colour, count):
    """Striped cloth with a scalloped hem."""
    step = width / count
    drop = height - step / 2

    def stripe(index, fill):
        left = x + index * step
        hem = path(f"M{left:.1f} {y + drop - 1:.1f}v1a1 1 0 0 0 {step:.1f} 0v-1Z", shade(fill, 0.1))
        return group(hem, rect(left, y, step + 0.4, drop, fill))

    cloth = (stripe(index, CREAM if index % 2 else colour) for index in range(count))
    return group(cloth, rect(x, y, width, drop * 0.35, NIGHT, opacity=0.16))


def crate(x, y, width, height, colour=WOOD):
    left, top = x - width / 2, y - height
    slats = f"M{left + 4} {top + height / 3:.1f}h{width - 8}M{left + 4} {top + height * 2 / 3:.1f}h{width - 8}"
    return group(box(left, top, width, height, colour), stroke(slats, shade(colour, 0.3), 2))


def starfield(count, seed):
    chance = Random(seed)
    return group(
        sparkle(chance.uniform(0, SCENE_WIDTH), chance.uniform(0, 150), chance.uniform(1.5, 4.5), CREAM)
        for _ in range(count)
    )
