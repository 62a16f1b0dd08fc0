"""The bars, buttons, resource icons and shaders that every mode shares."""

from kit.outputs import Picture, Text
from kit.palette import BLUE, CREAM, GOLD, GREEN, MIST, NAVY, NIGHT, ORANGE, PURPLE, RED, SKY, SLATE, WHITE
from kit.palette import light, shade
from kit.svg import circle, clipped, document, lettering, linear, place, polygon, rect, star, stroke
from kit.widgets import button, coin, cross, plate, soft_shadow

ICON = 64
SHADER = """precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = %s;
}
"""


def navy_bar(width, height, trim_y, *contents):
    fill = linear(light(NAVY, 0.08), shade(NAVY, 0.3))
    return document(width, height, rect(0, 0, width, height, fill), contents, rect(0, trim_y, width, 4, GOLD))


def top_bar():
    """The aquarium's level badge leaves the name clear and covers the right star whole."""
    name = lettering(360, 40, "PROSPERON", 25, GOLD, letter_spacing=3)
    stars = [star(360 + side * 172, 31, 9, 4, light(NAVY, 0.45), rounding=1) for side in (-1, 1)]
    return navy_bar(720, 64, 60, name, stars)


def banknote():
    note = (plate(-28, -17, 56, 34, light(GREEN, 0.2), shade(GREEN), 6, 3), circle(0, 0, 10, CREAM))
    return place(32, 32, place(0, 6, note, rotate=6), place(0, -4, note, rotate=-10))


def gem():
    return (
        polygon([(8, 26), (19, 11), (45, 11), (56, 26), (32, 56)], PURPLE, rounding=2),
        polygon([(8, 26), (19, 11), (45, 11), (56, 26)], light(PURPLE)),
        polygon([(22, 26), (42, 26), (32, 56)], light(PURPLE, 0.18)),
    )


def resource_bar():
    icons = {
        "coins": coin(32, 32, 31),
        "money": banknote(),
        "bucks": gem(),
        "star": (star(32, 36, 27, 13, shade(ORANGE, 0.1), rounding=3), star(32, 33, 27, 13, GOLD, rounding=3)),
        "placeholder": (circle(32, 32, 28, SLATE), circle(32, 32, 18, MIST)),
    }
    for name, drawing in icons.items():
        yield Picture(f"Images/ResourceBar/{name}.png", document(ICON, ICON, drawing))
    for name, colour in (("coins", shade(ORANGE)), ("money", shade(GREEN)), ("bucks", shade(PURPLE))):
        yield Picture(f"Images/ResourceBar/{name}-progress-bar.png", document(200, 44, rect(2, 2, 196, 40, colour, 20)))
    for name, fill in (("resource", "none"), ("health", NIGHT)):
        rim = rect(2, 2, 196, 40, fill, 20, stroke=SLATE, stroke_width=4)
        yield Picture(f"Images/ResourceBar/{name}-progress-bar-back.png", document(200, 44, rim))


def alert_window():
    face = rect(6, 4, 568, 404, CREAM, 30)
    header = clipped(face, rect(0, 0, 580, 80, NAVY), rect(0, 80, 580, 5, GOLD))
    return document(580, 420, soft_shadow(6, 4, 568, 404, 30), face, header)


def recipes():
    yield from resource_bar()
    yield Picture("Images/Store/top-bar.png", top_bar())
    yield Picture("Images/Store/bg-store-panel-large.png", document(90, 160, rect(0, 0, 90, 160, linear(SKY, MIST))))
    title_bar = document(720, 80, rect(0, 0, 720, 80, CREAM), rect(0, 76, 720, 4, GOLD))
    yield Picture("Images/Store/bg-store-panel-large-top.png", title_bar)
    yield Picture("Images/Store/bg-store-panel-large-down.png", navy_bar(720, 100, 0))
    yield Picture("Images/Store/bg-sub-window-back.png", alert_window())

    play = polygon([(-12, -16), (-12, 16), (16, 0)], WHITE, rounding=3)
    more = stroke("M-18 0H18M0 -18V18", WHITE, 10)
    yield Picture("Images/Button/btn-cross-normal.png", button(72, 74, RED, cross(22), radius=32))
    yield Picture("Images/Button/btn-alert-view.png", button(180, 80, GOLD))
    yield Picture("Images/Button/btn-ad-view.png", button(200, 90, GREEN, play))
    yield Picture("Images/Button/btn-cross-promo.png", button(200, 90, BLUE, more))

    yield Text("Images/Shaders/grey-scale.fsh", SHADER % "vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a)")
    yield Text("Images/Shaders/reset.fsh", SHADER % "color")
