"""The twelve sea creatures, three ranks to a sea, all glaring left at the cannon."""

from .faces import fangs, grin, scowl
from .kit import crease, gleam, glow, inked, limb, rivets, solid
from .palette import (
    BLUE, CREAM, GOLD, GREEN, INK, IRON, MOUTH, NAVY, ORANGE, PINK, PURPLE, RED, SNOW, STEEL, TEAL,
    WHITE, YELLOW, Tones,
)
from .picture import Picture
from .shapes import box, disc, discs, oval, polar, polygon, scallops, taper
from .svg import at, clipped, fill, group, mirrored, stroke

HIDE = Tones("#d98a58", "#a85532", "#77352a")
MUZZLE = Tones(CREAM.base, "#f2c9ae", HIDE.light)


def _claw(tones):
    """A raised pincer, its wrist at the origin."""
    pincer = "M0,0C-6,-1 -6.4,-9 -1.4,-11.6L-0.4,-5.6 3.2,-10C6.4,-6 5,-0.6 0,0Z"
    return solid(pincer, tones, line=0.9, depth=1.4)


def crab():
    legs = limb(
        "M12,18 Q5,16.6 2.6,23 M13,20 Q8.6,19.6 7.6,23.2 M11,16 Q7,16 6.4,12",
        RED,
        2.6,
        1.5,
        line=0.9,
    )
    shell = "M20,8.6C28,8.6 32,12 32,16C32,21 26,23 20,23C14,23 8,21 8,16C8,12 12,8.6 20,8.6Z"
    limbs = mirrored(20, legs, at(6.2, 13.2, _claw(RED)))
    body = solid(
        shell,
        RED,
        fill(oval(20, 24, 9, 3.4), ORANGE.light),
        fill(discs((28, 13.4, 0.8), (29.4, 16, 0.6), (11.6, 14, 0.7)), RED.light),
        depth=2,
    )
    return group(limbs, body, scowl(16, 24, 6.6, 4, RED), grin(19.6, 14.4, 11, 4.8))


def _spine(angle):
    corners = (polar(10, angle - 11), polar(13, angle), polar(10, angle + 11))
    return polygon((18 + 1.32 * x, 12.8 + 0.9 * y) for x, y in corners)


def pufferfish():
    spines = "".join(_spine(angle) for angle in range(15, 360, 30))
    spots = discs((24, 6.6, 1.1), (28, 9.4, 1.2), (24.4, 10.6, 0.8), (30.4, 12.8, 0.8))
    tail = solid(
        "M30,12.6 38,5.6Q39.6,9 37.4,12.6Q39.6,16 38,19.6Z",
        ORANGE,
        stroke("M33,12l4,-3M33,13.4l4,3", ORANGE.shade, 0.6),
        line=0.9,
    )
    body = solid(
        oval(18, 12.8, 14.6, 9.8),
        YELLOW,
        fill(oval(16, 23, 15, 7.4), CREAM.base),
        fill(spots, ORANGE.base),
        fill(oval(18.6, 15.4, 2.4, 1.4), PINK.base, 0.6),
        depth=2,
    )
    fin = solid("M23,15.6 29,13.4Q30.4,17 27.6,19.6Z", ORANGE, line=0.7, depth=1)
    pout = [
        solid(oval(10.6, 16.8, 3, 2.4), RED, line=0.7, depth=0.9),
        fill(oval(10.4, 16.8, 1.2, 0.9), INK),
    ]
    return group(
        tail, inked(spines, ORANGE.light, 0.75), body, fin, scowl(8.4, 16.4, 9.6, 3.7, ORANGE), pout
    )


