"""The maker's mark: "tovrin" in round lower case, its i a lighthouse."""

from .kit import glow, rivets, sparkle
from .lettering import printed
from .palette import CREAM, GOLD, INK, NAVY, RED, TEAL
from .picture import Picture
from .shapes import box, disc, scallops
from .svg import at, clipped, downward, fill, group, rightward, scaled, stroke


def beacon_wordmark(colour):
    """About the origin, 260 wide."""
    strokes = (
        "M-118,-30V8Q-118,22 -103,22M-128,-14H-103" + disc(-69, 4, 18.4) + "M-37,-14 -20,22 -3,-14"
        "M15,22V-14M15,4Q16,-15 36,-14 M87,22V-14M87,2C88,-20 120,-20 120,2V22"
    )
    tower = "M49,28 53,-18H65L69,28Z"
    beam = fill("M0,0 74,-13V9Z", rightward((0, GOLD.base, 0.95), (1, GOLD.base, 0)))
    beams = at(59, -30, beam, scaled((-1, 1), beam))
    lighthouse = [
        fill(tower, colour),
        clipped(tower, stroke("M48,3 74,-5M48,20 74,12", RED.base, 7.4)),
        fill(disc(59, -30, 6.6), GOLD.base),
        fill(box(49.6, -23, 18.8, 4, 2) + "M50,-36 59,-45 68,-36Z", colour),
    ]
    return group(stroke(strokes, colour, 12), beams, lighthouse)


def logo():
    """The picture stands ten points right of and below the middle of the screen, so the mark,
    from the lighthouse's roof to the last letter, is centred ten points left of and above the
    picture's middle."""
    return at(
        240,
        124,
        at(4, 0, beacon_wordmark(NAVY.base)),
        stroke(scallops(-126, 42, 28, 3.6, 9), TEAL.base, 4.4),
        printed(0, 72, "P R E S E N T S", 11, NAVY.light),
    )


def banner():
    """Its right 25 points may be off the screen."""
    field = box(0, 0, 320, 48)
    swell = [
        fill(scallops(x, y, 20, 2, 18) + "V48H0Z", colour)
        for x, y, colour in ((-10, 37, NAVY.light), (0, 41, NAVY.base))
    ]
    night = [
        fill(field, downward((0, NAVY.shade), (1, NAVY.base))),
        glow(98, 12, 50, 24, GOLD.light, 0.2),
    ]
    stars = [sparkle(x, y, 2, 0.7) for x, y in ((16, 12), (146, 30), (286, 11), (304, 26))]
    motto = [
        printed(218, 15, "SMALL GAMES FOR", 9.4, CREAM.base),
        printed(218, 28, "LONG VOYAGES", 9.4, GOLD.base),
    ]
    frame = [
        stroke(field, GOLD.base, 6),
        stroke(field, INK, 2.2),
        rivets([(x, y) for x in (6.6, 313.4) for y in (6.6, 41.4)], 1.2),
    ]
    return group(
        night, swell, stars, at(76, 24, beacon_wordmark(CREAM.base), scale=0.4), motto, frame
    )


PICTURES = [Picture("tov_logo.png", 500, 300, logo), Picture("pic_tovrin_ad.jpg", 320, 48, banner)]
