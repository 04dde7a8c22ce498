"""The colours of everything that is outlined. Each sea keeps the colours of its own scenery."""

from typing import NamedTuple


class Tones(NamedTuple):
    light: str
    base: str
    shade: str


def mix(colour, other, amount):
    """The colour moved that far, from 0 to 1, towards the other."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(start + (end - start) * amount) for start, end in pairs).hex()


def tinted(tones, colour, amount):
    return Tones(*(mix(tone, colour, amount) for tone in tones))


INK = "#34191a"
WHITE = "#ffffff"
NIGHT = "#16234a"
MOUTH = "#6e1a2c"

# Warm: whatever breaks.
PINE = Tones("#ffd993", "#eeae5c", "#c97f3a")
OAK = Tones("#e8a35c", "#c67a3b", "#985229")
CLAY = Tones("#ffab7a", "#e8743f", "#b44c2d")

# Cool: whatever does not.
STEEL = Tones("#e6f1f8", "#9fb4c9", "#667c9b")
STONE = Tones("#b5c2d2", "#8494ab", "#5b6885")
IRON = Tones("#8493b0", "#4b5672", "#2e344d")

# Ships, signs and buttons.
WALNUT = Tones("#ab6a3f", "#834628", "#5c2e20")
GOLD = Tones("#fff3a8", "#ffc933", "#de8a1b")
CREAM = Tones("#ffffff", "#fff3d6", "#e5c89c")
PARCHMENT = Tones("#fff3d0", "#f7e0ac", "#dfb979")
SNOW = Tones("#ffffff", "#f1f8ff", "#b9cdee")

# Paint, cloth and creatures.
RED = Tones("#ff8668", "#e63e35", "#ab2232")
ORANGE = Tones("#ffc46b", "#ff8f24", "#d95d1a")
YELLOW = Tones("#fffbb5", "#ffe03d", "#eda824")
GREEN = Tones("#b9f06e", "#62c23f", "#2f8c3f")
TEAL = Tones("#6fe6d2", "#1cb0ab", "#12798a")
BLUE = Tones("#8fd0ff", "#3c8fe8", "#2a5cb8")
NAVY = Tones("#5876b8", "#2f4480", "#1f2a58")
PURPLE = Tones("#c99bff", "#8f55dd", "#5f35a5")
PINK = Tones("#ffc4e1", "#ff72b4", "#cf3f91")
SKIN = Tones("#ffe0bd", "#ffbf92", "#e58f6a")
