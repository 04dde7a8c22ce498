"""The pirate captain and his colours."""

from .kit import crease, inked, limb, shadow, solid
from .palette import (
    BLUE, CREAM, GOLD, INK, IRON, MOUTH, NAVY, ORANGE, PINE, RED, SKIN, STEEL, WALNUT, WHITE,
    YELLOW, tinted,
)
from .shapes import box, disc, discs, oval
from .svg import at, fill, group, mirrored, stroke


def skull(colour, ground):
    """With crossed bones, about the origin and 20 wide."""
    bone = [
        stroke("M-8,-4 8,8", colour, 2),
        fill(discs((-9, -3.4, 1.4), (-7.6, -5.2, 1.4), (9, 7.4, 1.4), (7.6, 9.2, 1.4)), colour),
    ]
    return group(
        mirrored(0, bone),
        inked(oval(0, -1.6, 5.6, 5.2) + box(-3.2, 1, 6.4, 5, 1.4), colour, 0.7, ground),
        fill(discs((-2.3, -1, 1.6), (2.3, -1, 1.6)) + "M0,1 1,2.8H-1Z", ground),
    )


def _head():
    """About the nose."""
    beard = (
        "M-13,-3C-17,8 -11,15 -7,15Q-5,19 -1,17Q2,21 5,16.6C11,15 13,6 10,-3Q8,3 0,2Q-9,3 -13,-3Z"
    )
    hat = (
        "M-22,-9Q-17,-12 -15,-18C-9,-28 7,-28 12,-19Q14,-14 19,-12Q14,-7 8,-10Q-2,-13"
        " -11,-8.6Q-17,-5.6 -22,-9Z"
    )
    bandanna = limb("M-12,-7 Q-18,-3 -19,3", RED, 3, 4.4, 1.4)
    face = solid(oval(-1.4, -2, 11.4, 11), SKIN, shadow(box(-14, -14, 28, 5.6), 0.2))
    whiskers = solid(
        beard,
        ORANGE,
        crease("M-9,7 Q-8,11 -6,12.6 M-2,12 Q-1,14 0,15.6 M7,8 Q7,11 5,13", 0.8, ORANGE.shade),
        depth=2.2,
    )
    laugh = [
        inked("M-4,4.6H6Q5,10.4 0.6,10.2Q-3,10 -4,4.6Z", MOUTH, 0.6),
        fill(box(-3, 5, 8, 2.3, 0.8), WHITE),
    ]
    moustache = limb("M1,3 Q-4,6 -8.6,2.6 M2,3 Q7,6 10.6,2", ORANGE, 3, 3.2, 1, line=0.7)
    patch = [stroke("M-12.6,-2.6 6,-10.6", INK, 1), fill(oval(-5, -3.8, 3.4, 3.2), INK)]
    eye = [
        inked(oval(5, -4, 2.7, 3), WHITE, 0.6),
        fill(disc(5.9, -3.8, 1.5), INK),
        crease("M1.6,-7 5,-7.6 8.6,-8.8", 1.9),
    ]
    nose = solid(oval(1.6, 0.2, 3.2, 2.6), tinted(SKIN, RED.light, 0.45), line=0.7, depth=0.9)
    tricorn = [
        solid(
            hat,
            NAVY,
            stroke("M-22,-9Q-17,-12 -15,-18C-9,-28 7,-28 12,-19Q14,-14 19,-12", GOLD.base, 3.2),
            depth=2,
        ),
        at(-1.4, -18, skull(CREAM.base, NAVY.base), scale=0.52),
    ]
    return group(bandanna, face, whiskers, laugh, moustache, patch, eye, nose, tricorn)


def captain():
    """Standing on the origin, cutlass raised at the enemy."""
    coat = "M-9,-33H8Q13,-22 12.6,-9Q2,-6 -16,-8Q-12,-20 -9,-33Z"
    cutlass = [
        solid("M-1.4,0Q-3,-12 1,-24Q8,-14 2,0Z", STEEL, line=0.9, depth=1.2),
        solid(box(-4.4, -1.4, 9.4, 2.6, 1.2), GOLD, line=0.8, depth=0.8),
        solid(disc(0, 4, 3), SKIN, line=0.9, depth=1),
    ]
    peg_leg = limb("M5,-10 6,-1", PINE, 4.4, 2.2)
    boot = solid("M-10,-10H-4V-4Q1,-4 1,0H-10Z", IRON, depth=1.2)
    sword_arm = [limb("M6,-28 Q14,-26 19,-32", RED, 7, 6), at(22, -39, cutlass, turn=24)]
    body = solid(
        coat,
        RED,
        inked("M0,-34H6L8,-6H0Z", CREAM.base, 0.7),
        stroke("M-1,-34V-6M-16,-8.6Q2,-6.6 13,-9.6", GOLD.base, 1.5),
        inked(box(-16, -18, 32, 3.6), WALNUT.shade, 0.5),
        inked(box(1.6, -18.6, 5, 4.8, 1), GOLD.base, 0.6),
        depth=2.4,
    )
    arm = [
        limb("M-8,-29 Q-19,-24 -11.6,-19", RED, 6.4, 5),
        solid(disc(-9.4, -17.6, 2.7), SKIN, line=0.8, depth=1),
    ]
    return group(peg_leg, boot, sword_arm, body, arm, at(1, -41, _head()))


def parrot():
    """The captain's own, about 28 wide; its body is y 9 to 38 and its tail hangs below."""
    body = "M14,9.6C21,9.6 23,15 23.4,19C28,25 27,36 18,36H12C3,36 3,26 5.4,21C4,14 8,9.6 14,9.6Z"
    wing = "M16,22C22,18.6 27,23 26.4,30L25.6,37C18,35 13.4,29 16,22Z"
    feathers = [
        fill("M12,26.6Q20,29 28,24.6V40H12Z", YELLOW.base),
        fill("M12,30.6Q20,33 28,28.6V40H12Z", BLUE.base),
        stroke("M20,27l2.4,7M23.6,26l1.2,6", INK, 0.5, 0.5),
    ]
    tail = [
        limb("M21,33 Q25,41 24.6,49", BLUE, 4, 4.4, 1.2),
        limb("M18,33 Q21,43 19.6,53.6", RED, 5, 4.6, 1.2),
    ]
    crest = limb("M13,11 Q14,6 18.6,5.4 M16,12 Q19,8 22.6,9", YELLOW, 3.2, 1, line=0.8)
    plumage = [
        solid(body, RED, fill(oval(9, 30, 6, 7), ORANGE.base), depth=2.2),
        solid(wing, RED, feathers, line=0.8),
    ]
    feet = inked(oval(9, 36.6, 3, 1.1) + oval(15.6, 36.6, 3, 1.1), GOLD.base, 0.7)
    eye = [
        fill(oval(12, 16.4, 4.4, 4.2), CREAM.base),
        fill(disc(12, 16, 1.9), INK),
        fill(disc(11.4, 15.3, 0.7), WHITE),
    ]
    beak = [
        inked("M4,20H9Q8.4,24 5,23Z", WALNUT.base, 0.7),
        solid(
            "M7.6,14.6Q9.6,17 8.6,20Q4,19.6 2.6,23.4C-0.4,19 2,14 7.6,14.6Z",
            GOLD,
            line=0.8,
            depth=1,
        ),
    ]
    return group(tail, crest, plumage, feet, eye, beak)
