"""Every picture of the game, composed as SVG. Each subject's module lists its own PICTURES."""

from . import (
    backdrops, buttons, cannon, effects, enemies, hard_pieces, icons, loading, maker, panels,
    pirate_ship, target_ships, title, wooden_pieces,
)
from .icons import LAUNCHER_ICON

__all__ = ["LAUNCHER_ICON", "NAMES", "remake"]

_SUBJECTS = (
    backdrops,
    buttons,
    cannon,
    effects,
    enemies,
    hard_pieces,
    icons,
    loading,
    maker,
    panels,
    pirate_ship,
    target_ships,
    title,
    wooden_pieces,
)
_PICTURES = {picture.name: picture for subject in _SUBJECTS for picture in subject.PICTURES}

NAMES = tuple(_PICTURES)


def remake(name, directory):
    """Writes the named picture, and its "@2x" twin, into the directory."""
    _PICTURES[name].save(directory)
