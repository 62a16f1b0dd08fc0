"""The inside of a workshop, which is the backdrop of a business's card, and the fixtures that tell them apart."""

from kit.palette import BLUE, CREAM, EARTH, FOREST, GOLD, GREEN, LEAF, MIST, NAVY, NIGHT, ORANGE, PINK, RED, SAND
from kit.palette import SKY, SLATE, STEEL, TURQUOISE, WHITE, WOOD, light, mix, shade
from kit.svg import circle, clipped, document, ellipse, group, linear, path, place, polygon, rect, star, stroke
from kit.widgets import plate

WIDTH, HEIGHT, CORNER = 680, 300, 18
FLOOR = 222
ARCH = "M-70 0V-90Q-70 -160 0 -160Q70 -160 70 -90V0Z"


def bricks(colour):
    return [rect(x + y // 26 % 2 * 30, y, 54, 21, colour, 4) for x in range(-30, WIDTH, 60) for y in range(0, FLOOR, 26)]


def stripes(colour):
    return [rect(x, 0, 28, FLOOR, colour) for x in range(0, WIDTH, 56)]


def tiles(colour):
    return [rect(x, y, 37, 37, colour, 6) for x in range(2, WIDTH, 42) for y in range(0, FLOOR, 42)]


def dots(colour):
    return [circle(x + y // 32 % 2 * 22, y, 8, colour) for x in range(0, WIDTH, 44) for y in range(10, FLOOR, 32)]


# Fixtures stand on the origin, behind the track.


def window(*view, sky=SKY):
    pane = path(ARCH, linear(sky, light(sky, 0.4)))
    return pane, clipped(pane, view), stroke(ARCH, CREAM, 9)


def fire_place(colour):
    flames = [path(f"M{x - 16} -34Q{x - 18} -58 {x} -82Q{x + 18} -58 {x + 16} -34Z", ORANGE) for x in (-20, 20, 0)]
    mouth = place(0, -32, path(ARCH, NIGHT), scale=0.55)
    joints = clipped(path(ARCH, WHITE), place(-300, -190, bricks(light(colour, 0.2))))
    embers = ellipse(0, -42, 12, 12, GOLD), rect(-52, -34, 104, 10, CREAM, 5)
    return rect(-20, -200, 40, 60, shade(colour)), path(ARCH, colour), joints, mouth, flames, embers


def oven():
    return fire_place("#b5533c")


def kiln():
    return fire_place(SLATE)


def garden():
    hills = circle(-40, 30, 90, LEAF), circle(60, 30, 80, GREEN), circle(30, -112, 20, GOLD)
    return window(hills, rect(-34, -84, 8, 30, EARTH), circle(-30, -96, 22, FOREST)), stroke("M0 -160V0", CREAM, 5)


def fruit_stall():
    def crate(x, y, colour):
        fruit = [(circle(x + d, y - 38, 13, colour), circle(x + d - 4, y - 43, 3, WHITE)) for d in (15, 39, 63)]
        return fruit, plate(x, y - 36, 78, 36, WOOD, EARTH, 5, 3), stroke(f"M{x + 8} {y - 18}h62", EARTH, 3)

    return crate(-40, -100, RED), crate(-82, -50, GOLD), crate(4, -50, LEAF), crate(-82, 0, ORANGE), crate(4, 0, PINK)


def balloons():
    bunch = ((-48, -108, RED), (46, -112, GOLD), (0, -134, GREEN), (-2, -84, PINK))
    strings = [stroke(f"M0 -10Q{x * 0.2} -50 {x} {y + 28}", CREAM, 2) for x, y, _ in bunch]
    return strings, [(ellipse(x, y, 26, 31, tint), ellipse(x - 9, y - 12, 5, 8, light(tint, 0.7))) for x, y, tint in bunch]


def tool_board():
    spanners = [(stroke(f"M{x} -128v56", STEEL, 8), stroke(f"M{x - 8} -140q8 22 16 0", STEEL, 7)) for x in (-56, -26)]
    tyre = circle(34, -104, 32, "none", stroke=NAVY, stroke_width=12)
    return plate(-84, -160, 168, 112, SAND, WOOD, 10, 6), spanners, tyre


def gears():
    def gear(x, y, radius, colour):
        return star(x, y, radius, radius * 0.74, colour, tips=10, rounding=3), circle(x, y, radius * 0.3, shade(colour, 0.5))

    return gear(-28, -72, 52, GOLD), gear(46, -122, 34, STEEL), gear(56, -48, 28, ORANGE)


def safe():
    spokes = star(0, -86, 30, 5, GOLD, tips=4, rounding=3), circle(0, -86, 24, "none", stroke=GOLD, stroke_width=6)
    return plate(-70, -156, 140, 156, SLATE, NAVY, 14, 7), plate(-52, -138, 104, 108, STEEL, MIST, 8, 3), spokes


def console():
    trace = stroke("M-62 -104h24l12 -30l18 54l14 -36l10 12h46", LEAF, 5)
    lamps = [circle(x, -46, 7, colour) for x, colour in ((-50, RED), (-26, GOLD), (-2, TURQUOISE))]
    return rect(-76, -64, 152, 64, STEEL, 8), plate(-84, -156, 168, 96, NIGHT, MIST, 12, 6), trace, lamps


def night_sky():
    stars = [star(x, y, 7, 2, WHITE, tips=4) for x, y in ((-44, -108), (-14, -136), (44, -48), (-40, -44), (46, -118))]
    ring = place(6, -84, ellipse(0, 0, 48, 11, "none", stroke=CREAM, stroke_width=5), rotate=-18)
    return window(stars, circle(6, -84, 27, ORANGE), ring, sky=mix(NIGHT, BLUE, 0.15))


def awning(colour):
    def flaps(fill):
        return [path(f"M{x} 0h40v16a20 14 0 0 1 -40 0Z", fill(x)) for x in range(0, WIDTH, 40)]

    return place(0, 5, flaps(lambda _: NIGHT), opacity=0.2), flaps(lambda x: CREAM if x % 80 else colour)


def shelf(product):
    wares = [place(196 + 54 * tier, 84, product(tier + 1), scale=0.32) for tier in range(5)]
    return wares, rect(164, 88, 280, 6, NIGHT, 3, opacity=0.2), rect(162, 83, 284, 7, SAND, 3)


def floor():
    """The income is written in white on the dark plate; the cycle time, in dark ink, on the bare boards."""
    boards = [stroke(f"M{x} {FLOOR}l{(x - WIDTH / 2) * 0.12} 80", shade(SAND, 0.08), 2) for x in range(20, WIDTH, 64)]
    under_track = rect(0, FLOOR, WIDTH, 12, NIGHT, opacity=0.18)
    return rect(0, FLOOR, WIDTH, HEIGHT, light(SAND)), boards, under_track, rect(14, 271, 112, 26, NAVY, 13)


def backdrop(business):
    wall = business.colour
    shape = rect(0, 0, WIDTH, HEIGHT, wall, CORNER)
    glow = polygon([(250, 0), (400, 0), (500, FLOOR), (150, FLOOR)], linear((WHITE, 0.16), (WHITE, 0)))
    room = (
        group(business.wallpaper(light(wall, 0.1))),
        rect(0, 176, WIDTH, 50, shade(wall, 0.25)),
        rect(0, 172, WIDTH, 6, light(wall, 0.3)),
        glow,
        place(566, 210, business.fixture()),
        shelf(business.product),
        floor(),
        awning(business.trim),
    )
    return document(WIDTH, HEIGHT, shape, clipped(shape, room))
