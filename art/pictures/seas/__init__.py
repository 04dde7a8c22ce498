"""The four seas, in the order of the game's areas."""

from .cliffs import CLIFFS
from .ice import ICE
from .lagoon import LAGOON
from .wrecks import WRECKS

SEAS = (LAGOON, CLIFFS, WRECKS, ICE)
