"""What every sea is made of. Scenery has no outlines, and fades towards the horizon's colour.

Heavens and land are drawn in a stage's x, with y 0 on the horizon. Right of x 600 they stay low
and pale, because the pieces stand there.
"""

from dataclasses import dataclass
from random import Random
from typing import Callable

from ..kit import glow, solid
from ..palette import WHITE, Tones
from ..shapes import box, disc, discs, lens, oval, polygon
from ..svg import at, clipped, downward, fill, group, scaled, stroke

LEFT, WIDTH = -50, 1050
HORIZON = 226
SKY_HEIGHT, WATER_DEPTH = 310, 220


@dataclass(frozen=True)
class Sea:
    name: str
    sky: tuple[str, ...]  # from the top of the window down to the horizon
    water: Tones  # at the horizon, at the ships, in the foreground
    glint: str
    heavens: Callable
    land: Callable
    cloud: Callable  # draws one about the origin, given a Random

    def view(self):
        """Sky, land and water, the horizon at y 0."""
        land = group(self.land())
        reflection = group(scaled((1, -0.3), land), opacity=0.2)
        return group(
            self._sky(),
            self.heavens(),
            self._water(),
            clipped(box(LEFT, 0, WIDTH, 90), reflection),
            self._ripples(),
            land,
        )

    def clouds(self, *places):
        """One at each (x, y, scale)."""
        chance = Random(str(places))
        return group(at(x, y, self.cloud(chance), scale=scale) for x, y, scale in places)

    def _sky(self):
        top = 1 - HORIZON / SKY_HEIGHT
        stops = [
            (top + (1 - top) * n / (len(self.sky) - 1), colour) for n, colour in enumerate(self.sky)
        ]
        return fill(box(LEFT, -SKY_HEIGHT, WIDTH, SKY_HEIGHT + 1), downward(*stops))

    def _water(self):
        far, middle, near = self.water
        return fill(
            box(LEFT, 0, WIDTH, WATER_DEPTH), downward((0, far), (0.16, middle), (0.5, near))
        )

    def _ripples(self):
        chance = Random(self.name)
        swells = [
            _swell(chance, depth, self.water.shade, self.glint)
            for depth in (16, 28, 43, 61, 82, 108, 140, 176)
        ]
        glints = [_glint(chance) for _ in range(190)]
        return group(swells, fill("".join(glints), self.glint, 0.3))


def _glint(chance):
    depth = 2 + 120 * chance.random() ** 2
    length = chance.uniform(8, 20) + depth / 4
    return lens(LEFT + WIDTH * chance.random(), depth, length, 0.7 + depth / 70)


def _swell(chance, depth, dark, light):
    """One row of waves, larger the nearer it is."""
    x, crest = LEFT - chance.uniform(5, 40), ""
    start = f"M{x},{depth}"
    while x < LEFT + WIDTH:
        length = (16 + depth * 0.5) * chance.uniform(0.7, 1.4)
        end = depth * chance.uniform(0.975, 1.025)
        crest += f"Q{x + length / 2},{depth * 1.07 + 1.5} {x + length},{end}"
        x += length
    trough = f"{start}{crest}V{depth * 1.4 + 4}H{LEFT - 40}Z"
    return group(
        fill(trough, downward((0, dark, 0.34), (1, dark, 0))),
        stroke(start + crest, light, 0.5 + depth / 120, 0.2),
    )


def soft(shape, tones, *markings, depth=3):
    """A solid without an outline."""
    return solid(shape, tones, markings, line=0, depth=depth)


def haze(shape, colour, opacity=0.6):
    """Thickens the air towards the foot of a shape."""
    return fill(shape, downward((0.2, colour, 0), (1, colour, opacity)))


