"""The anchor that rates a stage, and the game's icon."""

from .kit import gleam, glow, inked, solid, sparkle
from .palette import BLUE, GOLD, NAVY, NIGHT, TEAL, WHITE
from .picture import Picture
from .shapes import box, scallops, taper
from .svg import at, clipped, downward, fill, group, scaled, stroke

LAUNCHER_ICON = "three-anchors.png"

# About the origin, 38 wide and 50 high.
ANCHOR = (
    taper("M0,-23 C6.4,-23 6.4,-13.6 0,-13.6 C-6.4,-13.6 -6.4,-23 0,-23", 3.4, 3.4)
    + taper("M0,-12 0,19", 5, 6.4)
    + taper("M-10,-7.4 0,-7.4 10,-7.4", 5.2, 4, 5.2)
    + taper("M-14,8 C-12,17 -6,20 0,20.6 C6,20 12,17 14,8", 4, 7, 4)
    + "M-16.6,1 -7.4,9.4 -18.4,13Z M16.6,1 18.4,13 7.4,9.4Z M-4,22H4L0,25.4Z"
)


def gold_anchor(line=1.6):
    return solid(ANCHOR, GOLD, gleam("M-1.2,-2 -1.3,6 -1.4,14", 1.3), line=line, depth=1.7)


def earned_anchor():
    return at(21, 27, gold_anchor(), sparkle(11, -17, 7))


def unearned_anchor():
    """Smaller, flat and dim: the place where an anchor would hang."""
    return at(21, 28, group(inked(ANCHOR, NIGHT, 1.5, WHITE), opacity=0.6), scale=0.86)


def game_icon():
    tile = box(3, 3, 58, 58, 13)
    swells = [
        fill(scallops(x, y, 16, 2.4, 5) + "V64H0Z", colour)
        for x, y, colour in ((-8, 40, TEAL.light), (0, 46, TEAL.base), (-8, 53, TEAL.shade))
    ]
    consorts = [
        at(x, 34, gold_anchor(2), scale=0.5, turn=turn) for x, turn in ((16, 16), (48, -16))
    ]
    return group(
        inked(tile, downward((0, NAVY.light), (0.3, BLUE.base), (0.7, BLUE.light)), 2),
        clipped(tile, glow(32, 28, 28, 28, WHITE, 0.6), swells, stroke(tile, GOLD.base, 3.4)),
        consorts,
        at(32, 31.4, gold_anchor(), scale=0.86),
    )


PICTURES = [
    Picture("pic_anchor_o.png", 42, 55, earned_anchor),
    Picture("pic_anchor.png", 42, 55, unearned_anchor),
    Picture("icon.png", 64, 64, game_icon),
    Picture(LAUNCHER_ICON, 256, 256, lambda: scaled(4, game_icon()), twin=False),
]
