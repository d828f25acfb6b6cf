"""The obstacles of the board, readable at a glance by material: ice (translucent blue, its
cracks growing as its level falls), snow (soft white heaps, one per level), vines (green ropes
over the fruit), purple vines (the same in purple, growing), mud (brown and glossy) and the
cockroach (small, dark and comic). Pictures are one grid square, 76 units.
"""

import math

from art.anim import armature, key, movement
from art.svg import (Doc, circle, dark, ellipse, glow, group, leaf, light, mix, path, polygon,
                     rect, shine, soft_shadow, solid, star_points)

S = 76

# Ice -------------------------------------------------------------------------------------

CRACKS = [
    "M6,14 L16,20 L14,28",
    "M70,60 L60,56 L58,66",
    "M62,6 L56,16 L62,22",
    "M8,64 L18,58 L22,68",
    "M38,3 L36,10",
    "M73,34 L66,38",
    "M3,40 L10,42 L8,48",
    "M30,73 L34,66 L42,70",
]


def ice_svg(level):
    """Each layer reads at a glance: three layers are a deep blue block with two slabs'
    edges stacked under it, two a lighter block with one, one a pale, thin and cracked
    sheet. Each hit leaves it thinner, lighter and more cracked."""
    doc = Doc(S, S)
    body_alpha = {3: 0.86, 2: 0.66, 1: 0.42}[level]
    rim = {3: 9, 2: 7, 1: 5}[level]
    deep = {3: "#3f8fd0", 2: "#7dbde8", 1: "#b4e0f8"}[level]
    middle = {3: "#7cc0ec", 2: "#a8dcf5", 1: "#d4f0ff"}[level]
    # The slabs under the top one show as edges at the bottom right, one per extra layer.
    for k in range(level - 1, 0, -1):
        doc.add(rect(2 + 3 * k, 2 + 3 * k, 72 - 3 * k, 72 - 3 * k, 10, fill=deep,
                     fill_opacity=0.9, stroke="#2f6f9e", stroke_width=2))
    fill = doc.linear([(0, "#eefaff", body_alpha), (0.5, middle, body_alpha * 0.9),
                       (1, deep, body_alpha)], 0, 0, 1, 1)
    top = 72 - 3 * (level - 1)
    doc.add(rect(2, 2, top, top, 10, fill=fill))
    # The rim: a frosty bevel, brighter on the lit top-left edges.
    doc.add(rect(2 + rim / 2, 2 + rim / 2, top - rim, top - rim, 10 - rim / 3, fill="none",
                 stroke=doc.linear([(0, "#ffffff", 0.95), (1, "#8fc9ee", 0.7)], 0, 0, 1, 1),
                 stroke_width=rim))
    if level >= 2:
        doc.add(rect(9 + rim, 9 + rim, top - 14 - 2 * rim, top - 14 - 2 * rim, 6, fill="none",
                     stroke="#ffffff", stroke_width=1.6, stroke_opacity=0.55))
    if level == 3:
        doc.add(rect(15 + rim, 15 + rim, top - 26 - 2 * rim, top - 26 - 2 * rim, 4, fill="none",
                     stroke="#ffffff", stroke_width=1.4, stroke_opacity=0.45))
    doc.add(rect(2, 2, top, top, 10, fill="none", stroke="#2f6f9e" if level == 3 else "#3f86b8",
                 stroke_width=2.6))
    cracks = {3: 0, 2: 3, 1: 8}[level]
    for d in CRACKS[:cracks]:
        doc.add(path(d, fill="none", stroke="#ffffff", stroke_width=2.4, stroke_linecap="round",
                     stroke_linejoin="round"))
        doc.add(path(d, fill="none", stroke="#4a8fc0", stroke_width=1.1, stroke_linecap="round",
                     stroke_linejoin="round", transform="translate(0.8 0.8)"))
    doc.add(path("M9,24 L9,12 Q9,9 12,9 L26,9", fill="none", stroke="#ffffff",
                 stroke_width=3.2, stroke_linecap="round", stroke_opacity=0.95))
    doc.add(polygon(star_points(top - 10, 14, 5, 1.2, 4), fill="#ffffff"))
    return doc.svg()


# Snow ------------------------------------------------------------------------------------

SNOW = "#f4f8ff"
SNOW_SHADE = "#b9cbe6"


