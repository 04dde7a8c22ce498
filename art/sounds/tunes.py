"""The call for a new round and the two fanfares."""

from .instruments import bell, concertina, hertz, horn, plucked_bass
from .synth import finished, mix

_TONGUING = 0.03  # seconds of gap that keep one note clear of the next


def _part(instrument, level, beat, notes):
    """Layers for `notes`, each (starting beat, beats, one note or the notes of a chord)."""
    return [
        (start * beat, level, instrument(hertz(note), beats * beat - _TONGUING))
        for start, beats, chord in notes
        for note in chord.split()
    ]


def two_bells():
    """Ding-ding on the ship's bell: a new watch begins."""
    ding = bell(hertz("A5"))
    dry = mix((0, 0.8, ding), (0.2, 1, ding))
    return finished(dry, 1.25, room_level=0.25, room_decay=0.18)


def victory():
    """A jig in D major that skips up an octave and ends on the bell."""
    beat = 0.115
    tune = [
        (0, 1, "A4"),
        (1, 1, "D5"),
        (2, 1, "F#5"),
        (3, 2, "G5"),
        (5, 1, "D5"),
        (6, 1, "E5"),
        (7, 1, "F#5"),
        (8, 1, "G5"),
        (9, 5.5, "A5"),
    ]
    chords = [(0, 2, "D4 F#4"), (3, 2, "G4 B4"), (6, 2, "A4 C#5"), (9, 5.5, "F#4 A4 D5")]
    bass = [(0, "D3"), (3, "G2"), (6, "A2"), (9, "D3")]
    dry = mix(
        *_part(horn, 1, beat, tune),
        *_part(concertina, 0.4, beat, chords),
        *((start * beat, 0.65, plucked_bass(hertz(note))) for start, note in bass),
        (9 * beat, 0.45, bell(hertz("D6"))),
    )
    return finished(dry, 2.0, room_level=0.35, room_decay=0.16)


def defeat():
    """A muted horn trudges down D minor and runs out of breath: rueful rather than grim."""

    def muted_horn(pitch, length, sag=0.0):
        return horn(pitch, length, brightness=0.6, sag=sag)

    beat = 0.155
    tune = [(0, 2, "A4"), (2, 1, "G4"), (3, 2, "F4"), (5, 1, "E4")]
    chords = [(0, 2.5, "D4 F4"), (3, 2, "Bb3 D4"), (5, 1, "A3 C#4"), (6, 2.5, "F3 A3")]
    bass = [(0, "D3"), (3, "Bb2"), (5, "A2"), (6, "D2")]
    dry = mix(
        *_part(muted_horn, 1, beat, tune),
        (6 * beat, 1, muted_horn(hertz("D4"), 4.5 * beat, sag=1.5)),
        *_part(concertina, 0.3, beat, chords),
        *((start * beat, 0.55, plucked_bass(hertz(note))) for start, note in bass),
    )
    return finished(dry, 1.95, room_level=0.35, room_decay=0.16)
