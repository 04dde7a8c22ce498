"""The pieces that break. Each fills the rectangle that it collides with."""

from random import Random

from .kit import crease, gleam, glow, inked, limb, rivets, shadow, solid, sparkle
from .palette import CLAY, CREAM, GOLD, INK, OAK, ORANGE, PINE, RED, WALNUT, WHITE, YELLOW
from .picture import Picture
from .shapes import box, disc, discs, oval, star
from .svg import at, fill, group, mirrored, on_end, stroke


def grain(x, y, length, thickness, colour, seed=0):
    """Wavering lines along a level board."""
    chance = Random(seed)
    rows = max(2, round(thickness / 4))
    lines = []
    for row in range(rows):
        level = y + thickness * (row + 0.8) / (rows + 0.7)
        start = x + chance.uniform(2, 14)
        while start < x + length - 8:
            end = min(start + chance.uniform(14, 32), x + length - 3)
            middle, sway = (start + end) / 2, chance.uniform(-1.6, 1.6)
            curve = f"M{start},0 C{middle},{sway} {middle},{-sway} {end},0"
            lines.append(at(0, level, crease(curve, 0.75, colour)))
            start = end + chance.uniform(5, 14)
    return group(lines)


def plank(length, thickness):
    """A board lying about the origin."""
    x, y = -length / 2, -thickness / 2
    knot = [
        inked(oval(0, 0, 3.4, thickness * 0.16), PINE.base, 0.6, OAK.base),
        fill(oval(0, 0, 1.5, thickness * 0.07), OAK.shade),
    ]
    split = crease(f"M{x},1 {x + 3},1.2 {x + 8},0.8", 0.8, OAK.shade)
    nails = rivets([(x + 4.5, -0.8), (-x - 4.5, -0.4)], 0.9, WALNUT)
    markings = [
        grain(x, y, length, thickness, PINE.shade, length),
        at(length * 0.17, 0, knot),
        split,
        nails,
    ]
    return solid(box(x, y, length, thickness, 1.2), PINE, markings, depth=1.8)


def upright_plank(length, thickness):
    return on_end(plank(length, thickness))


def _crate(tones, *front):
    return solid(
        box(2, 2, 31, 29, 1.2),
        tones,
        front,
        rivets([(x, y) for x in (4.6, 30.2) for y in (4.6, 28)], 0.85, WALNUT),
    )


def braced_crate():
    panel = box(7.2, 7, 20.6, 18.6)
    brace = "M7.2,21.6 23.4,7 27.8,7 27.8,11 11.6,25.6 7.2,25.6Z"
    return _crate(
        PINE,
        inked(panel, OAK.base, 0.7),
        stroke("M12.4,7V25.6M17.5,7V25.6M22.6,7V25.6", OAK.shade, 0.8),
        shadow("M7.2,7H27.8V9H9V25.6H7.2Z"),
        solid(brace, PINE, line=0.7, depth=1.1),
    )


def slatted_crate():
    battens = [solid(box(x, 1, 6, 31), OAK, line=0.7, depth=1) for x in (1.4, 27.6)]
    stencil = [
        fill(disc(17.5, 14, 4.8) + box(14.6, 16, 5.8, 5.4, 1), CREAM.base),
        fill(discs((15.6, 14.4, 1.35), (19.4, 14.4, 1.35)), WALNUT.base),
        stroke("M16.5,19.4v2M18.5,19.4v2", WALNUT.base, 0.6),
    ]
    slats = [
        grain(4, 2, 28, 29, OAK.shade),
        stroke("M2,11.5H33M2,21.5H33", INK, 0.7),
        stroke("M2,12.4H33M2,22.4H33", OAK.light, 0.8),
    ]
    return _crate(OAK, slats, stencil, battens)


def _barrel(staves, hoops, *label):
    body = "M4.6,1.6H23.4Q26.6,8 26.6,17Q26.6,26 23.4,32.6H4.6Q1.4,26 1.4,17Q1.4,8 4.6,1.6Z"
    seams = mirrored(14, stroke("M8,1Q4,17 8,33M12,1Q10.6,17 12,33", WALNUT.shade, 0.6, 0.7))
    bands = [
        solid(f"M0,{y}q14,2.4 28,0v3q-14,2.4 -28,0Z", hoops, line=0.6, depth=0.9) for y in (5.4, 24)
    ]
    return solid(
        body, staves, seams, bands, gleam("M5.4,12 Q4.7,17 5.4,21", 1.3, 0.55), label, depth=3
    )


