"""Building blocks of the recipes.

A sound is a list of samples. A curve is a function of the time in seconds since the sound began.
Lengths are in seconds and frequencies in hertz; a decay is the time taken to fall to 1/e.
"""

import math
import random
from itertools import pairwise

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def times(length):
    return (i / RATE for i in range(frames(length)))


def ease(progress):
    """Smoothly from 0 to 1 as `progress` goes from 0 to 1, and level outside that."""
    return 0.5 - 0.5 * math.cos(math.pi * min(max(progress, 0), 1))


# Curves


def strike(attack, decay):
    return lambda t: ease(t / attack) * math.exp(-t / decay)


def glide(start, end, decay):
    return lambda t: end + (start - end) * math.exp(-t / decay)


def through(*points):
    """A smooth curve through (time, value) points that then stays at the last value."""

    def curve(t):
        for (start, first), (end, second) in pairwise(points):
            if t < end:
                return first + (second - first) * ease((t - start) / (end - start))
        return points[-1][1]

    return curve


# Sources


def noise(length, seed):
    generator = random.Random(seed)
    return [2 * generator.random() - 1 for _ in times(length)]


def phases(length, pitch):
    phase = 0.0
    for t in times(length):
        yield phase
        phase += math.tau * pitch(t) / RATE


def sine(length, pitch):
    return [math.sin(phase) for phase in phases(length, pitch)]


def struck(pitch, modes, attack=0.001):
    """A body that rings in `modes`, each (multiple of the pitch, level, decay), until silent."""
    sound = [0.0] * frames(8 * max(decay for _, _, decay in modes))
    for multiple, level, decay in modes:
        envelope = strike(attack, decay)
        for i, t in enumerate(times(8 * decay)):
            sound[i] += level * envelope(t) * math.sin(math.tau * pitch * multiple * t)
    return sound


# Shaping


def shaped(sound, envelope):
    return [sample * envelope(i / RATE) for i, sample in enumerate(sound)]


def scaled_to(peak, sound):
    gain = peak / max(map(abs, sound))
    return [sample * gain for sample in sound]


def _biquad(sound, b, a):
    """A second-order filter: `b` weighs this input and the last two, `a` the last two outputs."""
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in sound:
        y = b[0] * x + b[1] * x1 + b[2] * x2 - a[0] * y1 - a[1] * y2
        x1, x2, y1, y2 = x, x1, y, y1
        out.append(y)
    return out


def _as_the_ear_weighs_it(sound):
    """The K-weighting of a loudness meter: a shelf that lifts the presence band, and no rumble."""
    k = math.tan(math.pi * 1681.974450955533 / RATE)
    q, lift = 0.7071752369554196, 10 ** (3.999843853973347 / 20)
    middle = lift**0.4996667741545416 * k / q
    norm = 1 + k / q + k * k
    shelf = [(lift + middle + k * k) / norm, 2 * (k * k - lift) / norm]
    shelf.append((lift - middle + k * k) / norm)
    shelf_feedback = [2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm]

    k, q = math.tan(math.pi * 38.13547087602444 / RATE), 0.5003270373238773
    norm = 1 + k / q + k * k
    no_rumble_feedback = [2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm]
    return _biquad(_biquad(sound, shelf, shelf_feedback), [1, -2, 1], no_rumble_feedback)


def loudest_moment(sound):
    """The loudness in LUFS of the loudest 400 ms, in the 100 ms steps of a loudness meter."""
    block = frames(0.1)
    weighed = _as_the_ear_weighs_it(sound + [0.0] * 4 * block)
    energies = [sum(x * x for x in weighed[i : i + block]) for i in range(0, len(weighed), block)]
    loudest = max(sum(energies[i : i + 4]) for i in range(len(energies))) / (4 * block)
    return -0.691 + 10 * math.log10(loudest)


def scaled_to_loudness(lufs, sound):
    gain = 10 ** ((lufs - loudest_moment(sound)) / 20)
    return [sample * gain for sample in sound]


def saturated(sound, drive):
    """Round off the peaks. The overtones this adds let small speakers suggest a deep note."""
    return [math.tanh(sample) for sample in scaled_to(drive, sound)]


def _state_variable_filter(sound, frequency, q):
    """Yield (low, band, high) for each sample. Stays stable while `frequency` sweeps."""
    band_state = low_state = 0.0
    for i, sample in enumerate(sound):
        gain = math.tan(math.pi * frequency(i / RATE) / RATE)
        band = (band_state + gain * (sample - low_state)) / (1 + gain * (gain + 1 / q))
        low = low_state + gain * band
        band_state, low_state = 2 * band - band_state, 2 * low - low_state
        yield low, band, sample - band / q - low


def low_pass(sound, cutoff):
    return [low for low, _, _ in _state_variable_filter(sound, cutoff, 0.7)]


def band_pass(sound, centre, q):
    return [band for _, band, _ in _state_variable_filter(sound, centre, q)]


def high_pass(sound, cutoff):
    return [high for _, _, high in _state_variable_filter(sound, cutoff, 0.7)]


# Putting together


def mix(*layers):
    """Add up layers, each (start time, peak level, sound)."""
    total = [0.0] * max(frames(start) + len(sound) for start, _, sound in layers)
    for start, level, sound in layers:
        for i, sample in enumerate(scaled_to(level, sound), frames(start)):
            total[i] += sample
    return total


def _echoes(sound, delay, feedback):
    """Repeats of the sound, `delay` samples apart, each fainter and duller than the last."""
    out = [0.0] * len(sound)
    dulled = 0.0
    for i in range(delay, len(sound)):
        dulled += 0.6 * (out[i - delay] - dulled)
        out[i] = sound[i - delay] + feedback * dulled
    return out


def _diffused(sound, delay):
    """An all-pass filter: smears echoes in time without colouring them."""
    out = [-0.6 * sample for sample in sound]
    for i in range(delay, len(sound)):
        out[i] += sound[i - delay] + 0.6 * out[i - delay]
    return out


def _room(sound, decay):
    delays = (887, 1051, 1249, 1423, 1613, 1831)  # primes, so that the echoes seldom coincide
    walls = [_echoes(sound, delay, math.exp(-delay / RATE / decay)) for delay in delays]
    wash = [sum(samples) / len(walls) for samples in zip(*walls)]
    for delay in (347, 113, 41):
        wash = _diffused(wash, delay)
    return wash


def finished(sound, length, room_level, room_decay):
    """Give a sound its length and a little room, free of rumble and silent at both ends."""
    dry = (sound + [0.0] * frames(length))[: frames(length)]
    wet = [direct + room_level * wash for direct, wash in zip(dry, _room(dry, room_decay))]
    fades = through((0, 0), (0.001, 1), (0.8 * length, 1), (length, 0))
    return shaped(high_pass(wet, lambda t: 35), fades)
