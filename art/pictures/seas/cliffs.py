"""Sunset Cliffs: a golden evening."""

from random import Random

from ..kit import glow
from ..palette import Tones, tinted
from ..shapes import box, disc, lens
from ..svg import at, clipped, fill, group, rightward
from .sea import Sea, glitter, gulls, haze, shore, soft, streak

AIR = "#fbbf8e"
DUSK = "#cf93b4"
SUNLIGHT = "#fff0b4"
ROCK = Tones("#f5a06e", "#bd6568", "#8a4a6c")
TURF = Tones("#e2bb62", "#a08e55", "#756a5a")
CLOUD = Tones("#ffd2b8", "#fbb4a4", "#ffe0ac")
SUN_X = 246


def _cliff(outline, lit, shaded, turf):
    chance = Random(outline)
    strata = "".join(
        lens(chance.uniform(-90, 110), y, chance.uniform(30, 70), 2) for y in range(-110, 4, 3)
    )
    return group(
        fill(outline, ROCK.base),
        clipped(
            outline, fill(lit, ROCK.light), fill(shaded, ROCK.shade), fill(strata, ROCK.shade, 0.4)
        ),
        haze(outline, AIR, 0.3),
        soft(turf, TURF, depth=1.4),
    )


def _lighthouse(x, y):
    tower = "M-7,0 -4.6,-30H4.6L7,0Z"
    beam = fill("M0,-35 68,-46V-25Z", rightward((0, SUNLIGHT, 0.6), (1, SUNLIGHT, 0)))
    cottage = soft(
        "M4,0V-8L13,-13 22,-8V0Z",
        Tones("#ffe9cf", "#f6cdb8", "#c995a0"),
        fill("M2,-7 13,-15 24,-7Z", "#b8485a"),
        depth=1,
    )
    striped_tower = soft(
        tower,
        Tones("#fff6e0", "#ffe2c8", "#d3a0a6"),
        fill(box(-8, -12, 16, 6) + box(-8, -24, 16, 6), "#d6505c", 0.9),
        depth=2.4,
    )
    lamp = [
        glow(0, -35, 16, 16, SUNLIGHT),
        fill(box(-3.4, -38, 6.8, 7), "#fffbe0"),
        fill(box(-6.6, -32, 13.2, 2.4, 1) + "M-5.6,-38 0,-44 5.6,-38Z", "#7d3f62"),
    ]
    return at(x, y, beam, cottage, striped_tower, lamp)


def _sea_arch():
    outline = (
        "M-82,6 -76,-16 -78,-30 -70,-52 -68,-70 -40,-78 10,-84 58,-92 72,-86 74,-62 82,-48 81,-28"
        " 92,-12 96,6H6L2,-18 -4,-38 -16,-50 -32,-49 -43,-36 -46,-16 -44,6Z"
    )
    lit = (
        "M-90,8V-80H-56L-60,-54 -67,-40 -64,-24 -70,8Z M-16,-50 -2,-58 12,-44 10,-28 20,-12 18,8H0Z"
        " M24,-88H36L32,-62 36,-46 27,-56Z"
    )
    shaded = (
        "M56,-94 52,-66 60,-50 54,-30 64,-14 60,8H100V-94Z M-16,-50 -30,-58 -48,-46 -55,-22"
        " -53,8H-40Z"
    )
    turf = (
        "M-71,-69Q-60,-79 -40,-81L10,-87 58,-95Q74,-94 75,-84Q66,-81 60,-85Q48,-78 36,-82Q20,-74"
        " 6,-78Q-12,-70 -28,-74Q-46,-66 -54,-70Q-62,-64 -71,-69Z"
    )
    return group(
        shore(-62, 6, 66, SUNLIGHT),
        shore(52, 6, 120, SUNLIGHT),
        _lighthouse(26, -87),
        _cliff(outline, lit, shaded, turf),
    )


def _stack(x, y, scale):
    outline = "M-17,2 -13,-16 -15,-30 -10,-46 -11,-60 8,-63 12,-48 10,-34 16,-18 19,2Z"
    turf = "M-13,-59Q-2,-69 10,-62Q9,-57 3,-59Q-4,-55 -13,-59Z"
    return at(
        x,
        y,
        shore(0, 2, 56, SUNLIGHT),
        _cliff(
            outline,
            "M-20,4V-64H-4L-5,-44 -9,-30 -6,-16 -9,4Z",
            "M4,-64 5,-46 2,-32 8,-16 7,4H22V-64Z",
            turf,
        ),
        scale=scale,
    )


def _mesas(x, scale, distance):
    tones = tinted(ROCK, DUSK, distance)
    outline = (
        "M-130,0 -112,-10 -106,-30H-78L-72,-16 -52,-18 -46,-48 -4,-52 2,-34 22,-32 28,-14 56,-12"
        " 62,-26H86L94,-9 130,0Z"
    )
    shaded = "M-86,-32 -82,0H-60L-72,-32Z M-16,-54 -12,-28 -2,0H40L20,-54Z M78,-28 80,0H130V-28Z"
    return at(
        x,
        0,
        fill(outline, tones.base),
        clipped(outline, fill(shaded, tones.shade)),
        haze(outline, AIR, 0.45),
        scale=scale,
    )


def _heavens():
    veils = "".join(
        lens(x, y, length, 3.4)
        for x, y, length in (
            (SUN_X - 22, -34, 110),
            (SUN_X + 30, -19, 130),
            (110, -58, 150),
            (590, -66, 170),
            (760, -44, 190),
            (920, -72, 150),
        )
    )
    sun = [
        glow(SUN_X, -20, 240, 150, SUNLIGHT, 0.75),
        fill(disc(SUN_X, -22, 45), SUNLIGHT, 0.35),
        fill(disc(SUN_X, -22, 34), "#fffad8"),
    ]
    return group(sun, fill(veils, "#fbb48a", 0.6))


def _land():
    mesas = [
        _mesas(50, 1.2, 0.8),
        _mesas(760, (-1.5, 1.5), 0.93),
        _mesas(950, (1.2, 2), 0.9),
        _mesas(560, 0.95, 0.78),
    ]
    stacks = [_stack(516, 9, 0.8), _stack(-6, 10, 1.45), _stack(30, 7, 0.6)]
    return group(
        mesas,
        glitter(SUN_X, SUNLIGHT),
        at(384, 2, _sea_arch()),
        stacks,
        gulls(ROCK.shade, (282, -96, 1), (300, -108, 0.75), (266, -112, 0.6)),
    )


CLIFFS = Sea(
    name="SUNSET CLIFFS",
    sky=("#9a6cb8", "#cf7fa6", "#f6a592", "#ffdc9c"),
    water=Tones("#f7bd98", "#a86fa2", "#54468e"),
    glint=SUNLIGHT,
    heavens=_heavens,
    land=_land,
    cloud=lambda chance: streak(chance, CLOUD, 0.8),
)
