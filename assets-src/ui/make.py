"""Writes every layout of the interface and renders every picture they and the screens use.
Usage: make.py PUBLISH_DIR [--svg-only] (see build)."""
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures"))

import digits  # noqa: E402
import lib  # noqa: E402
import svg  # noqa: E402
import hud  # noqa: E402,F401
import banners  # noqa: E402,F401
import mapscreen  # noqa: E402,F401
import panels  # noqa: E402,F401
from art import sheet  # noqa: E402

# Sprite sheets of the screens drawn every frame: a sheet takes the pictures of its layouts
# (and the extra pictures the screens' code names), so that each screen draws from one
# texture. A picture goes to the first sheet that wants it. Pop-ups keep their own files.
SHEETS = [
    # The HUD lies under the board and the banners over it, so a frame that shows both draws
    # them in two calls whatever sheet holds them: two sheets keep each texture as small as
    # its pictures (one of both was 4096 pixels wide), and the banners' texture is only made
    # when a banner first shows. The score pops' digits lie among the board's pieces, so the
    # battle's sheet holds them (assets-src/pictures).
    ("atlas/hud", ["Fight.json", "Tools.json", "Options.json", "TipMoveLeft.json"], []),
    ("atlas/banners", ["ComboWord.json", "CountDown.json"], []),
    # The pop-ups' buttons, icons, ribbons, plates and strips, so that a pop-up draws them in a
    # few calls instead of one each (its texts, drawn in between, still part them). Their
    # frames are drawn first and whole, one call either way: they keep their own files, which
    # keeps this sheet to what pop-ups share.
    ("atlas/panels", "pop-ups", []),
    ("atlas/map", ["Main_1.json"], ["ui/button_LevelPoint-2.png", "ui/button_LevelPoint0.png",
                                    "ui/button_LevelPoint1.png", "ui/button_LevelPoint2.png",
                                    "ui/button_LevelPoint3.png", "ui/number_LevelPoint-2.png",
                                    "ui/number_LevelPoint0.png", "ui/number_LevelPoint1.png",
                                    "ui/number_LevelPoint2.png", "ui/number_LevelPoint3.png",
                                    "ui/pic_LevelSelectLock.png", "ui/pic_LevelSelectStar1.png",
                                    "ui/pic_LevelSelectStar2.png", "ui/pic_LevelSelectStar3.png",
                                    "ui/circle.png"]),
]


# A pop-up picture of at least this many square design units (its frame) keeps its own file.
POPUP_SHEET_AREA = 400 * 400


def popup_layouts():
    """Every layout that no other sheet takes, but the title screen's (its own backdrop)."""
    named = {layout for _, layouts, _ in SHEETS if layouts != "pop-ups" for layout in layouts}
    return [n for n in sorted(lib.LAYOUTS) if n not in named and n != "UICover_1.json"]


def pictures_named(value, pictures):
    """Every picture of `pictures` that a layout document names, anywhere in it."""
    if isinstance(value, str):
        return {value} if value in pictures else set()
    items = value.values() if isinstance(value, dict) else value if isinstance(value, list) else []
    found = set()
    for item in items:
        found |= pictures_named(item, pictures)
    return found


def build_sheets(out, pictures):
    written, taken = [], set()
    for name, layouts, extra in SHEETS:
        wanted = set(extra)
        if layouts == "pop-ups":
            layouts = popup_layouts()
            extra_small = lambda p: pictures[p][0] * pictures[p][1] < POPUP_SHEET_AREA
        else:
            extra_small = lambda p: True
        for layout in layouts:
            wanted |= {p for p in pictures_named(lib.LAYOUTS[layout], pictures) if extra_small(p)}
        # A picture wider than a sheet (the countdown's digits) keeps its own file.
        wanted = {p for p in wanted - taken if pictures[p][0] * SCALE <= sheet.MAX_FRAME}
        taken |= wanted
        written += sheet.build(out, name, sorted(wanted))
    return written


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


# Pictures are rendered at twice their design size and say so: a pHYs chunk of 144 dots per
# inch makes the engine draw two pixels per design unit, so they stay sharp on large windows.
SCALE = 2
PIXELS_PER_METRE_1X = 2835  # 72 dots per inch


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def mark_density(png, scale):
    """The PNG with one pHYs chunk of `scale` pixels per design unit (and no background
    colour chunk, which the game never uses)."""
    ppm = PIXELS_PER_METRE_1X * scale
    out, i = [png[:8]], 8
    while i < len(png):
        length, = struct.unpack(">I", png[i:i + 4])
        kind = png[i + 4:i + 8]
        chunk = png[i:i + 12 + length]
        i += 12 + length
        if kind in (b"pHYs", b"bKGD"):
            continue
        out.append(chunk)
        if kind == b"IHDR":
            out.append(_chunk(b"pHYs", struct.pack(">IIB", ppm, ppm, 1)))
    return b"".join(out)