def heap(doc, cx, base_y, w, h):
    """A soft heap: a row of round lumps on a flat foot, outlined as one shape (every lump's
    outline is drawn first, every fill over them)."""
    lumps = []
    n = max(2, int(w / 16))
    for i in range(n):
        t = (i + 0.5) / n
        x = cx - w / 2 + w * t
        r = (h * 0.62) * (0.75 + 0.35 * math.sin(math.pi * t))
        lumps.append((x, base_y - h + r * 0.95 + (1 - math.sin(math.pi * t)) * h * 0.35, r))
    foot = (cx - w / 2, base_y - h * 0.45, w, h * 0.45 + 8)
    fill = doc.linear([(0, "#ffffff"), (0.55, SNOW), (1, SNOW_SHADE)], 0, base_y - h, 0, base_y,
                      units="userSpaceOnUse")
    shapes = [lambda **kw: rect(foot[0], foot[1], foot[2], foot[3], 6, **kw)]
    for x, y, r in lumps:
        shapes.append(lambda x=x, y=y, r=r, **kw: circle(x, y, r, **kw))
    out = [s(fill="none", stroke="#7f9cc6", stroke_width=5.2) for s in shapes]
    out += [s(fill=fill) for s in shapes]
    for x, y, r in lumps[:2]:
        out.append(path("M%.1f,%.1f a%.1f,%.1f 0 0 1 %.1f,%.1f" % (x - r * 0.6, y - r * 0.1,
                                                                   r * 0.7, r * 0.7, r * 0.6,
                                                                   -r * 0.5),
                        fill="none", stroke="#ffffff", stroke_width=2.4, stroke_linecap="round"))
    return "".join(out)


def snow_svg(level):
    """Snow fills its whole grid: one heap per level, stacked, on a frosted ground."""
    doc = Doc(S, S)
    doc.add(rect(2, 2, 72, 72, 12, fill=doc.linear([(0, "#eaf2ff"), (1, "#c9d9f0")])))
    heaps = [heap(doc, 38, 74, 76, 30)]
    if level >= 2:
        heaps.append(heap(doc, 37, 52, 52, 24))
    if level >= 3:
        heaps.append(heap(doc, 39, 34, 34, 22))
    doc.add(group(heaps, clip_path=doc.clip(rect(2, 2, 72, 72, 12))))
    doc.add(rect(2, 2, 72, 72, 12, fill="none", stroke="#7f9cc6", stroke_width=2.6))
    for x, y in [(14, 14), (60, 10), (64, 40), (10, 44)][:level + 1]:
        doc.add(polygon(star_points(x, y, 4.2, 1, 4), fill="#ffffff"))
    return doc.svg()


# Vines -----------------------------------------------------------------------------------

def rope(d, colour, width=6):
    return "".join([
        path(d, fill="none", stroke=dark(colour, 0.45), stroke_width=width + 3,
             stroke_linecap="round"),
        path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round"),
        path(d, fill="none", stroke=light(colour, 0.45), stroke_width=width * 0.3,
             stroke_linecap="round", stroke_dasharray="3 5", transform="translate(-0.8 -0.8)"),
    ])


VINE_ROPES = ["M2,18 C22,26 50,50 74,58", "M4,62 C26,54 50,26 72,14",
              "M40,2 C34,20 46,52 36,74"]


def vine_svg(colour, leaf_colour, bud=None):
    doc = Doc(S, S)
    for d in VINE_ROPES:
        doc.add(rope(d, colour))
    for x, y, a in [(14, 22, -130), (60, 54, 40), (20, 55, 150), (56, 20, -40), (44, 40, 10),
                    (36, 66, 120)]:
        doc.add(leaf(doc, x, y, 13, 5, a, leaf_colour))
    if bud:
        for x, y in [(40, 10), (12, 60), (66, 58)]:
            doc.add(circle(x, y, 4.6, fill=bud, stroke=dark(bud, 0.4), stroke_width=1.6))
            doc.add(circle(x - 1.2, y - 1.2, 1.5, fill="#ffffff", fill_opacity=0.8))
    return doc.svg()


def purple_vine():
    p = "animation/2140/"
    pictures = {"vine": p + "vine.png"}
    parts = [("vine", "vine", 0)]
    grow = movement("grow", 24, {"vine": [
        key(0, scale=0.15, rotation=-40, opacity=0, ease="backOut"),
        key(16, scale=1.08, rotation=4, ease="sineInOut"), key(24)]})
    normal = movement("normal", 120, {"vine": [
        key(0, ease="sineInOut"), key(60, scale=1.025, rotation=1.5, ease="sineInOut"),
        key(120)]}, loop=True)
    return armature("2140", (S, S), pictures, parts, [grow, normal])


# Mud -------------------------------------------------------------------------------------

MUD = "#8a5a32"


def mud_svg():
    doc = Doc(S, S)
    d = ("M6,40 C4,22 14,8 30,7 C40,3 52,6 60,12 C72,20 74,34 71,46 C74,60 62,72 46,71 "
         "C38,75 24,74 16,66 C6,60 2,50 6,40 Z")
    doc.add(solid(doc, lambda **kw: path(d, **kw), MUD, light_at=(0.3, 0.25)))
    for cx, cy, r in [(50, 50, 6), (24, 56, 4), (56, 28, 3.5)]:
        doc.add(circle(cx, cy, r, fill=dark(MUD, 0.25), fill_opacity=0.6))
        doc.add(path("M%.1f,%.1f a%.1f,%.1f 0 0 1 %.1f,%.1f" % (cx - r * 0.7, cy - r * 0.2, r,
                                                                r, r * 1.2, -r * 0.5),
                     fill="none", stroke=light(MUD, 0.4), stroke_width=1.2))
    return doc.svg()


