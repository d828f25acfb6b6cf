"""Pictures the battle board draws around its cells: the selection, the tutorial's shade, the
corner flash, the bug exit, the portal ring, the extra-time badge, juice drops, the target
pictures of detonation kinds, and the battle's backdrop.
"""

import math
import random

import fruits
from art.svg import (Doc, circle, dark, ellipse, glow, group, leaf, light, mix, path, polygon,
                     rect, shine, soft_shadow, solid, star_points, text)

GOLD = "#ffd23f"


def choosen_svg():
    """The selected grid: a warm glowing frame with rounded brackets in the corners."""
    doc = Doc(84, 84)
    doc.add(rect(4, 4, 76, 76, 14, fill="none", stroke="#fff3b0", stroke_width=8,
                 stroke_opacity=0.55, filter=doc.blur(2.5)))
    doc.add(rect(5, 5, 74, 74, 13, fill="#fff7d0", fill_opacity=0.18, stroke="#ffd23f",
                 stroke_width=3.2))
    for sx, sy in [(1, 1), (-1, 1), (1, -1), (-1, -1)]:
        x0, y0 = 42 - sx * 37, 42 - sy * 37
        d = "M%g,%g L%g,%g Q%g,%g %g,%g L%g,%g" % (x0, y0 + sy * 18, x0, y0 + sy * 6, x0, y0,
                                                    x0 + sx * 6, y0, x0 + sx * 18, y0)
        doc.add(path(d, fill="none", stroke="#a0530f", stroke_width=7, stroke_linecap="round"))
        doc.add(path(d, fill="none", stroke="#ffe066", stroke_width=4, stroke_linecap="round"))
    return doc.svg()


def shade_svg():
    """One lit grid of a tutorial's darkened board; only its alpha matters (a stencil)."""
    doc = Doc(76, 76)
    doc.add(rect(1, 1, 74, 74, 12, fill="#ffffff"))
    return doc.svg()


def corner_svg():
    """A white glow in the bottom-left corner; the game turns and tints it per corner."""
    doc = Doc(360, 360)
    fill = doc.radial([(0, "#ffffff", 0.95), (0.35, "#ffffff", 0.55), (1, "#ffffff", 0)],
                      cx=0, cy=360, r=360, units="userSpaceOnUse")
    doc.add(rect(0, 0, 360, 360, fill=fill))
    for a, length in [(-12, 300), (-32, 230), (-52, 280), (-74, 240)]:
        r = math.radians(a)
        tip = (length * math.cos(r), 360 + length * math.sin(r))
        side = math.radians(a + 90)
        w = 10
        doc.add(polygon([(w * math.cos(side), 360 + w * math.sin(side)), tip,
                         (-w * math.cos(side), 360 - w * math.sin(side))],
                        fill="#ffffff", fill_opacity=0.35))
    return doc.svg()


def bughole_svg():
    """The bug exit: a burrow in a mound of earth with a little arrow pointing in."""
    doc = Doc(76, 76)
    mound = lambda **kw: path("M4,62 C6,40 22,30 38,30 C54,30 70,40 72,62 C60,70 16,70 4,62 Z",
                              **kw)
    doc.add(solid(doc, mound, "#a0703f"))
    doc.add(ellipse(38, 54, 20, 11, fill="#2b1708", stroke="#5a3618", stroke_width=2.4))
    doc.add(ellipse(38, 57, 14, 6, fill="#120802"))
    for x, y in [(12, 50), (64, 52), (20, 40), (58, 40)]:
        doc.add(circle(x, y, 2.2, fill="#7a5028"))
    arrow = [(38, 24), (27, 12), (33, 12), (33, 2), (43, 2), (43, 12), (49, 12)]
    doc.add(polygon(arrow, fill="#8ee05a", stroke="#2f6b1c", stroke_width=2.4,
                    stroke_linejoin="round"))
    doc.add(leaf(doc, 8, 60, 12, 4, -150))
    doc.add(leaf(doc, 68, 60, 12, 4, -30))
    return doc.svg()


