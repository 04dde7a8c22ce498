"""The buttons: enamel in a brass rim, standing on a ledge that they sink into when pressed."""

from .enemies import CREWS, HEIGHTS
from .kit import crease, gleam, inked, limb, rivets, solid
from .lettering import embossed, headline, letters
from .maker import beacon_wordmark
from .palette import (
    CREAM, GOLD, GREEN, INK, IRON, NAVY, NIGHT, OAK, PARCHMENT, RED, STEEL, STONE, TEAL, WALNUT,
    tinted,
)
from .picture import Picture
from .seas import SEAS
from .shapes import box, disc, oval, polar, scallops, taper
from .signs import ribbon
from .svg import at, clipped, downward, drained, fill, group, stroke, turned

TRAVEL = 2.4

# Symbols, about the origin and 24 across.
PLAY = taper("M-5,-9 9,0 -5,9 -5,-9", 4, 4) + "M-5,-9 9,0 -5,9Z"
PAUSE = box(-8.4, -9.6, 6, 19.2, 1.8) + box(2.4, -9.6, 6, 19.2, 1.8)
MENU = "".join(box(x, y, 8, 8, 2) for x in (-9.8, 1.8) for y in (-9.8, 1.8))
BACK = taper("M-1,-8 -9,0 -1,8 M-8,0 9,0", 5.6, 5.6)
NEXT = taper("M-8,-8 -1,0 -8,8 M3,-8 10,0 3,8", 4.8, 4.8)
RESTART = (
    taper("M8.6,3.6 C4,14 -10,10 -9.4,0 C-9,-8 0,-12 5.6,-6", 4, 4.8, 4.8)
    + "M10.6,-12 11.4,-0.6 0,-2Z"
)


def _key(outer, inner, enamel, symbol, pressed, rim=GOLD):
    """Any button, about the origin."""
    if pressed:
        enamel, rim = tinted(enamel, NIGHT, 0.3), tinted(rim, WALNUT.base, 0.25)
    face = inked(inner, downward((0, enamel.light), (0.45, enamel.base), (1, enamel.shade)), 0.8)
    lip = clipped(inner, at(0.5, 0.9, stroke(inner, enamel.shade, 2.2)))
    cap = [solid(outer, rim, line=1.2, depth=1.3), face, lip, symbol]
    ledge = at(0, TRAVEL / 2, inked(outer, tinted(rim, INK, 0.4).shade, 1.2))
    return ledge + at(0, (0.5 if pressed else -0.5) * TRAVEL, cap)


def _symbol_paint(pressed):
    return GOLD if pressed else CREAM


def round_button(x, y, radius, enamel, symbol, pressed):
    sign = at(0, -0.4, embossed(symbol, 16, _symbol_paint(pressed)), scale=radius / 23)
    return at(x, y, _key(disc(0, 0, radius), disc(0, 0, radius * 0.8), enamel, sign, pressed))


def _tile(enamel, symbol, pressed, rim=GOLD):
    tile = _key(box(-23, -22, 46, 44, 10), box(-19, -18, 38, 36, 6.6), enamel, symbol, pressed, rim)
    return at(25, 25, tile)


def stage_button(number, pressed):
    return _tile(
        RED,
        headline(0, -0.6, str(number), 23 if number < 10 else 20.5, _symbol_paint(pressed)),
        pressed,
    )


def padlock():
    """About the origin, 22 wide."""
    return group(
        limb("M-6,-2 -6,-7 C-6,-15 6,-15 6,-7 L6,-2", STEEL, 3.4, 3.4),
        solid(box(-10, -3.4, 20, 16, 3.4), GOLD),
        fill(disc(0, 2.6, 2.4) + "M-1,3H1L1.8,9H-1.8Z", INK),
    )


def locked_stage():
    return _tile(IRON, at(0, 0.6, padlock()), False, STONE)


def play_button(pressed):
    """A ship's wheel, kept clear of the picture's foot, which is off the screen."""
    spokes = [
        turned(turn, limb("M0,-24 0,-39 0,-44 0,-48", OAK, 5, 4, 4.6, 7, line=1.2))
        for turn in range(0, 360, 45)
    ]
    felloe = [
        stroke(disc(0, 0, 35), INK, 10.4),
        stroke(disc(0, 0, 35), OAK.shade, 8),
        at(-0.5, -0.7, stroke(disc(0, 0, 35), OAK.base, 5.4)),
        crease("M-36,-8 C-33,-22 -22,-33 -8,-36", 1.8, OAK.light),
        rivets([polar(35, turn) for turn in range(0, 360, 45)], 1.7),
    ]
    wheel = at(73, 51, spokes, felloe, scale=0.95, turn=22.5 if pressed else 0)
    hub = round_button(73, 51, 27, GREEN, PLAY, pressed)
    label = ribbon(73, 89, 84, 22, "PLAY", 16, paint=_symbol_paint(pressed))
    return group(wheel, hub, label)