def mud_gloss_svg():
    doc = Doc(S, S)
    doc.add(path("M16,30 C18,20 26,14 36,13", fill="none", stroke="#ffffff", stroke_width=5,
                 stroke_linecap="round", stroke_opacity=0.75))
    doc.add(circle(16, 38, 2.6, fill="#ffffff", fill_opacity=0.75))
    return doc.svg()


def mud_bubble_svg():
    doc = Doc(20, 20)
    doc.add(circle(10, 10, 8, fill=light(MUD, 0.15), stroke=dark(MUD, 0.4), stroke_width=1.6))
    doc.add(circle(7.5, 7.5, 2.4, fill="#ffffff", fill_opacity=0.8))
    return doc.svg()


def mud_splat_svg():
    doc = Doc(120, 120)
    for i in range(8):
        a = math.radians(i * 45 + 12)
        r = 44 if i % 2 else 36
        x, y = 60 + r * math.cos(a), 60 + r * math.sin(a)
        size = 8 if i % 2 else 6
        doc.add(solid(doc, lambda **kw: circle(x, y, size, **kw), MUD, outline=2, gloss=False))
    return doc.svg()


def mud():
    p = "animation/2220/"
    pictures = {"mud": p + "mud.png", "gloss": p + "gloss.png", "bubble": p + "bubble.png",
                "splat": p + "splat.png"}
    parts = [("splat", "", 0), ("mud", "mud", 1), ("gloss", "gloss", 2), ("bubble", "", 3)]
    grow = movement("grow", 24, {
        "mud": [key(0, (0, -20), (0.3, 0.1), ease="backOut"), key(10, (0, -4), (1.15, 0.8),
                                                                     ease="sineInOut"),
                key(17, (0, 2), (0.94, 1.06), ease="sineInOut"), key(24)],
        "gloss": [key(0, (0, -20), (0.3, 0.1), opacity=0, ease="backOut"),
                  key(10, (0, -4), (1.15, 0.8), opacity=120, ease="sineInOut"),
                  key(17, (0, 2), (0.94, 1.06), ease="sineInOut"), key(24)],
        "bubble": [key(0, opacity=0)], "splat": [key(0, opacity=0)]})
    normal = movement("normal", 150, {
        "mud": [key(0, ease="sineInOut"), key(75, (0, -1), (1.025, 0.975), ease="sineInOut"),
                key(150)],
        "gloss": [key(0, ease="sineInOut"), key(75, (1, -2), (1.025, 0.975), opacity=170,
                                                ease="sineInOut"), key(150)],
        "bubble": [key(0, (12, -10), 0.1, opacity=0, picture="bubble"),
                   key(80, (12, -10), 0.1, opacity=0, ease="sineOut"),
                   key(120, (12, -8), 1.0, ease="in"), key(128, (12, -8), 1.4, opacity=0),
                   key(150, (12, -8), 0.1, opacity=0)],
        "splat": [key(0, opacity=0)]}, loop=True)
    brk = movement("break", 30, {
        "mud": [key(0, ease="sineOut"), key(6, (0, -3), (1.18, 0.84), ease="in"),
                key(16, (0, -14), (1.5, 0.3), opacity=0), key(30, opacity=0)],
        "gloss": [key(0), key(8, opacity=0), key(30, opacity=0)],
        "bubble": [key(0, opacity=0)],
        "splat": [key(0, scale=0.3, opacity=0, picture="splat"),
                  key(6, scale=0.4, opacity=255, ease="expoOut"),
                  key(22, scale=1.2, rotation=20, opacity=200, ease="in"),
                  key(30, (0, -10), 1.25, 25, opacity=0)]})
    return armature("2220", (S, S), pictures, parts, [grow, normal, brk])


# Cockroach -------------------------------------------------------------------------------

ROACH = "#6a3a1e"


def roach_legs_svg(step):
    doc = Doc(S, S)
    for side in (-1, 1):
        for i, y in enumerate((32, 42, 52)):
            swing = 5 if (i + (side > 0) + step) % 2 else -5
            x0, x1 = 38 + side * 9, 38 + side * 25
            doc.add(path("M%d,%d L%d,%d L%d,%d" % (x0, y, (x0 + x1) / 2, y - 6 + swing, x1,
                                                   y + swing + (i - 1) * 4),
                         fill="none", stroke="#2e170b", stroke_width=2.6,
                         stroke_linecap="round", stroke_linejoin="round"))
    return doc.svg()


