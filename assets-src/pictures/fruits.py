"""The six fruits, one per colour, each with its own silhouette so that shape alone tells them
apart: strawberry (heart with a leafy crown), orange (round with one leaf), lemon (long oval
with pointed ends), pear (teardrop with a stalk), blueberries (a cluster with five-point
crowns) and peach (round with a cleft). Each is drawn in a 76-unit grid square, about 64
units across, with a friendly face of its own part so that it can blink.
"""

import math

from art.svg import (Doc, circle, dark, ellipse, glow, group, leaf, light, mix, path, shine,
                     soft_shadow, solid, star_points, polygon)

SIZE = 76
C = SIZE / 2

# Colour index -> (name, base colour). The bases sit close to the battle's corner-flash tints.
FRUITS = [
    ("strawberry", "#f0313c"),
    ("orange", "#ff8417"),
    ("lemon", "#ffd927"),
    ("pear", "#7fd236"),
    ("blueberry", "#3f8df0"),
    ("peach", "#ffc4c0"),
]
LEAF = "#4fae3a"


def strawberry(doc):
    colour = FRUITS[0][1]
    d = ("M38,70 C27,66 10,52 9,34 C8,23 16,16 26,16 C31,16 35,18 38,19 C41,18 45,16 50,16 "
         "C60,16 68,23 67,34 C66,52 49,66 38,70 Z")
    body = solid(doc, lambda **kw: path(d, **kw), colour)
    seeds = []
    for x, y in [(24, 30), (38, 29), (52, 30), (18, 42), (31, 40), (45, 40), (58, 42), (25, 52),
                 (38, 51), (51, 52), (32, 61), (44, 61)]:
        seeds.append(ellipse(x, y, 1.6, 2.4, fill="#ffe7a0",
                             transform="rotate(%d %d %d)" % ((x - 38) * 0.8, x, y)))
        seeds.append(ellipse(x + 0.5, y + 0.9, 1.0, 1.3, fill=dark(colour, 0.35), fill_opacity=0.5))
    crown = []
    for angle, length in [(-160, 15), (-120, 13), (-60, 13), (-20, 15), (-90, 11)]:
        crown.append(leaf(doc, 38, 18, length, 5.2, angle, LEAF))
    stem = path("M38,17 C38,12 39,8 42,5", fill="none", stroke="#6b4a22", stroke_width=3.2,
                stroke_linecap="round")
    return "".join([body, group(seeds), shine(22, 28, 6, 3.2), stem, "".join(crown)])


def orange(doc):
    colour = FRUITS[1][1]
    shape = lambda **kw: circle(38, 41, 27, **kw)
    parts = [solid(doc, shape, colour)]
    clip = doc.clip(circle(38, 41, 27))
    dots = []
    for i in range(42):
        a = i * 2.39996
        r = 24 * math.sqrt((i + 0.5) / 42)
        x, y = 38 + r * math.cos(a), 41 + r * math.sin(a)
        dots.append(circle(x, y, 0.9, fill=dark(colour, 0.25), fill_opacity=0.35))
    parts.append(group(dots, clip_path=clip))
    parts.append(path("M35,16 Q38,19 41,16", fill="none", stroke=dark(colour, 0.4), stroke_width=2,
                      stroke_linecap="round"))
    parts.append(shine(25, 28, 7, 3.5))
    parts.append(path("M38,16 C38,12 37,9 35,7", fill="none", stroke="#6b4a22", stroke_width=3,
                      stroke_linecap="round"))
    parts.append(leaf(doc, 38, 13, 19, 7, -28, LEAF))
    return "".join(parts)


def lemon(doc):
    colour = FRUITS[2][1]
    d = ("M5,40 C6,37 10,35 13,33 C19,19 57,19 63,33 C66,35 70,37 71,40 C70,43 66,45 63,47 "
         "C57,61 19,61 13,47 C10,45 6,43 5,40 Z")
    shape = lambda **kw: path(d, **kw)
    body = solid(doc, shape, colour, outline_colour=mix(colour, "#6b4a10", 0.55))
    clip = doc.clip(path(d))
    pores = [circle(18 + (i * 7.3) % 42, 30 + (i * 11.7) % 22, 0.8, fill="#c9a000",
                    fill_opacity=0.35) for i in range(18)]
    stalk = path("M69,40 L73,39", stroke="#6b4a22", stroke_width=2.6, stroke_linecap="round")
    inner = group([body, group(pores, clip_path=clip), shine(27, 30, 9, 3.2, angle=-12), stalk],
                  transform="rotate(-24 38 40)")
    return inner + leaf(doc, 60, 24, 14, 5.5, -70, LEAF)


def pear(doc):
    colour = FRUITS[3][1]
    d = ("M38,15 C45,15 48,21 49,27 C50,34 63,40 63,53 C63,64 52,70 38,70 C24,70 13,64 13,53 "
         "C13,40 26,34 27,27 C28,21 31,15 38,15 Z")
    body = solid(doc, lambda **kw: path(d, **kw), colour)
    clip = doc.clip(path(d))
    blush = ellipse(50, 56, 9, 7, fill="#ffb347", fill_opacity=0.35)
    freckles = [circle(x, y, 0.9, fill=dark(colour, 0.3), fill_opacity=0.45)
                for x, y in [(22, 50), (27, 60), (46, 44), (53, 62), (33, 38), (41, 64), (18, 58)]]
    stalk = path("M38,16 C38,11 40,7 44,4", fill="none", stroke="#6b4a22", stroke_width=3.2,
                 stroke_linecap="round")
    return "".join([body, group([blush] + freckles, clip_path=clip), shine(25, 44, 5, 7, angle=20),
                    stalk, leaf(doc, 40, 9, 15, 5.5, 10, LEAF)])


