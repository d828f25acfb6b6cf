#!/usr/bin/env python3
"""Tells whether two screenshots show the same screen: the share of pixels (every 4th in each
direction) whose channels all lie within a tolerance must reach a minimum, so that moving bits
(bubbles, clouds) pass and another screen, or one with pictures or text missing, does not.
Reads the 8-bit RGB and RGBA PNG files the game writes, with the standard library only.
Usage: png-similar.py A.png B.png [MIN_SHARE]   (exit 0 similar, 1 not, 2 unreadable)"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlace")
    bpp = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, bpp, rows


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0 if len(sys.argv) > 1 and sys.argv[1] in ("-h", "--help") else 2
    try:
        a, b = read_png(sys.argv[1]), read_png(sys.argv[2])
    except (OSError, ValueError, TypeError, zlib.error) as error:
        print(f"png-similar: {error}", file=sys.stderr)
        return 2
    minimum = float(sys.argv[3]) if len(sys.argv) == 4 else 0.85
    if a[:2] != b[:2]:
        print(f"png-similar: sizes differ: {a[0]}x{a[1]} and {b[0]}x{b[1]}")
        return 1
    width, height = a[0], a[1]
    same = total = 0
    for y in range(0, height, 4):
        ra, rb = a[3][y], b[3][y]
        for x in range(0, width, 4):
            total += 1
            pa, pb = x * a[2], x * b[2]
            if all(abs(ra[pa + k] - rb[pb + k]) <= 24 for k in range(3)):
                same += 1
    share = same / total
    print(f"png-similar: {share:.3f} of the pixels match (at least {minimum} wanted)")
    return 0 if share >= minimum else 1


if __name__ == "__main__":
    sys.exit(main())
