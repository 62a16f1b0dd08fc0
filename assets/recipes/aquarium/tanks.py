"""The three tanks. They are opaque, and the frames of two stacked tanks join into one shelf."""

from random import Random

from kit.outputs import Picture
from kit.palette import (
    BLUE, CREAM, FOREST, GOLD, GREEN, LEAF, MIST, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SKY, SLATE, STEEL, TURQUOISE,
    WHITE, WOOD, light, mix, shade,
)
from kit.svg import circle, document, ellipse, group, linear, path, place, polygon, rect, stroke
from recipes.aquarium.folders import IMAGES
from recipes.aquarium.scenery import (
    amphora, anchor, anemone, branching_coral, bubble, castle, grass, pearl_oyster, rock, rosette, scallop, sea_fan,
    sponges, starfish, treasure_chest, vine, wreck,
)

# Fish hover at (160, 160), (560, 160) and (360, 260); bold scenery keeps clear of those places.
WIDTH, HEIGHT = 720, 420
LID, BASE = 20, 14
LAMPS = (130, 360, 590)


def water(colour):
    """Pale near the surface, so that the dark income texts that rise from the fish can be read."""
    return rect(0, 0, WIDTH, HEIGHT, linear(light(colour, 0.62), light(colour, 0.25), colour, shade(colour, 0.1)))


def light_rays():
    fade = linear((WHITE, 0.42), (WHITE, 0.14), (WHITE, 0))
    beams = ((-44, 22, -130), (-12, 38, -40), (36, 14, 50))
    return [
        polygon([(x + dx, 0), (x + dx + width, 0), (x + dx + lean + 2.4 * width, 350), (x + dx + lean, 350)], fade)
        for x in LAMPS
        for dx, width, lean in beams
    ]


def surface():
    ripple = "M0 38q30 -9 60 0" + "t60 0" * 11
    return path(ripple + "V0H0Z", WHITE, opacity=0.5), stroke(ripple, WHITE, 2.5, opacity=0.9)


def far_hills(colour):
    return (
        path("M0 250Q60 214 130 262T280 290T450 280T600 250T720 240V420H0Z", colour, opacity=0.35),
        path("M0 310Q90 270 190 316T400 322T580 300T720 306V420H0Z", colour, opacity=0.6),
    )


def far_shoal(x, y, colour):
    fry = path("M12 0Q2 -8 -8 -1L-14 -6V6L-8 1Q2 8 12 0Z", colour)
    offsets = ((0, 0), (30, -14), (34, 14), (62, 0), (-26, 18), (-22, -18))
    return group((place(x + dx, y + dy, fry, scale=0.8) for dx, dy in offsets), opacity=0.55)


def sand(colour, random):
    crest = "M0 358Q110 338 230 360T470 362T720 352"
    tints = (shade(colour, 0.12), shade(colour, 0.22), light(colour, 0.6), mix(colour, WOOD, 0.5))
    sizes = (random.uniform(1.2, 4) for _ in range(110))
    return (
        path("M0 340Q140 356 300 344T560 338T720 344V420H0Z", mix(colour, TURQUOISE, 0.3)),
        path(crest + "V420H0Z", linear(light(colour, 0.3), colour, mix(colour, WOOD, 0.35))),
        stroke(crest, light(colour, 0.6), 3),
        [
            ellipse(random.uniform(0, WIDTH), random.uniform(374, 404), 1.4 * size, size, random.choice(tints))
            for size in sizes
        ],
    )


def bubble_trail(x, random):
    return [bubble(x + random.uniform(-10, 10), y, 8 - y / 55) for y in range(64, 270, 34)]


def frame():
    steel = mix(NAVY, TURQUOISE, 0.18)
    return (
        polygon([(22, LID), (62, LID), (8, 150), (8, 54)], WHITE, opacity=0.16),
        [rect(x, 0, 6, HEIGHT, WHITE, opacity=0.45) for x in (5, WIDTH - 11)],
        [rect(x, 0, 6, HEIGHT, steel) for x in (0, WIDTH - 6)],
        rect(0, LID, WIDTH, 4, NAVY, opacity=0.2),
        rect(0, 0, WIDTH, LID, steel),
        rect(0, 0, WIDTH, 4, NAVY),
        [rect(x - 46, LID - 6, 92, 10, CREAM, 5) for x in LAMPS],
        [circle(x, 12, 3, STEEL) for x in (22, 245, 475, WIDTH - 22)],
        rect(0, HEIGHT - BASE, WIDTH, BASE, steel),
        rect(0, HEIGHT - BASE, WIDTH, 3, light(steel, 0.3)),
    )


