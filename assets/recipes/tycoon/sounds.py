"""The sounds of tapping, buying, hiring and being refused."""

from kit.sound import BELL, BUBBLE, MARIMBA, PLUCK, REED, SHAKER, WHOOSH, Sound, phrase

EFFECTS = {
    "tap-floor": phrase(BUBBLE, "G4", 0.07) + phrase(MARIMBA, "G5", 0.06, 0.5, start=0.03),
    "upgrade-floor": phrase(BELL, "D6 A6:1.5", 0.06),
    "buy-floor": phrase(SHAKER, "C7 C7", 0.05, 0.7) + phrase(BELL, "C5 E5 G5 C6+E6:4", 0.075, start=0.08),
    "not-enough-coin": phrase(REED, "Eb3 -:0.4 Bb2:2", 0.1),
    "panel-popup": phrase(WHOOSH, "C6", 0.12, 0.8) + phrase(MARIMBA, "E5 A5", 0.06, 0.6, start=0.06),
    "tap-manager": phrase(REED, "G4 G4 C5:2 E5+G5+C5:4", 0.08),
    "power-up": phrase(PLUCK, "C5 D5 E5 G5 A5 C6 D6", 0.045) + phrase(BELL, "E6+G6+C7", 0.4, 0.6, start=0.32),
}


def recipes():
    for name, notes in EFFECTS.items():
        yield Sound(f"Sound/Prosperon/{name}.mp3", notes)