def hills(left, right, height, colour, seed, step=40):
    """A far, rounded coast that sinks into the sea at both ends."""
    chance = Random(seed)
    count = round((right - left) / step)
    tops = [
        (
            left + (right - left) * n / count,
            -height * chance.uniform(0.25, 1.2) * min(1, n / 2, (count - n) / 2),
        )
        for n in range(1, count + 1)
    ]
    curve = "".join(
        f"Q{x},{y} {(x + next_x) / 2},{(y + next_y) / 2}"
        for (x, y), (next_x, next_y) in zip(tops, tops[1:])
    )
    return fill(f"M{left},0{curve}L{right},0Z", colour)


def peak(x, width, height, tones, seed):
    """A jagged summit, lit on its left and shaded on its right."""
    chance = Random(seed)

    def slope(foot, roughness):
        return [
            (
                x + foot * n / 6 + chance.uniform(-roughness, roughness) * width * (0 < n < 6),
                -height * (1 - n / 6) ** 1.15,
            )
            for n in range(7)
        ]

    left, ridge, right = (
        slope(-width / 2, 0.035),
        slope(width * 0.08, 0.08),
        slope(width / 2, 0.035),
    )
    spur = slope(-width * 0.2, 0.05)
    return group(
        fill(polygon(left[::-1] + right), tones.light),
        fill(polygon(spur[::-1] + right), tones.base),
        fill(polygon(ridge[::-1] + right), tones.shade),
    )


def gulls(colour, *places):
    wings = "M-7,-1Q-3,-4.6 0,0Q3,-5 7,-2Q3,-2.6 0,1.6Q-3,-2.4 -7,-1Z"
    return group(
        at(x, y, fill(wings, colour), scale=scale, turn=(x % 5 - 2) * 6) for x, y, scale in places
    )


def stars(count, lowest, seed):
    chance = Random(seed)
    return group(
        fill(
            disc(LEFT + WIDTH * chance.random(), chance.uniform(-SKY_HEIGHT, lowest), size),
            WHITE,
            chance.uniform(0.3, 0.8),
        )
        for size in (chance.uniform(0.4, 1) for _ in range(count))
    )


def shore(x, y, width, colour):
    """Foam about the foot of something that stands in the water."""
    foam = (
        lens(x, y, width, 4)
        + lens(x - width / 5, y + 4, width / 3, 1.4)
        + lens(x + width / 4, y + 5, width / 4, 1.2)
    )
    return fill(foam, colour, 0.65)


def streak(chance, tones, opacity):
    """A long, low cloud that trails away at both ends."""
    heaps = "".join(
        oval(
            x + chance.uniform(-4, 4), 4 - rise * 0.3, rise * 1.7, rise * chance.uniform(0.85, 1.15)
        )
        for x, rise in ((-36, 6), (-18, 11), (4, 13), (24, 8), (40, 4.6))
    )
    side = chance.choice((-1, 1))
    body = clipped("M-70,-30H70V5Q0,13 -70,5Z", soft(heaps + lens(0, 5, 138, 11), tones, depth=3))
    wisps = fill(lens(24 * side, 14, 76, 4) + lens(-36 * side, 13, 30, 2.2), tones.base)
    return group(body, fill(lens(0, 7.4, 112, 3.6), tones.shade), wisps, opacity=opacity)


def glitter(x, colour):
    """The path of light on the water under a sun or moon."""
    chance = Random(8)
    depths = (1 + n**1.45 for n in range(23))
    flecks = "".join(
        lens(x + chance.uniform(-1, 1) * (10 + y / 3), y, chance.uniform(24, 62), 1.4 + y / 40)
        for y in depths
    )
    return fill(flecks, colour, 0.5)


def moon(radius, colour, craters, halo):
    """About the origin."""
    pits = discs((-0.35, -0.26, 0.2), (0.3, 0.26, 0.27), (0.36, -0.44, 0.12), (-0.4, 0.44, 0.11))
    return scaled(
        radius, glow(0, 0, 4.6, 4.2, halo, 0.55), fill(disc(0, 0, 1), colour), fill(pits, craters)
    )
