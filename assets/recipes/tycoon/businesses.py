"""The ten businesses in catalogue order, and the backdrop, logo and products of each."""

from collections.abc import Callable
from dataclasses import dataclass
from types import ModuleType

from kit.lists import paired
from kit.outputs import Picture
from kit.palette import BLUE, GREEN, LEAF, NAVY, ORANGE, PINK, PURPLE, RED, TURQUOISE, WHITE, shade
from kit.svg import circle, document, path, place
from recipes.tycoon.card import backdrop
from recipes.tycoon.shapes import around, outlined
from recipes.tycoon.trades import bakery, flowers, jewels, juice, motors, music, robots, ships, space, toys

FIRST_UNIT_ID = 1001
# The game shows a business's product of the tier that its milestones have reached: the first and one more at each of
# four of them.
TIERS = tuple(range(1, 6))


@dataclass(frozen=True)
class Business:
    name: str
    trade: ModuleType  # draws scenery() and five PRODUCTS, which stand on the origin and fit 96 by 96
    colour: str
    emblem: Callable


BUSINESSES = (
    Business("Juice Bar", juice, GREEN, juice.lemonade),
    Business("Bakery", bakery, ORANGE, bakery.cupcake),
    Business("Flower Shop", flowers, PINK, flowers.sunflower),
    Business("Toy Works", toys, BLUE, toys.teddy),
    Business("Music Hall", music, PURPLE, music.saxophone),
    Business("Motor Works", motors, RED, motors.scooter),
    Business("Jeweller", jewels, TURQUOISE, jewels.ruby_ring),
    Business("Shipyard", ships, BLUE, ships.yacht),
    Business("Robot Lab", robots, LEAF, robots.butler),
    Business("Spaceport", space, shade(PURPLE, 0.4), space.rocket),
)


def logo(business):
    emblem = place(50, 85, outlined(NAVY, 2, business.emblem()), scale=0.76)
    rays = around(50, 50, 8, path("M0 0L-9 -47Q0 -49 9 -47Z", WHITE, opacity=0.18))
    return document(100, 100, circle(50, 50, 49, business.colour), rays, emblem)


def product(draw):
    """Shown at half size, so drawn at double."""
    return document(200, 200, place(100, 196, outlined(NAVY, 2, draw()), scale=1.96))


def recipes():
    for unit_id, business in enumerate(BUSINESSES, FIRST_UNIT_ID):
        stem = f"Images/Prosperon/Product/{unit_id}/{unit_id}"
        yield Picture(f"{stem}-bg.png", backdrop(business.trade.scenery()))
        yield Picture(f"{stem}-logo.png", logo(business))
        for tier, draw in paired(("TIERS", TIERS), (f"PRODUCTS of {business.name}", business.trade.PRODUCTS)):
            yield Picture(f"{stem}-product-{tier}.png", product(draw))
