"""Prints config/Preloads.plist: the pictures the first battle needs at once ("Textures", loaded
into the texture cache behind the loading panel) and every sound effect ("Sounds"). The sound
manager preloads the names as they stand and plays effects from "soundAndMusic/", so the
sound names carry that folder; music streams and is not preloaded."""

import plistlib
import sys

from effects import EFFECTS

# The battle's pictures, by the names the game asks for: the juice drops of the six fruit
# colours, the selection, shade and corner flash, the portal ring and bug exit, the extra-time
# mark, the score-pop digits and the block sprites of every level (vine, ice, snow).
BATTLE_PICTURES = (
    ["images/juice%d.png" % colour for colour in range(6)]
    + ["images/choosen.png", "images/shade.png", "images/corner.png", "images/gateway.png",
       "images/bughole.png", "images/plus5secend.png", "images/number_ScorePop.png"]
    + ["images/%d.png" % block for block in (2110, 2131, 2132, 2133, 2211, 2212, 2213)]
)

# The particle pictures (assets-src/effects): small, but every match uses some of them.
PARTICLE_PICTURES = ["effects/%s.png" % name for name in
                     ("spark", "star", "drop", "leaf", "flake", "shard", "bubble", "dot")]

if __name__ == "__main__":
    if len(sys.argv) > 1:
        print(__doc__.strip())
        sys.exit(0 if sys.argv[1] in ("-h", "--help") else 2)
    preloads = {
        "Textures": BATTLE_PICTURES + PARTICLE_PICTURES,
        "Sounds": ["soundAndMusic/%s.mp3" % name for name in sorted(EFFECTS)],
    }
    sys.stdout.buffer.write(plistlib.dumps(preloads, sort_keys=True))
