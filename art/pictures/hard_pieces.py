"""The pieces that never break, and the lookout tower: steel, stone and storm canvas."""

from .kit import crease, gleam, inked, rivets, shadow, solid
from .palette import BLUE, INK, IRON, NAVY, SNOW, STEEL, STONE, TEAL, Tones
from .picture import Picture
from .shapes import box, disc, discs, scallops, taper
from .svg import at, fill, group, on_end, scaled, stroke

CANVAS = Tones("#f0f6fc", "#cddbec", "#9db0cf")


def rod(length, thickness):
    """A riveted bar lying about the origin."""
    x, y = -length / 2, -thickness / 2
    caps = [solid(box(left, y, 7, thickness, 1), IRON, line=0.6, depth=1.2) for left in (x, -x - 7)]
    channel = fill(box(x + 10, y / 3, length - 20, thickness / 3, 1), STEEL.shade, 0.55)
    gaps = round(length / 17)
    studs = rivets([(x + 3.5 + n * (length - 7) / gaps, 0) for n in range(gaps + 1)], 1.15, STEEL)
    return solid(box(x, y, length, thickness, 1), STEEL, channel, caps, studs, depth=2.1)


def upright_rod(length, thickness):
    return on_end(rod(length, thickness))


def _block(width, height, *markings):
    """A dressed stone with chipped corners and a bevelled edge, filling a picture of that size."""
    right, bottom, bevel, half = width - 1.5, height - 1.5, min(4.7, width / 4.5), width / 2
    outline = f"M3.9,1.5H{right - 1.4}l1.4,1.6V{bottom - 2.6}l-2.2,2.6H2.9l-1.4,-1.6V3.9Z"
    lit = fill(f"M0,0H{width}L{half},{half}V{height - half}L0,{height}Z", STONE.light)
    face = fill(box(bevel, bevel, width - 2 * bevel, height - 2 * bevel, 1.4), STONE.base)
    return solid(outline, STONE, fill(outline, STONE.shade), lit, face, markings)


def _carved(path, width=1.4):
    return at(0.5, 0.7, stroke(path, STONE.light, width)) + stroke(path, IRON.base, width)


def _pits(*circles):
    return at(0.3, 0.5, fill(discs(*circles), STONE.light)) + fill(discs(*circles), STONE.shade)


def square_stone():
    spiral = "M19,19.4c3,0 3,-4.6 -0.6,-4.6c-6,0 -6,9.4 0.8,9.4c9,0 9,-14 -0.8,-14q-6,0.4 -8.6,6"
    return _block(38, 38, _carved(spiral), _pits((9, 28, 1.2), (12.4, 30, 0.7), (30, 8, 0.9)))


def small_stone():
    return _block(18, 34, _carved("M6,13l3,-3 3,3M6,19l3,-3 3,3", 1.1), _pits((10, 25, 1)))


def tall_stone():
    trident = "M19,14V54M11,19v6q0,6 8,6t8,-6v-6M16.4,17.4 19,13.4 21.6,17.4M15.6,38h6.8"
    return _block(
        38,
        76,
        _carved(trident, 1.7),
        _carved(scallops(8, 61, 7.3, 1.6, 3)),
        _pits((9, 46, 1.3), (29, 42, 0.9), (27, 47, 1.3), (9, 9, 0.8)),
    )


def strongbox():
    corners = [solid(disc(x, y, 8), STEEL, line=0.7, depth=1.2) for x in (2, 33) for y in (2, 31)]
    studs = [(x, y) for x in (5.2, 29.8) for y in (5.2, 27.8)]
    seams = stroke("M2,16.5H33M17.5,2V31", IRON.shade, 1)
    lock = [
        solid(disc(17.5, 16.5, 5.6), STEEL, line=0.7, depth=1.3),
        fill(disc(17.5, 15.2, 1.7) + box(16.6, 15, 1.8, 5), INK),
    ]
    return solid(
        box(2, 2, 31, 29, 1.5), IRON, seams, corners, rivets(studs, 1.1, IRON), lock, depth=2
    )


def rock():
    outline = "M8,2.6 24,1.6 47,2.2 53,7 54.6,20 53,28.6 48,31.2H6L1.8,27.6 1.4,14 3.4,6.4Z"
    facets = [
        fill("M0,0H50L42,8.6 25,10.6 11,9 5,18 0,19Z", STONE.light),
        fill("M56,4 45,11 44,22 33,26 12,25 2,32H56Z", STONE.shade),
    ]
    cracks = [
        crease("M25,10.6 28,16 24.6,20 26,25", 1, IRON.base),
        crease("M28,16 34,17", 0.9, IRON.base),
    ]
    return solid(outline, STONE, facets, cracks, _pits((13, 16, 1.5), (17, 19, 0.9), (38, 13, 1)))


def stone_ball():
    return solid(disc(9, 9, 7.8), STONE, _pits((7, 8, 1.3), (11, 11, 0.9)), depth=2.4)


def _fish_bones(colour):
    return group(
        fill("M-6,-7Q-16,-5 -18,0Q-16,5 -6,7Z M11,0 18,-6 16,0 18,6Z", colour),
        stroke("M-7,0H12M-1,-6q-2,6 0,12M4,-5q-2,5 0,10M8.6,-3.4q-1.4,3.4 0,6.8", colour, 1.9),
        fill(disc(-11, -1.4, 1.7), CANVAS.base),
    )


