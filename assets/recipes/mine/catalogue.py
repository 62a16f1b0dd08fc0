"""The kinds of shaft in both catalogues."""

from kit.outputs import CATALOGUES, Rows, insert

SHAFTS = (("Timber Drift", 100, 20), ("Iron Gallery", 110, 1000), ("Crystal Hollow", 120, 10000))


def recipes():
    rows = (
        {"shaft_id": number, "minetype": number, "text2": name, "working_speed": speed, "worker_storage": load}
        for number, (name, speed, load) in enumerate(SHAFTS, 1)
    )
    yield Rows(CATALOGUES, insert("shaft_info", rows))
