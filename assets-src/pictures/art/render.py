"""Turns SVG documents into the PNG files the game reads.

Every picture is rendered at twice its design size and marked as such: the PNG carries a
pHYs chunk of 144 dots per inch (twice the 72 of a plain picture), which the engine reads
as "two pixels per design unit". optipng then squeezes the file; both tools give the same
bytes for the same input, so regenerating leaves committed files untouched.
"""

import os
import struct
import subprocess
import tempfile
import zlib
from concurrent.futures import ThreadPoolExecutor

SCALE = 2
PIXELS_PER_METRE_1X = 2835  # 72 dots per inch
# Phones' graphics chips take textures of at most this many pixels a side.
MAX_SIDE = 4096


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def mark_scale(png, scale):
    """Replaces any pHYs chunk by one that says `scale` pixels per design unit; drops the
    background-colour chunk rsvg-convert writes (the game never uses it)."""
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
            out.append(png_chunk(b"pHYs", struct.pack(">IIB", ppm, ppm, 1)))
    return b"".join(out)


def render_one(svg_text, out_path, scale=SCALE):
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.svg")
        dst = os.path.join(tmp, "out.png")
        with open(src, "w", encoding="utf-8") as f:
            f.write(svg_text)
        subprocess.run(["rsvg-convert", "-z", str(scale), "-o", dst, src], check=True)
        subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", dst], check=True)
        with open(dst, "rb") as f:
            png = mark_scale(f.read(), scale)
    width, height = struct.unpack(">II", png[16:24])
    if max(width, height) > MAX_SIDE:
        raise SystemExit("%s: %d x %d pixels, more than a phone's %d" % (out_path, width, height,
                                                                          MAX_SIDE))
    with open(out_path, "wb") as f:
        f.write(png)


def render_all(jobs, workers=None):
    """jobs: list of (svg text, output path). Renders them in parallel (the machine is shared:
    at most six at once)."""
    workers = workers or min(6, os.cpu_count() or 1)
    with ThreadPoolExecutor(max_workers=workers) as pool:
        for future in [pool.submit(render_one, svg, out) for svg, out in jobs]:
            future.result()
