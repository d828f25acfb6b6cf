"""Writes every layout of the interface and renders every picture they and the screens use.
Usage: make.py PUBLISH_DIR [--svg-only] (see build)."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import digits  # noqa: E402
import lib  # noqa: E402
import svg  # noqa: E402
import hud  # noqa: E402,F401
import banners  # noqa: E402,F401
import mapscreen  # noqa: E402,F401
import panels  # noqa: E402,F401


def dumps(document):
    text = json.dumps(document, indent=1, ensure_ascii=False)
    # Short lists of numbers on one line.
    return re.sub(r"\[\s+([-0-9.,\s]+?)\s+\]", lambda m: "[" + re.sub(r"\s+", " ", m.group(1)) + "]",
                  text) + "\n"


def all_pictures():
    pictures = dict(lib.PICTURES)
    for name, (w, h, top, bottom, outline, sign) in digits.STRIPS.items():
        pictures[name] = (12 * w, h, lambda a=(w, h, top, bottom, outline, sign): digits.strip(*a))
    return pictures


def render(name, w, h, draw, out, work):
    svg.reset_ids()
    source = os.path.join(work, name.replace("/", "__") + ".svg")
    with open(source, "w") as f:
        f.write(draw())
    target = os.path.join(out, name)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", target, source], check=True)
    subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", target], check=True)


def main():
    if len(sys.argv) < 2 or sys.argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0 if len(sys.argv) >= 2 else 2
    out = sys.argv[1]
    if lib.CONTRAST_FAILURES:
        print("text below 4.5:1 contrast:\n  " + "\n  ".join(lib.CONTRAST_FAILURES), file=sys.stderr)
        return 1
    os.makedirs(os.path.join(out, "ui"), exist_ok=True)
    for file, document in sorted(lib.LAYOUTS.items()):
        with open(os.path.join(out, "ui", file), "w") as f:
            f.write(dumps(document))
    work = tempfile.mkdtemp(prefix="ui-svg-")
    try:
        for name, (w, h, draw) in sorted(all_pictures().items()):
            render(name, w, h, draw, out, work)
    finally:
        shutil.rmtree(work)
    print("ui: %d layouts, %d pictures" % (len(lib.LAYOUTS), len(all_pictures())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
