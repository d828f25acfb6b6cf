"""The start-up pictures: the engine badge ("images/sdkLogo.png") and the maker's logo
("images/LOGO.png"), both shown centred on white; the cover's illustration
("images/cover.png", the full 720 x 1280 design) and the game's title ("images/title.png").
"""

import math

import figures
import fruits
from art.svg import (Doc, circle, dark, ellipse, embed, glow, group, leaf, light, mix, path,
                     polygon, rect, shine, soft_shadow, solid, star_points, text)


def quince(doc, cx, cy, r):
    """The maker's mark: a golden quince with a leaf."""
    d = ("M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" % (
        cx, cy - r * 0.8,
        cx + r * 0.9, cy - r * 1.0, cx + r * 1.05, cy + r * 0.2, cx + r * 0.6, cy + r * 0.75,
        cx + r * 0.2, cy + r * 1.1, cx - r * 0.2, cy + r * 1.1, cx - r * 0.6, cy + r * 0.75,
        cx - r * 1.05, cy + r * 0.2, cx - r * 0.9, cy - r * 1.0, cx, cy - r * 0.8))
    return "".join([
        solid(doc, lambda **kw: path(d, **kw), "#f6c83a", outline=r * 0.08),
        shine(cx - r * 0.42, cy - r * 0.2, r * 0.16, r * 0.08),
        path("M%g,%g q%g,%g %g,%g" % (cx, cy - r * 0.78, r * 0.05, -r * 0.3, r * 0.2, -r * 0.42),
             fill="none", stroke="#6b4a22", stroke_width=r * 0.1, stroke_linecap="round"),
        leaf(doc, cx + r * 0.12, cy - r * 0.98, r * 0.7, r * 0.25, -25),
    ])


def company_svg():
    doc = Doc(480, 300)
    doc.add(quince(doc, 240, 110, 70))
    doc.add(text(240, 250, "QUINCELLA", 54, fill="#6b3d1e", letter_spacing=6))
    doc.add(text(240, 284, "GAMES", 24, fill="#c98a2a", letter_spacing=14))
    return doc.svg()


def engine_badge_svg():
    doc = Doc(420, 220)
    doc.add(rect(10, 10, 400, 200, 40, fill="#f6fbf0", stroke="#6db34a", stroke_width=6))
    cx, cy = 100, 110
    teeth = []
    for i in range(10):
        a = math.radians(i * 36)
        teeth.append(rect(cx - 9, cy - 62, 18, 22, 4, fill="#6db34a",
                          transform="rotate(%g %g %g)" % (i * 36, cx, cy)))
    doc.add(group(teeth))
    doc.add(circle(cx, cy, 46, fill="#6db34a"))
    doc.add(circle(cx, cy, 30, fill="#f6fbf0"))
    doc.add(leaf(doc, cx - 16, cy + 14, 40, 13, -45, "#4fae3a"))
    doc.add(text(290, 100, "made with the", 22, fill="#5a7a48", font_weight="normal"))
    doc.add(text(290, 144, "ORCHARD", 38, fill="#3f7a2a"))
    doc.add(text(290, 176, "ENGINE", 22, fill="#6db34a", letter_spacing=8))
    return doc.svg()


def title_svg():
    """The game's name in chunky letters: warm gradient, a thick brown outline, a leaf on the
    O."""
    doc = Doc(600, 240)
    fill = doc.linear([(0, "#fff27a"), (0.5, "#ffb62e"), (1, "#ff7a1a")])
    doc.add(text(300, 170, "Orchard", 132, fill="#5a2a10", stroke="#5a2a10", stroke_width=22,
                 stroke_linejoin="round", transform="translate(4 8)", opacity=0.35))
    doc.add(text(300, 170, "Orchard", 132, fill=fill, stroke="#6b3412", stroke_width=14,
                 stroke_linejoin="round", paint_order="stroke"))
    doc.add(text(300, 170, "Orchard", 132, fill="none", stroke="#ffffff", stroke_width=2,
                 stroke_opacity=0.6, transform="translate(-2 -3)"))
    doc.add(leaf(doc, 96, 58, 44, 14, -60, "#5cbf3a"))
    doc.add(leaf(doc, 96, 58, 32, 10, -120, "#4fae3a"))
    for x, y, s in [(540, 50, 14), (560, 98, 8), (40, 190, 9)]:
        doc.add(polygon(star_points(x, y, s, s * 0.3, 4), fill="#ffffff"))
    return doc.svg()


