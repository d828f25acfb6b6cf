"""Prints soundAndMusic.plist: each effect's play cap from the table in effects.py (the number
of further starts allowed within one second after the first)."""

import plistlib
import sys

from effects import EFFECTS

if __name__ == "__main__":
    if len(sys.argv) > 1:
        print(__doc__.strip())
        sys.exit(0 if sys.argv[1] in ("-h", "--help") else 2)
    caps = {name + ".mp3": cap for name, (_, _, cap) in EFFECTS.items()}
    sys.stdout.buffer.write(plistlib.dumps(caps, sort_keys=True))
