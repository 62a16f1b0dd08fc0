"""The economy of the tycoon mode. The game multiplies every amount here by five."""

from kit.outputs import CATALOGUE_A, CATALOGUE_B, CATALOGUES, Rows, insert
from recipes.tycoon.businesses import BUSINESSES, FIRST_UNIT_ID

# Cycle seconds, base income, buy price, first upgrade price and manager price, in the order of BUSINESSES.
ECONOMY = (
    (1, 1, 0, 3, 400),
    (2, 12, 120, 140, 4_000),
    (3, 110, 4_000, 4_400, 40_000),
    (4, 900, 120_000, 130_000, 600_000),
    (6, 8_000, 2_400_000, 2_600_000, 9_000_000),
    (8, 64_000, 45_000_000, 48_000_000, 150_000_000),
    (10, 480_000, 800_000_000, 850_000_000, 2_400_000_000),
    (15, 4_400_000, 12_000_000_000, 13_000_000_000, 30_000_000_000),
    (20, 36_000_000, 180_000_000_000, 190_000_000_000, 400_000_000_000),
    (30, 330_000_000, 3_000_000_000_000, 3_200_000_000_000, 6_000_000_000_000),
)

# The percent by which income grows with each level, and by which the upgrade price compounds: B starts faster and
# then climbs more steeply.
PACING = ((CATALOGUE_A, 100, 11), (CATALOGUE_B, 125, 13))

PROFIT, SPEED = (1, "Profit"), (2, "Speed")
# The speed factors come to 96, which keeps the one-second cycle above 10 ms.
MILESTONES = (
    (10, PROFIT, 2),
    (25, SPEED, 2),
    (40, PROFIT, 2),
    (50, SPEED, 2),
    (75, PROFIT, 3),
    (100, SPEED, 2),
    (125, PROFIT, 4),
    (150, PROFIT, 5),
    (200, SPEED, 2),
    (250, PROFIT, 5),
    (300, SPEED, 2),
    (400, PROFIT, 7),
    (500, SPEED, 3),
    (750, PROFIT, 9),
    (1000, PROFIT, 10),
)


def unit_rows(income_percent, upgrade_percent):
    for index, (business, (seconds, income, price, upgrade, manager)) in enumerate(zip(BUSINESSES, ECONOMY)):
        yield {
            "product_id": index + 1,
            "unit_id": FIRST_UNIT_ID + index,
            "store_id": 1,
            "unit_name": business.name,
            "base_income": str(income),
            "production_time": seconds,
            "buy_price": str(price),
            "manager_image": index + 1,
            "income_percent": income_percent,
            "upgrade_price": str(upgrade),
            "upgrade_percent": upgrade_percent,
            "manager_price": str(manager),
        }


def milestone_rows():
    for level, (kind, word), factor in MILESTONES:
        yield {"level": level, "multiplier_type": kind, "multiplier_text": word, "multiplier_value": factor}


def recipes():
    for catalogue, *percents in PACING:
        yield Rows(catalogue, insert("productionunit_info", unit_rows(*percents)))
    yield Rows(CATALOGUES, insert("achivement_info", milestone_rows()))
