"""The ship's band. Each instrument plays one note at a pitch in hertz."""

import math

from .synth import ease, frames, low_pass, phases, shaped, struck, through, times

_SCALE = "C C# D Eb E F F# G G# A Bb B".split()


def hertz(note):
    """The pitch of a note such as "F#5"."""
    semitones = _SCALE.index(note[:-1]) - _SCALE.index("A") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (semitones / 12)


def bell(pitch):
    """A small brass bell. The close pairs of modes beat, as in any bell that is not quite round."""
    modes = [
        (0.5, 0.2, 0.34),
        (1, 1, 0.28),
        (1.004, 0.35, 0.28),
        (1.19, 0.22, 0.15),
        (1.5, 0.16, 0.13),
        (2, 0.5, 0.17),
        (2.006, 0.2, 0.17),
        (2.66, 0.2, 0.07),
        (3.01, 0.2, 0.07),
        (4.13, 0.12, 0.035),
        (5.42, 0.07, 0.018),
    ]
    return struck(pitch, modes)


def chime(pitch):
    return struck(pitch, [(1, 1, 0.08), (2.76, 0.12, 0.025)], attack=0.004)


def plucked_bass(pitch):
    """A gut string plucked near the bridge: the higher a harmonic, the sooner it dies."""
    modes = [(n, math.sin(0.17 * math.pi * n) / n**1.5, 0.22 / n**0.7) for n in range(1, 12)]
    return struck(pitch, modes, attack=0.004)


def horn(pitch, length, brightness=0.68, sag=0.0):
    """Brass: it scoops up to the note and is brighter when louder. `sag` is in semitones."""
    breath = through((0, 0), (0.018, 1), (0.07, 0.85), (length, 0.7), (length + 0.07, 0))

    def lipped_pitch(t):
        scoop = 0.45 * math.exp(-t / 0.018)
        vibrato = 0.14 * ease((t - 0.15) / 0.25) * math.sin(math.tau * 5.6 * t)
        return pitch * 2 ** ((vibrato - scoop - sag * ease(2 * t / length - 1)) / 12)

    sound = []
    for t, phase in zip(times(length + 0.07), phases(length + 0.07, lipped_pitch)):
        level = breath(t)
        rolloff = brightness * (0.4 + 0.6 * level)
        # The harmonics are out of step with each other, which keeps the peaks low.
        harmonics = (rolloff**n * math.sin(n * phase + 0.4 * n * n) for n in range(1, 13))
        sound.append(level * sum(harmonics) / rolloff)
    return sound


def concertina(pitch, length):
    """Two reeds tuned a little apart, strong in the odd harmonics, muffled by their box."""
    reeds = [0.0] * frames(length + 0.06)
    for tuning, level in ((0.998, 1), (1.005, 0.55)):
        for n in range(1, 11):
            strength = level / n * (1 if n % 2 else 0.55)
            step = math.tau * pitch * tuning * n
            for i, t in enumerate(times(length + 0.06)):
                reeds[i] += strength * math.sin(step * t + n * n)
    bellows = through((0, 0), (0.02, 1), (length, 0.7), (length + 0.06, 0))
    return shaped(low_pass(reeds, lambda t: 3200), bellows)