def water_barrel():
    return _barrel(OAK, GOLD, solid(disc(14, 17.4, 2.2), PINE, line=0.6, depth=0.9))


def powder_keg():
    return _barrel(
        CLAY,
        WALNUT,
        stroke("M10.6,14 17.4,21M17.4,14 10.6,21", INK, 3.4),
        stroke("M10.6,14 17.4,21M17.4,14 10.6,21", CREAM.base, 2),
    )


def clay_pot():
    body = "M7,4H17C25,7 24,18 18.4,22.6H5.6C0,18 -1,7 7,4Z"
    zigzag = "M0,14.6" + "l2,-3.2 2,3.2" * 6
    belly = solid(
        body,
        CLAY,
        fill(box(0, 10, 24, 6), CREAM.base),
        stroke(zigzag, CLAY.shade, 1),
        shadow("M21,8Q21,18 15,24H24V8Z", 0.15),
        gleam("M4.4,9.4 Q5.2,7.4 7.4,6.6"),
        depth=2.4,
    )
    lip = solid(box(3.6, 1.5, 16.8, 3.4, 1.6), CLAY, line=0.9, depth=1)
    return group(belly, lip)


def painted_jar():
    """Only the handles reach outside its 22-point body."""
    handle = "M9,10.4 C0,6.4 0,19.4 7,19.6"
    body = "M11,8H21C29,11 28,22 22.4,26.6H9.6C4,22 3,11 11,8Z"
    flower = [fill(star(16, 17.4, 4.8, 2.4, 8), RED.base), fill(disc(16, 17.4, 1.6), GOLD.base)]
    handles = mirrored(16, limb(handle, CLAY, 2, 2, line=0.9))
    belly = solid(
        body,
        CREAM,
        stroke("M4,10.6Q16,13 28,10.6M4,23.4Q16,26 28,23.4", RED.base, 1.4),
        flower,
        depth=2.8,
    )
    lip = solid(box(7.6, 5.5, 16.8, 3.2, 1.5), CLAY, line=0.9, depth=1)
    return group(handles, belly, lip)


def treasure():
    chest = "M1.5,26.5V9Q1.5,1.5 8,1.5H24Q30.5,1.5 30.5,9V26.5Z"
    straps = [solid(box(x, 0, 3.6, 28), GOLD, line=0.6, depth=0.9) for x in (4.6, 23.8)]
    woodwork = solid(
        chest,
        RED,
        solid(box(0, 12, 32, 15), OAK, line=0),
        stroke("M0,19.5H32", OAK.shade, 0.8),
        stroke("M0,6.4H32", RED.shade, 0.8),
        straps,
        solid(box(0, 10.6, 32, 2.8), GOLD, line=0.6, depth=0.8),
    )
    lock = [
        solid("M12.4,9H19.6V15Q19.6,18 16,19.4Q12.4,18 12.4,15Z", GOLD, line=0.7, depth=1),
        fill(disc(16, 13, 1.3) + box(15.4, 13, 1.2, 3.6), INK),
    ]
    return group(woodwork, lock, sparkle(7, 4.6, 3.2))


