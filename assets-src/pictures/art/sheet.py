"""Sprite sheets: pictures already rendered to PNG, packed into one texture with the property
list that says where each one lies (format 2 of the sprite-sheet packers: "frames", each with
its "frame" rectangle "{{x,y},{w,h}}" in the texture's pixels, and "metadata").

The pixels are copied as they are, so a picture drawn from a sheet looks exactly as drawn
from its own file. Frames are named by the pictures' resource names ("animation/1100/body.png"),
which is how the engine finds them. Only the standard library: the PNG files are read and
written here, the sheet is squeezed with optipng like every other picture.
"""

import os
import plistlib
import struct
import subprocess
import tempfile
import zlib

# Transparent pixels around every frame, so that filtering at a frame's edge never reaches
# its neighbour (also when a picture is drawn smaller than its size).
GAP = 4
# The widest picture a sheet takes (wider ones keep their own files).
MAX_FRAME = 2048 - 2 * GAP


def _chunks(png):
    i = 8
    while i < len(png):
        length, = struct.unpack(">I", png[i:i + 4])
        yield png[i + 4:i + 8], png[i + 8:i + 8 + length]
        i += 12 + length


def _unfilter(raw, width, height, bpp):
    stride = width * bpp
    out = bytearray(stride * height)
    prev = bytearray(stride)
    pos = 0
    for y in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        out[y * stride:(y + 1) * stride] = line
        prev = line
    return out