def tank(seed, colour, sand_colour, distance, foreground):
    random = Random(seed)
    haze = mix(colour, BLUE, 0.3)
    return document(
        WIDTH, HEIGHT,
        water(colour), distance, far_hills(haze), far_shoal(340, 100 + 12 * seed, haze), light_rays(), surface(),
        sand(sand_colour, random), bubble_trail(44, random), bubble_trail(672, random), foreground, frame(),
    )


def water_garden():
    colour = mix(TURQUOISE, LEAF, 0.12)
    far = mix(colour, FOREST, 0.3)
    stems = ((90, 200), (215, 150), (290, 220), (440, 190), (520, 140), (630, 230))
    distance = group((place(x, 350, grass(height, far)) for x, height in stems), opacity=0.35)
    foreground = (
        place(30, 372, vine(270, GREEN)), place(66, 372, grass(170, FOREST)),
        place(694, 372, vine(290, GREEN)), place(662, 370, grass(150, LEAF)),
        place(196, 366, rosette(104, GREEN)), place(120, 378, rock(STEEL), scale=1.15),
        place(176, 386, rock(light(SLATE)), scale=0.55), place(46, 394, rosette(66, mix(RED, PINK, 0.5))),
        place(484, 368, grass(84, GREEN)), place(572, 376, castle(MIST)),
        place(664, 396, rosette(72, LEAF)), place(252, 378, grass(52, LEAF), scale=0.8),
        place(318, 384, starfish(ORANGE), rotate=14), place(420, 394, scallop(PINK), rotate=-12, scale=0.8),
        place(478, 392, rock(STEEL), scale=0.4),
    )
    return tank(1, colour, SAND, distance, foreground)


def coral_reef():
    colour = mix(TURQUOISE, SKY, 0.35)
    far = mix(colour, PURPLE, 0.45)
    corals = ((70, 290, 1.3), (250, 320, 1), (470, 320, 1.2), (650, 290, 1.4))
    distance = group((place(x, y, branching_coral(far), scale=size) for x, y, size in corals), opacity=0.25)
    foreground = (
        place(26, 366, grass(230, GREEN)), place(692, 366, grass(250, GREEN)),
        place(160, 356, sea_fan(PURPLE), scale=1.1), place(76, 352, branching_coral(mix(RED, PINK, 0.4))),
        place(96, 384, rock(mix(STEEL, PURPLE, 0.35)), scale=1.05), place(214, 380, sponges(GOLD), scale=0.9),
        place(156, 392, anemone(ORANGE), scale=0.85), place(86, 358, starfish(GOLD), rotate=-16, scale=0.8),
        place(640, 346, sea_fan(PINK)), place(560, 366, branching_coral(ORANGE), flip=True),
        place(632, 380, rock(mix(STEEL, PURPLE, 0.35)), flip=True), place(682, 392, sponges(PURPLE), scale=0.85),
        place(586, 394, anemone(LEAF), scale=0.75), place(494, 384, pearl_oyster(), scale=0.9),
        place(300, 394, scallop(light(PURPLE)), rotate=14, scale=0.75), place(392, 386, starfish(RED), scale=0.85),
    )
    return tank(2, colour, light(SAND, 0.3), distance, foreground)


def treasure_cove():
    colour = mix(TURQUOISE, BLUE, 0.25)
    kelp = mix(LEAF, GOLD, 0.3)
    distance = place(400, 322, wreck(mix(colour, NAVY, 0.3)), rotate=-9, opacity=0.4)
    foreground = (
        place(28, 372, vine(250, kelp)), place(692, 372, vine(270, kelp)), place(72, 368, grass(140, FOREST)),
        place(150, 376, anchor(SLATE), rotate=16), place(84, 388, rock(light(SLATE, 0.2)), scale=0.85),
        place(214, 384, rosette(62, GREEN)), place(648, 368, grass(130, GREEN)),
        place(500, 364, branching_coral(PINK), scale=0.6), place(568, 382, treasure_chest(), scale=1.1),
        place(668, 396, rock(light(SLATE, 0.2)), scale=0.6), place(262, 388, amphora(), rotate=68, scale=0.8),
        place(420, 386, starfish(PURPLE), rotate=-10, scale=0.9), place(40, 398, anemone(PINK), scale=0.65),
    )
    return tank(3, colour, mix(SAND, GOLD, 0.15), distance, foreground)


def recipes():
    for number, draw in enumerate((water_garden, coral_reef, treasure_cove), start=1):
        yield Picture(f"{IMAGES}/aquarium-bg-{number}.png", draw())
