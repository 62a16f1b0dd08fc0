"""SVG elements as plain strings. Coordinates are pixels from the top-left corner.

Keyword arguments become attributes, with `_` written as `-`: `stroke_width=3`, `opacity=0.5`.
"""

import hashlib
import math
import re
from xml.sax.saxutils import escape

_definitions = {}


def _text(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def _join(parts):
    return "".join(part if isinstance(part, str) else _join(part) for part in parts if part)


def element(tag, *children, **attributes):
    """Children are strings or nested iterables of strings; empty ones are dropped."""
    listed = "".join(f' {key.replace("_", "-")}="{_text(v)}"' for key, v in attributes.items() if v is not None)
    return f"<{tag}{listed}>{_join(children)}</{tag}>"


def _define(tag, *children, **attributes):
    name = "d" + hashlib.sha1(element(tag, *children, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


def document(width, height, *children):
    """A whole picture, with the gradients, clips and filters that its children refer to."""
    body, used = _join(children), {}
    pending = [body]
    while pending:
        for name in re.findall(r"url\(#(\w+)\)", pending.pop()):
            if name not in used:
                used[name] = _definitions[name]
                pending.append(used[name])
    size = {"width": width, "height": height, "viewBox": f"0 0 {width} {height}"}
    return element("svg", element("defs", used.values()), body, xmlns="http://www.w3.org/2000/svg", **size)


def rect(x, y, width, height, fill, radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def path(outline, fill, **style):
    return element("path", d=outline, fill=fill, **style)


def stroke(outline, colour, width, **style):
    """A line with round ends along a path."""
    return path(
        outline, "none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **style
    )


def polygon(points, fill, rounding=0, **style):
    """`rounding` softens the corners, and grows the shape by as much."""
    if rounding:
        style.update(stroke=fill, stroke_width=2 * rounding, stroke_linejoin="round")
    return element("polygon", points=" ".join(f"{_text(x)},{_text(y)}" for x, y in points), fill=fill, **style)


def star(x, y, outer, inner, fill, tips=5, **style):
    corners = ((inner if i % 2 else outer, math.pi * i / tips) for i in range(2 * tips))
    return polygon([(x + r * math.sin(a), y - r * math.cos(a)) for r, a in corners], fill, **style)


def lettering(x, y, words, size, fill, **style):
    """Bold text centred on `x`, for the few pictures on which the game puts no label."""
    font = {"font_family": "Liberation Sans", "font_weight": "bold", "text_anchor": "middle", **style}
    return element("text", escape(words), x=x, y=y, font_size=size, fill=fill, **font)


def group(*children, **style):
    return element("g", *children, **style)


def place(x, y, *children, scale=1, rotate=0, flip=False, **style):
    """Children drawn around their own origin, moved to (x, y)."""
    transform = f"translate({_text(x)} {_text(y)}) rotate({_text(rotate)}) scale({-scale if flip else scale} {scale})"
    return group(*children, transform=transform, **style)


def clipped(shape, *children):
    return group(*children, clip_path=_define("clipPath", shape))


def blurred(radius, *children, **style):
    blur = element("feGaussianBlur", stdDeviation=radius)
    return group(*children, filter=_define("filter", blur, x="-50%", y="-50%", width="200%", height="200%"), **style)


def _stops(colours):
    """Each colour is "#rrggbb" or a pair of that and an opacity; they are spread evenly."""
    for index, colour in enumerate(colours):
        colour, opacity = (colour, 1) if isinstance(colour, str) else colour
        yield element("stop", offset=index / (len(colours) - 1), stop_color=colour, stop_opacity=opacity)


def linear(*colours, across=False):
    """A gradient fill from top to bottom, or from left to right."""
    return _define("linearGradient", _join(_stops(colours)), x1=0, y1=0, x2=int(across), y2=int(not across))


def radial(*colours):
    """A gradient fill from the centre outward."""
    return _define("radialGradient", _join(_stops(colours)))
