"""The aquarium's effects, all with a drop of water in them, and the chime of a collected reward."""

from kit.sound import BELL, BUBBLE, MARIMBA, REED, WHOOSH, Sound, phrase
from recipes.aquarium.folders import SOUNDS


def recipes():
    effects = {
        "tap": phrase(BUBBLE, "G4", 0.07) + phrase(BUBBLE, "D5", 0.05, gain=0.4, start=0.06),
        "nav-market-tap": phrase(WHOOSH, "C5", 0.18, gain=0.9) + phrase(BUBBLE, "C4 E4 G4 C5", 0.055, gain=0.6),
        "buy-from-market": phrase(BUBBLE, "C4", 0.08) + phrase(BELL, "E5 A5 C#6+E6:2", 0.07, gain=0.6, start=0.06),
        "not-enough-coin": phrase(REED, "E3 -:0.3 C3:1.6", 0.11) + phrase(BUBBLE, "C3", 0.08, gain=0.5),
    }
    for name, notes in effects.items():
        yield Sound(f"{SOUNDS}/{name}.mp3", notes)
    fanfare = phrase(MARIMBA, "C5 E5 G5 C5+G5+C6:4", 0.085)
    glitter = phrase(BELL, "E6 G6 C7:4", 0.07, gain=0.5, start=0.32)
    yield Sound("Sound/auto-reward-collect.mp3", fanfare + glitter)
