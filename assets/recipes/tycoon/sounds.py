"""The effects of the tycoon mode."""

from kit.sound import BELL, BUBBLE, FLUTE, MARIMBA, PLUCK, REED, WHOOSH, Sound, phrase

EFFECTS = {
    "tap-floor": phrase(MARIMBA, "G5", 0.06),
    "upgrade-floor": phrase(BELL, "B5 E6:2", 0.06),
    "buy-floor": phrase(PLUCK, "C5 E5 G5 C6+E5:4", 0.07) + phrase(BELL, "C7:2", 0.07, 0.4, 0.21),
    "not-enough-coin": phrase(REED, "E3:2 - C3:3", 0.05),
    "tap-manager": phrase(FLUTE, "G4 C5 E5+C5:3", 0.09),
    "panel-popup": phrase(WHOOSH, "C6:2", 0.06) + phrase(BUBBLE, "E4", 0.08, 0.6, 0.05),
    "power-up": phrase(BELL, "C5 E5 G5 C6 E6 G6+C6:5", 0.055),
}


def recipes():
    for name, notes in EFFECTS.items():
        yield Sound(f"Sound/Prosperon/{name}.mp3", notes)
