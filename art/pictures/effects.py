"""Smoke, fire, waves and the ring that shows the force of an aim."""

from .kit import glow, inked, solid
from .palette import CREAM, GOLD, NAVY, ORANGE, PINE, SNOW, STEEL, WHITE, YELLOW
from .picture import Picture
from .shapes import disc, discs, lens, polar, star
from .svg import at, fill, group, outward, scaled


def aim_ring():
    """Rings of light: the same all round, and with no hard edge to blur when it is enlarged."""
    light = outward(
        (0.5, WHITE, 0),
        (0.56, WHITE, 0.3),
        (0.59, WHITE, 0),
        (0.78, YELLOW.light, 0.1),
        (0.89, YELLOW.light, 0.5),
        (0.915, WHITE),
        (0.935, WHITE),
        (0.955, GOLD.base),
        (0.975, ORANGE.base, 0.8),
        (1, ORANGE.base, 0),
    )
    return fill(disc(48, 48, 48), light)


def flame():
    """A comet's tail for a ball at the origin that flies to the right."""
    tongues = (
        "M1,-12C-9,-14 -15,-9 -25,-12Q-22,-8 -18,-6.6Q-27,-6 -35,-1Q-27,-1 -22,2.4Q-26,5 -29,10"
        "Q-22,7 -17,8.6Q-11,13 1,12A12,12 0 0 0 1,-12Z"
    )
    return group(
        glow(-4, 0, 20, 19, ORANGE.light, 0.8),
        fill(tongues, ORANGE.base, 0.92),
        scaled((0.74, 0.8), fill(tongues, YELLOW.base)),
        scaled(0.5, fill(tongues, YELLOW.light)),
        fill(discs((-31, -8, 1.2), (-33, 5, 1)), YELLOW.base),
    )


def blast():
    """The game turns it by 30 degrees and puts it at (-10, 3) from the ball."""
    return at(27, 27, at(10, -3, flame()), turn=-30)


def puff(tones, ink):
    """A ball of smoke about the origin."""
    back = discs(
        (-19, 3, 11),
        (-12, -12, 12),
        (5, -16, 12),
        (19, -5, 11),
        (17, 11, 11),
        (1, 15, 12),
        (-13, 14, 9),
        (0, 0, 16),
    )
    billows = [
        solid(disc(x, y, radius), tones, line=0, depth=radius / 4.4)
        for x, y, radius in ((9, 7, 12), (8, -9, 10), (-7, 8, 9), (-8, -6, 11))
    ]
    return solid(back, tones, billows, depth=4, line=1.1, ink=ink)


def ball_smoke():
    wisps = discs((-33, -13, 3.4), (33, -19, 3.8), (34, 17, 2.6), (-28, 24, 3), (-22, -27, 2.2))
    return at(40, 35, puff(SNOW, STEEL.shade), solid(wisps, SNOW, line=0.9, ink=STEEL.shade))


def smash():
    stars = [
        inked(star(*polar(reach, angle), size, size * 0.48, 5), GOLD.base, 0.8)
        for angle, reach, size in ((-38, 37, 6), (160, 33, 5), (-128, 33, 4.4), (48, 35, 4.4))
    ]
    splinters = [
        at(
            *polar(30, angle),
            solid("M-3,-1.4 4,-1.8 2.6,0 4,1.4 -3,1.4Z", PINE, line=0.7, depth=0.8),
            turn=angle + 20
        )
        for angle in (-80, 8, 112, 196)
    ]
    flash = scaled((1.12, 1), inked(star(0, 0, 33, 20, 11), YELLOW.base, 1, ORANGE.shade))
    return at(40, 35, flash, scaled(0.8, puff(CREAM, ORANGE.shade)), splinters, stars)


def long_wave():
    crest = (
        "M2,11C14,11 20,8 26,3.4C29,8 36,10 42,9.6C47,9 51,7 54,4.4C58,9 68,11.4 78,11C66,13.6"
        " 58,12 54,8.6C47,13.6 33,13.6 26,8C20,12.6 12,13 2,11Z"
    )
    return group(
        fill(lens(40, 12.4, 66, 4), NAVY.base, 0.16),
        fill(crest, WHITE, 0.75),
        fill(discs((30, 2.6, 0.9), (33, 4.6, 0.6), (58, 3.4, 0.7)), WHITE, 0.8),
    )


def short_wave():
    return fill(
        "M1,7Q7,6.6 10,2.6Q14,7 20,4Q24,7 29,7Q23,9 20,6.6Q14,9.6 10,6Q6,8.8 1,7Z", WHITE, 0.7
    )


PICTURES = [
    Picture("pic_orb.png", 96, 96, aim_ring),
    Picture("blastglow.png", 54, 54, blast),
    Picture("pic_poof.png", 80, 70, ball_smoke),
    Picture("pic_enemypoof.png", 80, 70, smash),
    Picture("pic_wave1.png", 80, 15, long_wave),
    Picture("pic_wave2.png", 30, 10, short_wave),
]
