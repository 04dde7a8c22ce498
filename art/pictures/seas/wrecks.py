"""Wreck Coast: green mist, fanged rocks and what is left of other ships."""

from ..kit import crease, glow
from ..palette import Tones, tinted
from ..shapes import discs, oval, taper
from ..svg import at, blurred, clipped, fill, group, stroke
from .sea import Sea, gulls, haze, moon, peak, shore, soft, streak

AIR = "#c6e2bc"
MOONLIGHT = "#f2fbd2"
ROCK = Tones("#79aa92", "#528278", "#3b6566")
TIMBER = Tones("#64867a", "#456460", "#334d50")
CLOUD = Tones("#dff2d2", "#c8e4c6", "#a6cdb6")
MOSS = Tones("#a9cf84", "#7cb072", "#588c68")
HOLLOW = "#24404a"
WISP = "#d4ff9c"
FOG = "#a9d6b8"


def _skull_rock():
    outline = (
        "M-72,6 -62,-12 -52,-15 -43,-26 -41,-37 -53,-46 -50,-60 -53,-77 -41,-97 -27,-103 -17,-112"
        " 12,-111 24,-104 38,-99 51,-76 48,-60 52,-47 40,-37 42,-24 56,-19 62,-8 74,6Z"
    )
    lit = (
        "M-74,8V-114H8L-8,-102 -28,-95 -40,-78 -20,-80 -5,-67 -20,-75 -42,-72 -44,-56 -34,-42"
        " -44,-42 -36,-24 -46,-8 -58,8ZM6,-66 18,-80 34,-78 19,-75Z"
    )
    shaded = (
        "M20,-114 24,-94 39,-76 38,-54 44,-46 28,-39 33,-18 42,-8 40,8H76V-114Z"
        "M-36,-57 -28,-48 -12,-49 -15,-43 -30,-42Z M11,-49 26,-48 35,-57 30,-42 14,-43Z"
    )
    face = (
        "M-36,-71 -20,-74 -7,-62 -12,-49 -28,-48 -37,-57Z M33,-72 35,-57 26,-48 11,-49 6,-62"
        " 19,-74Z M0,-53 7,-36 0,-39 -7,-36ZM-29,8 -26,-25 -20,-27 -16,-14 -11,-28 -6,-28 -2,-17"
        " 3,-28 8,-28 13,-13 18,-27 24,-25 28,8Z"
    )
    moss = taper("M-44,-92 Q-30,-108 -12,-111 Q4,-113 16,-109", 3, 10, 3)
    moss += taper("M-34,-100 -35,-86 M-25,-105 -25,-94 M-14,-109 -15,-90 M-4,-110 -4,-101", 7, 1.6)
    return group(
        shore(0, 6, 180, MOONLIGHT),
        fill(outline, ROCK.base),
        clipped(
            outline,
            fill(lit, ROCK.light),
            fill(shaded, ROCK.shade),
            fill(face, HOLLOW),
            crease("M12,-110 6,-98 13,-91 8,-82", 1.8, ROCK.shade),
        ),
        soft(moss, MOSS, depth=1.6),
        haze(outline, AIR, 0.22),
        [glow(x, -59, 10, 10, WISP, 0.9) for x in (-21, 20)],
    )


def _wreck(tones):
    hull = "M-52,-34 -24,-30 -23,-20 10,-17 6,-11 16,-8 9,-2 20,4 14,30H-36Q-50,0 -52,-34Z"
    rag = "M-30,-78 12,-78 13,-60 8,-65 5,-50 -1,-60 -7,-54 -11,-66 -17,-48 -22,-60 -28,-54Z"
    ship = [
        stroke("M-9,-92 -50,-34M-9,-92 22,-30", tones.shade, 0.7),
        fill(rag, tinted(tones, AIR, 0.55).light),
        fill(taper("M-9,-16 -9,-96 M-33,-79 15,-79", 3.8, 2.2), tones.shade),
        fill(
            taper("M24,14 Q32,-4 26,-24 M36,14 Q44,-2 39,-19 M48,10 Q54,-4 51,-16", 4, 1.6),
            tones.base,
        ),
        soft(
            hull,
            tones,
            stroke("M-52,-22H-22M-50,-11H10M-48,-1H14", tones.shade, 1),
            fill(discs((-36, -16, 2.4), (-20, -6, 2.4), (-6, -6, 2.4)), WISP),
            depth=2.4,
        ),
    ]
    return group(
        shore(2, 0, 128, MOONLIGHT), clipped("M-90,-130H90V0H-90Z", at(0, -2, ship, turn=13))
    )


def _fangs(distance, *rocks):
    return group(
        peak(x, width, height, tinted(ROCK, FOG, distance), x) for x, width, height in rocks
    )


def _mist(*banks):
    return blurred(4, fill("".join(oval(*bank) for bank in banks), "#e0f2d4", 0.5))


def _heavens():
    return at(262, -132, moon(23, MOONLIGHT, "#dcefc7", MOONLIGHT))


def _land():
    far_coast = [
        _fangs(
            0.74,
            (-10, 110, 84),
            (130, 90, 70),
            (200, 70, 44),
            (330, 80, 76),
            (470, 90, 104),
            (540, 80, 62),
            (610, 60, 34),
        ),
        _fangs(0.84, (700, 60, 26), (742, 44, 40), (900, 70, 30), (960, 60, 48)),
        at(820, 1, _wreck(tinted(TIMBER, FOG, 0.85)), scale=(-0.45, 0.45)),
        _mist((140, -6, 190, 9), (560, -6, 170, 9), (880, -2, 160, 6)),
    ]
    near_rocks = at(0, 5, _fangs(0.25, (-14, 64, 104), (22, 50, 62), (456, 54, 66), (488, 36, 34)))
    wreck = at(272, 14, _wreck(TIMBER), scale=0.86)
    reef = at(560, 12, shore(8, 0, 64, MOONLIGHT), _fangs(0.15, (0, 26, 34), (18, 20, 18)))
    mist = _mist((60, 6, 90, 4), (440, 6, 90, 4), (330, -26, 44, 3))
    return group(
        far_coast,
        near_rocks,
        at(392, 2, _skull_rock()),
        wreck,
        reef,
        mist,
        gulls(ROCK.shade, (452, -128, 0.9), (470, -138, 0.65)),
    )


WRECKS = Sea(
    name="WRECK COAST",
    sky=("#48908a", "#68ab98", "#9ccaa8", "#d6ebc2"),
    water=Tones("#b0d8b4", "#46968a", "#1f5a66"),
    glint=MOONLIGHT,
    heavens=_heavens,
    land=_land,
    cloud=lambda chance: blurred(0.7, streak(chance, CLOUD, 0.55)),
)
