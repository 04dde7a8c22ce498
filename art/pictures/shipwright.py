"""What all the ships are built from."""

from .kit import gleam, inked, solid
from .palette import GOLD, INK, NIGHT, WHITE
from .shapes import disc, discs, lens, scallops, taper
from .svg import at, clipped, downward, fill, group, mirrored, stroke


def planking(sheer, tones, drops, joints):
    """Seams that follow the sheer line at each drop, and staggered joints at the given points."""
    seams = [
        at(0, drop, stroke(sheer, tones.shade, 1), at(0, 1, stroke(sheer, tones.light, 0.7, 0.55)))
        for drop in drops
    ]
    nails = [
        [
            stroke(f"M{x},{y - 3}v6", tones.shade, 0.9),
            fill(discs((x - 2.2, y, 0.55), (x + 2.2, y, 0.55)), tones.shade),
        ]
        for x, y in joints
    ]
    return group(seams, nails)


def rail(path, tones, width):
    """A moulding along a line, with the shadow that it throws."""
    thrown = at(0, width * 0.7, stroke(path, INK, width, 0.3))
    return thrown + solid(taper(path, width, width), tones, line=0.9, depth=width / 3.4)


def porthole(x, y, radius, glass=NIGHT, rim=GOLD):
    pane = radius * 0.62
    return at(
        x,
        y,
        solid(disc(0, 0, radius), rim, line=0.9, depth=radius / 5),
        inked(disc(0, 0, pane), glass, 0.6),
        gleam(f"M{-0.6 * pane},0 Q{-0.5 * pane},{-0.5 * pane} 0,{-0.6 * pane}", radius / 5, 0.7),
    )


def _spray():
    """Where a bow at the origin meets the water."""
    return fill(discs((3, -2.6, 3.6), (-2, -2, 2.8), (-5.6, -1, 1.7), (-5, -6.4, 0.9)), WHITE)


def afloat(ship, left, right, waterline):
    """Sinks a ship to her waterline, in foam that suits any sea and reaches ten points lower."""
    count = round((right - left) / 24)
    length = (right - left) / count
    above_water = scallops(left - 3 * length, waterline - 2, length, 1.9, count + 6) + "V-300H-300Z"
    crest = fill(taper(f"M0,-2 Q{length / 2},2 {length},-2", 3.6, 2, 3.6), WHITE)
    foam = [at(left + n * length, 0, crest) for n in range(count)]
    spray = mirrored((left + right) / 2, at(left, 0, _spray()))
    ripples = "".join(
        lens(left + (n + 0.5) * length, 4.4 + n % 3 * 1.5, 18, 1.3) for n in range(0, count, 2)
    )
    reflection = fill(
        f"M{left},-3H{right}l-18,13H{left + 22}Z", downward((0, NIGHT, 0.55), (1, NIGHT, 0))
    )
    return group(
        at(0, waterline, reflection),
        clipped(above_water, ship),
        at(0, waterline, foam, spray, fill(ripples, WHITE, 0.5)),
    )
