"""The little of SVG that the pictures need.

A *shape* is path data; shapes that run clockwise are united by adding them. A *drawing* is markup,
or any nesting of lists and generators of it, painted first to last.
"""

import hashlib


class Definition:
    """A gradient, clip path or filter. It is named after its content, so repeats are harmless."""

    def __init__(self, name, *children, **attributes):
        self.id = "d" + hashlib.sha1(_tag(name, *children, **attributes).encode()).hexdigest()[:12]
        self.markup = _tag(name, *children, id=self.id, **attributes)

    def __str__(self):
        return f"url(#{self.id})"


def _flatten(drawing):
    return drawing if isinstance(drawing, str) else "".join(map(_flatten, drawing))


def _tag(name, *children, **attributes):
    given = {key.replace("_", "-"): value for key, value in attributes.items() if value is not None}
    definitions = "".join(value.markup for value in given.values() if isinstance(value, Definition))
    listed = "".join(f' {key}="{value}"' for key, value in given.items())
    return f"{definitions}<{name}{listed}>{_flatten(children)}</{name}>"


def document(width, height, *drawing):
    return _tag(
        "svg",
        drawing,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        stroke_linecap="round",
        stroke_linejoin="round",
    )


def fill(shape, paint, opacity=None):
    return _tag("path", d=shape, fill=paint, fill_opacity=opacity)


def stroke(shape, paint, width, opacity=None, dashes=None):
    return _tag(
        "path",
        d=shape,
        fill="none",
        stroke=paint,
        stroke_width=width,
        stroke_opacity=opacity,
        stroke_dasharray=dashes,
    )


def group(*drawing, opacity=None):
    return _tag("g", drawing, opacity=opacity)


def at(x, y, *drawing, scale=1, turn=0):
    """Moves the drawing's origin to (x, y). The scale may be a pair; the turn is clockwise."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x} {y}) rotate({turn}) scale({across} {down})"
    return _tag("g", drawing, transform=transform)


def turned(degrees, *drawing):
    return at(0, 0, drawing, turn=degrees)


def scaled(scale, *drawing):
    return at(0, 0, drawing, scale=scale)


def on_end(*drawing):
    """Swaps x and y, which stands a drawing up and leaves it lit from the upper left."""
    return at(0, 0, drawing, scale=(1, -1), turn=90)


def mirrored(axis, *drawing):
    """The drawing and its reflection in the upright line x = axis."""
    half = group(drawing)
    return half + at(2 * axis, 0, half, scale=(-1, 1))


def clipped(shape, *drawing, shift=(0, 0)):
    outline = _tag("path", d=shape, transform=f"translate({shift[0]} {shift[1]})")
    return _tag("g", drawing, clip_path=Definition("clipPath", outline))


def _filtered(drawing, primitive):
    effect = Definition(
        "filter",
        primitive,
        x="-50%",
        y="-50%",
        width="200%",
        height="200%",
        color_interpolation_filters="sRGB",
    )
    return _tag("g", drawing, filter=effect)


def blurred(radius, *drawing):
    return _filtered(drawing, _tag("feGaussianBlur", stdDeviation=radius))


def drained(saturation, *drawing):
    return _filtered(drawing, _tag("feColorMatrix", type="saturate", values=saturation))


def moonlit(*drawing):
    dimmed = "0.66 0 0 0 0  0 0.68 0 0 0.01  0 0 0.8 0 0.09  0 0 0 1 0"
    return _filtered(drawing, _tag("feColorMatrix", type="matrix", values=dimmed))


def _stops(stops):
    return [
        _tag("stop", offset=offset, stop_color=colour, stop_opacity=(opacity or [1])[0])
        for offset, colour, *opacity in stops
    ]


def downward(*stops):
    """A gradient from a shape's top to its bottom; a stop is (offset, colour[, opacity])."""
    return Definition("linearGradient", _stops(stops), x2=0, y2=1)


def rightward(*stops):
    return Definition("linearGradient", _stops(stops))


def outward(*stops):
    return Definition("radialGradient", _stops(stops))