def maker_button(pressed):
    plate = _key(
        box(-42, -18, 84, 36, 10),
        box(-39, -15, 78, 30, 7.4),
        NAVY,
        at(0, 1, beacon_wordmark(CREAM.base), scale=0.25),
        pressed,
    )
    return at(55, 42, plate)


def _medallion(scene, name, cloth, rim, pressed=False):
    """A sea through a porthole, over its name."""
    window = disc(0, 0, 42)
    view = clipped(
        window,
        scene,
        at(1, 2, stroke(window, NIGHT, 5, 0.25)),
        fill(window, NIGHT, 0.28 if pressed else 0),
        gleam("M-35,-12 Q-30,-29 -13,-35", 2.6, 0.55),
    )
    bolts = rivets([polar(46, turn) for turn in range(15, 360, 30)], 1.4, rim)
    label = ribbon(
        0,
        41 + pressed * TRAVEL,
        92,
        17,
        name,
        9.6 if len(name) < 12 else 8.8,
        cloth,
        _symbol_paint(pressed),
    )
    return at(57, 53, _key(disc(0, 0, 50), window, NAVY, view + bolts, pressed, rim), label)


def _vista(area):
    return at(0, 10, at(-376, 0, SEAS[area - 1].view()), scale=0.38)


def area_button(area, pressed):
    creature, height = CREWS[area - 1][0], HEIGHTS[area - 1]
    native = at(-12, 32, at(-20, -height, creature()), scale=min(0.9, 27 / height))
    return _medallion(_vista(area) + native, SEAS[area - 1].name, RED, GOLD, pressed)


def _chain(turn):
    links = [
        [stroke(oval(x, 0, 4.6, 3), INK, 3.6), stroke(oval(x, 0, 4.6, 3), STEEL.base, 1.8)]
        for x in range(-48, 49, 12)
    ]
    joins = [inked(box(x - 4, -1, 8, 2, 1), STEEL.light, 0.8) for x in range(-42, 43, 12)]
    return at(0, -2, links, joins, turn=turn)


def locked_area(area):
    scene = [
        drained(0.8, clipped(disc(0, 0, 44), _vista(area))),
        fill(disc(0, 0, 44), NIGHT, 0.22),
        _chain(32),
        _chain(-32),
        at(0, -2, padlock(), scale=1.4),
    ]
    return _medallion(scene, SEAS[area - 1].name, IRON, STONE)


def uncharted_area():
    ripples = "".join(
        scallops(x, y, 6, 1.2, 3) for x, y in ((-34, -12), (16, -22), (18, 6), (-32, 16), (8, 25))
    )
    grid = "".join(f"M{n},-44V44M-44,{n}H44" for n in (-28, 0, 28))
    chart = [
        fill(disc(0, 0, 44), PARCHMENT.base),
        stroke(grid, PARCHMENT.shade, 0.7),
        stroke(ripples, OAK.base, 1),
        at(0, -3, fill(letters("?", 44), OAK.shade), turn=8),
    ]
    return _medallion(chart, "UNCHARTED", WALNUT, STONE)


def _with_pressed(stem, width, height, draw, *arguments):
    return [
        Picture(f"{stem}{suffix}.png", width, height, draw, *arguments, pressed)
        for suffix, pressed in (("", False), ("_o", True))
    ]


PICTURES = [
    *_with_pressed("btn_play", 146, 116, play_button),
    *_with_pressed("pc_tovrin", 110, 70, maker_button),
    # Its picture's left eight points are off the screen.
    *_with_pressed("btn_close", 44, 44, round_button, 27, 22, 15.6, TEAL, BACK),
    *_with_pressed("btn_pause", 44, 44, round_button, 22, 22, 19, TEAL, PAUSE),
    *_with_pressed("btn_pausemenu", 44, 44, round_button, 22, 22, 19, TEAL, MENU),
    *_with_pressed("btn_menu", 60, 60, round_button, 30, 30, 27, TEAL, MENU),
    *_with_pressed("btn_restart", 60, 60, round_button, 30, 30, 27, RED, RESTART),
    *_with_pressed("btn_nextlevel", 60, 60, round_button, 30, 30, 27, GREEN, NEXT),
    *(
        picture
        for number in range(1, 11)
        for picture in _with_pressed(f"btn_stagemenu{number}", 50, 50, stage_button, number)
    ),
    *(
        picture
        for area in range(1, 5)
        for picture in _with_pressed(f"btn_level{area}", 114, 114, area_button, area)
    ),
    *(Picture(f"btn_map_key{area}.png", 114, 114, locked_area, area) for area in range(2, 5)),
    Picture("btn_map_key.png", 50, 50, locked_stage),
    Picture("btn_level99.png", 114, 114, uncharted_area),
]