def turtle():
    shell = "M11,18C11,6 17,2.6 25,2.6C33,2.6 38,8 38,18Z"
    plates = stroke(
        "M21,8H28L31,13 28,18M21,8 18,13 21,18M21,8 19,3M28,8 30,3M31,13H38", IRON.base, 0.9
    )
    spikes = inked(
        "M18.6,5 18.4,1.2 22,3.4ZM26,3 29,0.9 30,4.2ZM33,5.4 37,4.2 35.8,8.6Z", STEEL.light, 0.7
    )
    head = "M9,6C15,6 17,10 17,14C17,19 13,21 8,21C3,21 1.2,18 1.2,15C1.2,10 3,6 9,6Z"
    flippers = limb("M19,19 Q18,22 13.6,22.2 M32,19 Q33,22 37,22.2", GREEN, 5, 2.8, line=0.9)
    armour = solid(shell, STEEL, plates, rivets([(24.6, 12.6)], 1.3), depth=2.4)
    rim = solid(
        box(12, 16.4, 26.8, 3.6, 1.6),
        IRON,
        rivets([(x, 18.1) for x in (21, 26, 31, 36)], 0.75),
        line=0.8,
        depth=0.9,
    )
    snarl = [crease("M2.6,17.4 Q7,16 12.4,18", 1), fangs(8, 17, 2.6, -1.9, 1)]
    helmet = [
        solid("M1.6,8C2,1 15.4,0.6 16.6,8.6Q9,7 1.6,8Z", STEEL, line=0.9),
        rivets([(5, 6), (9, 5.6), (13, 6.2)], 0.6),
    ]
    return group(
        flippers,
        spikes,
        armour,
        rim,
        solid(head, GREEN),
        scowl(5, 11.4, 11.8, 3, GREEN),
        snarl,
        helmet,
    )


def octopus():
    arms = [
        limb("M14,17 C8,22 2,20.6 3.2,15 Q4.2,11.6 6.6,13.4", GREEN, 5, 3.2, 1.4, line=0.9),
        limb("M17,18 C16,22 11,22.8 8.6,22.4", GREEN, 5, 3.6, 1.6, line=0.9),
    ]
    head = (
        "M20,1.6C28,1.6 31,7 30,13C29.4,19 26,21.4 20,21.4C14,21.4 10.6,19 10,13C9,7 12,1.6 20,1.6Z"
    )
    scarf = solid(
        "M6,0H34V8.6Q20,4.6 6,8Z",
        RED,
        fill(discs((15, 4.4, 0.9), (20, 3.2, 0.9), (25, 4.6, 0.9)), WHITE),
        line=0.7,
        depth=1,
    )
    knot = limb("M29,7 Q33,2.6 37,3.6 M29,7 Q33,6.6 35.6,9", RED, 1.6, 3.2, 1, line=0.8)
    return group(
        mirrored(20, arms),
        knot,
        solid(head, GREEN, scarf, depth=2),
        scowl(15.4, 23.4, 11.4, 3.5, GREEN),
        grin(19.4, 16.6, 7.4, 3),
    )


def shark():
    body = (
        "M1.3,12C3,5.6 10,4 16,4.4L22.6,1.2 23,5.4Q29,7.4 32,11L38.4,3.6Q38.6,9 36.4,13.4L38.4,21"
        " 32,17C27,22 21,23 14,23C7,23 2,19 1.3,12Z"
    )
    mouth = "M3.6,15Q11,16.6 19,13.4C18,21.6 7,23 3.6,15Z"
    hide = solid(
        body,
        BLUE,
        fill("M0,13Q12,14.6 19,11.6Q22,19 32,18V25H0Z", SNOW.base),
        crease("M22,9.6 Q23.4,12 22.6,14 M24.8,10.4 Q26,12.4 25.4,14.2", 0.8, NAVY.base),
        depth=2,
    )
    jaws = [
        inked(mouth, MOUTH, 0.6),
        clipped(mouth, at(3, 15.4, fangs(0, 0, 16, 3, 5), turn=-4), fangs(5, 21.4, 12, -2.6, 4)),
    ]
    fin = limb("M22.6,18 Q24,21.6 28,22.8", BLUE, 4.4, 1.2, line=0.8)
    return group(hide, jaws, fin, scowl(7.6, 14.8, 9, 3.2, BLUE))


