"""One description of a jointed figure, written out either as part sprites with keyframes or as a skeleton.

Figures face left. A rig is described like its drawings: in sheet pixels, with y pointing down and rotation in
degrees clockwise. The game's y points up, so the writers turn it over.
"""

import math
import plistlib
from dataclasses import dataclass

from kit.outputs import PLAYER_DATABASE, Picture, Rows, Text, insert
from kit.sheets import pack, skeleton
from kit.svg import place

SECONDS_PER_FRAME = 0.05
SKELETON_SCALE = 0.44  # the game shrinks every skeleton by this
UNIT_POSITION_SCALE = "50"
AGE = "a"


@dataclass(frozen=True)
class Part:
    name: str
    parent: str  # empty for the first part, which carries all the others
    joint: tuple  # where the part hangs, from its parent's joint
    layer: int  # order among its siblings; below 0 it is behind its parent
    box: tuple  # left, top, right and bottom of the drawing, from the joint
    drawing: object
    turn: float = 0  # rotation at rest

    @property
    def size(self):
        left, top, right, bottom = self.box
        return right - left, bottom - top

    @property
    def piece(self):
        return *self.size, place(-self.box[0], -self.box[1], self.drawing)


@dataclass(frozen=True)
class Motion:
    """A cycle. `moves` maps a part's name to its channels, each a function of the phase from 0 to 1.

    The channels x, y and turn are added to the rest pose; width and height multiply it.
    """

    frames: int
    moves: dict
    distance: int = 0  # how far one cycle carries a figure that is free to walk

    def track(self, part, channel):
        """The channel's value in every frame."""
        rest = 1 if channel in ("width", "height") else 0
        move = self.moves.get(part.name, {}).get(channel, lambda phase: rest)
        return [move(frame / self.frames) for frame in range(self.frames)]


@dataclass(frozen=True)
class Figure:
    product_id: int
    scale: float  # game units per sheet pixel
    parts: tuple  # parents before their children
    motions: tuple  # by sequence number


def wave(amplitude, cycles=1, delay=0.0, around=0.0):
    """A channel that swings to and fro; `delay` is a share of one swing."""
    return lambda phase: around + amplitude * math.sin(math.tau * (phase * cycles - delay))


def curve(values):
    """A channel that eases through `values`, a dict from phase to value, and back to the one at phase 0."""
    keys = [*values.items(), (1, values[0])]

    def value_at(phase):
        (start, first), (end, second) = next(pair for pair in zip(keys, keys[1:]) if phase < pair[1][0])
        return first + (second - first) * (1 - math.cos(math.pi * (phase - start) / (end - start))) / 2

    return value_at


def _changes(values):
    """(frame, value) pairs of a cycle, without the frames in the middle of a standstill."""
    return [
        (frame, value)
        for frame, value in enumerate(values)
        if frame == 0 or not values[frame - 1] == value == values[(frame + 1) % len(values)]
    ]


def _words(*numbers):
    return " ".join(f"{round(number, 3) + 0:g}" for number in numbers)


def _joint_list(figure):
    indices, depths, joints = {"": -1}, {"": 0}, []
    for index, part in enumerate(figure.parts):
        indices[part.name], depths[part.name] = index, depths[part.parent] + part.layer
        (left, _, _, bottom), (width, height), (x, y) = part.box, part.size, part.joint
        joints.append(_words(indices[part.parent], -left / width, bottom / height, x, -y, depths[part.name]))
    return " part ".join(joints)


def _keyframes(figure, motion, part):
    scale = 1 if part.parent else figure.scale
    tracks = (motion.track(part, channel) for channel in ("x", "y", "width", "height", "turn"))
    poses = [
        _words(part.joint[0] + x, -part.joint[1] - y, width * scale, height * scale, part.turn + turn)
        for x, y, width, height, turn in zip(*tracks)
    ]
    return " # ".join(f"{frame} {pose} 1 0" for frame, pose in _changes(poses))


def _joint_row(figure):
    sequences = (" part ".join(_keyframes(figure, motion, part) for part in figure.parts) for motion in figure.motions)
    return {
        "productid": figure.product_id,
        "age": AGE,
        "parts": _joint_list(figure),
        "animations": " seq ".join(sequences),
        "frames": ",".join(str(motion.frames) for motion in figure.motions),
        "distance": ",".join(str(motion.distance) for motion in figure.motions),
        "scale": "1",
        "c1": UNIT_POSITION_SCALE,
    }


def as_part_sprites(figure, folder):
    """The sheet and property list in `folder`, and the figure's row of the joint table."""
    sheet, regions = pack({f"{AGE}{number}.png": part.piece for number, part in enumerate(figure.parts, 1)}, 256)
    frames = {name: {"frame": "{{%d,%d},{%d,%d}}" % tuple(region)} for name, region in regions.items()}
    stem = f"{folder}/{figure.product_id}{AGE}"
    yield Picture(f"{stem}.png", sheet)
    yield Text(f"{stem}.plist", plistlib.dumps({"frames": frames}).decode())
    yield Rows(PLAYER_DATABASE, insert("product_joint", [_joint_row(figure)]))


def _bone(figure, part):
    x, y = part.joint
    if part.parent:
        return {"name": part.name, "parent": part.parent, "x": x, "y": -y, "rotation": part.turn}
    scale = round(figure.scale / SKELETON_SCALE, 3)
    return {"name": part.name, "x": x / SKELETON_SCALE, "y": -y / SKELETON_SCALE, "scaleX": scale, "scaleY": scale}


def _slots(figure, part):
    """The slots of `part` and of all that hangs on it, from back to front."""
    left, top, right, bottom = part.box
    children = sorted((child for child in figure.parts if child.parent == part.name), key=lambda child: child.layer)
    for child in children:
        if child.layer < 0:
            yield from _slots(figure, child)
    yield {"name": part.name, "bone": part.name, "region": part.name, "x": (left + right) / 2, "y": -(top + bottom) / 2}
    for child in children:
        if child.layer >= 0:
            yield from _slots(figure, child)


def _bone_track(motion, part, channel):
    values = [round(-value if channel == "y" else value, 3) for value in motion.track(part, channel)]
    keys = [*_changes(values), (motion.frames, values[0])]
    return {
        "bone": part.name,
        "property": {"x": "x", "y": "y", "turn": "rotation", "width": "scaleX", "height": "scaleY"}[channel],
        "keys": [[round(frame * SECONDS_PER_FRAME, 2), value] for frame, value in keys],
    }


def _animation(figure, motion):
    moved = (part for part in figure.parts if part.name in motion.moves)
    tracks = [_bone_track(motion, part, channel) for part in moved for channel in motion.moves[part.name]]
    return {"duration": round(motion.frames * SECONDS_PER_FRAME, 2), "tracks": tracks}


def as_skeleton(figure, folder):
    """The picture, atlas and skeleton in `folder`; each animation is named by its sequence number."""
    return skeleton(
        f"{folder}/{figure.product_id}b",
        {part.name: part.piece for part in figure.parts},
        [_bone(figure, part) for part in figure.parts],
        list(_slots(figure, figure.parts[0])),
        {str(number): _animation(figure, motion) for number, motion in enumerate(figure.motions)},
    )
