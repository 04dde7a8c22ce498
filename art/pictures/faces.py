"""The eyes and teeth that the creatures and figureheads share."""

from .kit import crease, inked
from .palette import INK, MOUTH, PINK, WHITE
from .shapes import box, disc, oval, polygon
from .svg import at, clipped, fill, turned


def eye(x, y, radius, frown, lid, white=WHITE):
    """An eye under a brow that falls to the right by `frown` degrees."""
    ball = disc(0, 0, radius)
    pupil = fill(disc(-0.26 * radius, 0.14 * radius, 0.52 * radius), INK)
    glint = fill(disc(-0.42 * radius, -0.02 * radius, 0.18 * radius), WHITE)
    level = -0.52 * radius
    eyelid = clipped(ball, fill(box(-radius, -radius, 2 * radius, radius + level), lid.base))
    brow = crease(f"M{-1.15 * radius},{level} 0,{level} {1.15 * radius},{level}", 1.35)
    return at(x, y, inked(ball, white, 0.7), pupil, glint, turned(frown, eyelid, brow))


def scowl(left, right, y, radius, lid, white=WHITE):
    return eye(right, y, radius, -20, lid, white) + eye(left, y, radius, 20, lid, white)


def fangs(x, y, width, height, count):
    """A row of teeth hanging from y, or standing on it if the height is negative."""
    step = width / count / 2
    points = [(x + n * step, y + height * (n % 2)) for n in range(2 * count + 1)]
    return inked(polygon(points), WHITE, 0.3)


def grin(x, y, width, height):
    """An open, toothy smile under the point (x, y)."""
    half = width / 2
    mouth = (
        f"M{-half},-0.6Q0,1"
        f" {half},-0.6C{half * 0.7},{height * 1.3} {-half * 0.7},{height * 1.3} {-half},-0.6Z"
    )
    inside = clipped(
        mouth,
        fill(oval(0.6, height, half * 0.5, height * 0.4), PINK.base),
        fangs(-half, -0.3, width, height * 0.62, 4),
    )
    return at(x, y, inked(mouth, MOUTH, 0.6), inside)
