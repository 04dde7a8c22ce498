"""The game's sounds: which recipe makes each file, how loud it is, and how it is encoded."""

import array
import subprocess
from pathlib import Path

from . import effects, tunes
from .synth import RATE, frames, scaled_to_loudness

# File name -> (recipe, loudness of its loudest moment in LUFS). The cannon and the fanfares stand
# out, the noises of play sit under them, and a button's tap is the softest. The game turns every
# voice down by the same amount to leave room for many at once (see src/platform/audio.cpp), so
# these differences are what the player hears.
_SOUNDS = {
    "tapsound.ogg": (effects.tap, -24),
    "tapsound.mp3": (effects.tap, -24),
    "tapsound.wav": (effects.tap, -24),
    "blastoff.mp3": (effects.boom, -17),
    "wee.mp3": (effects.whoosh, -22),
    "impact.mp3": (effects.thud, -21),
    "ghostpoof.mp3": (effects.vanishing_puff, -21),
    "monsterpoof.mp3": (effects.breaking_puff, -21),
    "newround.mp3": (tunes.two_bells, -19),
    "youwin.mp3": (tunes.victory, -17),
    "youlose.mp3": (tunes.defeat, -18),
}

# Encoding lets a peak overshoot by a fraction of a decibel. Below this, none reaches -1 dBTP.
_HIGHEST_PEAK = 10 ** (-2 / 20)

# A negative MP3 quality asks for a variable bit rate. Only then does sox write the header that
# tells a decoder to skip the encoder's delay; without it every sound would start 25 ms late.
_ENCODING = {
    ".mp3": ["--compression", "-1.2"],
    ".ogg": ["--compression", "7", "--comment", ""],
    ".wav": ["--encoding", "signed-integer", "--bits", "16"],
}

# Encoding smears a sharp attack backwards. Without a moment to spread into, the very first
# sample would be a small step.
_LEAD_IN = [0.0] * frames(0.002)

NAMES = tuple(_SOUNDS)


def remake(name, directory):
    """Write the sound file `name` into `directory`, byte for byte the same every time."""
    recipe, loudness = _SOUNDS[name]
    path = Path(directory) / name
    sound = scaled_to_loudness(loudness, recipe())
    if max(map(abs, sound)) > _HIGHEST_PEAK:
        raise ValueError(f"{name} is too sharp to be this loud: soften its attack or its loudness")
    samples = array.array("f", _LEAD_IN + sound)
    repeatable = ["-R", "--no-dither"]
    source = ["--type", "f32", "--rate", str(RATE), "--channels", "1", "-"]
    subprocess.run(
        ["sox", *repeatable, *source, *_ENCODING[path.suffix], str(path)],
        input=samples.tobytes(),
        check=True,
    )