def read_png(path):
    """(width, height, scale, RGBA bytes) of an 8-bit, non-interlaced PNG of any colour type."""
    with open(path, "rb") as f:
        png = f.read()
    data, palette, alpha, scale = b"", None, b"", 1
    for kind, body in _chunks(png):
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"pHYs":
            ppm, = struct.unpack(">I", body[:4])
            scale = max(1, round(ppm / 2835))
        elif kind == b"IDAT":
            data += body
    if interlace or (depth != 8 and colour != 3) or depth not in (1, 2, 4, 8):
        raise SystemExit("%s: a PNG this sheet builder cannot read (depth %d, interlace %d)" %
                         (path, depth, interlace))
    raw = zlib.decompress(data)
    if colour == 3:
        per_byte = 8 // depth
        stride = (width + per_byte - 1) // per_byte
        packed = _unfilter(raw, stride, height, 1)
        table = [palette[3 * i:3 * i + 3] + bytes([alpha[i] if i < len(alpha) else 255])
                 for i in range(len(palette) // 3)]
        out = bytearray()
        for y in range(height):
            row = packed[y * stride:(y + 1) * stride]
            if depth == 8:
                indices = row
            else:
                mask = (1 << depth) - 1
                indices = [(row[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & mask
                           for x in range(width)]
            out += b"".join(table[i] for i in indices[:width])
        return width, height, scale, bytes(out)
    channels = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
    pixels = _unfilter(raw, width, height, channels)
    if colour == 6:
        return width, height, scale, bytes(pixels)
    out = bytearray()
    for i in range(0, len(pixels), channels):
        if colour == 0:
            g = pixels[i]
            out += bytes((g, g, g, 255))
        elif colour == 4:
            g = pixels[i]
            out += bytes((g, g, g, pixels[i + 1]))
        else:
            out += pixels[i:i + 3] + b"\xff"
    return width, height, scale, bytes(out)


def _chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body +
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


def write_png(path, width, height, scale, rgba):
    """Writes RGBA pixels, marked with their density, and squeezes the file with optipng."""
    stride = width * 4
    raw = b"".join(b"\x00" + rgba[y * stride:(y + 1) * stride] for y in range(height))
    ppm = 2835 * scale
    png = (b"\x89PNG\r\n\x1a\n" +
           _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
           _chunk(b"pHYs", struct.pack(">IIB", ppm, ppm, 1)) +
           _chunk(b"IDAT", zlib.compress(raw, 6)) + _chunk(b"IEND", b""))
    with tempfile.TemporaryDirectory() as tmp:
        work = os.path.join(tmp, "sheet.png")
        with open(work, "wb") as f:
            f.write(png)
        # -strip all would drop the density; optipng keeps pHYs unless told otherwise.
        subprocess.run(["optipng", "-quiet", "-o2", work], check=True)
        with open(work, "rb") as f:
            png = f.read()
    with open(path, "wb") as f:
        f.write(png)


def _fit(free, w, h):
    """The free rectangle and corner where a w x h frame leaves the shortest leftover side
    (ties: the shorter long side, then the top-most, left-most place), or None."""
    best = None
    for fx, fy, fw, fh in free:
        if w <= fw and h <= fh:
            short, long_ = sorted((fw - w, fh - h))
            score = (short, long_, fy, fx)
            if best is None or score < best:
                best = score
    return None if best is None else (best[3], best[2])


def _split(free, x, y, w, h):
    """The free rectangles once (x, y, w, h) is taken: every free rectangle it overlaps gives
    way to the up to four pieces around it, and pieces inside others are dropped."""
    out = []
    for fx, fy, fw, fh in free:
        if x >= fx + fw or x + w <= fx or y >= fy + fh or y + h <= fy:
            out.append((fx, fy, fw, fh))
            continue
        if x > fx:
            out.append((fx, fy, x - fx, fh))
        if x + w < fx + fw:
            out.append((x + w, fy, fx + fw - x - w, fh))
        if y > fy:
            out.append((fx, fy, fw, y - fy))
        if y + h < fy + fh:
            out.append((fx, y + h, fw, fy + fh - y - h))
    out = sorted(set(out))
    return [a for i, a in enumerate(out) if not any(
        j != i and b[0] <= a[0] and b[1] <= a[1] and b[0] + b[2] >= a[0] + a[2] and
        b[1] + b[3] >= a[1] + a[3] for j, b in enumerate(out))]


# Orders to place pictures in (largest first by one measure or another); which packs
# tightest depends on the pictures, so every one is tried.
ORDERS = (
    lambda w, h: (-max(w, h), -w * h),
    lambda w, h: (-h, -w),
    lambda w, h: (-w * h,),
    lambda w, h: (-w, -h),
)


def pack(sizes, width, max_side=4096, order=ORDERS[0]):
    """Pictures in `order`, each into the free space that fits it most snugly (maximal
    rectangles): name -> (x, y) for sizes name -> (w, h) in pixels, and the height used, or
    None when they do not fit in max_side. Every frame keeps GAP pixels free around it."""
    order = sorted(sizes, key=lambda n: (order(*sizes[n]), n))
    free = [(GAP, GAP, width - GAP, max_side - GAP)]
    places, height = {}, 0
    for name in order:
        w, h = sizes[name]
        if w + 2 * GAP > width:
            raise SystemExit("sheet: %s is wider (%d) than the sheet (%d)" % (name, w, width))
        spot = _fit(free, w + GAP, h + GAP)
        if spot is None:
            return None, None
        places[name] = spot
        free = _split(free, spot[0], spot[1], w + GAP, h + GAP)
        height = max(height, spot[1] + h + GAP)
    return places, height


# The widths a sheet may take: the narrowest texture that holds its pictures wins, so little
# of it lies empty (every width is a multiple of 256, which every graphics chip takes).
WIDTHS = tuple(range(1024, 4096 + 1, 256))


def pack_smallest(sizes, widest, max_side=4096):
    """(width, places, height) of the packing of the least area over WIDTHS up to `widest`
    and every order."""
    best = None
    for width in WIDTHS:
        if width > widest or max(w for w, _ in sizes.values()) + 2 * GAP > width:
            continue
        for order in ORDERS:
            places, height = pack(sizes, width, max_side, order)
            if places is not None and (best is None or width * height < best[0] * best[2]):
                best = (width, places, height)
    if best is None:
        raise SystemExit("sheet: the pictures do not fit in %d x %d" % (widest, max_side))
    return best


def build(publish, sheet_name, names, max_side=4096):
    """Packs the published pictures `names` (resource names under `publish`) into
    `sheet_name`.png and .plist (a resource name without extension), in the texture of the
    least area at most max_side a side. Every picture must share one density; the sheet
    carries it."""
    pictures = {name: read_png(os.path.join(publish, name)) for name in sorted(names)}
    scales = {p[2] for p in pictures.values()}
    if len(scales) != 1:
        raise SystemExit("sheet %s: pictures of several densities %s" % (sheet_name, scales))
    scale = scales.pop()
    width, places, height = pack_smallest({n: (p[0], p[1]) for n, p in pictures.items()},
                                          max_side, max_side)
    canvas = bytearray(width * height * 4)
    for name, (w, h, _, rgba) in pictures.items():
        x, y = places[name]
        for row in range(h):
            start = ((y + row) * width + x) * 4
            canvas[start:start + w * 4] = rgba[row * w * 4:(row + 1) * w * 4]
    out = os.path.join(publish, sheet_name)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    write_png(out + ".png", width, height, scale, bytes(canvas))
    frames = {}
    for name, (w, h, _, _) in pictures.items():
        x, y = places[name]
        frames[name] = {"frame": "{{%d,%d},{%d,%d}}" % (x, y, w, h), "offset": "{0,0}",
                        "rotated": False, "sourceColorRect": "{{0,0},{%d,%d}}" % (w, h),
                        "sourceSize": "{%d,%d}" % (w, h)}
    texture = os.path.basename(sheet_name) + ".png"
    meta = {"format": 2, "realTextureFileName": texture, "textureFileName": texture,
            "size": "{%d,%d}" % (width, height)}
    with open(out + ".plist", "wb") as f:
        f.write(plistlib.dumps({"frames": frames, "metadata": meta}, sort_keys=True))
    return [sheet_name + ".png", sheet_name + ".plist"]
