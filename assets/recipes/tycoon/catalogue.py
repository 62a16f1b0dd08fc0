"""The prices, incomes and milestones of the two catalogues. A is the brisk one, B the patient one."""

from kit.lists import paired
from kit.outputs import CATALOGUES, CATALOGUE_A, CATALOGUE_B, Rows, insert
from recipes.tycoon.businesses import BUSINESSES, FIRST_UNIT_ID

PROFIT, SPEED = 1, 2
EFFECT_NAMES = {PROFIT: "Profit", SPEED: "Speed"}
INCOME_PERCENT = 100  # so a cycle pays base_income * (1 + level)

COLUMNS = ("production_time", "base_income", "buy_price", "upgrade_price", "upgrade_percent", "manager_price")

# One row for each business, in their order; the game multiplies every sum of money by 5.
# The tutorial needs the first to pay for an upgrade in two taps. In the first hour an attentive player should wait
# no more than five or six minutes for the next business, manager or milestone; the tenth takes eight hours at best.
UNITS_A = (
    (1, 1, 0, 3, 14, 800),
    (3, 16, 200, 100, 12, 8_000),
    (6, 140, 8_300, 1_800, 11, 50_000),
    (10, 1_500, 100_000, 42_000, 10, 690_000),
    (15, 22_000, 2_800_000, 500_000, 9, 14_000_000),
    (24, 280_000, 26_000_000, 7_000_000, 9, 100_000_000),
    (40, 3_600_000, 440_000_000, 69_000_000, 10, 800_000_000),
    (60, 40_000_000, 9_000_000_000, 1_600_000_000, 10, 20_000_000_000),
    (90, 500_000_000, 220_000_000_000, 30_000_000_000, 10, 400_000_000_000),
    (120, 6_000_000_000, 5_000_000_000_000, 500_000_000_000, 10, 7_000_000_000_000),
)
UNITS_B = (
    (1, 1, 0, 4, 15, 1_000),
    (4, 20, 240, 120, 13, 10_000),
    (8, 240, 9_000, 2_700, 11, 65_000),
    (15, 2_700, 240_000, 45_000, 10, 720_000),
    (24, 31_000, 2_500_000, 480_000, 11, 9_200_000),
    (40, 380_000, 23_000_000, 12_000_000, 11, 250_000_000),
    (60, 4_200_000, 600_000_000, 130_000_000, 11, 2_000_000_000),
    (100, 55_000_000, 11_000_000_000, 2_200_000_000, 10, 30_000_000_000),
    (180, 800_000_000, 240_000_000_000, 36_000_000_000, 10, 450_000_000_000),
    (300, 12_000_000_000, 5_500_000_000_000, 600_000_000_000, 10, 8_000_000_000_000),
)

# Level, effect and factor. The speed factors may multiply to 100 at most, which leaves the shortest cycle 10 ms.
MILESTONES = (
    (10, PROFIT, 2),
    (20, SPEED, 2),
    (35, PROFIT, 2),
    (50, SPEED, 2),
    (60, PROFIT, 2),
    (70, PROFIT, 2),
    (85, PROFIT, 2),
    (100, SPEED, 2),
    (125, PROFIT, 3),
    (150, PROFIT, 3),
    (200, SPEED, 2),
    (250, PROFIT, 4),
    (300, SPEED, 2),
    (400, PROFIT, 5),
    (500, SPEED, 2),
    (600, PROFIT, 5),
    (700, PROFIT, 6),
    (800, PROFIT, 7),
    (900, PROFIT, 8),
    (1000, PROFIT, 10),
)


def unit_rows(name, units):
    for index, (business, numbers) in enumerate(paired(("BUSINESSES", BUSINESSES), (name, units))):
        yield {
            "product_id": index + 1,
            "unit_id": FIRST_UNIT_ID + index,
            "store_id": 1,
            "unit_name": business.name,
            "manager_image": index + 1,
            "income_percent": INCOME_PERCENT,
            **dict(paired(("COLUMNS", COLUMNS), (f"row {index + 1} of {name}", numbers))),
        }


def milestone_rows():
    for key, (level, effect, factor) in enumerate(MILESTONES, 1):
        yield {
            "achivement_id": key,
            "level": level,
            "multiplier_type": effect,
            "multiplier_text": EFFECT_NAMES[effect],
            "multiplier_value": factor,
        }


def recipes():
    yield Rows(CATALOGUE_A, insert("productionunit_info", unit_rows("UNITS_A", UNITS_A)))
    yield Rows(CATALOGUE_B, insert("productionunit_info", unit_rows("UNITS_B", UNITS_B)))
    yield Rows(CATALOGUES, insert("achivement_info", milestone_rows()))
