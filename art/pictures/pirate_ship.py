"""The player's ship. A stage draws the cannon and the ball behind her, just above CRADLE."""

from .cannon import cannon, cannonball
from .captain import captain, skull
from .icons import ANCHOR
from .kit import crease, glow, inked, limb, rivets, rope, shadow, solid
from .palette import CREAM, GOLD, IRON, NIGHT, OAK, PINE, RED, STEEL, WALNUT, WHITE, YELLOW
from .picture import Picture
from .shapes import box, disc
from .shipwright import afloat, planking, porthole, rail
from .svg import at, downward, fill, group, stroke, turned

AMIDSHIPS = 200
CRADLE = (300, 153)
WATERLINE = 240
WINDOWS = (88, 117, 146, 175)
SHEER = "M52,164 C110,178 200,186 286,184 C312,183 328,179 340,171"


def _mast(x, top, foot):
    return group(limb(f"M{x},{top} {x},{foot}", OAK, 4, 8), solid(disc(x, top, 3), GOLD, depth=1))


def _mainsail():
    canvas = "M160,32Q208,26 256,32C272,52 274,80 262,103Q216,88 166,100C176,78 174,52 160,32Z"
    stripes = [
        fill(f"M{x},26c16,22 18,52 7,80h{width}c11,-28 9,-58 -7,-80Z", RED.base)
        for x, width in ((156, 15), (243, 20))
    ]
    folds = crease(
        "M184,34 Q189,40 190,47 M232,33 Q238,39 240,47 M184,94 Q188,90 189,84", 1, CREAM.shade
    )
    sail = solid(
        canvas,
        CREAM,
        stripes,
        folds,
        at(219, 60, skull(NIGHT, CREAM.base), scale=2.15, turn=-3),
        shadow("M150,20H280V38Q210,31 150,39Z M262,40Q272,72 250,104H280Z", 0.14),
        depth=5,
        line=1.2,
    )
    yard = limb("M155,32 Q208,25 261,32", OAK, 3, 5, 3)
    lashings = [inked(box(x, 26, 2.2, 7.4, 1), PINE.light, 0.6) for x in (176, 194, 220, 238)]
    return group(sail, yard, lashings)


def _rigging():
    ratlines = "".join(
        f"M{206 - 0.42 * down:.1f},{40 + down}H{206 - 0.78 * down:.1f}" for down in range(22, 68, 8)
    )
    pennant = "M205,5C195,1 188,9 178,6L167,5 174,11 165,17C180,21 192,13 205,18Z"
    mizzen = "M140,36Q102,52 66,90Q104,82 142,98Q130,68 140,36Z"
    stays = stroke(
        "M206,14 112,36 52,100M206,40 152,108M206,40 177,108" + ratlines, WALNUT.shade, 1
    )
    aft_sail = [
        _mast(114, 36, 108),
        solid(mizzen, CREAM, stroke("M96,56 104,92M122,38 128,98", RED.base, 9), depth=3),
        limb("M62,92 Q100,52 146,33", OAK, 2, 3.6, 2),
    ]
    return group(stays, aft_sail, solid(pennant, RED, depth=2), _mast(207, 5, 186), _mainsail())


def _window(x, y):
    pane = f"M{x - 6},{y + 10}V{y - 3}a6,6 0 0 1 12,0V{y + 10}Z"
    return group(
        inked(pane, GOLD.base, 2.8),
        stroke(pane, GOLD.base, 3.6),
        inked(pane, YELLOW.base, 0.6),
        glow(x, y + 2, 6, 9, WHITE, 0.9),
        stroke(f"M{x},{y - 9}v19M{x - 6},{y + 1}h12", WALNUT.shade, 1),
    )


def _stern_castle():
    """Its fore corner, at (199, 107), is the part of the ship that stops a ball."""
    wall = "M46,108H198V190H58C66,160 62,132 46,108Z"
    level = "M40,108 200,108"
    frieze = [
        fill(box(40, 108, 160, 19), RED.base),
        shadow(box(40, 108, 160, 7)),
        rivets([(x, 119) for x in range(62, 196, 13)], 1.7),
    ]
    cabin = solid(
        wall,
        OAK,
        planking(level, OAK, range(30, 80, 10), [(96, 173), (160, 173)]),
        frieze,
        [_window(x, 150) for x in WINDOWS],
        shadow(box(192, 108, 8, 90), 0.2),
        line=1.3,
    )
    taffrail = limb("M198,109 54,109 C38,109 36,92 46,92 C52,92 52,100 47,99", GOLD, 5, 5, 2.6)
    return group(cabin, rail("M57,128 198,128", GOLD, 2.8), taffrail)


def _wheel(x, y):
    rim = solid(disc(0, 0, 8), WALNUT, stroke(disc(0, 0, 7.4), IRON.base, 2))
    spokes = [turned(turn, stroke("M-6,0H6", OAK.light, 1.2)) for turn in (0, 60, 120)]
    return at(x, y, rim, spokes, rivets([(0, 0)], 2))


def _carriage():
    """It cradles the waiting ball, and the breech of the cannon sinks behind it."""
    cheek = "M272,184V174H278V165H283L284,153H288C288,171 313,171 313,153H317L323,184Z"
    cradle = stroke("M287,153C287,172 314,172 314,153", GOLD.base, 3)
    return group(solid(cheek, RED, cradle, depth=2), _wheel(284, 177), _wheel(313, 177))


def _hull():
    side = SHEER + "C341,202 332,228 316,248H86C68,228 56,198 52,164Z"
    joints = [(x + 30 * row % 60, 215 + row * 9) for row in range(3) for x in range(110, 290, 64)]
    markings = [
        planking(SHEER, WALNUT, range(27, 72, 9), joints),
        at(0, 11, stroke(SHEER, RED.base, 22)),
        fill(box(40, 205, 310, 45), downward((0, NIGHT, 0), (1, NIGHT, 0.4))),
        at(0, 22, rail(SHEER, GOLD, 2.6)),
        [
            porthole(x, y, 6)
            for x, y in ((100, 184.4), (140, 189.6), (180, 193), (220, 195), (260, 195.6))
        ],
    ]
    bowsprit = limb("M328,180 347,162", OAK, 7, 3)
    anchor = [
        rope("M311,193 311,201"),
        porthole(311, 193, 3),
        at(311, 212, solid(ANCHOR, STEEL, line=1.8, depth=1.8), scale=0.52, turn=6),
    ]
    return group(
        bowsprit, solid(side, WALNUT, markings, depth=4, line=1.3), rail(SHEER, GOLD, 5), anchor
    )


def pirate_ship():
    ship = [_rigging(), _stern_castle(), at(232, 181, captain()), _carriage(), _hull()]
    return afloat(ship, 80, 322, WATERLINE)


def armed_ship(x, y, scale, aim=62, loaded=True):
    """The ship with her cannon, for scenes other than a stage, amidships at (x, y) on the water.
    Loaded, the ball waits in the cannon's mouth as it does in a stage."""
    gun = at(*CRADLE, cannon(), turn=aim)
    ball = at(CRADLE[0] + 1, CRADLE[1] + 2, cannonball()) if loaded else ""
    return at(x, y, at(-AMIDSHIPS, -WATERLINE, gun, ball, pirate_ship()), scale=scale)


PICTURES = [Picture("bg_ship1.png", 350, 250, pirate_ship)]
