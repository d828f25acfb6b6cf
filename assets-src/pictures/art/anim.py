"""Key-frame descriptions for skeletal animations, written out as our .ExportJson form.

A key is a complete look of one part at one frame (60 frames per second): whatever it does
not name is the resting value (offset 0, scale 1, rotation 0, opacity 255), so keys can be
read on their own. Offsets are design units from the figure's centre, y upwards.
"""

import json


def key(frame, offset=None, scale=None, rotation=None, opacity=None, picture=None, ease=None):
    k = {"frame": int(frame)}
    if picture:
        k["picture"] = picture
    if offset is not None and (abs(offset[0]) > 1e-6 or abs(offset[1]) > 1e-6):
        k["offset"] = [round(offset[0], 2), round(offset[1], 2)]
    if scale is not None:
        if isinstance(scale, (tuple, list)):
            sx, sy = round(scale[0], 3), round(scale[1], 3)
            if sx != 1 or sy != 1:
                k["scale"] = sx if sx == sy else [sx, sy]
        elif round(scale, 3) != 1:
            k["scale"] = round(scale, 3)
    if rotation is not None and abs(rotation) > 1e-6:
        k["rotation"] = round(rotation, 2)
    if opacity is not None and int(round(opacity)) != 255:
        k["opacity"] = int(round(opacity))
    if ease:
        k["ease"] = ease
    return k


def carry_pictures(keys):
    """Every key names the picture it shows. The engine switches pictures at keys, so a
    figure that starts late in a movement (a long first frame, a sheet showing one frame)
    still shows the right one."""
    current = None
    for k in keys:
        current = k.get("picture") or current
        if current:
            k["picture"] = current
    return keys


def movement(name, frames, tracks, loop=False):
    tracks = {part: carry_pictures(keys) for part, keys in tracks.items()}
    m = {"name": name, "frames": int(frames)}
    if loop:
        m["loop"] = True
    m["tracks"] = tracks
    return m


def armature(name, size, pictures, parts, movements):
    """parts: list of (part name, resting picture, z)."""
    return {
        "name": name,
        "size": [size[0], size[1]],
        "pictures": dict(sorted(pictures.items())),
        "parts": [{"name": p, "picture": pic, "z": z} for p, pic, z in parts],
        "movements": movements,
    }


def write_file(path, armatures, comment):
    doc = {"comment": comment, "armatures": armatures}
    text = json.dumps(doc, indent=1, ensure_ascii=False)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")


def squash(sx, sy, base=30.0):
    """Offset that keeps the bottom of a part (base units below its centre) on the ground
    while it is scaled by (sx, sy)."""
    return (0.0, -(1.0 - sy) * base)


def follow(point, body_offset, body_scale):
    """Where a point of a part moves when the part is offset and scaled about its centre."""
    sx, sy = body_scale if isinstance(body_scale, (tuple, list)) else (body_scale, body_scale)
    return (point[0] * sx + body_offset[0], point[1] * sy + body_offset[1])
