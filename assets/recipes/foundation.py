"""What is not drawn or composed: fonts, settings and the empty databases that other recipes fill."""

from pathlib import Path

from kit.outputs import CATALOGUES, PLAYER_DATABASE, SOURCES, Copy, Database

SYSTEM_FONTS = Path("/usr/share/fonts")
FONTS = {"fonts/Georgia Bold.ttf": "Caladea-Bold.ttf", "fonts/arial.ttf": "LiberationSans-Regular.ttf"}


def system_font(name):
    found = sorted(SYSTEM_FONTS.rglob(name))
    if not found:
        raise SystemExit(f"the font {name} is not installed under {SYSTEM_FONTS}")
    return found[-1]


def recipes():
    for path, name in FONTS.items():
        yield Copy(path, system_font(name))
    yield Copy("config.json", SOURCES / "config.json")
    for paths, schema in ((PLAYER_DATABASE, "player.sql"), (CATALOGUES, "catalogue.sql")):
        for path in paths:
            yield Database(path, (SOURCES / "database" / schema).read_text())
