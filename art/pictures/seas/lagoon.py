"""Palm Lagoon: a tropical morning."""

from random import Random

from ..kit import crease, glow
from ..palette import WHITE, Tones, tinted
from ..shapes import box, disc, discs, lens, taper
from ..svg import at, clipped, downward, fill, group
from .sea import Sea, gulls, haze, hills, shore, soft

AIR = "#c9f1ee"
JUNGLE = Tones("#9fe07c", "#52b86c", "#2f9470")
MOUNTAIN = Tones("#a6dba0", "#6dbb98", "#4c9c9c")
SAND = Tones("#fff8d8", "#fbe6ac", "#e8c78e")
TRUNK = Tones("#dcb583", "#b98c62", "#93705a")
CLOUD = Tones("#ffffff", "#f6fcff", "#c6e4f8")


def palm(x, y, scale, lean=1):
    frond = "M0,0C8,-11 24,-11 33,3L26,-1 25,3 19,-2.6 17,2 12,-3 9,1.4Z"
    crown = [
        at(0, 0, fill(frond, colour), scale=(side * size, size), turn=side * turn)
        for turn, size, colour in (
            (38, 0.8, JUNGLE.shade),
            (-52, 0.75, JUNGLE.shade),
            (8, 1, JUNGLE.base),
            (-24, 0.9, JUNGLE.light),
        )
        for side in (1, -1)
    ]
    rings = crease("M-2,-8 4,-7 M-1,-17 5,-15 M1,-26 7,-24 M4,-35 10,-32", 0.9, TRUNK.shade)
    trunk = soft(taper("M0,0 Q1,-28 13,-50", 6, 3), TRUNK, rings, depth=1.6)
    top = at(13, -51, crown, fill(discs((-2, 2.6, 2.3), (2.4, 3, 2.3)), TRUNK.shade))
    return at(x, y, trunk, top, scale=(scale * lean, scale))


def _thicket(left, right, y, size, tones):
    chance = Random(left)
    clumps = [
        (x, y - chance.uniform(0, size * 0.8), size * chance.uniform(0.7, 1.2))
        for x in range(left, right, round(size * 1.3))
    ]
    chance.shuffle(clumps)
    return group(
        soft(
            discs(
                (x, top, r),
                (x - r * 0.8, top + r * 0.4, r * 0.7),
                (x + r * 0.8, top + r * 0.4, r * 0.7),
            ),
            tones,
            depth=r / 3,
        )
        for x, top, r in clumps
    )


def _beach(x, y, width):
    half = width / 2
    shallows = fill(lens(x, y + 3, width * 1.35, 16), "#9cf5dc", 0.7)
    sand = soft(
        f"M{x - half},{y}c{half / 2},-12 {1.5 * half},-12 {width},0q{-half},3 {-width},0Z",
        SAND,
        depth=1.6,
    )
    return group(shallows, shore(x, y + 1, width * 1.12, WHITE), sand)


def _volcano():
    cone = (
        "M236,0C280,-14 312,-48 332,-98Q338,-104 345,-99Q354,-103 362,-98C370,-76 380,-60"
        " 394,-52Q404,-66 413,-58C428,-30 452,-10 484,0Z"
    )
    lit = (
        "M332,-100C314,-48 282,-14 236,0H282Q312,-24 320,-52L322,-34Q336,-62 339,-100Z"
        " M404,-62Q394,-40 380,-26Q400,-34 408,-62Z"
    )
    shaded = (
        "M353,-104Q352,-76 362,-58L352,-64Q358,-30 384,0H490V-104H414L410,-60Q412,-36"
        " 398,-22Q396,-40 394,-52L380,-104Z"
    )
    falls = [
        fill("M335,-54Q343,-68 352,-54L355,-8H332Z", MOUNTAIN.shade),
        fill("M340,-56Q344,-58 347,-56Q346,-34 350,-8H337Q341,-34 340,-56Z", "#d8fbff"),
        crease("M343,-52 342.4,-36 M345,-40 346,-20 M341.6,-30 341,-14", 1, "#8fd8ee"),
    ]
    smoke = fill(
        taper("M347,-100 C344,-116 362,-112 368,-122 C372,-130 388,-124 400,-130", 9, 7, 10, 1),
        WHITE,
        0.5,
    )
    slopes = clipped(cone, fill(lit, MOUNTAIN.light), fill(shaded, MOUNTAIN.shade), falls)
    return group(smoke, fill(cone, MOUNTAIN.base), slopes, haze(cone, AIR, 0.45))


def _cumulus(chance):
    heaps = [
        (x + chance.uniform(-3, 3), 10 - r * 0.62, r * chance.uniform(0.85, 1.15))
        for x, r in ((-42, 8), (-27, 13), (-8, 20), (14, 15), (31, 11), (44, 6))
    ]
    return group(
        clipped(
            box(-70, -50, 140, 62), soft(discs(*heaps) + box(-56, 4, 112, 8, 4), CLOUD, depth=4.6)
        ),
        opacity=0.88,
    )


def _heavens():
    chance = Random(3)
    bank = discs(
        *((x, chance.uniform(-14, 8), chance.uniform(14, 32)) for x in range(-50, 1020, 27))
    )
    sun = [
        glow(222, -132, 150, 100, "#fffbe0", 0.5),
        fill(disc(222, -132, 24), "#fffbe0", 0.3),
        fill(disc(222, -132, 17), "#fffdea"),
    ]
    return group(sun, fill(bank, downward((0, WHITE, 0.55), (0.7, WHITE, 0.05))))


def _land():
    far_coast = [
        hills(-90, 290, 40, "#98d6dc", 4),
        hills(420, 720, 34, "#a0dbde", 2),
        hills(790, 1060, 24, "#a9e0e2", 9),
    ]
    island = [
        _volcano(),
        _thicket(272, 460, -9, 9, tinted(JUNGLE, AIR, 0.28)),
        _beach(362, 5, 250),
        _thicket(282, 330, -6, 6, JUNGLE),
        _thicket(372, 446, -6, 6, JUNGLE),
        palm(272, 2, 0.62, -1),
        palm(288, 1, 0.8),
        palm(436, 1, 0.85),
        palm(424, 2, 0.6, -1),
    ]
    islet = [_beach(530, 3, 44), palm(528, -1, 0.42, -1), palm(533, -1, 0.33)]
    western_isle = [
        _beach(-4, 8, 130),
        _thicket(-30, 24, -3, 6, JUNGLE),
        palm(-20, 3, 1.05, -1),
        palm(6, 3, 0.85),
    ]
    return group(
        far_coast,
        island,
        islet,
        western_isle,
        gulls(WHITE, (430, -104, 1), (448, -114, 0.75), (462, -98, 0.6)),
    )


LAGOON = Sea(
    name="PALM LAGOON",
    sky=("#2586d7", "#4aaae9", "#8dd6f3", "#d6f6f0"),
    water=Tones("#7fe0dc", "#27b7d0", "#1280bc"),
    glint=WHITE,
    heavens=_heavens,
    land=_land,
    cloud=_cumulus,
)