def _sail(top, height, stripe, *emblem):
    bottom = top + height
    canvas = (
        f"M4,{top}H60Q64.4,{top + height / 2} 61.6,{bottom}Q32,{bottom - 9} 2.4,{bottom}"
        f"Q-0.4,{top + height / 2} 4,{top}Z"
    )
    hems = [
        stroke(f"M0,{y}Q32,{y - 8} 64,{y}", stripe.base, width)
        for y, width in ((bottom - 6, 5), (bottom - 12, 1.5))
    ]
    seams = stroke(
        "".join(f"M{x},{top}q{(x - 32) / 6},{height / 2} 0,{height}" for x in (14, 26, 38, 50)),
        CANVAS.shade,
        0.7,
    )
    cloth = solid(
        canvas,
        CANVAS,
        seams,
        hems,
        fill(box(0, top, 64, 6), CANVAS.shade),
        at(32, top + height * 0.44, emblem),
        depth=5,
    )
    yard = solid(box(1.2, top - 3, 61.6, 4.6, 2), IRON, depth=1.2)
    lashings = [inked(box(x, top - 3.4, 2, 6, 1), STEEL.light, 0.5) for x in (8, 20, 42, 54)]
    return group(cloth, yard, lashings)


def mast(stripe):
    """Sails and a footing as wide as the picture, all of which is solid."""
    stays = stroke("M3,160 6,180M61,160 58,180M3,160 28,180M61,160 36,180", INK, 0.9)
    pole = solid(box(28, 1.4, 8, 180, 2), STEEL, depth=2.6)
    topsail = _sail(
        6,
        64,
        stripe,
        stroke(scallops(-15, -4, 10, 2, 3) + scallops(-15, 3, 10, 2, 3), stripe.base, 2.2),
    )
    mainsail = _sail(76, 94, stripe, scaled(1.25, _fish_bones(stripe.shade)))
    footing = solid(
        box(1.4, 178, 61.2, 9, 1.5),
        IRON,
        rivets([(x, 182.4) for x in range(7, 60, 10)], 1.1, STEEL),
    )
    return group(stays, pole, topsail, mainsail, footing)


def snow_cap(x, y, width):
    """Snow lying on a ledge, hanging over it in soft drips."""
    drips = [(0.08, 4), (0.2, 7), (0.36, 3.6), (0.58, 5), (0.78, 8), (0.92, 4)]
    shape = box(x, y, width, 4, 2) + "".join(
        taper(f"M{x + width * along},{y + 2.6} {x + width * along},{y + drop}", 5, 2.2)
        for along, drop in drips
    )
    return solid(shape, SNOW, line=0.8, depth=1.2)


def lookout_tower():
    """A post 20 wide under a platform 60 by 33."""
    bracing = "M26,36" + "l13,14 -13,14" * 5
    post = solid(
        box(23, 34, 19, 141),
        IRON,
        stroke(bracing, INK, 3.2),
        stroke(bracing, STEEL.shade, 2),
        [solid(box(x, 30, 3.6, 150), STEEL, line=0.6, depth=1.2) for x in (23, 38.4)],
        shadow(box(20, 34, 25, 7), 0.35),
    )
    collars = [
        solid(box(22, y, 21, 6, 1), STEEL, rivets([(x, y + 3) for x in (26, 32.5, 39)], 1, IRON))
        for y in (75, 117, 166)
    ]
    ports = [
        [
            solid(disc(x, 20, 4.6), STEEL, line=0.7, depth=1),
            inked(disc(x, 20, 2.8), BLUE.light, 0.5),
            gleam(f"M{x - 1.4},20 {x},18.6", 1),
        ]
        for x in (15, 32.5, 50)
    ]
    tub = solid(
        box(3, 3.4, 59, 31.6, 2.5),
        NAVY,
        stroke("M23.7,4V34M41.3,4V34", NAVY.shade, 1),
        ports,
        solid(box(0, 29, 65, 6), STEEL, line=0.7, depth=1.2),
        rivets([(x, 32) for x in range(8, 60, 7)], 0.9, IRON),
        depth=2.4,
    )
    return group(post, collars, tub, snow_cap(2, 2.6, 61))


PICTURES = [
    Picture.centred("pic_metalrod_vm.png", 15, 75, upright_rod, 71, 11),
    Picture.centred("pic_metalrod_hm.png", 75, 15, rod, 71, 11),
    Picture.centred("pic_metalrod_vm2.png", 10, 75, upright_rod, 71, 7.4),
    Picture.centred("pic_metalrod_hm2.png", 75, 10, rod, 71, 7.4),
    Picture.centred("pic_metalrod_vl.png", 15, 140, upright_rod, 135, 11),
    Picture.centred("pic_metalrod_hl.png", 140, 15, rod, 131, 12.8),
    Picture("pic_stone1.png", 38, 38, square_stone),
    Picture("pic_stone2.png", 18, 34, small_stone),
    Picture("pic_stone3.png", 38, 76, tall_stone),
    Picture("pic_box3.png", 35, 33, strongbox),
    Picture("pic_rock1.png", 56, 33, rock),
    Picture("pic_spherestone.png", 18, 18, stone_ball),
    Picture("pic_mast1.png", 64, 188, mast, NAVY),
    Picture("pic_mast2.png", 64, 188, mast, TEAL),
    Picture("pic_mast3.png", 64, 188, mast, BLUE),
    Picture("pic_observation_deck.png", 65, 175, lookout_tower),
]
