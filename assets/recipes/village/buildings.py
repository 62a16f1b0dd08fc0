"""What is built on the lands. Each is drawn upward from the middle of its footprint, lit from the left."""

from kit.palette import BLUE, CREAM, EARTH, GOLD, MIST, NAVY, ORANGE, PURPLE, RED, SKY, STEEL, WHITE, WOOD
from kit.palette import light, shade
from kit.svg import circle, clipped, ellipse, group, path, place, polygon, rect, stroke
from recipes.village.plants import ground_shadow

SLOPE = 0.44  # of the ground's two axes on the screen


def iso(east, south, up=0):
    """The screen point of a place; east runs down to the right, south down to the left."""
    return east - south, (east + south) * SLOPE - up


def face(colour, *corners):
    return polygon([iso(*corner) for corner in corners], colour, rounding=1.2)


def line(colour, width, *corners):
    return stroke("M" + "L".join("{:.1f} {:.1f}".format(*iso(*corner)) for corner in corners), colour, width)


def on_wall(x, y, slope, *shapes):
    """Flat drawings sheared onto a wall: `slope` is SLOPE on a south wall and -SLOPE on an east wall."""
    return group(shapes, transform=f"matrix(1 {slope} 0 1 {x} {y})")


def walls(half, height, colour, base=0):
    top = base + height
    return (
        face(shade(colour, 0.16), (half, half, base), (half, -half, base), (half, -half, top), (half, half, top)),
        face(colour, (-half, half, base), (half, half, base), (half, half, top), (-half, half, top)),
    )


def door(x, y, colour):
    return place(x, y, path("M-7 0V-15A7 7 0 0 1 7 -15V0Z", colour), circle(3.5, -9, 1.3, GOLD))


def window(x, y, frame=WHITE, glass=SKY):
    return place(x, y, rect(-6, -6, 12, 12, glass, 2, stroke=frame, stroke_width=2), stroke("M0 -6V6M-6 0H6", frame, 1))


def cottage(roof, wall=CREAM):
    def course(share):
        south, up = 31 * share, 60 - 33 * share
        return line(shade(roof, 0.14), 1.6, (-30, south, up), (30, south, up))

    return (
        ground_shadow(58),
        face(shade(roof, 0.35), (20, 0, 60), (31, 0, 60), (31, -29, 29), (20, -29, 29)),
        walls(25, 32, wall),
        face(shade(wall, 0.16), (25, 25, 32), (25, -25, 32), (25, 0, 57)),
        on_wall(*iso(0, 25), SLOPE, window(-12, -14), window(11, -14)),
        on_wall(*iso(25, 0), -SLOPE, door(0, 1, EARTH), circle(0, -37, 5, SKY, stroke=WHITE, stroke_width=2)),
        face(roof, (-31, 0, 60), (31, 0, 60), (31, 31, 27), (-31, 31, 27)),
        [course(share) for share in (0.27, 0.52, 0.77)],
        line(light(roof), 3, (-31, 0, 60), (31, 0, 60)),
        line(light(roof), 4, (31, -29, 29), (31, 0, 60), (31, 31, 27)),
        place(*iso(-12, 8, 50), walls(4, 17, light(STEEL, 0.3)), ellipse(0, -17, 8, 3.5, shade(STEEL, 0.4))),
    )


def drum(foot, top, height, colour, *decoration):
    """A round wall that narrows from radius `foot` to `top`."""
    outline = f"M{-foot} 0A{foot} {foot * SLOPE} 0 0 0 {foot} 0L{top} {-height}H{-top}Z"
    shadow_side = polygon([(foot * 0.4, 20), (top * 0.4, -height), (foot, -height), (foot, 20)], NAVY, opacity=0.15)
    return path(outline, colour), clipped(path(outline, WHITE), decoration, shadow_side)


def cone(y, radius, height, colour):
    return place(0, y, drum(radius, 1, height, colour))


def windmill():
    sail = (
        rect(1, -46, 13, 34, WHITE, 2, stroke=WOOD, stroke_width=2),
        stroke("M1 -35H14M1 -24H14", WOOD, 1.2),
        stroke("M0 0V-47", EARTH, 3),
    )
    return (
        ground_shadow(38),
        drum(28, 19, 66, CREAM, stroke("M-30 -1Q0 22 30 -1", STEEL, 10)),
        door(-4, 12, EARTH),
        cone(-64, 24, 28, RED),
        place(-4, -60, [place(0, 0, sail, rotate=angle) for angle in (35, 125, 215, 305)], circle(0, 0, 5, GOLD)),
    )


