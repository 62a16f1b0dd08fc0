"""The ten businesses: how each looks, and the pictures that follow from that."""

from dataclasses import dataclass
from typing import Callable

from kit.outputs import Picture
from kit.palette import BLUE, EARTH, FOREST, GOLD, GREEN, MIST, NAVY, ORANGE, PINK, PURPLE, RED, SKINS, SLATE
from kit.palette import TURQUOISE, WHITE, WOOD, mix, shade
from kit.svg import document, place, star
from recipes.tycoon import portraits as face
from recipes.tycoon import products, workshops

FIRST_UNIT_ID = 1001


@dataclass(frozen=True)
class Business:
    name: str
    colour: str
    trim: str
    product: Callable
    logo_tier: int
    wallpaper: Callable
    fixture: Callable
    manager: tuple  # skin, hair and extras


BUSINESSES = (
    Business("Bakery", "#ee9a55", RED, products.baking, 2, workshops.bricks, workshops.oven,
             (SKINS[0], face.short_hair(EARTH), face.chef_hat(), face.moustache(EARTH))),
    Business("Flower Shop", "#58b37c", PINK, products.flowers, 3, workshops.stripes, workshops.garden,
             (SKINS[1], face.long_hair(ORANGE), face.sun_hat())),
    Business("Juice Bar", shade(TURQUOISE, 0.1), ORANGE, products.juice, 2, workshops.tiles, workshops.fruit_stall,
             (SKINS[3], face.curls(NAVY))),
    Business("Toy Workshop", "#5c9cf0", GOLD, products.toys, 4, workshops.dots, workshops.balloons,
             (SKINS[0], face.short_hair(MIST), face.beard(WHITE), face.glasses())),
    Business("Pottery", "#d9806a", TURQUOISE, products.pottery, 3, workshops.bricks, workshops.kiln,
             (SKINS[2], face.bun(shade(EARTH, 0.4)))),
    Business("Bike Garage", "#7f9bb8", GREEN, products.bicycles, 3, workshops.tiles, workshops.tool_board,
             (SKINS[1], face.short_hair(NAVY), face.cap(RED))),
    Business("Clockmaker", mix(WOOD, EARTH, 0.2), FOREST, products.clocks, 2, workshops.stripes, workshops.gears,
             (SKINS[0], face.bun(MIST), face.glasses(shade(GOLD)), face.earrings())),
    Business("Jeweller", PURPLE, GOLD, products.jewels, 4, workshops.dots, workshops.safe,
             (SKINS[2], face.short_hair(NAVY), face.beard(NAVY), face.earrings())),
    Business("Robot Lab", "#3f9fae", PURPLE, products.robots, 3, workshops.tiles, workshops.console,
             (SKINS[3], face.long_hair(PURPLE), face.glasses(WHITE))),
    Business("Rocket Yard", mix(SLATE, BLUE, 0.35), RED, products.spacecraft, 2, workshops.stripes, workshops.night_sky,
             (SKINS[1], face.short_hair(GOLD), face.helmet())),
)


def product(business, tier):
    sparkles = [star(x, y, size, size / 4, WHITE, tips=4) for x, y, size in ((22, 30, 16), (140, 20, 12), (144, 76, 9))]
    return document(160, 160, place(80, 160, business.product(tier)), sparkles if tier == 5 else "")


def logo(business):
    return document(88, 88, place(44, 75, business.product(business.logo_tier), scale=0.48))


def recipes():
    yield Picture("Images/Prosperon/Manager/manager-blank.png", face.vacancy())
    for index, business in enumerate(BUSINESSES):
        stem = "Images/Prosperon/Product/{0}/{0}".format(FIRST_UNIT_ID + index)
        yield Picture(f"{stem}-bg.png", workshops.backdrop(business))
        yield Picture(f"{stem}-logo.png", logo(business))
        for tier in range(1, 6):
            yield Picture(f"{stem}-product-{tier}.png", product(business, tier))
        portrait = face.portrait(business.colour, *business.manager)
        yield Picture(f"Images/Prosperon/Manager/manager-{index + 1}.png", portrait)
