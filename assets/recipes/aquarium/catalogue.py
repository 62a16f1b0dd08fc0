"""The thirty fish in the order of the shop: their pictures and their rows in both catalogues."""

from kit.outputs import CATALOGUES, Picture, Rows, insert
from kit.svg import document, place
from recipes.aquarium import ocean_fish as ocean
from recipes.aquarium import reef_fish as reef
from recipes.aquarium import river_fish as river
from recipes.aquarium.anatomy import FISH_HEIGHT, FISH_WIDTH
from recipes.aquarium.folders import IMAGES

K, M, B, T = 10**3, 10**6, 10**9, 10**12

# Name, drawing, unlock level, price, base income. Past unlock level 1 an upgrade raises the income by a larger
# share than the price, so the pace is set by price / income, which climbs along the list. Prices leap where the
# experience needed for a level does.
FISH = (
    ("Goldfish", river.goldfish, 1, 0, 3),
    ("Guppy", river.guppy, 1, 60, 6),
    ("Neon Tetra", river.neon_tetra, 1, 250, 12),
    ("Clownfish", reef.clownfish, 2, 800, 20),
    ("Angelfish", river.angelfish, 2, 1500, 30),
    ("Catfish", river.catfish, 3, 3 * K, 50),
    ("Pufferfish", reef.pufferfish, 3, 6 * K, 90),
    ("Swordtail", river.swordtail, 4, 12 * K, 150),
    ("Blue Tang", reef.blue_tang, 5, 25 * K, 280),
    ("Seahorse", reef.seahorse, 6, 60 * K, 500),
    ("Betta", river.betta, 6, 150 * K, 1100),
    ("Butterflyfish", reef.butterflyfish, 7, 500 * K, 3500),
    ("Cowfish", reef.cowfish, 8, 1500 * K, 10 * K),
    ("Piranha", river.piranha, 9, 4 * M, 25 * K),
    ("Discus", river.discus, 10, 9 * M, 50 * K),
    ("Flying Fish", ocean.flying_fish, 11, 20 * M, 100 * K),
    ("Koi", river.koi, 11, 60 * M, 280 * K),
    ("Moorish Idol", reef.moorish_idol, 12, 180 * M, 800 * K),
    ("Hatchetfish", river.hatchetfish, 13, 450 * M, 1800 * K),
    ("Ribbon Eel", reef.ribbon_eel, 14, 1 * B, 4 * M),
    ("Lionfish", reef.lionfish, 15, 2 * B, 7500 * K),
    ("Parrotfish", reef.parrotfish, 16, 5 * B, 16 * M),
    ("Flounder", reef.flounder, 16, 20 * B, 60 * M),
    ("Manta Ray", ocean.manta_ray, 16, 80 * B, 220 * M),
    ("Sunfish", ocean.sunfish, 17, 300 * B, 800 * M),
    ("Anglerfish", ocean.anglerfish, 18, 800 * B, 2 * B),
    ("Sailfish", ocean.sailfish, 19, 2 * T, 4500 * M),
    ("Hammerhead", ocean.hammerhead, 20, 4 * T, 9 * B),
    ("Whale Shark", ocean.whale_shark, 20, 8 * T, 17 * B),
    ("Sea Dragon", reef.sea_dragon, 21, 25 * T, 50 * B),
)


def recipes():
    rows = []
    for fish_id, (name, draw, unlock_level, price, income) in enumerate(FISH, start=1):
        picture = document(FISH_WIDTH, FISH_HEIGHT, place(FISH_WIDTH / 2, FISH_HEIGHT / 2, draw()))
        yield Picture(f"{IMAGES}/FishIcon/{fish_id}.png", picture)
        rows.append({
            "fish_id": fish_id,
            "fish_name": name,
            "unlock_level": unlock_level,
            "buy_price": str(price),
            "base_income": str(income),
            "fish_order": fish_id,
        })
    yield Rows(CATALOGUES, insert("fish_info", rows))
