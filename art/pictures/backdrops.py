"""Each sea as the game shows it: two halves of a stage, two cloud layers and a menu."""


from .picture import Picture
from .pirate_ship import armed_ship
from .seas import SEAS
from .seas.sea import HORIZON, LEFT
from .shapes import box
from .svg import at, downward, fill, group

STAGE_TOP = -80
SEAM = 450

# (x, y, scale): below the score and the prompt, and clear of the layer's edges.
CLOUDS = {
    "left": [(84, 82, 0.9), (250, 112, 0.5), (392, 76, 0.68)],
    "right": [(70, 108, 0.55), (222, 84, 1), (400, 100, 0.62)],
}


def stage_half(sea, left):
    return at(-left, HORIZON - STAGE_TOP, sea.view())


def menu(sea):
    """The land is veiled so that the buttons stand out, and the ship keeps clear of the waves."""
    clouds = sea.clouds((404, 20, 0.7), (514, 70, 0.5))
    air = sea.sky[-1]
    veil = fill(
        box(0, 90, 560, 160), downward((0, air, 0), (0.5, air, 0.3), (0.84, air, 0.3), (1, air, 0))
    )
    return group(at(-14, HORIZON, sea.view()), veil, clouds, armed_ship(192, 276, 0.2))


def _pictures(area, sea):
    cloud_suffix = area if area > 1 else ""
    return [
        Picture(f"bg_maingame{area}1.png", 500, 480, stage_half, sea, LEFT),
        Picture(f"bg_maingame{area}2.png", 550, 480, stage_half, sea, SEAM),
        # The area menu shows the first sea too, and wider.
        Picture(f"bg_levelselectmenu{area}.png", 560 if area == 1 else 540, 320, menu, sea),
        *(
            Picture(f"pic_clouds_{side}{cloud_suffix}.png", 480, 320, sea.clouds, *CLOUDS[side])
            for side in CLOUDS
        ),
    ]


PICTURES = [picture for area, sea in enumerate(SEAS, 1) for picture in _pictures(area, sea)]
