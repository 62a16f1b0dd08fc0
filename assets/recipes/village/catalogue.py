"""The village's rows of the catalogues: its creatures and its levels."""

from kit.outputs import CATALOGUES, Rows, insert
from recipes.village.creatures import SPECIES

CREATURE_CATEGORY = 2
HIGHEST_LEVEL = 21  # three rounds of the seven lands, so that the last level shows them all
LAND, AIR = 1, 2


def product_row(level, species):
    return {
        "productid": species.product_id,
        "categoryid": CREATURE_CATEGORY,
        "text2": species.name,
        "level": level,
        "element": AIR if species.winged else LAND,
        "rarity": 1 + level // 3,
        "star": (level + 1) // 2,
    }


def recipes():
    yield Rows(CATALOGUES, insert("product_info", (product_row(*entry) for entry in enumerate(SPECIES, 1))))
    yield Rows(CATALOGUES, insert("zan_user_product", ({"zan_user_level": n} for n in range(HIGHEST_LEVEL + 1))))
