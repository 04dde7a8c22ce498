"""A named drawing, and how it becomes image files."""

import io
import subprocess
from pathlib import Path

from PIL import Image, ImageFilter, ImageOps

from .svg import at, document

# Rendering large and averaging down hides the hairlines where clipped shapes meet.
OVERSAMPLING = 4
# A blur fades at the edge of the canvas, so the canvas is this many points larger all round.
MARGIN = 16


class Picture:
    """`draw(*arguments)`, seen from the origin to (width, height) in points."""

    def __init__(self, name, width, height, draw, *arguments, twin=True):
        self.name = name
        self._size = (width, height)
        self._draw = lambda: draw(*arguments)
        self._scales = {"": 1, "@2x": 2} if twin else {"": 1}

    @classmethod
    def centred(cls, name, width, height, draw, *arguments):
        """For a drawing made about the origin."""
        return cls(name, width, height, lambda: at(width / 2, height / 2, draw(*arguments)))

    def save(self, directory):
        master = _render(*self._size, self._draw())
        path = Path(directory) / self.name
        for suffix, scale in self._scales.items():
            _write(master.reduce(OVERSAMPLING // scale), path.with_stem(path.stem + suffix))


def _render(width, height, drawing):
    svg = document(width + 2 * MARGIN, height + 2 * MARGIN, at(MARGIN, MARGIN, drawing))
    png = subprocess.run(
        ["rsvg-convert", f"--zoom={OVERSAMPLING}"],
        input=svg.encode(),
        stdout=subprocess.PIPE,
        check=True,
    ).stdout
    return ImageOps.crop(Image.open(io.BytesIO(png)).convert("RGBA"), MARGIN * OVERSAMPLING)


def _write(image, path):
    least_alpha, _ = image.getchannel("A").getextrema()
    if path.suffix == ".jpg":
        image.convert("RGB").save(path, quality=92, subsampling=0, optimize=True)
    elif least_alpha == 255:
        image.convert("RGB").save(path, optimize=True)
    else:
        _bleed(image).save(path, optimize=True)


def _bleed(image):
    """Gives clear pixels their neighbours' colour, so that scaling draws no dark fringe."""
    spread = image.convert("RGBa").filter(ImageFilter.BoxBlur(1)).convert("RGBA")
    spread.putalpha(0)
    painted = image.getchannel("A").point(lambda alpha: 255 if alpha else 0)
    return Image.composite(image, spread, painted)