def gateway_svg():
    """A ring of light for the portals; it grows from nothing to half this size, so it is
    drawn two grids wide."""
    doc = Doc(152, 152)
    # Nearly white: the battle tints each portal's rings with its own colour.
    doc.add(circle(76, 76, 66, fill="none", stroke="#f2f2f2", stroke_width=14, stroke_opacity=0.5,
                   filter=doc.blur(4)))
    doc.add(circle(76, 76, 66, fill="none", stroke=doc.linear(
        [(0, "#ffffff"), (0.5, "#f0f0f0"), (1, "#d8d8d8")], 0, 0, 1, 1), stroke_width=6))
    doc.add(circle(76, 76, 58, fill="none", stroke="#ffffff", stroke_width=2, stroke_opacity=0.7,
                   stroke_dasharray="10 12"))
    for a in range(0, 360, 60):
        x, y = 76 + 66 * math.cos(math.radians(a)), 76 + 66 * math.sin(math.radians(a))
        doc.add(polygon(star_points(x, y, 7, 1.8, 4), fill="#ffffff"))
    return doc.svg()


def plus5_svg():
    """The badge of a fruit that gives five extra seconds."""
    doc = Doc(46, 30)
    doc.add(rect(2, 3, 42, 24, 12, fill=doc.linear([(0, "#7be36b"), (1, "#2f9b38")]),
                 stroke="#1f5e22", stroke_width=2.6))
    doc.add(circle(13, 15, 7.5, fill="#ffffff", stroke="#1f5e22", stroke_width=1.8))
    doc.add(path("M13,10 L13,15 L16.5,17", fill="none", stroke="#1f5e22", stroke_width=1.8,
                 stroke_linecap="round"))
    doc.add(text(31.5, 21, "+5", 15, fill="#ffffff", stroke="#1f5e22", stroke_width=3,
                 paint_order="stroke"))
    return doc.svg()


JUICE = ["#ff2f45", "#ff8a1a", "#ffe12e", "#86e03a", "#4aa3ff", "#ffb3bf"]


def juice_svg(colour):
    """One drop of juice for the juice burst, point up."""
    doc = Doc(24, 24)
    c = JUICE[colour]
    d = "M12,2 C15,8 20,11 20,15.5 C20,20 16.4,22.5 12,22.5 C7.6,22.5 4,20 4,15.5 C4,11 9,8 12,2 Z"
    doc.add(solid(doc, lambda **kw: path(d, **kw), c, outline=1.8, gloss=False))
    doc.add(ellipse(9, 15, 2, 3, fill="#ffffff", fill_opacity=0.8))
    return doc.svg()


def badge(doc, colour="#ffe7a8"):
    return solid(doc, lambda **kw: circle(38, 38, 33, **kw), colour, outline=3)


def arrow_pair(cx, cy, length, width, turn):
    h = length / 2
    pts = [(-h, 0), (-h + 12, -width), (-h + 12, -width / 3), (h - 12, -width / 3),
           (h - 12, -width), (h, 0), (h - 12, width), (h - 12, width / 3), (-h + 12, width / 3),
           (-h + 12, width)]
    return polygon(pts, fill="#ff8f1f", stroke="#8a3c06", stroke_width=2.2,
                   stroke_linejoin="round",
                   transform="translate(%g %g) rotate(%g)" % (cx, cy, turn))


