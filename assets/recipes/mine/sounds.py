"""The mine's sound effects."""

from kit.sound import BASS, BELL, BUBBLE, FLUTE, KICK, MARIMBA, PLUCK, REED, WHOOSH, Instrument, Sound, phrase

PICK = Instrument(((1, 1.0), (2.76, 0.6), (5.4, 0.3)), attack=0.001, decay=0.06, noise=0.25)
RUBBLE = Instrument((), decay=0.07, noise=1)
WINCH = Instrument(((1, 1.0), (2, 0.5), (3, 0.3)), attack=0.04, decay=0.4, glide=0.6)

EFFECTS = {
    "buy-land": phrase(KICK, "A2 - E2", 0.08)
    + phrase(RUBBLE, "C6 G5 C5:2", 0.08, 0.9)
    + phrase(MARIMBA, "- G4 C5 E5+G5:3", 0.08, 0.5),
    "buy-manager": phrase(PLUCK, "G4 C5 E5 C5+G5:4", 0.08) + phrase(FLUTE, "-:3 C6:3", 0.08, 0.4),
    "coin-collect": phrase(BELL, "E6 G6 C7:2", 0.05),
    "level-up": phrase(MARIMBA, "C5 G5 C6+E6:2", 0.06),
    "not-enough-coin": phrase(REED, "Eb4 -:0.3 Bb3:2", 0.1) + phrase(BASS, "-:1.3 Bb2:2", 0.1, 0.5),
    "tap-lift": phrase(WINCH, "A2:3", 0.08, 0.7) + phrase(BELL, "A5:2", 0.08),
    "tap-manager": phrase(FLUTE, "E5 A5:1.5", 0.07),
    "tap-manager-work": phrase(FLUTE, "G5 B5 D6 G6:3", 0.05) + phrase(WHOOSH, "G6:5", 0.05, 0.6),
    "tap-ship": phrase(REED, "G3+D4 -:0.6 G3+D4:2", 0.08),
    "tap-tutorial": phrase(BUBBLE, "C5 G5", 0.08),
    "tap-worker": phrase(PICK, "F6 A6", 0.1) + phrase(RUBBLE, "- C5", 0.1, 0.6),
}


def recipes():
    for name, notes in EFFECTS.items():
        yield Sound(f"Sound/Deepdelve/{name}.mp3", notes)
