"""Builds every picture of the battle and its scenes and every skeletal animation into a
publish folder: python3 build.py PUBLISH_DIR [--svg DIR] [--only NAME...].

Each drawing module offers `pictures()` (publish name -> SVG text) and `animations()`
(publish name -> (armatures, comment)); the names are the ones the game asks for.
--svg also writes the SVG sources next to each other for a look in a browser; --only limits
the run to pictures whose name contains one of the given words (animations are always
written, they are cheap).
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from art import anim, render  # noqa: E402
import board  # noqa: E402
import cells  # noqa: E402
import blocks  # noqa: E402
import effects  # noqa: E402
import figures  # noqa: E402
import fruit_anims  # noqa: E402
import story  # noqa: E402
import logo  # noqa: E402

MODULES = [fruit_anims, cells, blocks, board, effects, figures, story, logo]


def collect():
    pictures, animations = {}, {}
    for module in MODULES:
        for name, svg in module.pictures().items():
            assert name not in pictures, "picture drawn twice: " + name
            pictures[name] = svg
        for name, value in module.animations().items():
            assert name not in animations, "animation written twice: " + name
            animations[name] = value
    return pictures, animations


def check_pictures_exist(pictures, animations):
    for name, (armatures, _) in animations.items():
        for arm in armatures:
            for pic in arm["pictures"].values():
                if pic not in pictures:
                    raise SystemExit("%s: armature %s names picture %s that nothing draws" %
                                     (name, arm["name"], pic))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("publish")
    parser.add_argument("--svg", help="also write the SVG sources into this folder")
    parser.add_argument("--only", nargs="*", help="only pictures whose name contains a word")
    args = parser.parse_args()
    pictures, animations = collect()
    check_pictures_exist(pictures, animations)
    jobs = []
    for name, svg in sorted(pictures.items()):
        if args.only and not any(word in name for word in args.only):
            continue
        jobs.append((svg, os.path.join(args.publish, name)))
        if args.svg:
            out = os.path.join(args.svg, name[:-4] + ".svg")
            os.makedirs(os.path.dirname(out), exist_ok=True)
            with open(out, "w", encoding="utf-8") as f:
                f.write(svg)
    render.render_all(jobs)
    for name, (armatures, comment) in sorted(animations.items()):
        out = os.path.join(args.publish, name)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        anim.write_file(out, armatures, comment)
    print("pictures: %d rendered, %d animation files" % (len(jobs), len(animations)))


if __name__ == "__main__":
    main()
