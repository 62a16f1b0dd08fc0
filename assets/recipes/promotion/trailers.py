"""The scenes that open the full-screen ad. Games of one genre share a scene, so a slogan stands for the title."""

from kit.lists import paired
from kit.palette import BLUE, CREAM, EARTH, GOLD, GREEN, NAVY, NIGHT, ORANGE, PINK, PURPLE, RED, SAND, SKY, SLATE
from kit.palette import TURQUOISE, WHITE, WOOD, mix, shade
from kit.svg import circle, path, place, rect, star, stroke
from kit.widgets import coin, plate
from recipes.promotion.emblems import passing_cloud, planet, ship
from recipes.promotion.motifs import gem, gleam, mirrored, solid
from recipes.promotion.rig import Motion, Part, assembly, drift, keyed, spin, square, swing
from recipes.promotion.stage import staged

TILE = 112


def space_flight(title):
    streak = stroke("M-50 0H50", SKY, 5, opacity=0.6)
    streaks = [Part(streak, (-54, -5, 54, 5), drift(-700, 0, 4, index * 0.38), at=(350, y))
               for index, y in enumerate(range(-190, 171, 60))]
    worlds = [Part(planet(colour), (-86, -52, 86, 52), drift(-760, 0, 1, phase), at=(380, y), scale=scale, rotation=-15)
              for colour, y, scale, phase in ((PURPLE, -140, 1, 0.3), (TURQUOISE, 130, 0.7, 0.8))]
    coins = [Part(coin(0, 0, 26), square(29), drift(-330, 0, 4, index / 3), at=(400, 0)) for index in range(3)]
    flight = (swing("y", -60, 60, 2, 0.25), swing("rotation", -14, 14, 2))
    courier = assembly(ship(), at=(-60, 0), rotation=90, motions=flight)
    return staged(title, BLUE, *streaks, *worlds, *coins, courier)


def treasure_hunt():
    bands = mirrored(rect(-104, -120, 28, 280, GOLD), [circle(-90, y, 4, EARTH) for y in (-30, 6, 66, 106, 140)])
    lid = solid(path("M-140 30V-4Q-140 -66 -76 -66H76Q140 -66 140 -4V30Z", None), WOOD,
                stroke("M-140 -20H140", EARTH, 3), bands, rect(-140, 14, 280, 16, ORANGE))
    chest = (
        solid(rect(-140, 30, 280, 130, None, 14), WOOD, stroke("M-140 84H140M-140 122H140", EARTH, 3), bands,
              rect(-140, 30, 280, 16, GOLD)),
        plate(-26, 26, 52, 62, GOLD, ORANGE, 14),
        circle(0, 51, 8, NAVY),
        stroke("M0 54V70", NAVY, 7),
    )
    hoard = [coin(x, y, 30) for x, y in ((-40, -8), (30, -14), (-96, 24), (96, 24), (-48, 26), (50, 22), (0, 18))]
    opening = (keyed("y", (0, 0), (0.2, 0), (0.3, 116), (0.55, 100), (0.85, 116), (0.95, 0), (1, 0)),
               keyed("rotation", (0, 0), (0.2, 0), (0.3, -10), (0.85, 8), (0.95, 0), (1, 0)))
    rattle = keyed("rotation", (0, 0), (0.04, -5), (0.08, 5), (0.12, -5), (0.16, 5), (0.2, 0), (1, 0))
    loot = (gem(RED), coin(0, 0, 30), gem(TURQUOISE), coin(0, 0, 30), gem(PURPLE), gem(GREEN))
    spots = ((-250, 40), (-200, 190), (210, 200), (256, 50), (-262, -60), (230, -56))
    prizes = paired(("loot", loot), ("spots", spots))
    flying = [Part(drawing, square(36), burst(x, y), at=(0, 70)) for drawing, (x, y) in prizes]
    box = assembly(Part(hoard, (-130, -48, 130, 58)), Part(lid, (-142, -68, 142, 32), opening),
                   Part(chest, (-142, 24, 142, 162)), motions=(rattle,), pivot=(0, 160))
    return staged("Find the treasure!", ORANGE, *flying, box)


def burst(x, y):
    """Leaps from behind the chest to (x, y), hangs there and is drawn back."""
    reach = ((0, 0), (0.22, 0), (0.38, 1), (0.8, 1.08), (0.92, 0), (1, 0))
    return (*(Motion(axis, tuple((time, share * far) for time, share in reach)) for axis, far in (("x", x), ("y", y))),
            swing("rotation", -20, 20, 3))


