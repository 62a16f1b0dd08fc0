"""The economy of the tycoon mode. The game multiplies every amount here by five."""

from kit.outputs import CATALOGUE_A, CATALOGUE_B, CATALOGUES, Rows, insert
from recipes.tycoon.businesses import BUSINESSES, FIRST_UNIT_ID

# Cycle seconds, base income, buy price, first upgrade price and manager price, in the order of BUSINESSES.
ECONOMY = (
    (1, 1, 0, 3, 500),
    (2, 10, 150, 160, 5_000),
    (3, 80, 6_000, 4_000, 50_000),
    (4, 600, 120_000, 60_000, 400_000),
    (6, 5_000, 1_500_000, 700_000, 3_000_000),
    (8, 40_000, 14_000_000, 6_000_000, 24_000_000),
    (10, 260_000, 130_000_000, 60_000_000, 200_000_000),
    (15, 2_000_000, 2_000_000_000, 800_000_000, 2_400_000_000),
    (20, 14_000_000, 25_000_000_000, 10_000_000_000, 30_000_000_000),
    (30, 120_000_000, 360_000_000_000, 140_000_000_000, 400_000_000_000),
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
