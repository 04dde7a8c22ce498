"""The result panels, with room for their anchors and buttons, and the area menu's caption."""

from .enemies import crab, jellyfish, octopus, penguin
from .kit import inked, sparkle
from .palette import GOLD, NAVY, PARCHMENT, TEAL
from .picture import Picture
from .shapes import box, oval
from .signs import notice_board, ribbon
from .svg import at, downward, fill, group


def victory():
    return group(
        notice_board(3, 30, 434, 121),
        inked(box(31, 66, 158, 65, 12), downward((0, TEAL.shade), (1, TEAL.base)), 1.1),
        ribbon(220, 25, 210, 40, "VICTORY!", 27, paint=GOLD),
        [sparkle(*star) for star in ((80, 14, 7), (64, 22, 3.6), (362, 12, 6), (378, 21, 3.6))],
    )


def defeat():
    """The same in every sea, so one of each sea's crews gloats over the empty cannon."""
    crews = [
        (octopus, 24, 55, 1.14),
        (jellyfish, 80, 54, 1.14),
        (crab, 13, 90, 1.42),
        (penguin, 82, 84, 1.18),
    ]
    return group(
        notice_board(3, 30, 294, 121),
        fill(oval(78, 129, 62, 6), PARCHMENT.shade),
        [at(x, y, creature(), scale=scale) for creature, x, y, scale in crews],
        ribbon(150, 27, 218, 35, "OUT OF SHOTS!", 20, NAVY),
    )


PICTURES = [
    Picture("bg_win.png", 440, 154, victory),
    Picture("bg_lose.png", 300, 154, defeat),
    Picture("lbl_levelselection.png", 300, 62, ribbon, 152, 24, 240, 34, "CHOOSE A SEA", 21),
]
