"""The noises of play: wood, iron, powder and air. Those with a pitch are in the tunes' key, D."""

import math

from .instruments import chime, hertz
from .synth import (
    band_pass,
    finished,
    glide,
    low_pass,
    mix,
    noise,
    saturated,
    shaped,
    sine,
    strike,
    struck,
    through,
)


def _burst(centre, decay, seed):
    """The brief noise of two things meeting."""
    hiss = band_pass(noise(8 * decay, seed), lambda t: centre, q=1.2)
    return shaped(low_pass(hiss, lambda t: 2 * centre), strike(0.0006, decay))


def _splinter(pitch):
    return struck(pitch, [(1, 1, 0.009), (1.63, 0.6, 0.006), (2.76, 0.35, 0.004)])


def tap():
    """A soft mallet on a hollow wood block."""
    modes = [(0.5, 0.3, 0.012), (1, 1, 0.017), (2.32, 0.3, 0.007), (3.9, 0.1, 0.004)]
    block = struck(hertz("D5"), modes, attack=0.0015)
    mallet = _burst(1900, 0.002, seed=1)
    dry = mix((0, 1, block), (0, 0.15, mallet))
    return finished(dry, 0.14, room_level=0.12, room_decay=0.03)


def boom():
    """A cannon: the crack, a blow to the chest, the blast of smoke, and a roll across the water."""
    crack = _burst(1500, 0.012, seed=2)
    blow = shaped(sine(0.9, glide(200, 52, 0.045)), strike(0.002, 0.11))
    barrel = struck(hertz("D3"), [(1, 1, 0.07), (1.58, 0.8, 0.06), (2.44, 0.6, 0.04)])
    blast = shaped(low_pass(noise(0.9, seed=3), glide(2600, 420, 0.06)), strike(0.002, 0.12))
    shot = mix((0, 0.5, crack), (0, 0.6, blow), (0, 0.3, barrel), (0, 1, blast))
    roll = shaped(low_pass(noise(1.1, seed=4), glide(420, 130, 0.4)), strike(0.2, 0.32))
    dry = mix((0, 1, saturated(shot, 2.2)), (0.05, 0.3, roll))
    return finished(dry, 1.15, room_level=0.3, room_decay=0.2)


def whoosh():
    """The ball rushing away: torn air around a breathy whistle that climbs, then sinks."""
    length = 0.75
    pitch = through((0, hertz("A5")), (0.14, hertz("F#6")), (0.9, hertz("D5")))
    air = band_pass(noise(length, seed=5), lambda t: 1.1 * pitch(t), q=1.6)
    air = low_pass(air, lambda t: 3 * pitch(t))
    spinning_air = shaped(air, lambda t: 1 + 0.25 * math.sin(math.tau * 17 * t))
    breath = band_pass(noise(length, seed=6), pitch, q=22)
    rush = mix((0, 1, spinning_air), (0, 0.55, breath), (0, 0.22, sine(length, pitch)))
    swell = through((0, 0), (0.006, 0.3), (0.11, 1), (length, 0))
    return finished(shaped(rush, swell), 0.8, room_level=0.2, room_decay=0.1)


def thud():
    """Iron on thick timber. Short and dull, as a bouncing ball plays it again and again."""
    weight = shaped(sine(0.24, glide(190, 92, 0.018)), strike(0.0015, 0.03))
    modes = [(1, 0.7, 0.03), (1.52, 1, 0.03), (2.31, 0.9, 0.026), (3.47, 0.6, 0.016)]
    timber = struck(hertz("A3"), modes)
    contact = _burst(1300, 0.007, seed=7)
    dry = mix((0, 0.45, weight), (0, 1, timber), (0, 0.4, contact))
    return finished(saturated(dry, 1.8), 0.24, room_level=0.15, room_decay=0.05)


def vanishing_puff():
    """A soft breath of smoke, with a glint of magic left behind."""
    smoke = band_pass(noise(0.5, seed=8), glide(2200, 550, 0.08), q=1.1)
    smoke = shaped(low_pass(smoke, glide(5000, 1500, 0.12)), strike(0.016, 0.085))
    lips = shaped(sine(0.24, glide(380, 170, 0.04)), strike(0.006, 0.03))
    dry = mix(
        (0, 1, smoke),
        (0, 0.35, lips),
        (0.08, 0.2, chime(hertz("A6"))),
        (0.15, 0.14, chime(hertz("D7"))),
    )
    return finished(saturated(dry, 1.2), 0.55, room_level=0.3, room_decay=0.12)


def breaking_puff():
    """A round pop like a drawn cork, a cough of dust, and splinters clattering after it."""
    pop = shaped(sine(0.2, glide(260, 760, 0.022)), strike(0.002, 0.022))
    dust = band_pass(noise(0.3, seed=9), glide(1700, 800, 0.05), q=0.9)
    dust = shaped(low_pass(dust, lambda t: 4000), strike(0.004, 0.045))
    dry = mix(
        (0, 1, pop),
        (0, 0.75, dust),
        (0.004, 0.4, _splinter(1480)),
        (0.047, 0.36, _splinter(1120)),
        (0.081, 0.3, _splinter(1730)),
        (0.128, 0.2, _splinter(940)),
        (0.186, 0.11, _splinter(1310)),
    )
    return finished(saturated(dry, 1.3), 0.32, room_level=0.18, room_decay=0.06)
