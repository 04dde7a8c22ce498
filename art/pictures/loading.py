"""The three loading pictures: a chart, the wanted posters, and a night passage."""

from random import Random

from .enemies import anglerfish, crab, octopus, shark, turtle
from .kit import crease, glow, inked, limb, rivets, shadow, solid
from .lettering import printed
from .palette import (
    GOLD, GREEN, NAVY, NIGHT, OAK, PARCHMENT, PINE, RED, SNOW, STEEL, STONE, TEAL, WALNUT, Tones,
    tinted,
)
from .picture import Picture
from .pirate_ship import AMIDSHIPS, WINDOWS, armed_ship
from .seas.lagoon import palm
from .seas.sea import Sea, glitter, hills, moon, peak, stars, streak
from .shapes import box, disc, oval, polygon, scallops, star
from .signs import ribbon
from .svg import at, fill, group, moonlit, outward, scaled, stroke, turned
from .wooden_pieces import grain, treasure

SCREEN = box(0, 0, 560, 320)
MOONLIGHT = "#fdf6d4"
STARLIGHT = "#9db8f5"
MOON_X = 410


def _caption():
    return ribbon(280, 283, 170, 32, "LOADING...", 20)


def _boards():
    rows = [
        solid(box(-10, y, 580, 39), WALNUT, grain(-10, y, 580, 39, WALNUT.shade, y), depth=2)
        for y in range(0, 320, 40)
    ]
    return group(rows, fill(SCREEN, outward((0.5, NIGHT, 0), (1, NIGHT, 0.35))))


def _sheet(width, height, *markings):
    """Worn parchment about the origin."""
    chance = Random(width)
    corners = [
        (-width / 2, -height / 2),
        (width / 2, -height / 2),
        (width / 2, height / 2),
        (-width / 2, height / 2),
    ]
    edge = [
        (
            x + (next_x - x) * n / 14 + chance.uniform(-1.3, 1.3),
            y + (next_y - y) * n / 14 + chance.uniform(-1.3, 1.3),
        )
        for (x, y), (next_x, next_y) in zip(corners, corners[1:] + corners[:1])
        for n in range(14)
    ]
    outline = polygon(edge)
    return at(3, 5, shadow(outline, 0.4)) + solid(
        outline,
        PARCHMENT,
        markings,
        stroke(outline, PARCHMENT.shade, 12, 0.45),
        line=1.3,
        depth=2.4,
    )


def _isle(x, y, stretch, tones, *sights):
    coast = (
        "M-44,4C-50,-10 -30,-16 -18,-14C-6,-24 18,-20 24,-12C44,-14 52,2 40,10C34,22 14,16"
        " 4,20C-12,25 -20,14 -30,15Q-42,14 -44,4Z"
    )
    shallows = [stroke(coast, TEAL.base, width, 0.18) for width in (16, 8)]
    return at(x, y, scaled(stretch, shallows, solid(coast, tones, depth=3)), sights)


def _compass(x, y):
    point = [
        inked("M0,-32 6,-6 0,0 -6,-6Z", PARCHMENT.light, 0.7),
        fill("M0,-32 6,-6 0,0Z", RED.base),
    ]
    dial = [
        stroke(disc(0, 0, 23) + disc(0, 0, 20), WALNUT.base, 0.9),
        turned(45, inked(star(0, 0, 22, 6, 4), GOLD.base, 0.7)),
    ]
    return at(
        x,
        y,
        dial,
        [turned(turn, point) for turn in range(0, 360, 90)],
        rivets([(0, 0)], 2.6),
        printed(0, -41, "N", 10, WALNUT.base),
    )


def _summits(tones):
    return group(
        at(0, y, peak(x, width, height, tones, x))
        for x, y, width, height in ((2, 2, 44, 44), (-18, 8, 30, 26), (21, 9, 28, 24))
    )