def roach_body_svg():
    """Seen from above, head up: a shiny brown oval with a cheeky face."""
    doc = Doc(S, S)
    doc.add(soft_shadow(doc, 40, 64, 16, 5))
    body = lambda **kw: ellipse(38, 46, 15, 20, **kw)
    doc.add(solid(doc, body, ROACH))
    doc.add(path("M38,28 L38,65", stroke=dark(ROACH, 0.55), stroke_width=1.8, fill="none"))
    doc.add(path("M30,34 C28,44 29,54 33,62", fill="none", stroke=light(ROACH, 0.45),
                 stroke_width=2.2, stroke_linecap="round", stroke_opacity=0.8))
    head = lambda **kw: ellipse(38, 25, 11, 9, **kw)
    doc.add(solid(doc, head, "#4a2614"))
    for cx in (33, 43):
        doc.add(ellipse(cx, 22, 4.4, 5, fill="#ffffff", stroke="#1e0d05", stroke_width=1.2))
        doc.add(circle(cx + 0.6, 21, 2.2, fill="#1e0d05"))
        doc.add(circle(cx + 1.3, 20, 0.8, fill="#ffffff"))
    doc.add(path("M33,29 q5,3.5 10,0", fill="none", stroke="#ffd9b8", stroke_width=1.6,
                 stroke_linecap="round"))
    doc.add(rect(36.6, 29.6, 2.8, 2.2, 0.6, fill="#ffffff"))
    return doc.svg()


def roach_antennae_svg():
    doc = Doc(S, S)
    for side in (-1, 1):
        doc.add(path("M%d,18 C%d,8 %d,4 %d,2" % (38 + side * 4, 38 + side * 8, 38 + side * 16,
                                                 38 + side * 24),
                     fill="none", stroke="#2e170b", stroke_width=2, stroke_linecap="round"))
    return doc.svg()


def roach():
    p = "animation/2120/"
    pictures = {"legs_a": p + "legs_a.png", "legs_b": p + "legs_b.png", "body": p + "body.png",
                "antennae": p + "antennae.png"}
    parts = [("legs", "legs_a", 0), ("body", "body", 1), ("antennae", "antennae", 2)]
    normal = movement("normal", 90, {
        "legs": [key(0, picture="legs_a")],
        "body": [key(0, ease="sineInOut"), key(45, scale=(1.02, 0.98), ease="sineInOut"),
                 key(90)],
        "antennae": [key(0, ease="sineInOut"), key(10, (0, 1), rotation=-6, ease="sineInOut"),
                     key(20, ease="sineInOut"), key(30, (0, 1), rotation=6, ease="sineInOut"),
                     key(40), key(90)]}, loop=True)
    move_legs = [key(f, picture="legs_b" if (f // 3) % 2 else "legs_a") for f in range(0, 13, 3)]
    move = movement("move", 12, {
        "legs": move_legs,
        "body": [key(0, ease="sineInOut"), key(3, rotation=-5, ease="sineInOut"),
                 key(9, rotation=5, ease="sineInOut"), key(12)],
        "antennae": [key(0, ease="sineInOut"), key(3, (0, -1), rotation=-10, ease="sineInOut"),
                     key(9, (0, -1), rotation=10, ease="sineInOut"), key(12)]})
    return armature("2120", (S, S), pictures, parts, [normal, move])


def pictures():
    out = {}
    for level in (1, 2, 3):
        out["images/%d.png" % (2130 + level)] = ice_svg(level)
        out["images/%d.png" % (2210 + level)] = snow_svg(level)
    # An ice or snow without a level digit has one level.
    out["images/2130.png"] = ice_svg(1)
    out["images/2210.png"] = snow_svg(1)
    out["images/2110.png"] = vine_svg("#4e9a2e", "#6cc24a")
    out["animation/2140/vine.png"] = vine_svg("#8a4cc0", "#b27ae0", bud="#ff8ad8")
    out["animation/2220/mud.png"] = mud_svg()
    out["animation/2220/gloss.png"] = mud_gloss_svg()
    out["animation/2220/bubble.png"] = mud_bubble_svg()
    out["animation/2220/splat.png"] = mud_splat_svg()
    out["animation/2120/legs_a.png"] = roach_legs_svg(0)
    out["animation/2120/legs_b.png"] = roach_legs_svg(1)
    out["animation/2120/body.png"] = roach_body_svg()
    out["animation/2120/antennae.png"] = roach_antennae_svg()
    return out


def animations():
    return {
        "animation/2140.ExportJson": ([purple_vine()], "The purple vine that spreads."),
        "animation/2220.ExportJson": ([mud()], "Mud: grows in, glistens, splashes apart."),
        "animation/2120.ExportJson": ([roach()], "The cockroach, head up at rest."),
    }