def lighthouse():
    stripes = [stroke(f"M-30 {y}Q0 {y + 18} 30 {y}", RED, 13) for y in (-24, -54)]
    return (
        ground_shadow(32),
        drum(24, 15, 70, MIST, stripes),
        door(-3, 10, NAVY),
        ellipse(0, -70, 21, 8, NAVY),
        place(0, -72, drum(11, 11, 18, GOLD, stroke("M-4 8V-18M5 8V-18", CREAM, 1.6))),
        cone(-90, 16, 16, RED),
    )


def pagoda(roof):
    def eaves(half, y):
        left = f"M{-2 * half} {y - 5}Q{-half} {y + half * 0.5} 0 {y + half * 0.8}V{y - 26}"
        left += f"Q{-half} {y - 4} {-2 * half} {y - 5}Z"
        style = {"stroke": shade(roof, 0.3), "stroke_width": 2, "stroke_linejoin": "round"}
        return path(left, roof, **style), place(0, 0, path(left, shade(roof, 0.18), **style), flip=True)

    return (
        ground_shadow(50),
        walls(20, 36, CREAM),
        [line(RED, 4, (east, south, 0), (east, south, 34)) for east, south in ((-20, 20), (20, 20), (20, -20))],
        on_wall(*iso(0, 20), SLOPE, circle(0, -13, 7, GOLD, stroke=RED, stroke_width=2)),
        on_wall(*iso(20, 0), -SLOPE, door(0, 1, RED)),
        eaves(28, -36),
        walls(12, 22, CREAM, base=48),
        line(RED, 3, (12, 12, 48), (12, 12, 66)),
        eaves(20, -72),
        stroke("M0 -97V-106", GOLD, 3),
        circle(0, -100, 4, GOLD),
    )


def toadstool_house():
    cap = "M-48 -42Q-44 -92 0 -92Q44 -92 48 -42Q0 -22 -48 -42Z"
    spots = [ellipse(x, y, r, r * 0.8, CREAM) for x, y, r in ((-27, -60, 9), (-2, -80, 8), (6, -50, 9), (32, -64, 7))]
    return (
        ground_shadow(44),
        drum(29, 22, 44, CREAM),
        door(-7, 12, EARTH),
        window(14, -13, WOOD, GOLD),
        path(cap, shade(RED, 0.16)),
        clipped(path(cap, WHITE), ellipse(-10, -70, 48, 36, RED), spots),
    )


def castle():
    def tower(x, y, radius, height):
        stones = stroke(f"M{-radius} -12h9M-2 -4h9M2 -22h8", STEEL, 2)
        return place(
            x,
            y,
            drum(radius, radius, height, MIST, stones),
            rect(-4, 14 - height, 6, 11, NAVY, 3),
            path(f"M0 {-height - 26}v-16l15 5l-13 5v6Z", ORANGE),
            cone(-height, radius + 5, 30, PURPLE),
        )

    keep = tower(0, -4, 24, 58)
    return ground_shadow(54), keep, door(0, 7, EARTH), tower(-31, 4, 13, 36), tower(31, 4, 13, 36)


def fence(colour, direction):
    """Four posts in a row that runs down to the right (`direction` +1) or up to the right (-1)."""
    rise = SLOPE * direction
    rails = stroke("M-27 -6H27M-27 -13H27", shade(colour, 0.15), 3)
    posts = [path(f"M{x - 3} 1V-17l3 -4l3 4V1Z", colour) for x in (-24, -8, 8, 24)]
    return on_wall(0, 0, rise, stroke("M-26 1H28", NAVY, 5, opacity=0.12), rails, posts)


def lantern(colour):
    return (
        ground_shadow(8),
        stroke("M0 0V-38H11V-33", EARTH, 3),
        circle(11, -25, 12, GOLD, opacity=0.3),
        ellipse(11, -25, 7, 8, colour),
        ellipse(10, -25, 2.6, 7, light(GOLD)),
    )


def haystack():
    straw = stroke("M-9 -8l2 -7M1 -4v-8M9 -9l-2 -6M-1 -18v-5", shade(ORANGE, 0.1), 1.5)
    return ground_shadow(20), path("M-18 0Q-16 -29 0 -29Q16 -29 18 0Q0 8 -18 0Z", GOLD), straw


def rowing_boat():
    return (
        ellipse(0, 4, 27, 7, WHITE, opacity=0.6),
        path("M-24 -6Q-18 7 0 7Q18 7 24 -6Z", BLUE),
        ellipse(0, -6, 23, 6, shade(WOOD, 0.25), stroke=CREAM, stroke_width=2),
        stroke("M-8 -10L-5 -2M6 -10L9 -2", WOOD, 4),
    )