def chart():
    grid = "".join(f"M{x},-140V140" for x in range(-200, 201, 50)) + "".join(
        f"M-230,{y}H230" for y in range(-100, 101, 50)
    )
    ripples = "".join(
        scallops(x, y, 7, 1.3, 3)
        for x, y in (
            (-196, -20),
            (-96, -100),
            (-20, -30),
            (96, 4),
            (-110, 96),
            (70, -108),
            (180, -16),
            (-70, 6),
        )
    )
    route = "M-112,52C-60,70 -130,-30 -60,-26S-40,40 10,30S30,-56 112,-58"
    marks = [
        stroke(grid, PARCHMENT.shade, 0.8),
        stroke(ripples, TEAL.shade, 1, 0.6),
        stroke(route, RED.base, 2.6, dashes="5 7"),
        _isle(-150, -62, (1, 1.1), PINE, palm(-8, 4, 0.72, -1), palm(8, 6, 0.58)),
        _isle(-26, -72, (-0.95, 1), OAK, _summits(tinted(RED, OAK.base, 0.6))),
        _isle(40, 70, (1.15, -1), tinted(GREEN, STONE.base, 0.5), _summits(STONE)),
        _isle(
            150,
            -62,
            (-1.05, -1.3),
            SNOW,
            at(-2, -30, treasure(), scale=1.15),
            limb("M-28,-6 -12,10 M-12,-6 -28,10", RED, 4, 4),
        ),
        armed_ship(-156, 84, 0.34),
        _compass(160, 66),
        at(-72, 52, octopus(), scale=0.9),
        at(64, -18, shark(), scale=0.9),
    ]
    return group(_boards(), at(280, 148, _sheet(440, 256, marks), turn=-1.5), _caption())


def _poster(x, turn, creature, name, reward):
    face = [
        printed(0, -70, "WANTED", 19, WALNUT.shade),
        inked(box(-54, -52, 108, 84, 4), tinted(TEAL, PARCHMENT.base, 0.7).base, 1, WALNUT.base),
        glow(0, -10, 52, 40, PARCHMENT.light),
        shadow(oval(0, 21, 44, 4), 0.2),
        at(-48, -37, creature(), scale=2.4),
        printed(0, 48, name, 11, WALNUT.shade),
        crease("M-44,60 0,60 44,60", 1.2, WALNUT.base),
        printed(0, 76, reward, 17, RED.shade),
    ]
    return at(x, 138, _sheet(136, 200, face), rivets([(0, -91)], 3, STEEL), turn=turn)


def wanted_posters():
    return group(
        _boards(),
        _poster(128, -4, crab, "SNAPPY SAM", "5,000"),
        _poster(432, 4, turtle, "OLD IRONHIDE", "20,000"),
        _poster(280, 1, anglerfish, "LANTERN LIL", "10,000"),
        _caption(),
    )


def _night_sky():
    return group(stars(320, -20, 1), at(MOON_X, -116, moon(44, MOONLIGHT, "#eee3bd", STARLIGHT)))


def _night_coast():
    return group(
        hills(-40, 200, 40, NAVY.base, 3),
        hills(430, 640, 44, NAVY.base, 6),
        glitter(MOON_X, MOONLIGHT),
    )


NIGHT_SEA = Sea(
    name="NIGHT",
    sky=("#141c48", "#22337a", "#4560ac"),
    water=Tones("#3d5aa6", "#243a80", "#121c4a"),
    glint=STARLIGHT,
    heavens=_night_sky,
    land=_night_coast,
    cloud=lambda chance: streak(chance, tinted(NAVY, SNOW.shade, 0.4), 0.95),
)


def night_passage():
    return group(
        at(0, 196, NIGHT_SEA.view()),
        NIGHT_SEA.clouds((452, 112, 1), (90, 56, 0.8)),
        moonlit(armed_ship(200, 246, 0.88)),
        [glow(200 + 0.88 * (x - AMIDSHIPS), 168, 17, 20, GOLD.light, 0.8) for x in WINDOWS],
        _caption(),
    )


PICTURES = [
    Picture("bg_loading.jpg", 560, 320, chart),
    Picture("bg_loading2.jpg", 560, 320, wanted_posters),
    Picture("bg_loading3.jpg", 560, 320, night_passage),
]
