"""The house style: inked, three-toned solids lit from the upper left, and small trimmings."""

from .palette import GOLD, INK, PINE, WHITE
from .shapes import disc, oval, star, taper
from .svg import at, clipped, fill, group, outward, stroke


def inked(shape, paint, line=1, ink=INK):
    """A flat shape. The outline lies outside it, so united shapes share one."""
    return (stroke(shape, ink, 2 * line) if line else "") + fill(shape, paint)


def solid(shape, tones, *markings, line=1, depth=1.6, ink=INK):
    """A shape with a lit rim, a shaded side `depth` wide, and markings kept inside it."""
    rim = 0.55 * depth
    body = clipped(shape, at(0.7 * rim, rim, fill(shape, tones.base)), shift=(-0.7 * depth, -depth))
    lit = at(-0.7 * depth, -depth, fill(shape, tones.light))
    return inked(shape, tones.shade, line, ink) + clipped(shape, lit, body, markings)


def limb(path, tones, *widths, line=1):
    """A leg, tail or spar: a solid along a path."""
    return solid(taper(path, *widths), tones, line=line, depth=max(widths) / 4)


def crease(path, width=0.8, colour=INK, opacity=None):
    """A brush line that thins at both ends."""
    return fill(taper(path, width * 0.45, width, width * 0.45), colour, opacity)


def shadow(shape, opacity=0.25):
    return fill(shape, INK, opacity)


def gleam(path, width=1.2, opacity=0.8):
    return crease(path, width, WHITE, opacity)


def glow(x, y, across, down, colour, opacity=1):
    halo = outward((0, colour, opacity), (0.45, colour, 0.45 * opacity), (1, colour, 0))
    return fill(oval(x, y, across, down), halo)


def sparkle(x, y, size, opacity=None):
    return fill(star(x, y, size, size * 0.26, 4), WHITE, opacity)


def rivets(points, radius=0.9, tones=GOLD):
    return group(
        [
            fill(disc(x + radius / 4, y + radius / 3, radius * 1.2), INK, 0.6),
            fill(disc(x, y, radius), tones.base),
            fill(disc(x - radius / 4, y - radius / 4, radius / 2), tones.light),
        ]
        for x, y in points
    )


def rope(path, width=1.6):
    return group(
        stroke(path, INK, width + 1.2),
        stroke(path, PINE.shade, width),
        stroke(path, PINE.light, width * 0.75, dashes=f"{width * 0.6} {width * 1.3}"),
    )