def hermit_crab():
    """At home in a diver's helmet."""
    window = [
        solid(disc(29, 11, 5), GOLD, line=0.7, depth=1),
        inked(disc(29, 11, 3.3), TEAL.base, 0.6),
        stroke("M25.8,11h6.4M29,7.8v6.4", IRON.shade, 0.8),
    ]
    legs = limb(
        "M18,19 Q16,20 16,23.2 M24,19 Q22,21 22.6,23.2 M31,19 Q33,21 33.6,23.2",
        ORANGE,
        2.6,
        1.5,
        line=0.8,
    )
    helmet = [
        inked(box(23, 1, 7, 3, 1), GOLD.base, 0.8),
        solid("M15,18C12,7 19,2.4 26.4,2.4C34,2.4 40.6,7 38,18Z", STEEL, window, depth=2.4),
    ]
    collar = solid(
        box(15, 17, 23.8, 3.6, 1.4),
        GOLD,
        rivets([(x, 18.8) for x in (23, 27.4, 31.8, 36)], 0.7, IRON),
        line=0.8,
        depth=0.9,
    )
    stalks = limb("M11,14 8.6,7 M15,14 15.6,7", ORANGE, 2.2, 2.2, line=0.8)
    pincer = at(9.4, 20.6, _claw(ORANGE), turn=-58, scale=0.8)
    return group(
        legs,
        helmet,
        collar,
        stalks,
        solid(oval(13.4, 16, 7.4, 5.6), ORANGE),
        scowl(8.4, 15.4, 5.8, 3.4, ORANGE),
        grin(13.8, 14.4, 7, 3),
        pincer,
    )


def jellyfish():
    arms = limb(
        (
            "M8,15 C9,20 5,19 3,22.6 M14,16 C16,20 11,20 12,23 M20,16 C22,19 18,21 20,23"
            "M26,16 C24,20 29,20 28,23 M32,15 C31,20 35,19 37,22.6"
        ),
        PURPLE,
        3.6,
        1.6,
        line=0.8,
    )
    bell = "M2.5,15C2,5 11,1.5 20,1.5C29,1.5 38,5 37.5,15" + "a2.9,2.6 0 0 1 -5.83,0" * 6 + "Z"
    body = solid(
        bell,
        PINK,
        fill(discs((29, 6.4, 1.7), (33, 10, 1.2), (28.6, 10.6, 0.9)), PINK.light),
        gleam("M5.6,9.6 Q7,5.6 11.6,4.2", 1.5),
        depth=2,
    )
    return group(arms, body, scowl(13.6, 21.6, 8.4, 3.5, PINK), grin(17.6, 13.2, 7.6, 2.8))


def anglerfish():
    body = (
        "M4,12C6,5 13,3.6 19,3.6C26,3.6 30,8 32,11.4L38.4,6.6Q36.6,13.6 38.4,20.6L32,16.6C29,22"
        " 22,23.2 15,23.2C8,23.2 4,20 4,12Z"
    )
    mouth = "M3.4,12.4Q12,14 21,12C21,20 9,22 3,18Z"
    crest = inked("M19,5 23,1.2 24.4,3.6 28,2.6 28,5.4 31.6,5.6 29,10Z", PINK.base, 0.8)
    hide = solid(
        body,
        PURPLE,
        fill(discs((25, 8.6, 0.9), (28, 11, 0.7), (24.6, 11.6, 0.6)), PURPLE.light),
        depth=2,
    )
    jaws = [
        inked(mouth, MOUTH, 0.6),
        clipped(mouth, fangs(5, 12.6, 15, 3, 4)),
        at(2.4, 19.4, fangs(0, 0, 15, -4, 4), turn=3),
        limb("M2.6,19.4 Q12,23.6 20.4,18", PURPLE, 2.6, 3.2, 1.4, line=0.8),
    ]
    fin = solid("M24,16.4 29.6,14.6Q30.4,18 27.6,20Z", PINK, line=0.7, depth=1)
    lure = [
        limb("M15,4.4 Q10,-0.6 4.6,3", PURPLE, 1.2, 0.8, line=0.6),
        glow(4.2, 4.6, 4.2, 4.4, YELLOW.light),
        solid(disc(4, 4.8, 2.2), YELLOW, line=0.7, depth=0.9),
    ]
    return group(crest, hide, jaws, fin, lure, scowl(10.6, 17.6, 8.6, 3.1, PURPLE, YELLOW.light))


