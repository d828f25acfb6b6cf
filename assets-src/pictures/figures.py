"""Figures outside the board: the tutorial's finger and the scarecrow of the world map.

The finger's tip is the figure's centre, so that code places it on the point it shows. The
scarecrow stands on the figure's centre line with its feet 60 units below the centre.
"""

from art.anim import armature, key, movement
from art.svg import (Doc, circle, dark, ellipse, embed, glow, group, leaf, light, mix, path,
                     polygon, rect, shine, soft_shadow, solid, star_points)

SKIN = "#ffd6ae"


def finger_svg():
    """A cartoon hand pointing up and to the left; the tip of the finger is at (8, 8)."""
    doc = Doc(80, 100)
    hand = lambda **kw: path(
        "M8,8 C12,4 18,6 20,12 L34,40 C38,36 46,36 48,42 C52,38 60,40 61,46 C66,44 73,48 72,56 "
        "L72,70 C72,86 60,96 46,96 C34,96 26,90 22,80 L12,56 C10,50 16,46 21,50 L26,56 L8,16 "
        "C6,13 6,10 8,8 Z", **kw)
    doc.add(solid(doc, hand, SKIN, outline=3.2, outline_colour="#9a5a32"))
    for d in ["M40,46 L44,58", "M53,50 L56,60", "M64,56 L66,64"]:
        doc.add(path(d, fill="none", stroke="#c98a5e", stroke_width=2, stroke_linecap="round"))
    doc.add(path("M11,12 C13,10 16,11 17,14", fill="none", stroke="#ffffff", stroke_width=2.4,
                 stroke_linecap="round", stroke_opacity=0.9))
    doc.add(rect(30, 84, 40, 14, 6, fill="#5ab0ff", stroke="#2a5f9a", stroke_width=2.6,
                 transform="rotate(-28 50 91)"))
    return doc.svg()


def tap_ring_svg():
    doc = Doc(60, 60)
    doc.add(circle(30, 30, 24, fill="none", stroke="#ffffff", stroke_width=5, stroke_opacity=0.9))
    doc.add(circle(30, 30, 24, fill="none", stroke="#ffcf3a", stroke_width=2.4))
    return doc.svg()


FINGER_AT = (32, -42)  # The hand picture's centre from the tip at (8, 8).


def finger():
    p = "animation/finger/"
    pictures = {"finger": p + "finger.png", "ring": p + "ring.png"}
    parts = [("ring", "", 0), ("finger", "finger", 1)]
    x, y = FINGER_AT
    pointing = movement("pointing", 48, {
        "finger": [key(0, (x + 10, y - 10), ease="sineInOut"),
                   key(14, (x, y), 0.94, ease="sineOut"), key(20, (x, y), 0.94, ease="sineInOut"),
                   key(34, (x + 10, y - 10), ease="sineInOut"), key(48, (x + 10, y - 10))],
        "ring": [key(0, scale=0.3, opacity=0, picture="ring"),
                 key(14, scale=0.3, opacity=0, ease="sineOut"),
                 key(15, scale=0.4, opacity=255, ease="out"),
                 key(34, scale=1.3, opacity=0), key(48, scale=1.3, opacity=0)]}, loop=True)
    normal = movement("normal", 60, {
        "finger": [key(0, (x, y), 0.94, ease="sineInOut"),
                   key(30, (x + 1, y - 3), 0.96, ease="sineInOut"), key(60, (x, y), 0.94)],
        "ring": [key(0, opacity=0)]}, loop=True)
    return armature("finger", (80, 100), pictures, parts, [pointing, normal])


# The scarecrow --------------------------------------------------------------------------

STRAW = "#f2c84b"
SHIRT = "#e0533d"
DENIM = "#4f7fc4"


def scarecrow_shadow_svg():
    doc = Doc(120, 160)
    doc.add(soft_shadow(doc, 60, 150, 30, 7))
    return doc.svg()


