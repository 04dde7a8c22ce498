"""The game's sounds: which recipe makes each file, how loud it is, and how it is encoded."""

import array
import subprocess
from pathlib import Path

from . import effects, tunes
from .synth import RATE, frames, scaled_to

# File name -> (recipe, peak as a share of full scale). The mixer has no limiter, so the peaks
# leave room for the boom's tail, the whoosh, two thuds, two puffs and a fanfare all at once.
_SOUNDS = {
    "tapsound.ogg": (effects.tap, 0.25),
    "tapsound.mp3": (effects.tap, 0.25),
    "tapsound.wav": (effects.tap, 0.25),
    "blastoff.mp3": (effects.boom, 0.52),
    "wee.mp3": (effects.whoosh, 0.12),
    "impact.mp3": (effects.thud, 0.28),
    "ghostpoof.mp3": (effects.vanishing_puff, 0.17),
    "monsterpoof.mp3": (effects.breaking_puff, 0.24),
    "newround.mp3": (tunes.two_bells, 0.19),
    "youwin.mp3": (tunes.victory, 0.32),
    "youlose.mp3": (tunes.defeat, 0.25),
}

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
    recipe, peak = _SOUNDS[name]
    path = Path(directory) / name
    samples = array.array("f", _LEAD_IN + scaled_to(peak, recipe()))
    repeatable = ["-R", "--no-dither"]
    source = ["--type", "f32", "--rate", str(RATE), "--channels", "1", "-"]
    subprocess.run(
        ["sox", *repeatable, *source, *_ENCODING[path.suffix], str(path)],
        input=samples.tobytes(),
        check=True,
    )