def iron_clam():
    lid = (
        "M1.6,8.6C4,3 12,1.4 20,1.4C30,1.4 38,6 38.4,15L33,12.6Q29,13.4 26.6,9.6Q22,10.6"
        " 19.6,7.6Q15,9.4 12.6,7Q8,9.6 6.6,7.6Z"
    )
    dish = (
        "M1.6,17.6"
        + "q3,-2.6 6.1,0" * 5
        + "L38.4,15C38,22 30,23.4 20,23.4C10,23.4 3,22.6 1.6,17.6Z"
    )
    flesh = [inked(oval(21, 13, 16, 7), MOUTH), solid(oval(16, 15.4, 11.6, 7.4), ORANGE, line=0.6)]
    lower = solid(
        dish,
        STEEL,
        stroke("M8,17.6l3,6M14,17.6l2,6M20,17.6v6M26,17.6l-1,6M32,17.6l-3,6", IRON.base, 0.8),
        rivets([(x, 19.6) for x in (11.6, 17.4, 23, 28.4)], 0.75),
        depth=1.6,
    )
    upper = solid(
        lid,
        STEEL,
        stroke("M12.6,7Q15,3 21,1M19.6,7.6Q22,4 27,2M26.6,9.6Q28,6 32,4", IRON.base, 0.8),
        rivets([(10, 5.2), (17.6, 5), (24.6, 6), (31.6, 8.6)], 0.75),
        depth=1.6,
    )
    hinge = solid(disc(36, 15, 2.6), GOLD, line=0.8, depth=1)
    return group(flesh, lower, upper, scowl(11.4, 19.4, 12, 3.4, ORANGE), hinge)


def penguin():
    body = "M20,2.6C31,2.6 34,12 35,22C36,31 29,33.4 20,33.4C11,33.4 4,31 5,22C6,12 9,2.6 20,2.6Z"
    front = discs((13.6, 13, 5.8), (22.4, 13, 5.8)) + oval(18.6, 25, 11, 9.6)
    wings = mirrored(20, limb("M8,18 Q3,21 2.2,28", NAVY, 5, 4.4, 1.8))
    feet = [solid(oval(x, 33, 5, 1.9), ORANGE, line=0.8, depth=0.9) for x in (12, 26)]
    scarf = [
        limb("M29,22 Q31,25 29.6,29", RED, 3.6, 4.2, line=0.8),
        limb("M6.6,19.6 Q19,25 33.4,19.6", RED, 3.4, 4.2, 3.4, line=0.8),
    ]
    crest = mirrored(18, limb("M15.6,10 Q10,7.6 4.4,3.4", YELLOW, 1.4, 2.8, 0.8, line=0.7))
    beak = solid(
        "M13,17Q17.6,13.4 22,17L16.6,21.4Z",
        ORANGE,
        crease("M13,17.2 17,18.2 22,17.2", 0.6),
        line=0.8,
        depth=1,
    )
    return group(
        wings,
        solid(body, NAVY, solid(front, SNOW, line=0), depth=2.4),
        feet,
        scarf,
        scowl(13.6, 22.4, 12.4, 3.6, NAVY),
        crest,
        beak,
    )


