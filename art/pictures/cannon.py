"""The cannon, its ball, and the shot counter's icon."""

from .kit import gleam, inked, solid
from .palette import CREAM, GOLD, IRON, NIGHT, Tones
from .picture import Picture
from .shapes import box, disc, oval
from .svg import at, fill, group, scaled

BRONZE = Tones("#ffe9a0", "#eab040", "#ab6a26")
SHOT = Tones(IRON.base, IRON.shade, NIGHT)


def cannon():
    """About its pivot at the origin, pointing up."""
    barrel = "M-6,-29H6L8.8,18C9,30 -9,30 -8.8,18Z"
    bands = [
        solid(box(-half, y, 2 * half, 3.2, 1.2), IRON, line=0.8, depth=1)
        for y, half in ((-18, 7.6), (13, 9.1))
    ]
    knob = solid(disc(0, 30.4, 3.4), BRONZE, depth=1.2)
    tube = solid(barrel, BRONZE, gleam("M-3.4,-26 -4.4,-4 -5.4,21", 2, 0.7), depth=3.4)
    trunnion = solid(disc(0, 0, 3.4), GOLD, line=0.8)
    muzzle = [
        solid("M-8.4,-32Q0,-35.4 8.4,-32L7,-26.4H-7Z", BRONZE, line=0.9),
        fill(oval(0, -31.8, 5.6, 1.2), NIGHT),
    ]
    return group(knob, tube, bands, trunnion, muzzle)


def cannonball():
    """About the origin."""
    shine = [
        fill(disc(-2, -2.2, 5.4), IRON.base),
        at(-3.4, -3.8, fill(oval(0, 0, 2.5, 1.6), CREAM.light), turn=-40),
        gleam("M6.6,2 Q5.4,5.8 1.6,6.8", 1.1, 0.35),
    ]
    return solid(disc(0, 0, 8.8), SHOT, shine, line=1.1, depth=2)


def shot_icon():
    return at(11, 11, inked(disc(0, 0, 10), CREAM.base, 0.8), scaled(0.86, cannonball()))


PICTURES = [
    Picture.centred("pic_cannon.png", 20, 70, cannon),
    Picture.centred("pic_cannonball.png", 20, 20, cannonball),
    Picture("pic_life.png", 22, 22, shot_icon),
]