def carved_bird():
    """A whittled pine songbird on its oak block, filling y 9 to 38; only its crest rises above."""
    body = (
        "M5,15C5,11 8,9.8 11,9.8C14.6,9.8 16.8,12 17,15.4C17.2,18 18.6,19.4 20.6,19"
        "L24.6,10.8 26,12.2C26.4,21 25.8,28 20.6,33H7.4C3,31 2,26 3.4,22C4.4,19.6 5.2,18 5,15Z"
    )
    wing = "M10.6,22C14.6,19 21,19.6 23.6,23.4C24.8,27 22.4,30.8 18,31.4C14,29 11.4,26 10.6,22Z"
    feathers = crease("M14.4,24.2 18.6,27.4 22.8,24.6M15.8,28.6 19.6,30 23.4,27.6", 0.9, OAK.shade)
    whittling = [
        crease("M5.4,25.4 Q8.6,30.4 15.6,31.8 M4.4,21.4 Q6,25.6 9.6,27.4", 0.9, PINE.shade),
        crease("M7,12.6 Q10.4,11 14.6,12.6 M6.4,16.4 Q7.4,13.4 10.6,13", 0.8, PINE.shade),
        crease("M18.4,22 Q21.6,17.4 24.4,13.2 M20.4,28.4 Q24,24.4 24.6,18", 0.8, PINE.shade),
        inked(oval(7.6, 29.4, 1.6, 0.9), PINE.base, 0.5, OAK.base),
        crease("M5.6,18.6 Q10.6,20.8 16.6,17.4", 1.2, OAK.base),
        gleam("M6.2,14.6 Q6.6,12.2 8.6,11.2 M4.6,23 Q5,20.8 6.4,19.8", 1.1, 0.5),
    ]
    carving = solid(
        body,
        PINE,
        whittling,
        solid(wing, OAK, feathers, line=0.7, depth=1.2),
        fill(disc(9.6, 14.4, 1.15), WALNUT.shade),
        depth=2.2,
    )
    crest = limb("M11,10.4 Q11.4,6.6 14.6,5.4", PINE, 2.8, 1, line=0.8)
    beak = solid("M5.2,13.2 1.8,16.2 5.4,17.6Z", OAK, line=0.8, depth=0.8)
    block = solid(
        box(2, 32.6, 24, 4.6, 1.2),
        OAK,
        grain(2, 32.6, 24, 4.6, OAK.shade, 5),
        rivets([(5, 35), (23, 35)], 0.7, WALNUT),
        line=0.9,
        depth=1.2,
    )
    return group(crest, beak, carving, block)


def ladder():
    rungs = [solid(box(2, y, 12, 3.2), OAK, line=0.8, depth=1) for y in range(7, 96, 12)]
    rails = [solid(box(x, 1.4, 3, 97.2, 1), PINE, line=0.9, depth=1.2) for x in (1.3, 11.7)]
    pegs = [fill(disc(x, y + 1.6, 0.6), WALNUT.base) for x in (2.8, 13.2) for y in range(7, 96, 12)]
    return group(rungs, rails, pegs)


def lantern(light=YELLOW, frame=CLAY):
    glass = "M4,7H20Q23.4,13 20,19.6H4Q0.6,13 4,7Z"
    flame = "M12,9.4C16,14 15,18 12,18C9,18 8,14 12,9.4Z"
    chimney = solid(
        glass,
        light,
        glow(12, 14, 9, 8, WHITE),
        fill(flame, ORANGE.base),
        fill(oval(12, 16, 1.2, 1.8), WHITE),
        mirrored(12, stroke("M7,7Q5,13 7,20", WALNUT.base, 1)),
    )
    cap = solid("M2,7Q3,4 7,3.4V1.5H17V3.4Q21,4 22,7Z", frame, line=0.9, depth=1.1)
    foot = solid(box(1.8, 19.6, 20.4, 3, 1), frame, line=0.9, depth=1)
    return group(chimney, cap, foot)


def wooden_ball():
    rings = stroke(disc(8, 8, 2) + disc(8.4, 8.4, 5), PINE.shade, 0.7)
    return solid(disc(9, 9, 7.8), PINE, rings, depth=2.2)


PICTURES = [
    Picture.centred("pic_wood_vm.png", 15, 75, upright_plank, 71, 11),
    Picture.centred("pic_wood_hm.png", 75, 15, plank, 71, 11),
    Picture.centred("pic_wood_vm2.png", 10, 75, upright_plank, 71, 7.4),
    Picture.centred("pic_wood_hm2.png", 75, 10, plank, 71, 7.4),
    Picture.centred("pic_wood_hl.png", 140, 15, plank, 131, 12.8),
    Picture("pic_box.png", 35, 33, braced_crate),
    Picture("pic_box2.png", 35, 33, slatted_crate),
    Picture("pic_barrel1.png", 28, 36, water_barrel),
    Picture("pic_barrel2.png", 28, 36, powder_keg),
    Picture("pic_pot1.png", 24, 24, clay_pot),
    Picture("pic_pot2.png", 32, 32, painted_jar),
    Picture("pic_treasure.png", 32, 28, treasure),
    Picture("pic_bird.png", 28, 56, carved_bird),
    Picture("pic_ladder.png", 16, 100, ladder),
    Picture("pic_lamp.png", 24, 24, lantern),
    Picture("pic_spherewood.png", 18, 18, wooden_ball),
]