def tree(doc, x, y, s, prefix, fruit_colours):
    parts = [rect(x - 14 * s, y - 10 * s, 28 * s, 130 * s, 10 * s, fill="#9a6238",
                  stroke="#5e3a1c", stroke_width=4)]
    crown = [(0, -60, 100), (-70, -20, 70), (70, -25, 72), (-40, -100, 62), (45, -100, 64)]
    for dx, dy, r in crown:
        parts.append(circle(x + dx * s, y + dy * s, r * s + 3, fill="#2f6b25"))
    for dx, dy, r in crown:
        parts.append(circle(x + dx * s, y + dy * s, r * s, fill=doc.radial(
            [(0, "#8ed65a"), (0.7, "#5aa83c"), (1, "#3f8a2e")], cx=0.35, cy=0.3, r=0.8)))
    for i, (dx, dy) in enumerate([(-60, -40), (30, -70), (70, 0), (-20, 10), (-80, -100),
                                  (50, -120), (0, -140)]):
        c = fruit_colours[i % len(fruit_colours)]
        parts.append(embed(fruits.body_svg(c), x + dx * s - 22 * s, y + dy * s - 22 * s, 44 * s,
                           44 * s, "%s%d" % (prefix, i)))
    return "".join(parts)


def cover_svg():
    """The cover: a sunny orchard at morning, the scarecrow and a basket of fruit."""
    doc = Doc(720, 1280)
    doc.add(rect(0, 0, 720, 1280, fill=doc.linear([(0, "#6fc2f0"), (0.45, "#bfe6f5"),
                                                     (0.62, "#ffeec2"), (1, "#ffd98a")])))
    doc.add(glow(doc, 360, 560, 420, "#fff6c0", 0.9))
    for i in range(14):
        a = math.radians(-90 + (i - 6.5) * 13)
        doc.add(polygon([(360, 620), (360 + 900 * math.cos(a - 0.04), 620 + 900 * math.sin(a - 0.04)),
                         (360 + 900 * math.cos(a + 0.04), 620 + 900 * math.sin(a + 0.04))],
                        fill="#fffbe0", fill_opacity=0.22))
    for cx, cy, sc in [(150, 200, 1.1), (560, 140, 0.9), (600, 420, 0.6)]:
        doc.add(group([ellipse(0, 0, 80, 28, fill="#ffffff"), ellipse(-36, -16, 40, 28,
                                                                          fill="#ffffff"),
                       ellipse(26, -26, 46, 34, fill="#ffffff")],
                      transform="translate(%g %g) scale(%g)" % (cx, cy, sc), opacity=0.95))
    doc.add(path("M0,760 Q180,660 360,720 T720,690 L720,1280 L0,1280 Z", fill="#a9d46e"))
    doc.add(path("M0,860 Q200,790 420,850 T720,830 L720,1280 L0,1280 Z", fill="#86c04f"))
    doc.add(tree(doc, 110, 720, 1.0, "ta", [0, 1, 5]))
    doc.add(tree(doc, 620, 700, 1.1, "tb", [2, 3, 4]))
    doc.add(path("M0,980 Q360,930 720,980 L720,1280 L0,1280 Z", fill="#6fae40"))
    doc.add(embed(figures.scarecrow_svg(), 120, 760, 240, 320, "sc"))
    # The basket of fruit, front and centre.
    basket = lambda **kw: path("M360,1030 L620,1030 L590,1170 Q585,1185 570,1185 L410,1185 "
                               "Q395,1185 390,1170 Z", **kw)
    fruit_row = [(0, 380, 960), (3, 440, 945), (1, 500, 955), (4, 560, 965), (2, 420, 985),
                 (5, 500, 990), (0, 575, 990)]
    for i, (c, x, y) in enumerate(fruit_row):
        doc.add(embed(fruits.body_svg(c), x - 38, y - 38, 76, 76, "bf%d" % i))
    doc.add(solid(doc, basket, "#c98a4a"))
    for i in range(5):
        doc.add(path("M%d,1050 L%d,1180" % (390 + i * 50, 400 + i * 46), stroke="#8a5628",
                     stroke_width=3, stroke_opacity=0.6))
    doc.add(rect(350, 1018, 280, 24, 12, fill="#e0a868", stroke="#7a4a20", stroke_width=3))
    for x, y in [(60, 1120), (680, 1100), (300, 1230), (650, 1240)]:
        for k in range(5):
            a = math.radians(k * 72)
            doc.add(circle(x + 9 * math.cos(a), y + 9 * math.sin(a), 7, fill="#ffffff"))
        doc.add(circle(x, y, 6, fill="#ffd23f"))
    doc.add(embed(title_svg(), 60, 230, 600, 240, "ti"))
    return doc.svg()


def pictures():
    return {"images/LOGO.png": company_svg(), "images/sdkLogo.png": engine_badge_svg(),
            "images/title.png": title_svg(), "images/cover.png": cover_svg()}


def animations():
    return {}
