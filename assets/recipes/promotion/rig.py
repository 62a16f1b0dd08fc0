"""Drawings in moving parts, which become either a looping skeleton or a still picture."""

import math
from dataclasses import dataclass

from kit.sheets import skeleton
from kit.svg import place

SAMPLES_PER_CYCLE = 24


@dataclass(frozen=True)
class Motion:
    """One property over the loop. Times run from 0 to 1, and y points up as it does in a skeleton."""

    property: str
    keys: tuple
    ease: str = "smooth"


@dataclass(frozen=True)
class Part:
    """A drawing and the parts that move with it. Coordinates are those of SVG, with y pointing down."""

    drawing: object = ""
    box: tuple = ()  # left, top, right and bottom of the drawing
    motions: tuple = ()
    at: tuple = (0, 0)  # where the drawing's origin lies in the parent's drawing
    pivot: tuple = (0, 0)  # the point of the drawing about which it turns and grows
    scale: float = 1
    rotation: float = 0
    children: tuple = ()


def square(radius):
    return (-radius, -radius, radius, radius)


def assembly(*children, **pose):
    return Part(children=children, **pose)


def keyed(name, *keys):
    return Motion(name, keys)


def cycle(name, curve, times=1, phase=0.0):
    """Follows `curve`, a function over 0 to 1, `times` times in a loop."""
    count = SAMPLES_PER_CYCLE * times
    first = round(phase * SAMPLES_PER_CYCLE)
    values = (curve((first + index) % SAMPLES_PER_CYCLE / SAMPLES_PER_CYCLE) for index in range(count + 1))
    return Motion(name, tuple((index / count, value) for index, value in enumerate(values)), "linear")


def swing(name, start, end, times=1, phase=0.0):
    return cycle(name, lambda t: start + (end - start) * (1 - math.cos(math.tau * t)) / 2, times, phase)


def spin(degrees):
    """A steady turn; `degrees` must bring the drawing back onto itself."""
    return Motion("rotation", ((0, 0), (1, degrees)), "linear")


def drift(x, y, times=1, phase=0.0):
    """Fades in, travels by (x, y) and fades out, so that the way back is not seen."""
    return (
        cycle("x", lambda t: x * t, times, phase),
        cycle("y", lambda t: y * t, times, phase),
        cycle("alpha", lambda t: max(0, min(1, 6 * t, 5 * (0.95 - t))), times, phase),
    )


def still(part):
    """The part at rest, as an SVG element."""
    (x, y), (pivot_x, pivot_y) = part.at, part.pivot
    content = place(-pivot_x, -pivot_y, part.drawing, map(still, part.children))
    return place(x + pivot_x, y + pivot_y, content, scale=part.scale, rotate=part.rotation)


def _joints(part, name="root", parent=None, origin=(0, 0)):
    """Every part with its bone, in drawing order."""
    x, y = (part.at[axis] + part.pivot[axis] - origin[axis] for axis in (0, 1))
    bone = {"name": name, "x": x, "y": -y, "rotation": part.rotation, "scaleX": part.scale, "scaleY": part.scale}
    yield part, {**bone, "parent": parent} if parent else bone
    for index, child in enumerate(part.children):
        yield from _joints(child, f"{name}.{index}", name, part.pivot)


def _track(name, motion, seconds):
    target = "slot" if motion.property == "alpha" else "bone"
    keys = [[round(time * seconds, 3), round(value, 3)] for time, value in motion.keys]
    return {target: name, "property": motion.property, "ease": motion.ease, "keys": keys}


def animated(stem, root, seconds):
    """The files of a skeleton whose clip "1" loops `root` once in `seconds`. Equal drawings share a region."""
    regions, bones, slots, tracks = {}, [], [], []
    for part, bone in _joints(root):
        name = bone["name"]
        bones.append(bone)
        tracks += [_track(name, motion, seconds) for motion in part.motions]
        if part.drawing:
            left, top, right, bottom = part.box
            region = regions.setdefault((right - left, bottom - top, place(-left, -top, part.drawing)), name)
            x, y = (left + right) / 2 - part.pivot[0], part.pivot[1] - (top + bottom) / 2
            slots.append({"name": name, "bone": name, "region": region, "x": x, "y": y})
    pieces = {name: piece for piece, name in regions.items()}
    return skeleton(stem, pieces, bones, slots, {"1": {"duration": seconds, "tracks": tracks}})
