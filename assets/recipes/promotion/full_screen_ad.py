"""The download bar of the full-screen ad, and the panel that asks before the ad is left early."""

from kit.outputs import Picture
from kit.palette import CREAM, GOLD, GREEN, MIST, NAVY, SAND, SKY, SLATE, WHITE
from kit.svg import clipped, document, linear, place, rect, stroke
from kit.widgets import button, button_face, plate
from recipes.promotion.motifs import caption, gift, sparkle, sunburst


def download_bar():
    return document(720, 150, rect(0, 0, 720, 150, linear(WHITE, MIST)), rect(0, 0, 720, 6, GOLD))


def install_button():
    """Clear along its lower edge, because the game writes above the button's middle."""
    return document(380, 80, button_face(380, 72, GREEN))


def resume_panel():
    """The game shows no text on this panel, so the question is part of the picture."""
    column = rect(0, 0, 208, 340, NAVY)
    return document(
        620, 340,
        plate(0, 0, 620, 340, CREAM, GOLD, 32, 6),
        clipped(rect(6, 6, 608, 328, NAVY, 26), column, clipped(column, place(106, 170, sunburst(190, SKY, 0.5)))),
        place(106, 178, gift(), scale=0.95, rotate=-6),
        sparkle(50, 62, 14, CREAM),
        sparkle(166, 290, 11, CREAM),
        caption(410, 76, "Leaving already?", 44, NAVY),
        stroke("M260 100H560", SAND, 4),
        caption(410, 150, "Watch the full ad", 32, SLATE),
        caption(410, 190, "to get your reward.", 32, SLATE),
    )


def recipes():
    yield Picture("Images/Ads/download-now-bar.png", download_bar())
    yield Picture("Images/Button/btn-green-ad.png", install_button())
    yield Picture("Images/Store/resume-bg-panel.png", resume_panel())
    yield Picture("Images/Button/btn-close-video.png", button(156, 80, SLATE, caption(0, 10, "Close", 34)))
    yield Picture("Images/Button/btn-resume-video.png", button(184, 80, GREEN, caption(0, 10, "Resume", 34)))
