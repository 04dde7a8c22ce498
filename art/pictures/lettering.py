"""The game's own capitals and figures: skeletons 100 high, written with a fat oval nib."""

import math

from .kit import inked, solid
from .palette import CREAM, INK
from .shapes import sweep, trace
from .svg import at, fill, group

NIB = (31, 20)
GAP = 35

_BOWL = "M36,0 C12,0 0,22 0,50 C0,78 12,100 36,100 C60,100 72,78 72,50 C72,22 60,0 36,0"
_SKELETONS = {  # width, strokes
    "A": (76, "M6,100 38,0 70,100 M18,69 58,69 M0,100 14,100 M62,100 76,100 M28,0 38,0"),
    "C": (62, "M60,24 60,10 C52,2 44,0 36,0 C12,0 0,22 0,50 C0,80 14,100 38,100 Q54,100 62,87"),
    "D": (72, "M8,0 8,100 M0,0 30,0 C86,0 86,100 30,100 L0,100"),
    "E": (58, "M8,0 8,100 M0,0 54,0 56,14 M8,49 38,49 M0,100 56,100 58,84"),
    "F": (54, "M8,0 8,100 M0,0 54,0 56,14 M8,52 38,52 M0,100 18,100"),
    "G": (
        70,
        (
            "M61,20 61,10 C52,2 44,0 36,0 C12,0 0,22 0,50 C0,80 14,100 36,100 Q54,100 64,90"
            "L64,60 M48,60 70,60"
        ),
    ),
    "H": (
        74,
        "M8,0 8,100 M66,0 66,100 M8,50 66,50 M0,0 15,0 M59,0 74,0 M0,100 15,100M59,100 74,100",
    ),
    "I": (18, "M9,0 9,100 M0,0 18,0 M0,100 18,100"),
    "K": (70, "M8,0 8,100 M58,0 12,56 M30,42 64,100 70,100 M0,0 15,0 M0,100 15,100 M52,0 66,0"),
    "L": (54, "M8,0 8,100 M0,0 18,0 M0,100 52,100 55,82"),
    "M": (96, "M8,100 12,0 48,76 84,0 88,100 M2,0 12,0 M84,0 94,0 M0,100 15,100 M81,100 96,100"),
    "N": (75, "M8,100 8,0 67,100 67,0 M0,0 8,0 M0,100 16,100 M59,0 75,0"),
    "O": (72, _BOWL),
    "P": (62, "M8,0 8,100 M0,0 30,0 C74,0 74,58 28,58 L8,58 M0,100 18,100"),
    "R": (
        70,
        "M8,0 8,100 M0,0 30,0 C72,0 72,53 28,53 L8,53 M34,55 C54,62 48,100 70,100M0,100 15,100",
    ),
    "S": (54, "M50,20 50,8 Q40,0 27,0 C-4,0 -8,36 26,48 C64,60 60,100 27,100 Q12,100 2,91 L2,79"),
    "T": (70, "M0,16 2,0 68,0 70,16 M35,0 35,100 M25,100 45,100"),
    "U": (74, "M8,0 8,62 C8,113 66,113 66,62 L66,0 M0,0 15,0 M59,0 74,0"),
    "V": (74, "M6,0 37,100 68,0 M0,0 14,0 M60,0 74,0"),
    "W": (108, "M6,0 28,100 54,22 80,100 102,0 M0,0 14,0 M94,0 108,0"),
    "Y": (70, "M6,0 35,56 64,0 M35,56 35,100 M0,0 13,0 M57,0 70,0 M25,100 45,100"),
    "Z": (58, "M1,15 3,0 55,0 2,100 56,100 58,84"),
    "0": (56, "M28,0 C-9,0 -9,100 28,100 C65,100 65,0 28,0"),
    "1": (36, "M0,17 20,0 20,100 M4,100 36,100"),
    "2": (54, "M2,22 C2,-8 52,-8 52,26 C52,54 8,66 1,100 L54,100"),
    "3": (54, "M3,12 C20,-8 52,-1 50,23 Q48,44 22,46 Q54,47 54,73 C54,104 14,108 0,86"),
    "4": (62, "M46,100 46,0 40,0 -2,70 62,70"),
    "5": (54, "M49,0 8,0 4,46 C26,32 54,40 54,68 C54,104 14,108 0,87"),
    "6": (56, "M46,2 C14,-6 0,28 0,60 C0,112 56,112 56,69 C56,34 12,34 2,62"),
    "7": (54, "M0,14 1,0 54,0 Q24,46 20,100"),
    "8": (
        56,
        "M28,46 C-4,42 -4,0 28,0 C60,0 60,42 28,46 C-10,50 -10,100 28,100C66,100 66,50 28,46",
    ),
    "9": (56, "M10,98 C42,106 56,72 56,40 C56,-12 0,-12 0,31 C0,66 44,66 54,38"),
    "!": (4, "M2,0 2,58 M2,94 2,100"),
    "?": (50, "M0,20 C0,-8 50,-8 50,22 C50,44 24,42 24,62 M24,95 24,100"),
    ".": (4, "M2,92 2,100"),
    ",": (6, "M6,92 5,102 0,114"),
    " ": (4, ""),
}
_KERNING = {
    "LA": -4,
    "AY": -22,
    "AV": -20,
    "VA": -20,
    "AT": -14,
    "TA": -14,
    "WA": -16,
    "OA": -8,
    "PA": -14,
    "TO": -4,
    "YO": -10,
    "RY": -10,
    "RT": -6,
    "AC": -6,
    "AG": -6,
    "OV": -6,
}


def letters(text, size, arch=0):
    """The text as a shape `size` high about the origin, its ends drooping by `arch` points."""
    skeleton, pen = [], 0
    for previous, character in zip(" " + text, text):
        width, strokes = _SKELETONS[character]
        pen += _KERNING.get(previous + character, 0)
        skeleton += [[(pen + x, y) for x, y in line] for line in trace(strokes)]
        pen += width + GAP
    scale = size / (100 + NIB[1])
    half = (pen - GAP) * scale / 2

    def place(x, y):
        x, y = x * scale - half, (y - 50) * scale
        if not arch:
            return x, y
        radius = half * half / (2 * arch)
        return (radius - y) * math.sin(x / radius), radius - (radius - y) * math.cos(x / radius)

    nib = (NIB[0] * scale, NIB[1] * scale)
    return "".join(sweep([place(*point) for point in line], lambda _: nib) for line in skeleton)


def printed(x, y, text, size, colour=INK):
    """Small plain lettering centred on (x, y)."""
    return at(x, y, fill(letters(text, size), colour))


def embossed(shape, size, tones=CREAM, *markings):
    """A letter or symbol about `size` high, standing proud of its ground."""
    line = 0.55 + size / 26
    sides = (at(0, size * step / 48, inked(shape, INK, line)) for step in (1, 2, 3))
    return group(sides, solid(shape, tones, markings, line=line, depth=size / 19))


def headline(x, y, text, size, tones=CREAM, arch=0):
    """Embossed lettering centred on (x, y)."""
    return at(x, y, embossed(letters(text, size, arch), size, tones))
