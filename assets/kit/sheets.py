"""Several drawings packed into one picture, and the skeleton files that refer to them."""

import json

from kit.outputs import Picture, Text
from kit.svg import clipped, document, place, rect

GAP = 2


def pack(pieces, sheet_width=1024):
    """Packs `pieces`, a dict from name to (width, height, drawing), in rows.

    Returns the SVG document and a dict from name to [x, y, width, height].
    """
    regions, drawings = {}, []
    x = y = GAP
    right = bottom = 0
    for name, (width, height, drawing) in sorted(pieces.items(), key=lambda item: -item[1][1]):
        if x > GAP and x + width + GAP > sheet_width:
            x, y = GAP, bottom
        regions[name] = [x, y, width, height]
        drawings.append(place(x, y, clipped(rect(0, 0, width, height, "#000"), drawing)))
        x += width + GAP
        right, bottom = max(right, x), max(bottom, y + height + GAP)
    return document(right, bottom, drawings), regions


def skeleton(stem, pieces, bones, slots, animations):
    """The picture, atlas and skeleton at `stem` + ".png", ".atlas" and ".skel" (see docs/skeletons.md)."""
    sheet, regions = pack(pieces)
    yield Picture(f"{stem}.png", sheet)
    yield Text(f"{stem}.atlas", json.dumps({"image": stem.rpartition("/")[2] + ".png", "regions": regions}))
    yield Text(f"{stem}.skel", json.dumps({"bones": bones, "slots": slots, "animations": animations}))
