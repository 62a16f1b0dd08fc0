"""The theme tunes of the promoted games, each eight bars long, and the pop-corn button's sound."""

from kit.sound import BASS, BELL, BUBBLE, FLUTE, KICK, MARIMBA, PLUCK, REED, SHAKER, Sound, phrase

# The root and fifth for the bass, then the three notes of the chord.
CHORDS = {
    "C": "C3 G2 E4 G4 C4",
    "Dm": "D3 A2 F4 A4 D4",
    "Em": "E2 B2 E4 G4 B3",
    "E": "E2 B2 E4 G#4 B3",
    "F": "F2 C3 F4 A4 C4",
    "G": "G2 D3 D4 G4 B3",
    "A": "A2 E2 E4 A4 C#4",
    "Am": "A2 E2 E4 A4 C4",
    "Bb": "Bb2 F2 D4 F4 Bb3",
}

# One bar of bass and one of chords, in quavers.
ROLLING = ("{0}:3 {0} {1}:4", "{4} {2} {3} {2} {4} {2} {3} {2}")
MARCHING = ("{0}:2 {1}:2 {0}:2 {1}:2", "-:2 {2}+{3}+{4} - - {2}+{3}+{4} {2}+{3}+{4} -")
BOUNCING = ("{0} - {0} {1} - {0} {1} -", "- {2}+{3}+{4} - {2}+{3}+{4} - {2}+{3}+{4} - {2}+{3}+{4}")


def tune(path, tempo, lead, melody, harmony, style):
    """`melody` is counted in quavers, and `harmony` names one chord for each bar."""
    quaver = 30 / tempo
    bars = [CHORDS[name].split() for name in harmony.split()]
    bass, chords = (" ".join(pattern.format(*bar) for bar in bars) for pattern in style)
    notes = (
        phrase(lead, melody, quaver, 0.8)
        + phrase(BASS, bass, quaver, 0.65)
        + phrase(PLUCK, chords, quaver, 0.2)
        + phrase(KICK, "A2 -:3 " * 2 * len(bars), quaver, 0.55)
        + phrase(SHAKER, "- C8 " * 4 * len(bars), quaver, 0.14)
    )
    return Sound(path, notes, loop=8 * quaver * len(bars))


def recipes():
    yield tune(
        "Sound/Ads/theme-voyage.mp3", 108, FLUTE,
        "G4:2 C5 D5 E5:3 G5 | D5:3 B4 G4:4 | A4:2 C5 D5 E5:2 A5:2 | G5:3 E5 B4:4 | "
        "A4 C5 F5:2 A5:2 G5 F5 | E5:3 D5 C5:2 E5:2 | F5:2 E5 D5 A4:2 C5:2 | D5:4 B4:2 -:2",
        "C G Am Em F C Dm G", ROLLING,
    )
    yield tune(
        "Sound/Ads/theme-quest.mp3", 116, BELL,
        "A4:2 E5:3 D5 C5 B4 | C5:2 A4:2 F5:3 E5 | E5:2 G5:3 E5 D5 C5 | D5:3 B4 G4:4 | "
        "A4 C5 E5:2 A5:3 G5 | F5:2 A5:2 D5:3 E5 | F5 E5 D5 C5 A4:2 C5:2 | B4:3 G#4 E5:4",
        "Am F C G Am Dm F E", MARCHING,
    )
    yield tune(
        "Sound/Ads/theme-boogie.mp3", 124, MARIMBA,
        "F5 - A5 F5 - C5 D5 F5 | A5:2 F5 D5 - D5 E5 F5 | D5 - F5 Bb5 - A5 G5 F5 | G5:2 E5 C5 -:2 C5 E5 | "
        "F5 - A5 C6 - A5 G5 F5 | D5 F5 A5:2 - G5 F5 D5 | Bb4 D5 F5 D5 G5:2 F5:2 | E5 G5 - E5 C5:2 -:2",
        "F Dm Bb C F Dm Bb C", BOUNCING,
    )
    yield tune(
        "Sound/fight-music-background.mp3", 126, REED,
        "D5 D5 - A4 D5 E5 F5:2 | E5 D5 A4:2 - A4 C5 D5 | F5:3 D5 Bb4:2 D5:2 | E5:3 C5 G4:4 | "
        "D5 D5 - F5 A5:2 G5 F5 | F5:2 D5 Bb4 D5:2 F5:2 | G5:2 E5 C5 E5:2 G5:2 | A5:2 E5:2 C#5:2 A4:2",
        "Dm Dm Bb C Dm Bb C A", BOUNCING,
    )
    yield Sound("Sound/ZAN/food-drop.mp3", phrase(BUBBLE, "G5 D5 E5 A4:2", 0.07))