def scarecrow_pole_svg():
    doc = Doc(120, 160)
    doc.add(solid(doc, lambda **kw: rect(55, 70, 10, 80, 3, **kw), "#a8733f", outline=2.6,
                  gloss=False))
    return doc.svg()


def scarecrow_body_svg():
    """Arms out on the cross-bar, a patched red shirt, straw at the cuffs."""
    doc = Doc(120, 160)
    doc.add(solid(doc, lambda **kw: rect(8, 62, 104, 9, 4, **kw), "#a8733f", outline=2.6,
                  gloss=False))
    for side in (-1, 1):
        x = 60 + side * 50
        for a in (-40, -20, 0, 20, 40):
            dx, dy = side * 11 * (1 - abs(a) / 160), a / 4
            doc.add(path("M%d,66 q%g,%g %g,%g" % (x - side * 2, dx * 0.5, dy * 0.2, dx, dy),
                         fill="none", stroke="#d9a92e", stroke_width=2.6,
                         stroke_linecap="round"))
    shirt = lambda **kw: path("M22,60 L98,60 L100,74 L84,76 L86,118 L34,118 L36,76 L20,74 Z",
                              **kw)
    doc.add(solid(doc, shirt, SHIRT))
    clip = doc.clip(path("M22,60 L98,60 L100,74 L84,76 L86,118 L34,118 L36,76 L20,74 Z"))
    checks = [rect(20 + i * 12, 58, 5, 62, fill="#ffffff", fill_opacity=0.18) for i in range(7)]
    checks += [rect(18, 64 + i * 12, 86, 4, fill="#8a1e14", fill_opacity=0.25) for i in range(5)]
    doc.add(group(checks, clip_path=clip))
    doc.add(rect(62, 92, 16, 14, 2, fill=DENIM, stroke=dark(DENIM), stroke_width=2,
                 transform="rotate(8 70 99)"))
    doc.add(path("M64,95 l3,3 M70,94 l0,4 M66,104 l3,-2", stroke="#ffffff", stroke_width=1.2))
    for x in range(40, 84, 8):
        doc.add(path("M%d,118 l%d,10" % (x, (x - 62) / 6), stroke="#d9a92e", stroke_width=3,
                     stroke_linecap="round"))
    return doc.svg()


def scarecrow_head_svg():
    """A sack-cloth face with a stitched smile under a wide straw hat."""
    doc = Doc(120, 160)
    face = lambda **kw: circle(60, 44, 20, **kw)
    doc.add(solid(doc, face, "#f0d9a8"))
    for cx in (52, 68):
        doc.add(circle(cx, 42, 3.4, fill="#3b2616"))
        doc.add(circle(cx + 1, 41, 1.1, fill="#ffffff"))
    doc.add(path("M49,51 Q60,60 71,51", fill="none", stroke="#3b2616", stroke_width=2.2,
                 stroke_linecap="round"))
    for x in (52, 57, 63, 68):
        doc.add(path("M%d,%g l0,4" % (x, 53.5 + abs(x - 60) * -0.35 + 1.5), stroke="#3b2616",
                     stroke_width=1.4))
    doc.add(ellipse(47, 49, 3.6, 2.2, fill="#ff8a8a", fill_opacity=0.6))
    doc.add(ellipse(73, 49, 3.6, 2.2, fill="#ff8a8a", fill_opacity=0.6))
    brim = lambda **kw: ellipse(60, 28, 40, 9, **kw)
    doc.add(solid(doc, brim, STRAW, outline=2.8))
    crown = lambda **kw: path("M40,28 C40,10 48,4 60,4 C72,4 80,10 80,28 Z", **kw)
    doc.add(solid(doc, crown, STRAW, outline=2.8))
    doc.add(rect(40, 20, 40, 6, 2, fill=SHIRT, stroke=dark(SHIRT), stroke_width=1.6))
    doc.add(leaf(doc, 78, 20, 14, 5, -40))
    for x in (24, 32, 88, 96):
        doc.add(path("M%d,32 l%d,6" % (x, -3 if x < 60 else 3), stroke="#c9962a",
                     stroke_width=2.4, stroke_linecap="round"))
    return doc.svg()


