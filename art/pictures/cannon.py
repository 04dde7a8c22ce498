"""The cannon, its ball, and the shot counter's icon."""

from .kit import gleam, inked, solid
from .palette import CREAM, GOLD, IRON, NIGHT, Tones
from .picture import Picture
from .shapes import box, disc, oval
from .svg import at, fill, group, scaled

BRONZE = Tones("#ffe9a0", "#eab040", "#ab6a26")
SHOT = Tones(IRON.base, IRON.shade, NIGHT)


def cannon():
    """About its pivot at the origin, pointing up. The pivot is the mouth: a stage rests the
    waiting ball there, in front of the gun, so the barrel runs back from the ball to the breech
    and nothing of it lies ahead of the ball, whichever way it aims."""
    chase = "M-6.4,5H6.4L8.4,27.6C8.4,32.8 -8.4,32.8 -8.4,27.6Z"
    bell = "M-9,-1.4H9C9,3 6.6,4.6 6.4,8.6H-6.4C-6.6,4.6 -9,3 -9,-1.4Z"
    bands = [
        solid(box(-half, y, 2 * half, 3.4, 1.2), IRON, line=0.8, depth=1)
        for y, half in ((14.4, 8), (24.2, 9))
    ]
    knob = solid(disc(0, 32, 2.4), BRONZE, depth=1)
    tube = solid(chase, BRONZE, gleam("M-3.4,12 -4.2,20 -5.2,29", 1.8, 0.7), depth=3.2)
    muzzle = solid(bell, BRONZE, gleam("M-6.8,1.6 Q-6,4 -4.8,5.4", 1.4, 0.7), depth=2.2)
    mouth = [
        solid(oval(0, -1.4, 9, 3.2), BRONZE, line=0.9, depth=0.9),
        fill(oval(0, -1.1, 7, 2.2), NIGHT),
    ]
    return group(knob, tube, bands, muzzle, mouth)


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
