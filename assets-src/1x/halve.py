"""The 1x set: what a window drawn at about one pixel per design unit loads instead of the 2x
pictures, so that it samples its textures at about one texel per pixel and holds a quarter of
the texels.

Every picture of the publish folder that says 144 dots per inch (2 pixels per design unit) is
written again under "1x/" with the same name, half as many pixels a side and 72 dots per inch;
the engine measures both at the same size in design units. Pictures of another density (the
levels' tileset, the desktop icons) have no 1x copy: the game finds them where they are. Every
sprite sheet of "atlas/" is packed again from the 1x pictures of its frames, so the 1x set is
whole: a frame names a picture that lies beside its sheet.

The 2x pictures are read from the folder being written when it holds them (a whole
regeneration), otherwise from the committed publish/ (this domain alone).
"""

import base64
import os
import plistlib
import shutil
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "pictures"))
from art import render, sheet  # noqa: E402

FOLDER = "1x"
COMMITTED = os.path.normpath(os.path.join(HERE, "..", "..", "publish"))
PIXELS_PER_METRE_2X = 2 * render.PIXELS_PER_METRE_1X


def density(png):
    """Pixels per metre of the pHYs chunk, or None."""
    i = png.find(b"pHYs")
    return struct.unpack(">I", png[i + 4:i + 8])[0] if i > 0 else None


def two_x_pictures(publish):
    names = []
    for root, dirs, files in os.walk(publish):
        rel_root = os.path.relpath(root, publish)
        if rel_root == "." :
            dirs[:] = sorted(d for d in dirs if d not in (FOLDER, "atlas"))
        dirs.sort()
        for f in sorted(files):
            if f.endswith(".png"):
                name = os.path.normpath(os.path.join(rel_root, f))
                with open(os.path.join(publish, name), "rb") as png:
                    if density(png.read(64)) == PIXELS_PER_METRE_2X:
                        names.append(name)
    return names


def halve(source, target):
    with open(source, "rb") as f:
        png = f.read()
    width, height = struct.unpack(">II", png[16:24])
    w, h = width / 2, height / 2
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d"><image width="%g" height="%g" preserveAspectRatio="none" '
           'xlink:href="data:image/png;base64,%s"/></svg>' %
           ((width + 1) // 2, (height + 1) // 2, w, h, base64.b64encode(png).decode()))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        src, dst = os.path.join(tmp, "in.svg"), os.path.join(tmp, "out.png")
        with open(src, "w") as f:
            f.write(svg)
        subprocess.run(["rsvg-convert", "-o", dst, src], check=True)
        subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", dst], check=True)
        with open(dst, "rb") as f:
            out = render.mark_scale(f.read(), 1)
    with open(target, "wb") as f:
        f.write(out)


def sheets(publish):
    atlas = os.path.join(publish, "atlas")
    found = []
    for f in sorted(os.listdir(atlas)) if os.path.isdir(atlas) else []:
        if f.endswith(".plist"):
            with open(os.path.join(atlas, f), "rb") as plist:
                found.append(("atlas/" + f[:-6], sorted(plistlib.load(plist)["frames"])))
    return found


def main():
    out = os.path.abspath(sys.argv[1])
    source = out if two_x_pictures_exist(out) else COMMITTED
    target = os.path.join(out, FOLDER)
    shutil.rmtree(target, ignore_errors=True)
    names = two_x_pictures(source)
    with ThreadPoolExecutor(max_workers=min(6, os.cpu_count() or 1)) as pool:
        for future in [pool.submit(halve, os.path.join(source, n), os.path.join(target, n))
                       for n in names]:
            future.result()
    packed = sheets(source)
    for name, frames in packed:
        for frame in frames:
            if not os.path.exists(os.path.join(target, frame)):
                os.makedirs(os.path.dirname(os.path.join(target, frame)), exist_ok=True)
                shutil.copyfile(os.path.join(source, frame), os.path.join(target, frame))
        sheet.build(target, name, frames)
    print("1x: %d pictures halved, %d sprite sheets packed again" % (len(names), len(packed)))


def two_x_pictures_exist(publish):
    return os.path.isdir(os.path.join(publish, "ui")) and bool(two_x_pictures(publish))


if __name__ == "__main__":
    main()