def target_svg(kind, value):
    """The picture of a detonation target: what the player must set off."""
    doc = Doc(76, 76)
    doc.add(badge(doc))
    if kind == "colour":
        doc.add(circle(38, 38, 20, fill="none", stroke="#b06cff", stroke_width=3))
        for i, (_, colour) in enumerate(fruits.FRUITS):
            a = math.radians(i * 60 - 90)
            doc.add(circle(38 + 18 * math.cos(a), 38 + 18 * math.sin(a), 6.5, fill=colour,
                           stroke=dark(colour), stroke_width=1.6))
        doc.add(polygon(star_points(38, 38, 10, 4.5), fill=GOLD, stroke="#9a5a00",
                        stroke_width=1.6))
        if value:
            doc.add(arrow_pair(38, 64, 30, 6, 0) if value == 1 else
                    circle(38, 64, 7, fill="none", stroke="#ff8f1f", stroke_width=3))
    elif kind == "line":
        for k in range(-(value // 2), value // 2 + 1):
            doc.add(arrow_pair(38, 38 + k * 14, 56, 8 if value == 1 else 6, 0))
    elif kind == "cross":
        doc.add(arrow_pair(38, 38, 56, 7, 0))
        doc.add(arrow_pair(38, 38, 56, 7, 90))
        if value > 1:
            doc.add(circle(38, 38, 7, fill=GOLD, stroke="#8a3c06", stroke_width=2))
    elif kind == "area":
        for r in range(value, 0, -1):
            doc.add(polygon([(38, 38 - r * 7), (38 + r * 7, 38), (38, 38 + r * 7),
                             (38 - r * 7, 38)], fill=mix("#ff8f1f", "#fff0b0", r / value),
                            stroke="#8a3c06", stroke_width=1.6, stroke_linejoin="round"))
    elif kind == "board":
        for i in range(3):
            for j in range(3):
                doc.add(rect(18 + i * 14, 18 + j * 14, 12, 12, 3, fill=fruits.FRUITS[i + j][1],
                             stroke="#5a3a1a", stroke_width=1.4))
        doc.add(polygon(star_points(38, 38, 16, 6), fill="#ffffff", fill_opacity=0.85))
    return doc.svg()


# A target whose level digit is ignored counts every width or radius: 5200 any cross, 5300 any
# area (5100 is both "any line" and the plain same-colour clear, and shows the latter).
TARGETS = {
    5100: ("colour", 0), 5101: ("line", 1), 5102: ("colour", 2), 5103: ("line", 3),
    5200: ("cross", 1), 5201: ("cross", 1), 5203: ("cross", 3), 5300: ("area", 3),
    5303: ("area", 3), 5304: ("area", 4), 5400: ("board", 0),
}


def backdrop_svg():
    """The battle's backdrop, 720 x 1280: a morning sky, hills and orchard rows, calm and a
    little hazy so that the board and its fruits stand out in front of it."""
    doc = Doc(720, 1280)
    doc.add(rect(0, 0, 720, 1280, fill=doc.linear([(0, "#8fd0f0"), (0.35, "#cdebf2"),
                                                     (0.55, "#fff1cf"), (1, "#f5dca8")])))
    doc.add(glow(doc, 110, 150, 220, "#fff7c2", 0.85))
    doc.add(circle(110, 150, 52, fill="#fff3a6", stroke="#ffd86b", stroke_width=4))
    for cx, cy, s in [(470, 120, 1.0), (620, 260, 0.7), (250, 300, 0.6)]:
        doc.add(group([ellipse(0, 0, 70, 26, fill="#ffffff", fill_opacity=0.9),
                       ellipse(-34, -14, 36, 24, fill="#ffffff", fill_opacity=0.9),
                       ellipse(22, -22, 40, 30, fill="#ffffff", fill_opacity=0.9)],
                      transform="translate(%g %g) scale(%g)" % (cx, cy, s)))
    hills = [("#b9d98a", 420, [(0, 470), (180, 400), (400, 450), (560, 390), (720, 430)]),
             ("#9ccb6c", 520, [(0, 540), (160, 500), (360, 560), (560, 500), (720, 540)]),
             ("#86bd58", 1280, [(0, 1040), (240, 1000), (480, 1050), (720, 1000)])]
    for colour, _, pts in hills[:2]:
        d = "M0,1280 L%g,%g " % pts[0] + " ".join(
            "Q%g,%g %g,%g" % ((a[0] + b[0]) / 2, min(a[1], b[1]) - 30, b[0], b[1])
            for a, b in zip(pts, pts[1:])) + " L720,1280 Z"
        doc.add(path(d, fill=colour))
    for row, (y, s, colour) in enumerate([(470, 0.45, "#7fb65a"), (560, 0.6, "#6da94a")]):
        for i in range(9):
            x = (i + 0.5 * (row % 2)) * 90 + 10
            doc.add(group([rect(-5, 0, 10, 40, 3, fill="#9a6b3f"),
                           circle(0, -14, 34, fill=colour),
                           circle(-16, -2, 22, fill=colour),
                           circle(16, -4, 24, fill=colour),
                           circle(-10, -22, 6, fill="#ff6b5a", fill_opacity=0.9),
                           circle(12, -8, 6, fill="#ffb13b", fill_opacity=0.9),
                           circle(4, -32, 5, fill="#ff6b5a", fill_opacity=0.9)],
                          transform="translate(%g %g) scale(%g)" % (x, y - 40 * s, s)))
    doc.add(path("M0,610 Q360,580 720,610 L720,1280 L0,1280 Z",
                 fill=doc.linear([(0, "#86c25c"), (0.5, "#74b24c"), (1, "#5e9c3e")])))
    # A sandy path winding from the fence up into the orchard.
    doc.add(path("M250,1280 C300,1100 460,1000 400,860 C360,760 390,680 372,612 "
                 "L388,612 C420,690 400,770 450,860 C520,1000 420,1120 470,1280 Z",
                 fill="#e8cf98", fill_opacity=0.8))
    rng = random.Random(11)  # Fixed, so the picture is the same at every build.
    for i in range(60):
        x, y = rng.uniform(0, 720), rng.uniform(640, 1160)
        doc.add(path("M%.1f,%.1f q3,-10 6,0 M%.1f,%.1f q-2,-8 -5,-2" % (x, y, x + 3, y),
                     fill="none", stroke="#4e8a33", stroke_width=2, stroke_opacity=0.5))
    flowers = ["#ffffff", "#ffd6e8", "#fff3a0"]
    for i in range(26):
        x, y = rng.uniform(16, 704), rng.uniform(680, 1150)
        if 300 < x < 470 and y > 800:
            x += 180 if x > 385 else -180  # Not on the path.
        c = flowers[i % 3]
        for k in range(5):
            a = math.radians(k * 72 + i * 11)
            doc.add(circle(round(x + 5 * math.cos(a), 2), round(y + 5 * math.sin(a), 2), 4,
                           fill=c))
        doc.add(circle(x, y, 3.2, fill="#ffb52e"))
    for x, y, s in [(40, 640, 1.0), (690, 660, 1.2), (60, 1120, 1.3), (660, 1110, 1.1)]:
        doc.add(group([circle(-20, 0, 22, fill="#4f9a3a"), circle(6, -10, 26, fill="#5aa83c"),
                       circle(30, 2, 20, fill="#4f9a3a"),
                       circle(0, -18, 5, fill="#ff6b5a"), circle(22, -6, 5, fill="#ff6b5a")],
                      transform="translate(%g %g) scale(%g)" % (x, y, s)))
    for x, y in [(520, 210), (548, 226), (300, 180)]:
        doc.add(path("M%d,%d q7,-7 14,0 q7,-7 14,0" % (x, y), fill="none", stroke="#5a6a7a",
                     stroke_width=2.2, stroke_linecap="round"))
    # A wooden fence along the bottom edge.
    doc.add(rect(0, 1180, 720, 14, fill="#b98552", stroke="#7a5230", stroke_width=2))
    doc.add(rect(0, 1222, 720, 14, fill="#b98552", stroke="#7a5230", stroke_width=2))
    for i in range(13):
        x = i * 60 + 8
        doc.add(path("M%d,1280 L%d,1170 L%d,1158 L%d,1170 L%d,1280 Z" % (x, x, x + 11, x + 22,
                                                                         x + 22),
                     fill="#cf9a62", stroke="#7a5230", stroke_width=2.4))
    doc.add(rect(0, 0, 720, 1280, fill="#fff8e8", fill_opacity=0.12))
    doc.add(rect(0, 0, 720, 1280, fill=doc.radial([(0, "#000000", 0), (0.7, "#000000", 0),
                                                     (1, "#3a2414", 0.28)], cx=0.5, cy=0.5,
                                                    r=0.75)))
    return doc.svg()


def pictures():
    out = {"images/choosen.png": choosen_svg(), "images/shade.png": shade_svg(),
           "images/corner.png": corner_svg(), "images/bughole.png": bughole_svg(),
           "images/gateway.png": gateway_svg(), "images/plus5secend.png": plus5_svg(),
           "ui/testbg.png": backdrop_svg()}
    for colour in range(6):
        out["images/juice%d.png" % colour] = juice_svg(colour)
    for element, (kind, value) in TARGETS.items():
        out["images/%d.png" % element] = target_svg(kind, value)
    return out


def animations():
    return {}
