"""The background music, a strolling tune in C major, and the click that closes a panel."""

from kit.sound import BASS, BUBBLE, KICK, MARIMBA, PAD, PLUCK, SHAKER, Sound, phrase

BEAT = 0.25
BEATS_PER_BAR = 8

MELODY = """
    E5:2 G5 E5 C5:2 D5 E5 | C5:2 A4:2 E5:3 - | F5:2 A5 F5 C5:2 D5 F5 | D5:2 B4:2 G4:3 - |
    E5:2 G5 E5 C6:2 B5 G5 | A5:2 E5:2 C5:2 E5:2 | F5:2 D5 F5 G5:2 B4 D5 | C5:5 - E5 G5 |
    A5:3 G5 F5:2 A5:2 | G5:3 F5 D5:2 G5:2 | G5:2 E5 G5 B5:2 G5:2 | A5:5 - G5 E5 |
    F5:2 A5 F5 D5:2 F5:2 | G5:2 B5 G5 D5:2 F5:2 | E5:2 G5:2 C6:3 - | B5 G5 D5 B4 G4:2 -:2
"""
CHORDS = {
    "C": ("C3", "G2", "E4+G4+C4"),
    "Dm": ("D3", "A2", "D4+F4+A4"),
    "Em": ("E3", "B2", "E4+G4+B3"),
    "F": ("F2", "C3", "C4+F4+A4"),
    "G": ("G2", "D3", "B3+D4+G4"),
    "Am": ("A2", "E3", "C4+E4+A4"),
}
HARMONY = "C Am F G C Am Dm C F G Em Am Dm G C G".split()


def bar(index, name):
    root, fifth, chord = CHORDS[name]
    start = index * BEATS_PER_BAR * BEAT
    return (
        phrase(BASS, f"{root}:3 - {fifth}:2 {root}:2", BEAT, 0.7, start)
        + phrase(PLUCK, f"-:2 {chord} -:3 {chord} -", BEAT, 0.14, start)
        + phrase(PAD, f"{chord}:7", BEAT, 0.06, start)
        + phrase(KICK, "A2 -:3 A2", BEAT, 0.35, start)
        + phrase(SHAKER, "- C8 - C8 - C8 - C8", BEAT, 0.08, start)
    )


def recipes():
    notes = phrase(MARIMBA, MELODY, BEAT, 0.75) + sum((bar(*numbered) for numbered in enumerate(HARMONY)), ())
    yield Sound("Sound/music-background.mp3", notes, loop=len(HARMONY) * BEATS_PER_BAR * BEAT)
    yield Sound("Sound/market-cross.mp3", phrase(BUBBLE, "A4 D4", 0.05))