def narwhal():
    body = (
        "M2,23C2,13 8,8.6 16,8.6C25,8.6 28,15 29,20Q32,19 32,13L35.4,13C39,26 32,34.4"
        " 17,34.4C7,34.4 2,31 2,23Z"
    )
    flukes = "M33.6,14C28,13 26,8 27,3.6Q32,4 33.4,8Q35,4 38.6,3.6C39.6,9 38,13 33.6,14Z"
    tusk = solid(
        taper("M10,11 3.4,1.6", 4.4, 1),
        GOLD,
        stroke("M6,9l5,-1.4M4.6,6.4l4,-1.2M3,4l4,-1", GOLD.shade, 0.7),
        line=0.8,
        depth=1,
    )
    hide = solid(
        body,
        TEAL,
        fill(oval(13, 35, 16, 9.4), SNOW.base),
        fill(discs((23, 14, 1.2), (25.6, 18.6, 1), (19.6, 11.8, 0.8), (31, 23, 1)), TEAL.shade),
        depth=2.6,
    )
    flipper = limb("M24,27 Q26,31.6 31,33", TEAL, 5, 4, 1.6, line=0.8)
    return group(
        solid(flukes, TEAL),
        hide,
        tusk,
        scowl(8.4, 17, 18.6, 3.8, TEAL),
        grin(12.4, 25, 12, 4.8),
        flipper,
    )


def walrus():
    body = "M20,7C30,7 33,14 35.6,23C38,32 31,34.2 20,34.2C9,34.2 2,32 4.4,23C7,14 10,7 20,7Z"
    mail = solid(
        "M0,21Q20,29 40,21V36H0Z",
        STEEL,
        [
            stroke(scallops(2 - row % 2 * 2, 25 + row * 2.6, 4, 1, 10), IRON.base, 0.6)
            for row in range(4)
        ],
        line=0.7,
    )
    flippers_and_horns = mirrored(
        20,
        limb("M8,29 Q6,33 2.6,33.2", HIDE, 5, 2.8, line=0.9),
        limb("M11,9 Q3,9 3,1.8", CREAM, 4.6, 3.4, 1, line=0.9),
    )
    helmet = [
        solid(
            "M8.6,11C9,-1.4 31,-1.4 31.4,11Z",
            STEEL,
            inked(box(18.4, 0, 3, 12), GOLD.base, 0.5),
            depth=2,
        ),
        solid(
            box(8, 8.6, 24, 3, 1.3),
            GOLD,
            rivets([(x, 10) for x in (11, 15.5, 20, 24.5, 29)], 0.6, IRON),
            line=0.8,
            depth=0.8,
        ),
    ]
    tusks = mirrored(19, limb("M15,22 Q13.6,27 15,32", CREAM, 3.4, 2.8, 1, line=0.8))
    muzzle = [
        solid(oval(14.8, 21, 5, 3.6) + oval(23.2, 21, 5, 3.6), MUZZLE, line=0.8, depth=1.2),
        mirrored(19, fill(discs((12.6, 20.6, 0.45), (14.8, 22.2, 0.45), (15.2, 20.2, 0.45)), INK)),
    ]
    nose = [fill(oval(19, 18.6, 2.6, 1.8), INK), gleam("M17.8,18 19.2,17.7", 0.7)]
    return group(
        solid(body, HIDE, mail, depth=2.4),
        flippers_and_horns,
        scowl(14.8, 23.2, 14.2, 3.3, HIDE),
        helmet,
        tusks,
        muzzle,
        nose,
    )


CREWS = [
    (crab, pufferfish, turtle),
    (octopus, shark, hermit_crab),
    (jellyfish, anglerfish, iron_clam),
    (penguin, narwhal, walrus),
]
HEIGHTS = [25, 25, 25, 36]

PICTURES = [
    Picture(f"pic_enemy{area}{rank}.png", 40, height, creature)
    for area, (crew, height) in enumerate(zip(CREWS, HEIGHTS), 1)
    for rank, creature in enumerate(crew, 1)
]
