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
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from art import anim, render, sheet  # noqa: E402
import board  # noqa: E402
import cells  # noqa: E402
import blocks  # noqa: E402
import effects  # noqa: E402
import figures  # noqa: E402
import fruit_anims  # noqa: E402
import story  # noqa: E402
import logo  # noqa: E402

MODULES = [fruit_anims, cells, blocks, board, effects, figures, story, logo]

# The battle's sprite sheet: every picture the board, its cells, blocks, effects and lessons
# draw, and the particle pictures (drawn by the effects domain's sources, rendered here the
# way that domain renders them), so that a frame of the battle draws its board from one
# texture. The screens around the battle, the story and the logos keep their own files.
SHEET = "atlas/battle"
NOT_IN_SHEET = ("animation/story/", "animation/role/", "images/LOGO.png", "images/cover.png",
                "images/sdkLogo.png", "images/title.png", "ui/")
EFFECTS_SOURCES = os.path.join(HERE, "..", "effects")
# The score pops' digits are drawn by the interface's digit strips (assets-src/ui) and
# rendered here the way that domain renders them: they pop up among the board's pieces, so a
# frame with score pops draws them without leaving the battle's texture.
UI_SOURCES = os.path.join(HERE, "..", "ui")
SCORE_POP_DIGITS = "images/number_ScorePop.png"


def in_sheet(name):
    return not name.startswith(NOT_IN_SHEET)


def particle_pictures(work):
    """Renders the particle pictures into work/effects/ as the effects domain does; returns
    their resource names."""
    sys.path.insert(0, EFFECTS_SOURCES)
    import textures  # noqa: E402
    names = []
    os.makedirs(os.path.join(work, "effects"), exist_ok=True)
    for name, text in sorted(textures.TEXTURES.items()):
        svg = os.path.join(work, name + ".svg")
        png = os.path.join(work, "effects", name + ".png")
        with open(svg, "w", encoding="utf-8") as f:
            f.write(text)
        subprocess.run(["rsvg-convert", "-w", "128", "-h", "128", "-f", "png", "-o", png, svg],
                       check=True)
        subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", png], check=True)
        with open(png, "rb") as f:
            marked = render.mark_scale(f.read(), render.SCALE)
        with open(png, "wb") as f:
            f.write(marked)
        names.append("effects/" + name + ".png")
    return names


def score_pop_digits(work):
    """Renders the score pops' digit strip into work/ as the interface's domain does (twice
    its design size, squeezed, marked 2x); returns its resource name."""
    sys.path.insert(0, UI_SOURCES)
    import digits  # noqa: E402
    import svg as ui_svg  # noqa: E402
    w, h, top, bottom, outline, sign = digits.STRIPS[SCORE_POP_DIGITS]
    ui_svg.reset_ids()
    source = os.path.join(work, "number_ScorePop.svg")
    png = os.path.join(work, SCORE_POP_DIGITS)
    os.makedirs(os.path.dirname(png), exist_ok=True)
    with open(source, "w", encoding="utf-8") as f:
        f.write(digits.strip(w, h, top, bottom, outline, sign))
    subprocess.run(["rsvg-convert", "-w", str(12 * w * render.SCALE), "-h", str(h * render.SCALE),
                    "-o", png, source], check=True)
    subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", png], check=True)
    with open(png, "rb") as f:
        marked = render.mark_scale(f.read(), render.SCALE)
    with open(png, "wb") as f:
        f.write(marked)
    return SCORE_POP_DIGITS


def build_sheet(publish, pictures):
    with tempfile.TemporaryDirectory() as work:
        particles = particle_pictures(work) + [score_pop_digits(work)]
        for name in sorted(pictures):
            if in_sheet(name):
                target = os.path.join(work, name)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                shutil.copyfile(os.path.join(publish, name), target)
        names = [n for n in pictures if in_sheet(n)] + particles
        sheet.build(work, SHEET, names)
        os.makedirs(os.path.join(publish, "atlas"), exist_ok=True)
        for suffix in (".png", ".plist"):
            shutil.copyfile(os.path.join(work, SHEET + suffix),
                            os.path.join(publish, SHEET + suffix))
    return len(names)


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
    framed = 0 if args.only else build_sheet(args.publish, pictures)
    for name, (armatures, comment) in sorted(animations.items()):
        out = os.path.join(args.publish, name)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        anim.write_file(out, armatures, comment)
    print("pictures: %d rendered, %d animation files, %d pictures in the sprite sheet" %
          (len(jobs), len(animations), framed))


if __name__ == "__main__":
    main()
