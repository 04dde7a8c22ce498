"""Frozen Reach: icebergs under the northern lights."""

import math

from ..palette import WHITE, Tones, tinted
from ..shapes import box
from ..svg import at, blurred, clipped, downward, fill, group
from .sea import LEFT, WIDTH, Sea, haze, peak, shore, stars, streak

AIR = "#e6e2f8"
BERG = Tones("#ffffff", "#cdeafb", "#8fbdea")
RANGE = Tones("#fdf4fb", "#cdcff3", "#a3ade6")
CLOUD = Tones("#ffffff", "#eef0ff", "#cfd0f6")
DEEP_ICE = "#6b9bdc"


def _aurora(colour, y, phase, strength):
    """A curtain of upright rays along a winding hem."""
    rays = []
    for x in range(LEFT, LEFT + WIDTH, 5):
        hem = y + 20 * math.sin(x / 74 + phase) + 8 * math.sin(x / 31 + 2 * phase)
        height = 62 + 12 * math.sin(x / 7) + 12 * math.sin(x / 17 + phase)
        brightness = strength * min(1, max(0.3, (760 - x) / 260))
        rays.append(
            fill(
                box(x, hem - height, 5, height),
                downward((0, colour, 0), (0.86, colour, brightness), (1, colour, 0)),
            )
        )
    return blurred(2, rays)


def _iceberg(x, y, scale):
    outline = (
        "M-92,4 -84,-20 -66,-26 -56,-62 -38,-70 -22,-108 -6,-116 12,-88 26,-82 36,-52 52,-66 66,-58"
        " 76,-24 88,-16 96,4Z"
    )
    lit = (
        "M-92,4 -84,-20 -66,-26 -72,-8Z M-66,-26 -56,-62 -38,-70 -44,-46 -54,-36Z M-38,-70 -22,-108"
        " -6,-116 -12,-84 -26,-66 -30,-44ZM36,-52 52,-66 50,-42 40,-30Z"
    )
    shaded = (
        "M-6,-116 12,-88 26,-82 36,-52 40,-30 30,4H12L16,-40 2,-62Z M52,-66 66,-58 76,-24 88,-16"
        " 96,4H60L62,-28Z M-44,-46 -38,-70 -30,-44 -42,4H-56Z"
    )
    cave = "M-26,4 -22,-20 -10,-33 2,-24 8,4Z"
    return at(
        x,
        y,
        shore(0, 4, 230, WHITE),
        fill(outline, BERG.base),
        fill(lit, BERG.light),
        fill(shaded, BERG.shade),
        fill(cave, DEEP_ICE),
        clipped(cave, at(6, 5, fill(cave, "#4f7cc6"))),
        haze(outline, "#8fe2ee", 0.35),
        scale=scale,
    )


def _floe(x, y, scale):
    top = "M-26,0 -14,-4 10,-4.6 27,-1 18,2.6 -10,3Z"
    return at(
        x,
        y,
        shore(0, 5, 70, WHITE),
        fill("M-26,0H27V2.6L18,6.4 -10,6.8 -26,3.6Z", BERG.shade),
        fill(top, BERG.light),
        scale=scale,
    )


def _mountains(distance, *summits):
    return group(
        peak(x, width, height, tinted(RANGE, AIR, distance), x) for x, width, height in summits
    )


def _heavens():
    return group(
        stars(150, -110, 5), _aurora("#ff9ee6", -150, 2.4, 0.3), _aurora("#86ffd0", -120, 0.6, 0.62)
    )


def _land():
    mountains = [
        _mountains(0.55, (690, 150, 34), (790, 130, 24), (950, 170, 40)),
        _mountains(
            0.15, (-10, 170, 70), (120, 190, 88), (230, 150, 52), (500, 170, 76), (590, 130, 44)
        ),
    ]
    floes = [
        _floe(524, 9, 0.7),
        _floe(246, 16, 0.8),
        _floe(292, 27, 0.5),
        _floe(452, 28, 0.9),
        _floe(140, 12, 0.6),
    ]
    return group(mountains, _iceberg(372, 4, 1), _iceberg(-20, 8, (-0.6, 0.62)), floes)


ICE = Sea(
    name="FROZEN REACH",
    sky=("#6478d0", "#8298e2", "#b6c0f0", "#fbe2ee"),
    water=Tones("#bcd4f2", "#5590d2", "#27509c"),
    glint=WHITE,
    heavens=_heavens,
    land=_land,
    cloud=lambda chance: streak(chance, CLOUD, 0.55),
)