def svg_text(draw):
    svg.reset_ids()
    return draw()


def render(name, w, h, text, out, work):
    source = os.path.join(work, name.replace("/", "__") + ".svg")
    png = source[:-4] + ".png"
    with open(source, "w") as f:
        f.write(text)
    subprocess.run(["rsvg-convert", "-w", str(w * SCALE), "-h", str(h * SCALE), "-o", png, source],
                   check=True)
    subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", png], check=True)
    target = os.path.join(out, name)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(png, "rb") as f:
        data = mark_density(f.read(), SCALE)
    with open(target, "wb") as f:
        f.write(data)


MANIFEST = "ui/ui-generated.txt"


def write_manifest(out, names):
    """Lists what this build wrote, and removes what an earlier build wrote that is no longer
    made, so a renamed picture leaves no stale file behind (other domains' files are never
    touched: only names from the earlier list are removed)."""
    path = os.path.join(out, MANIFEST)
    if os.path.exists(path):
        with open(path) as f:
            old = [line.strip() for line in f if line.strip() and not line.startswith("#")]
        for name in sorted(set(old) - set(names)):
            stale = os.path.join(out, name)
            if os.path.isfile(stale):
                os.remove(stale)
    with open(path, "w") as f:
        f.write("# Files written by assets-src/ui/build; the next build removes those it no longer makes.\n")
        f.write("".join(n + "\n" for n in names))


MIN_BUTTON = 88  # Design units a finger needs, both ways.


def small_buttons(pictures):
    """Buttons and check boxes drawn smaller than a finger, as "file: path WxH"."""
    found = []
    def walk(file, w, path, scale):
        s = w.get("scale", 1)
        sx, sy = (s, s) if not isinstance(s, list) else s
        scale = (scale[0] * sx, scale[1] * sy)
        name = path + "/" + w.get("name", "?") if path else w.get("name", "?")
        if w.get("type") in ("Button", "CheckBox"):
            pic = w.get("normal") or w.get("background")
            size = w.get("size") or list(pictures[pic][:2])
            bw, bh = size[0] * scale[0], size[1] * scale[1]
            if bw < MIN_BUTTON or bh < MIN_BUTTON:
                found.append("%s: %s %gx%g" % (file, name, bw, bh))
        for c in w.get("children", []):
            walk(file, c, name, scale)
    for file, document in sorted(lib.LAYOUTS.items()):
        walk(file, document["root"], "", (1, 1))
    return found


def main():
    if len(sys.argv) < 2 or sys.argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0 if len(sys.argv) >= 2 else 2
    out = sys.argv[1]
    if lib.CONTRAST_FAILURES:
        print("text below 4.5:1 contrast:\n  " + "\n  ".join(lib.CONTRAST_FAILURES), file=sys.stderr)
        return 1
    small = small_buttons(all_pictures())
    if small:
        print("buttons smaller than %d units:\n  %s" % (MIN_BUTTON, "\n  ".join(small)), file=sys.stderr)
        return 1
    os.makedirs(os.path.join(out, "ui"), exist_ok=True)
    for file, document in sorted(lib.LAYOUTS.items()):
        with open(os.path.join(out, "ui", file), "w") as f:
            f.write(dumps(document))
    pictures = all_pictures()
    work = tempfile.mkdtemp(prefix="ui-svg-")
    try:
        # The SVG texts are made here, one after another (the ids they use are counted), and
        # rendered on at most six threads (the machine is shared).
        jobs = [(name, w, h, svg_text(draw)) for name, (w, h, draw) in sorted(pictures.items())]
        with ThreadPoolExecutor(max_workers=min(6, os.cpu_count() or 1)) as pool:
            for future in [pool.submit(render, n, w, h, t, out, work) for n, w, h, t in jobs]:
                future.result()
    finally:
        shutil.rmtree(work)
    sheets = build_sheets(out, pictures)
    write_manifest(out, sorted(["ui/" + f for f in lib.LAYOUTS] + list(pictures) + sheets))
    print("ui: %d layouts, %d pictures and %d sprite sheets" % (len(lib.LAYOUTS), len(pictures),
                                                                len(sheets) // 2))
    return 0


if __name__ == "__main__":
    sys.exit(main())
