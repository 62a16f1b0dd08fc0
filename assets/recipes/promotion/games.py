"""The promoted games: their catalogue, icons, skeletons and pictures."""

import plistlib
from dataclasses import dataclass
from typing import Callable

from kit.outputs import Picture, Text
from kit.palette import BLUE, GREEN, NAVY, ORANGE, PINK, PURPLE, RED, TURQUOISE, mix, shade
from kit.svg import clipped, document, linear, place, rect
from recipes.promotion import emblems, trailers
from recipes.promotion.rig import animated, still
from recipes.promotion.stage import fitted, staged

LOGO_SECONDS, TRAILER_SECONDS = 4, 4.5
ICON_SIZE = 40
POSTER_SIZE = (450, 338)
FIRST_STORE_ID = 900000001
DEFAULT_ICONS = ("adicon-default-1.png", "adicon-default-8.png")


@dataclass(frozen=True)
class Game:
    name: str
    title: str
    colour: str
    emblem: Callable
    logo: int = 0  # skeleton id; a game without one is shown as a poster

    @property
    def icon(self):
        return f"adicon-{self.name}.png"

    @property
    def poster(self):
        return f"adloding-{self.name}"


# In the order of the game's own table of promoted games.
ANIMATED_GAMES = (
    Game("cometcourier", "Comet Courier Rush", BLUE, emblems.rocket, 7661),
    Game("emberwickkeep", "Emberwick Keep", ORANGE, emblems.keep, 7660),
    Game("driftyballoon", "Drifty Balloon", TURQUOISE, emblems.balloon, 7668),
    Game("melonmambo", "Melon Mambo", GREEN, emblems.melon, 7673),
    Game("fizzleflask", "Fizzle Flask", PURPLE, emblems.flask, 7671),
    Game("millwhirlfarm", "Millwhirl Farm", GREEN, emblems.windmill, 7672),
    Game("melonmambolite", "Melon Mambo", GREEN, emblems.melon, 7673),
    Game("hootwood", "Hootwood", PURPLE, emblems.owl, 7670),
    Game("crownspark", "Crownspark", RED, emblems.crown, 7674),
    Game("boogiebolt", "Boogie Bolt", PINK, emblems.robot, 7675),
)
POSTER_GAME = Game("paperregatta", "Paper Regatta", BLUE, emblems.paper_boat)
GAMES = (*ANIMATED_GAMES, POSTER_GAME)


def entry(game):
    pieces = [game.title, f"org.example.{game.name}", game.icon, str(FIRST_STORE_ID + GAMES.index(game))]
    return ",".join(pieces if game.logo else [*pieces, game.poster])


def catalogue():
    # Two editions of one game look the same, so the quit panel lists only one of them.
    distinct = {game.title: game for game in reversed(GAMES)}.values()
    lists = {
        "kavoad": distinct,
        "kavoadReward": ANIMATED_GAMES,
        "kavoadios": GAMES,
        "kavoadRewardios": ANIMATED_GAMES,
        "kavoad_pelk": GAMES[:5],
        "kavoad_frell": GAMES[5:],
    }
    return plistlib.dumps({key: {game.name: entry(game) for game in games} for key, games in lists.items()}).decode()


def icon(game):
    tile = rect(1, 1, ICON_SIZE - 2, ICON_SIZE - 2, linear(shade(game.colour), mix(game.colour, NAVY, 0.75)), 9)
    emblem = place(ICON_SIZE / 2, ICON_SIZE / 2, still(game.emblem()), scale=ICON_SIZE / 400)
    return document(ICON_SIZE, ICON_SIZE, tile, clipped(tile, emblem))


def poster(title, colour, emblem):
    scene = fitted(*POSTER_SIZE, still(staged(title, colour, emblem)))
    return document(*POSTER_SIZE, rect(0, 0, *POSTER_SIZE, NAVY), scene)


def skeletons():
    logos = {game.logo: staged(game.title, game.colour, game.emblem()) for game in ANIMATED_GAMES}
    scenes = {
        7655: trailers.space_flight(GAMES[0].title),
        7656: trailers.voyage(),
        7657: trailers.match_three(),
        7658: trailers.treasure_hunt(),
    }
    for roots, seconds in ((logos, LOGO_SECONDS), (scenes, TRAILER_SECONDS)):
        for number, root in roots.items():
            yield from animated(f"Images/SkeletalAnimation/SpineOther/{number}/{number}a", root, seconds)


def recipes():
    yield Text("Images/Plist/online-config.plist", catalogue())
    icons = {game.icon: icon(game) for game in GAMES} | dict.fromkeys(DEFAULT_ICONS, icon(GAMES[0]))
    for folder in ("Images/Ads", "Images/Ads/Icon"):
        for name, drawing in icons.items():
            yield Picture(f"{folder}/{name}", drawing)
    yield Picture(f"Images/Ads/Background/{POSTER_GAME.poster}.jpg",
                  poster(POSTER_GAME.title, POSTER_GAME.colour, POSTER_GAME.emblem()))
    yield Picture("Images/Ads/adloding-default.jpg", poster("More to play!", PURPLE, emblems.gamepad()))
    yield from skeletons()