def blueberry(doc):
    colour = FRUITS[4][1]
    back = mix(colour, "#2c3fa8", 0.35)

    def berry(cx, cy, r, tone):
        b = solid(doc, lambda **kw: circle(cx, cy, r, **kw), tone)
        crown_pts = star_points(cx, cy - r * 0.62, r * 0.34, r * 0.15)
        crown = polygon(crown_pts, fill=dark(tone, 0.5), stroke=dark(tone, 0.65), stroke_width=1.2,
                        stroke_linejoin="round")
        return b + crown + shine(cx - r * 0.45, cy - r * 0.2, r * 0.22, r * 0.12, opacity=0.6)

    twig = path("M30,8 C34,11 37,15 39,20", fill="none", stroke="#6b4a22", stroke_width=2.6,
                stroke_linecap="round")
    return "".join([
        twig, leaf(doc, 31, 9, 14, 5, -160, LEAF),
        berry(17, 42, 12, back), berry(56, 21, 12, back),
        berry(41, 47, 23, colour),
    ])


def peach(doc):
    colour = FRUITS[5][1]
    d = ("M38,21 C43,13 62,14 66,32 C69,50 57,69 38,69 C19,69 7,50 10,32 C14,14 33,13 38,21 Z")
    hi, lo = "#fff3ee", "#f58f8c"
    fill = doc.radial([(0, hi), (0.5, colour), (1, lo)], cx=0.3, cy=0.3, r=0.85)
    parts = [path(d, fill=fill)]
    clip = doc.clip(path(d))
    parts.append(group([ellipse(52, 50, 16, 14, fill="#ff7a78", fill_opacity=0.45),
                        path("M2,40 C20,40 70,70 76,76 L76,76 L2,76 Z", fill="#e8706e",
                             fill_opacity=0.18)], clip_path=clip))
    parts.append(path("M38,22 C33,34 33,50 37,62", fill="none", stroke="#d9706d", stroke_width=2.4,
                      stroke_linecap="round", stroke_opacity=0.9))
    parts.append(path(d, fill="none", stroke="#b04e52", stroke_width=3, stroke_linejoin="round"))
    parts.append(shine(22, 32, 6, 3.4))
    parts.append(path("M38,21 C38,17 39,14 41,11", fill="none", stroke="#6b4a22", stroke_width=3,
                      stroke_linecap="round"))
    parts.append(leaf(doc, 40, 13, 16, 6, -20, LEAF))
    parts.append(leaf(doc, 39, 14, 12, 4.6, -150, "#63bf45"))
    return "".join(parts)


DRAW = [strawberry, orange, lemon, pear, blueberry, peach]

# Where each fruit's face sits (from the picture's centre, y upwards) and how far its lowest
# point lies below the centre (for squashing on the ground).
FACE = [(0, -8), (0, -6), (-1, -2), (0, -13), (2, -12), (0, -9)]
BASE = [32, 30, 18, 32, 32, 31]


def body_svg(colour):
    doc = Doc(SIZE, SIZE)
    doc.add(DRAW[colour](doc))
    return doc.svg()


def shadow_svg():
    doc = Doc(SIZE, 24)
    doc.add(soft_shadow(doc, 38, 12, 30, 8))
    return doc.svg()


def eye(cx, cy, shut):
    if shut:
        return path("M%s,%s q4,3.6 8,0" % (cx - 4, cy), fill="none", stroke="#3b1f14",
                    stroke_width=2.4, stroke_linecap="round")
    return "".join([
        ellipse(cx, cy, 4.4, 5.4, fill="#ffffff", stroke="#3b1f14", stroke_width=1.4),
        ellipse(cx + 0.6, cy + 0.8, 2.8, 3.6, fill="#3b1f14"),
        circle(cx + 1.5, cy - 0.6, 1.2, fill="#ffffff"),
    ])


def face_svg(shut):
    """Both eyes, rosy cheeks and a small smile, 36 x 22 units; the face is the same on every
    fruit so a blink reads the same everywhere."""
    doc = Doc(36, 22)
    doc.add(ellipse(6, 14, 4, 2.4, fill="#ff5f7a", fill_opacity=0.45))
    doc.add(ellipse(30, 14, 4, 2.4, fill="#ff5f7a", fill_opacity=0.45))
    doc.add(eye(11, 8, shut))
    doc.add(eye(25, 8, shut))
    doc.add(path("M15.5,15 q2.5,3 5,0", fill="none", stroke="#3b1f14", stroke_width=1.8,
                 stroke_linecap="round"))
    return doc.svg()


def halo_svg():
    doc = Doc(96, 96)
    doc.add(glow(doc, 48, 48, 48, "#fff3b0", 0.95))
    return doc.svg()


def pop_svg():
    """The flash of a match: a burst of rays behind a bright core."""
    doc = Doc(96, 96)
    rays = []
    for i in range(10):
        a = math.radians(i * 36)
        b1, b2 = math.radians(i * 36 - 6), math.radians(i * 36 + 6)
        r1, r2 = 14, 46 if i % 2 == 0 else 36
        rays.append(polygon([(48 + r1 * math.cos(b1), 48 + r1 * math.sin(b1)),
                             (48 + r2 * math.cos(a), 48 + r2 * math.sin(a)),
                             (48 + r1 * math.cos(b2), 48 + r1 * math.sin(b2))],
                            fill="#fffbe0", fill_opacity=0.9))
    doc.add(group(rays))
    doc.add(glow(doc, 48, 48, 30, "#ffffff", 1.0))
    return doc.svg()
