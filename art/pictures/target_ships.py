"""The creatures' four ships. They cover the pieces, so only a prow rises above the deck."""

from .faces import eye, fangs
from .hard_pieces import snow_cap
from .kit import glow, inked, limb, rivets, rope, solid
from .palette import (
    CREAM, GOLD, GREEN, INK, IRON, MOUTH, NAVY, NIGHT, OAK, ORANGE, PINE, RED, STEEL, TEAL, WHITE,
    Tones,
)
from .picture import Picture
from .shapes import box, disc, discs, scallops, star, taper
from .shipwright import afloat, planking, porthole, rail
from .svg import at, downward, fill, group, stroke
from .wooden_pieces import lantern

DECK = 45
WATERLINE = 90
HULL = "M40,46H447C447,66 442,84 432,98H118C84,88 54,72 40,46Z"
KEEL = "M112,96 C80,86 50,72 38,44 "
DRIFTWOOD = Tones("#8f8a78", "#625c56", "#403a40")
FADED_PAINT = Tones("#a495b5", "#75648c", "#4e4166")
CRIMSON = Tones("#c9505a", "#9c2c43", "#681d3c")
WEED = Tones("#9ccf62", "#5c9a48", "#3a6c40")


def _level(y):
    return f"M30,{y} 450,{y}"


def _ship(prow, tones, trim, *markings, over=""):
    joints = [(x + row * 37, 68.5 + row * 9) for row in range(3) for x in range(110, 430, 74)]
    hull = solid(
        HULL,
        tones,
        planking(_level(46), tones, range(18, 54, 9), joints),
        fill(box(30, 62, 420, 36), downward((0, NIGHT, 0), (1, NIGHT, 0.35))),
        markings,
        depth=3.4,
        line=1.3,
    )
    ship = group(hull, prow, rail(f"M45,{DECK + 2.8} 446,{DECK + 2.8}", trim, 5), over)
    return afloat(ship, 89, 438, WATERLINE)


def _lifebuoy(x):
    ring = disc(x, 68, 6.4)
    stripes = stroke(ring, ORANGE.base, 4.4, dashes="1.05 9")
    return group(
        rope(f"M{x},50 {x},60", 1.2), stroke(ring, INK, 6.2), stroke(ring, WHITE, 4.4), stripes
    )


def trader():
    """A gaily painted island boat with a scrolled stem."""
    stem = limb(KEEL + "C32,32 22,26 24,16 C26,4 42,6 41,17 C40,23 33,22 33,18", OAK, 4, 8, 7, 5, 3)
    band = [
        fill(box(30, 46, 420, 19), CREAM.base),
        fill(scallops(36, 57, 14, 2.6, 30) + "V65H30Z", RED.base),
        rail(_level(65), PINE, 2.4),
    ]
    floats = [_lifebuoy(x) for x in (212, 342)]
    return _ship(stem, TEAL, OAK, band, [porthole(x, 76, 5) for x in (147, 277, 407)], over=floats)


def _dragon():
    head = "M37,13C33,5 23,5 19,11L10,12Q8,8 4.6,10Q1,14 4,19L20,20Q20,24 8,26Q9,31 17,30L33,29Z"
    mane = "M31,8 43,7 39,13 48,17 41,21 48,28 41,30 46,39 36,40Z"
    scales = "".join(
        scallops(x, y, 4.4, 1.3, 3) for x, y in ((25, 33), (27, 38), (30, 43), (33, 48))
    )
    neck = solid(
        taper(KEEL + "C33,36 30,28 31,18", 4, 7, 14, 16),
        GOLD,
        stroke(scales, GOLD.shade, 0.8),
        depth=2.6,
    )
    jaws = [
        inked("M6,19H22V27H9Q12,23 6,19Z", MOUTH, 0.5),
        limb("M17,24 Q8,21 2,25", RED, 2.6, 1, line=0.6),
        fangs(5, 19.4, 12, 3.2, 3),
    ]
    horn = limb("M28,9 Q32,2 41,2.4", CREAM, 4, 1)
    nostril = fill(disc(6.6, 13.4, 1), INK)
    return group(
        solid(mane, RED),
        neck,
        jaws,
        horn,
        solid(head, GOLD, depth=2),
        eye(23, 14, 3.2, -22, GOLD),
        nostril,
    )