def swell(y, colour, direction):
    """A band of waves that rolls on by one crest twice in a loop."""
    crests = path("M-256 0" + "q16 14 32 0" * 16 + "V110H-256Z", colour)
    roll = (Motion("x", ((0, -64 * direction), (1, 64 * direction)), "linear"), swing("y", -5, 5, 2, direction / 4))
    return Part(crests, (-256, -2, 256, 110), roll, at=(0, y), scale=2)


def voyage():
    boat = (
        stroke("M0 90V-170", EARTH, 9),
        path("M4 -172L56 -158L4 -142Z", GOLD),
        solid(path("M12 -134Q116 -60 124 56H12Z", None), WHITE, rect(0, -36, 130, 26, RED), rect(0, 14, 130, 22, RED)),
        solid(path("M-12 -116Q-84 -40 -112 56H-12Z", None), CREAM),
        solid(path("M-146 72H156Q130 156 70 156H-80Q-130 150 -146 72Z", None), WOOD, rect(-150, 72, 310, 16, SAND)),
        [circle(x, 108, 10, SKY, stroke=EARTH, stroke_width=4) for x in (-56, 0, 56)],
    )
    moon = solid(circle(0, 0, 46, None), CREAM, circle(-14, -12, 10, SAND), circle(12, 16, 7, SAND), depth=8)
    rocking = (swing("rotation", -8, 8, 2), swing("y", -8, 12, 2, 0.25))
    return staged(
        "Explore new worlds!", TURQUOISE,
        Part(moon, square(48), at=(-210, -130)),
        passing_cloud(-310, -90, 0.9, 0.3),
        passing_cloud(150, -130, 1.1, 0.7),
        swell(104, shade(BLUE), 1),
        Part(boat, (-150, -176, 160, 160), rocking, at=(0, -12), pivot=(0, 130)),
        swell(140, mix(BLUE, NAVY, 0.6), -1),
    )


def tile(column, row, drawing, *motions):
    return Part(drawing, square(50), motions, at=((column - 2) * TILE, (row - 1) * TILE))


def match_three():
    sweets = {
        "s": (star(0, 3, 40, 21, GOLD, rounding=5), gleam("M-8 -12L0 -28", 5)),
        "g": place(0, 0, gem(TURQUOISE), scale=1.35),
        "h": (solid(path("M0 40C-70 -6 -30 -58 0 -22C30 -58 70 -6 0 40Z", None), PINK, depth=7),
              gleam("M-29 -10Q-29 -22 -18 -22", 5)),
        "b": (solid(circle(0, 0, 38, None), GREEN, depth=8), gleam("M-25 -6A26 26 0 0 1 -6 -25", 6)),
    }
    resting = ("gbh.b", "h...g", "bghbh")
    cells = [rect(column * TILE - 276, row * TILE - 164, 104, 104, mix(NAVY, SLATE, 0.35), 18)
             for column in range(5) for row in range(3)]
    board = Part(place(0, 0, plate(-292, -180, 584, 360, NIGHT, PURPLE, 30, 6), cells, scale=0.5), (-148, -92, 148, 92),
                 scale=2)
    idle = [tile(column, row, sweets[kind], swing("rotation", -7, 7, 2, (column + row) / 6))
            for row, kinds in enumerate(resting) for column, kind in enumerate(kinds) if kind in sweets]
    pop = keyed("scale", (0, 1), (0.35, 1), (0.48, 1.35), (0.56, 0), (0.84, 0), (0.94, 1), (1, 1))
    down, up = (keyed("y", (0, 0), (0.12, 0), (0.3, way), (0.66, way), (0.82, 0), (1, 0)) for way in (-TILE, TILE))
    played = (tile(1, 1, sweets["s"], pop), tile(2, 1, sweets["s"], pop), tile(3, 1, sweets["g"], up),
              tile(3, 0, sweets["s"], pop, down))
    flare = (keyed("scale", (0, 0), (0.5, 0), (0.6, 1.9), (0.74, 0), (1, 0)), spin(90))
    flashes = [tile(column, 1, star(0, 0, 48, 16, CREAM, tips=8), *flare) for column in (1, 2, 3)]
    return staged("Match, pop, win!", PINK, board, *idle, *played, *flashes)
