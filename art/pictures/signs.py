"""Ribbons and boards for words to stand on."""

from .kit import inked, rivets, solid
from .lettering import headline
from .palette import CREAM, INK, OAK, PARCHMENT, RED, tinted
from .shapes import box
from .svg import at, fill, group, mirrored, outward
from .wooden_pieces import grain


def ribbon(x, y, width, height, text, size, cloth=RED, paint=CREAM):
    """An arched banner centred on (x, y); its tails add half its height at each end."""
    half, top, arch = width / 2, -height / 2, width / 42
    line = 0.7 + height / 50
    hem = f"v{height}q{-half},{-2 * arch} {-width},0Z"
    band = f"M{-half},{top + arch}q{half},{-2 * arch} {width},0" + hem
    tail = [
        solid(
            "M5,-4 -5,-3.2 -2.6,1.4 -5,6.4 5,5.6Z",
            tinted(cloth, INK, 0.18),
            line=line * 10 / height,
            depth=0.6,
        ),
        inked("M0,3 5,2.6V5.6Z", tinted(cloth, INK, 0.5).shade, line * 6 / height),
    ]
    tails = mirrored(0, at(-half, arch + height * 0.1, tail, scale=height / 10))
    words = headline(0, -size / 30, text, size, paint, arch * 0.75)
    return at(x, y, tails, solid(band, cloth, line=line, depth=height / 11), words)


def notice_board(x, y, width, height):
    """Parchment in a wooden frame."""
    sheet = box(x + 9, y + 9, width - 18, height - 18, 5)
    corners = [
        (x + across, y + down) for across in (6.4, width - 6.4) for down in (6.4, height - 6.4)
    ]
    frame = solid(
        box(x, y, width, height, 10),
        OAK,
        [grain(x, edge, width, 8, OAK.shade, edge) for edge in (y + 1, y + height - 9)],
        line=1.6,
        depth=2.6,
    )
    parchment = [
        inked(sheet, outward((0.55, PARCHMENT.light), (1, PARCHMENT.base)), 1.1),
        fill(box(x + 9, y + 9, width - 18, 4, 2), PARCHMENT.shade, 0.7),
    ]
    return group(frame, parchment, rivets(corners, 2.2))
