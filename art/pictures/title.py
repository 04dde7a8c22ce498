"""The title screen. The Play button covers its lower right, the maker's button its lower left."""

from dataclasses import replace

from .cannon import cannonball
from .captain import parrot
from .effects import flame, puff
from .enemies import crab, pufferfish, turtle
from .icons import gold_anchor
from .kit import sparkle
from .lettering import embossed, headline, letters
from .palette import GOLD, ORANGE, SNOW, STEEL, WHITE
from .picture import Picture
from .pirate_ship import armed_ship
from .seas import LAGOON
from .shapes import box, polar, polygon
from .svg import at, downward, fill, group, outward, turned
from .target_ships import trader
from .wooden_pieces import braced_crate, plank, treasure, upright_plank


def _name():
    ember = fill(box(-160, -14, 320, 50), downward((0, ORANGE.base, 0), (1, ORANGE.base, 0.8)))
    anchors = [
        at(x, y, gold_anchor(2.4), scale=size, turn=turn)
        for x, y, size, turn in ((-29, 86, 0.5, 14), (29, 86, 0.5, -14), (0, 87, 0.64, 0))
    ]
    return group(
        headline(0, -2, "THREE", 28, arch=3),
        at(0, 41, embossed(letters("ANCHORS", 45, 9), 45, GOLD, ember)),
        anchors,
        sparkle(-108, 28, 7),
        sparkle(80, 23, 5),
    )


def _sunburst():
    rays = "".join(
        polygon([(0, 0), polar(300, angle), polar(300, angle + 9)]) for angle in range(0, 360, 20)
    )
    return at(406, -190, fill(rays, outward((0, WHITE, 0.45), (0.85, WHITE, 0))), scale=1.6)


def _target():
    """In the target ship's own coordinates."""
    tower = [at(x, 9, upright_plank(71, 11)) for x in (106, 166)]
    return group(
        at(54, 21.4, crab()),
        tower,
        at(136, -33, plank(71, 11)),
        at(116, 22, turtle()),
        at(116, -62.6, pufferfish()),
        at(186, 13.6, braced_crate()),
        at(188, -13, treasure()),
        trader(),
    )


def _shot():
    fireball = turned(-24, flame(), cannonball())
    return group(
        at(268, 200, puff(SNOW, STEEL.shade), scale=0.5), at(338, 162, fireball, scale=1.2)
    )


def title():
    return group(
        at(30, 192, replace(LAGOON, heavens=_sunburst).view(), scale=0.64),
        LAGOON.clouds((84, 46, 0.8), (492, 36, 0.66)),
        at(372, 140, _target(), scale=0.8),
        armed_ship(136, 310, 0.95, 54, loaded=False),
        at(103, 152, parrot(), scale=(-0.82, 0.82)),
        _shot(),
        at(290, 27, _name()),
    )


PICTURES = [Picture("bg_title.jpg", 560, 320, title)]