def scarecrow_svg():
    """The whole scarecrow in one picture, for the story pages."""
    doc = Doc(120, 160)
    for i, part in enumerate((scarecrow_shadow_svg(), scarecrow_pole_svg(), scarecrow_body_svg(),
                              scarecrow_head_svg())):
        doc.add(embed(part, 0, 0, 120, 160, "s%d" % i))
    return doc.svg()


def role():
    p = "animation/role/"
    pictures = {"shadow": p + "shadow.png", "pole": p + "pole.png", "body": p + "body.png",
                "head": p + "head.png"}
    parts = [("shadow", "shadow", 0), ("pole", "pole", 1), ("body", "body", 2), ("head", "head", 3)]
    normal = movement("normal", 150, {
        "shadow": [key(0)], "pole": [key(0)],
        "body": [key(0, ease="sineInOut"), key(75, (0, -1), rotation=2.5, ease="sineInOut"),
                 key(150)],
        "head": [key(0, ease="sineInOut"), key(40, (1, 0), rotation=5, ease="sineInOut"),
                 key(75, (0, -1), rotation=1, ease="sineInOut"),
                 key(115, (-1, 0), rotation=-4, ease="sineInOut"), key(150)]}, loop=True)

    def hop(start, height):
        """One hop from frame `start`, 40 frames: crouch, leap, fall, land and recover."""
        looks = [(0, 0, 1, 1, 0, "sineOut"), (7, -6, 1.1, 0.88, 0, "out"),
                 (19, height, 0.92, 1.1, -4, "in"), (31, 0, 1.0, 1.0, 2, "sineOut"),
                 (35, -5, 1.12, 0.86, 0, "sineInOut"), (40, 0, 1, 1, 0, None)]
        body, head, pole, shadow = [], [], [], []
        for f, lift, sx, sy, turn, ease in looks:
            # The shadow stays on the ground and shrinks while the scarecrow is up; its picture
            # lies 70 units below the centre, so scaling it about the centre needs a lift.
            s = 1 - 0.45 * max(0.0, lift) / height
            shadow.append(key(start + f, (0, -70 * (1 - s)), (s, s), opacity=255 * (0.5 + s / 2),
                              ease=ease))
            ground = -60 * (1 - sy)
            body.append(key(start + f, (0, lift + ground), (sx, sy), turn, ease=ease))
            head.append(key(start + f, (0, lift + ground * 1.3 + (sy - 1) * 20), (sx, sy),
                            turn * 1.5, ease=ease))
            pole.append(key(start + f, (0, lift), (sx, sy), ease=ease))
        return body, head, pole, shadow

    tracks = {"body": [], "head": [], "pole": [], "shadow": []}
    for start, height in [(0, 44), (40, 40), (80, 36)]:
        for name, keys in zip(("body", "head", "pole", "shadow"), hop(start, height)):
            tracks[name] += keys if start == 0 else keys[1:]
    jump = movement("jump", 120, tracks)
    return armature("role", (120, 160), pictures, parts, [normal, jump])


def pictures():
    return {
        "animation/finger/finger.png": finger_svg(), "animation/finger/ring.png": tap_ring_svg(),
        "animation/role/pole.png": scarecrow_pole_svg(),
        "animation/role/shadow.png": scarecrow_shadow_svg(),
        "animation/role/body.png": scarecrow_body_svg(),
        "animation/role/head.png": scarecrow_head_svg(),
        "animation/story/scarecrow.png": scarecrow_svg(),
    }


def animations():
    return {
        "animation/finger.ExportJson": ([finger()], "The tutorial's finger: its tip is the "
                                        "figure's centre. 'pointing' taps at what it shows, "
                                        "'normal' rests while it slides between cells."),
        "animation/role.ExportJson": ([role()], "The scarecrow of the world map: 'normal' idles, "
                                      "'jump' hops three times over two seconds."),
    }