def _shield(x, field, blazon):
    face = disc(x, 62, 9)
    markings = [fill(star(x, 62, 9, 3.6, 4), blazon.base), stroke(face, GOLD.shade, 2.4)]
    return solid(face, field, markings) + rivets([(x, 62)], 2.3, STEEL)


def _oar(x):
    return fill(disc(x, 76, 3), INK) + limb(f"M{x},76 {x + 13},96", PINE, 2.4, 4, line=0.8)


def galley():
    """A dragon-headed raider hung with shields."""
    shields = [[_shield(x, CREAM, RED), _shield(x + 35, TEAL, GOLD)] for x in range(104, 430, 70)]
    oars = [_oar(x) for x in range(156, 420, 35)]
    return _ship(_dragon(), CRIMSON, GOLD, over=[shields, oars])


def _breach():
    hole = (
        "M-20,-6H-8L-11,-10 -6,-14H12L9,-11 14,-8 11,-6H21L17,-2 20,3H8L11,7 7,11H-13L-10,7"
        " -14,3H-22L-18,-1Z"
    )
    edge = at(0, 1.4, fill(hole, DRIFTWOOD.light))
    ribs = limb("M-6,-12.6 -6,9.6 M5,-12.6 5,9.6", DRIFTWOOD, 2.6, 2.6, line=0.6)
    return group(edge, inked(hole, INK, 0.6), glow(0, 1, 17, 11, GREEN.light, 0.75), ribs)


def _weed():
    strands = taper("M0,0 C-3,5 3,5 0,10 M7,0 C4,9 10,9 7,18 M14,0 C11,4 17,4 14,8", 5, 1.4)
    return solid(box(-3, -2.6, 21, 5, 2.4) + strands, WEED, line=0.8, depth=1.1)


def ghost_ship():
    """Holed, weedy, and lit from within."""
    stem = [
        stroke("M13,17V25", INK, 1),
        limb(KEEL + "C32,28 28,16 11,16", DRIFTWOOD, 4, 8, 3),
        glow(14, 33, 14, 16, GREEN.light, 0.8),
        at(5, 24, lantern(GREEN, IRON), scale=0.7),
    ]
    holes = [at(196, 70, _breach()), at(352, 70, _breach(), scale=(-1, 1))]
    ports = [
        [glow(x, 64, 14, 12, GREEN.light, 0.5), porthole(x, 64, 6, GREEN.light, IRON)]
        for x in (128, 250, 298, 410)
    ]
    barnacles = [
        solid(discs((x, 81, 2.4), (x + 5, 83, 1.8), (x + 2.6, 77, 1.4)), CREAM, line=0.6, depth=0.8)
        for x in (146, 272, 388)
    ]
    weeds = [at(x, 48, _weed()) for x in (76, 150, 218, 314, 376)]
    return _ship(stem, DRIFTWOOD, FADED_PAINT, holes, ports, barnacles, over=weeds)


def icebreaker():
    """Iron-plated, with a tusk for a bowsprit and snow on her rail."""
    stem = [
        limb(KEEL + "L35,37", STEEL, 5, 8, 8),
        solid(
            taper("M35,36 6,16", 7, 1.2),
            CREAM,
            stroke("M28,36l2,-9M21,31l2,-9M14,26l2,-8", CREAM.shade, 1.2),
        ),
        solid(disc(35, 37, 5.4), GOLD),
    ]
    plates = [
        fill(box(30, 46, 420, 26), NAVY.base),
        stroke("".join(f"M{x},46V72" for x in range(150, 450, 50)), NAVY.shade, 1.2),
        rivets(
            [(x + dx, y) for x in range(150, 450, 50) for dx in (-3.4, 3.4) for y in (56, 62, 68)],
            0.8,
            STEEL,
        ),
        rail(_level(73), CREAM, 2.6),
        [porthole(x, 62, 6, GOLD.light, STEEL) for x in range(175, 430, 50)],
        eye(104, 61, 6, -18, NAVY),
    ]
    snow = [
        snow_cap(x, DECK, width)
        for x, width in ((44, 52), (122, 66), (214, 48), (290, 70), (392, 55))
    ]
    return _ship(stem, RED, STEEL, plates, over=snow)


SHIPS = (trader, galley, ghost_ship, icebreaker)
PICTURES = [Picture(f"bg_ship2{area}.png", 450, 100, ship) for area, ship in enumerate(SHIPS, 1)]
