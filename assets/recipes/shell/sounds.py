"""The theme, a stroll through town in sixteen bars, and the click of a closing window."""

from kit.sound import BASS, FLUTE, MARIMBA, PLUCK, SHAKER, Sound, phrase

EIGHTH = 0.27

TUNE = """
    E5 G5 -  G5 A5 G5 E5:2 | C5 E5 -  E5 G5 E5 C5:2 | A4 C5 F5:2 A5:2 G5 F5 | D5:3 E5 D5:2 -:2 |
    E5 G5 -  G5 A5 G5 C6:2 | B5 A5 E5:2 A5:2 G5 E5  | F5 A5 D5:2 G5 F5 D5 B4 | C5:4 -:4
"""
ANSWER = """
    A5:3 G5 F5:2 A5:2 | G5:3 F5 D5:2 B4:2 | E5:2 G5:2 B5:3 G5 | A5:6 -:2 |
    F5:2 A5:2 D6:3 C6 | C6:2 G5:2 E5:3 G5 | A5:2 F5:2 D5:2 E5 F5 | G5:3 F5 D5:2 -:2
"""
PROGRESSION = "C Am F G C Am Dm7 C F G Em Am Dm7 C F G".split()
CHORDS = {  # the two bass notes and the voicing
    "C": ("C3", "G2", "E4+G4+C4"),
    "Am": ("A2", "E2", "E4+A4+C4"),
    "F": ("F2", "C3", "F4+A4+C4"),
    "G": ("G2", "D3", "D4+G4+B3"),
    "Em": ("E2", "B2", "E4+G4+B3"),
    "Dm7": ("D3", "G2", "D4+F4+C4"),
}
BAR = 8 * EIGHTH


def accompaniment(chord, start):
    root, turn, voicing = CHORDS[chord]
    return (
        phrase(BASS, f"{root}:2 - {root} {turn}:2 -:2", EIGHTH, 0.6, start)
        + phrase(PLUCK, f"-:2 {voicing} -:2 {voicing} {voicing}", EIGHTH, 0.14, start)
        + phrase(SHAKER, "- C7 - C7 - C7 - C7", EIGHTH, 0.12, start)
    )


def theme():
    notes = phrase(MARIMBA, TUNE, EIGHTH, 0.8) + phrase(FLUTE, ANSWER, EIGHTH, 0.4, start=8 * BAR)
    for bar, chord in enumerate(PROGRESSION):
        notes += accompaniment(chord, bar * BAR)
    return notes


def recipes():
    yield Sound("Sound/music-background.mp3", theme(), loop=len(PROGRESSION) * BAR)
    yield Sound("Sound/market-cross.mp3", phrase(MARIMBA, "A5 D5", 0.05))
