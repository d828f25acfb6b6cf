"""Special-fruit overlays ("bubble"), the multi-colour fruit "1140" and the bug "1200".

The overlays sit on top of the plain fruit: a line fruit wears a striped glowing band with
arrow tips in its direction, an area fruit a soap-bubble ring. The multi-colour fruit is a
rainbow seed-pod that looks like no plain fruit; the bug a round, friendly beetle.
"""

import math

import fruits
from art.anim import armature, key, movement
from art.svg import (Doc, circle, dark, ellipse, glow, group, light, mix, path, polygon, rect,
                     shine, soft_shadow, solid, star_points)


def band_svg():
    """The horizontal line band, 92 x 30; the vertical one is the same picture turned."""
    doc = Doc(92, 30)
    doc.add(rect(4, 6, 84, 18, 9, fill=doc.linear([(0, "#fff6b0", 0), (0.5, "#fff6b0", 0.8),
                                                   (1, "#fff6b0", 0)], 0, 0, 0, 1),
                 filter=doc.blur(3)))
    clip = doc.clip(rect(10, 10, 72, 10, 5))
    stripes = [polygon([(x, 22), (x + 6, 8), (x + 11, 8), (x + 5, 22)], fill="#ffffff",
                       fill_opacity=0.85) for x in range(2, 88, 10)]
    doc.add(rect(10, 10, 72, 10, 5, fill=doc.linear([(0, "#ffd54a"), (0.5, "#ffb320"),
                                                      (1, "#ff8f1f")], 0, 0, 0, 1),
                 fill_opacity=0.8))
    doc.add(group(stripes, clip_path=clip))
    doc.add(rect(10, 10, 72, 10, 5, fill="none", stroke="#b25a10", stroke_width=1.6))
    for tip, sign in [(2, 1), (90, -1)]:
        pts = [(tip, 15), (tip + sign * 13, 4), (tip + sign * 11, 15), (tip + sign * 13, 26)]
        doc.add(polygon(pts, fill="#fff2a8", stroke="#b25a10", stroke_width=2,
                        stroke_linejoin="round"))
    return doc.svg()


def band_glint_svg():
    doc = Doc(24, 24)
    doc.add(glow(doc, 12, 12, 12, "#ffffff", 1))
    doc.add(polygon(star_points(12, 12, 10, 2.2, 4, -90), fill="#ffffff"))
    return doc.svg()


def ring_svg():
    """The bubble of an area fruit: a thin rainbow rim, a faint skin and a window of light."""
    doc = Doc(84, 84)
    rim = doc.linear([(0, "#ff9ad5"), (0.3, "#ffe27a"), (0.6, "#8ff0ff"), (1, "#b59bff")],
                     0, 0, 1, 1)
    doc.add(circle(42, 42, 37, fill=doc.radial([(0, "#ffffff", 0), (0.75, "#e6f8ff", 0.12),
                                                (1, "#c8ecff", 0.45)], cx=0.5, cy=0.5, r=0.5)))
    doc.add(circle(42, 42, 37, fill="none", stroke=rim, stroke_width=4.5, stroke_opacity=0.95))
    doc.add(circle(42, 42, 39.2, fill="none", stroke="#4d6fb3", stroke_width=1.2,
                   stroke_opacity=0.6))
    doc.add(path("M17,30 A28,28 0 0 1 34,14", fill="none", stroke="#ffffff", stroke_width=4.5,
                 stroke_linecap="round", stroke_opacity=0.9))
    doc.add(circle(14, 40, 2.4, fill="#ffffff", fill_opacity=0.9))
    doc.add(path("M58,72 A30,30 0 0 0 72,58", fill="none", stroke="#ffffff", stroke_width=2.5,
                 stroke_linecap="round", stroke_opacity=0.5))
    return doc.svg()


def ring_sparkle_svg():
    doc = Doc(84, 84)
    for a, r, s in [(-40, 38, 5), (140, 38, 3.6), (60, 38, 2.8)]:
        x, y = 42 + r * math.cos(math.radians(a)), 42 + r * math.sin(math.radians(a))
        doc.add(polygon(star_points(x, y, s * 1.6, s * 0.4, 4), fill="#ffffff"))
    return doc.svg()


def bubble():
    p = "animation/bubble/"
    pictures = {"band": p + "band.png", "glint": p + "glint.png", "ring": p + "ring.png",
                "sparkle": p + "sparkle.png"}
    parts = [("band", "", 0), ("glint", "", 1), ("ring", "", 2), ("sparkle", "", 3)]
    off = [key(0, opacity=0)]

    def line(vertical, match):
        turn = 90 if vertical else 0
        along = (lambda d: (0, d)) if vertical else (lambda d: (d, 0))
        if not match:
            band = [key(0, scale=1, rotation=turn, picture="band", ease="sineInOut"),
                    key(30, scale=(1.05, 1.12) if not vertical else (1.05, 1.12), rotation=turn,
                        opacity=215, ease="sineInOut"),
                    key(60, rotation=turn)]
            glint = [key(0, along(-30), 0.4, opacity=0, picture="glint", ease="sineOut"),
                     key(20, along(-6), 1.0, opacity=255, ease="sineIn"),
                     key(40, along(30), 0.4, opacity=0), key(60, along(30), 0.4, opacity=0)]
            return movement(("linev" if vertical else "lineh") + "_normal", 60,
                            {"band": band, "glint": glint, "ring": off, "sparkle": off},
                            loop=True)
        band = [key(0, rotation=turn, picture="band", ease="backIn"),
                key(8, scale=(0.9, 1.3), rotation=turn, ease="expoOut"),
                key(20, scale=(3.2, 0.25), rotation=turn, opacity=0),
                key(24, scale=(3.2, 0.25), rotation=turn, opacity=0)]
        return movement(("linev" if vertical else "lineh") + "_match", 24,
                        {"band": band, "glint": off, "ring": off, "sparkle": off})

    area_normal = movement("area_normal", 80, {
        "band": off, "glint": off,
        "ring": [key(0, picture="ring", ease="sineInOut"),
                 key(40, scale=(1.05, 0.97), ease="sineInOut"), key(80)],
        "sparkle": [key(0, picture="sparkle", opacity=255), key(40, rotation=180, opacity=120),
                    key(80, rotation=360)]}, loop=True)
    area_match = movement("area_match", 24, {
        "band": off, "glint": off,
        "ring": [key(0, picture="ring", ease="backIn"), key(6, scale=0.9, ease="expoOut"),
                 key(20, scale=2.1, opacity=0), key(24, scale=2.1, opacity=0)],
        "sparkle": [key(0, picture="sparkle"), key(16, scale=1.8, rotation=90, opacity=0),
                    key(24, opacity=0)]})
    moves = [line(False, False), line(True, False), line(False, True), line(True, True),
             area_normal, area_match]
    return armature("bubble", (76, 76), pictures, parts, moves)


# The multi-colour fruit: six rainbow petals around a golden seed.
def pod_svg():
    doc = Doc(76, 76)
    colours = [f[1] for f in fruits.FRUITS]
    colours[5] = "#d46bff"  # The pale peach would wash out; a violet petal closes the rainbow.
    petals = []
    for i, colour in enumerate(colours):
        a0 = math.radians(i * 60 - 90)
        a1 = math.radians(i * 60 - 30)
        am = (a0 + a1) / 2
        r = 29
        p0 = (38 + r * math.cos(a0), 38 + r * math.sin(a0))
        p1 = (38 + r * math.cos(a1), 38 + r * math.sin(a1))
        bulge = (38 + (r + 6) * math.cos(am), 38 + (r + 6) * math.sin(am))
        d = "M38,38 L%.2f,%.2f Q%.2f,%.2f %.2f,%.2f Z" % (p0 + bulge + p1)
        fill = doc.radial([(0, light(colour, 0.6)), (0.6, colour), (1, dark(colour, 0.2))],
                          cx=0.5, cy=0.5, r=0.5)
        petals.append(path(d, fill=fill, stroke=dark(colour, 0.4), stroke_width=1.6,
                           stroke_linejoin="round"))
        sx, sy = 38 + 18 * math.cos(am), 38 + 18 * math.sin(am)
        petals.append(ellipse(sx, sy, 2.2, 3.6, fill="#fff8e0", fill_opacity=0.9,
                              transform="rotate(%.1f %.2f %.2f)" % (math.degrees(am) + 90, sx,
                                                                    sy)))
    doc.add(circle(38, 38, 33.5, fill="none", stroke="#5a2a7a", stroke_width=3))
    doc.add(group(petals))
    return doc.svg()


def seed_svg():
    doc = Doc(40, 40)
    pts = star_points(20, 20, 13, 6.5, 5)
    doc.add(solid(doc, lambda **kw: polygon(pts, **kw), "#ffcf33", outline=2.4))
    doc.add(shine(16, 15, 3, 1.6, opacity=0.9))
    return doc.svg()


def aura_svg():
    doc = Doc(100, 100)
    doc.add(glow(doc, 50, 50, 50, "#fff0ff", 0.85))
    return doc.svg()


def multicolour():
    p = "animation/1140/"
    pictures = {"aura": p + "aura.png", "pod": p + "pod.png", "seed": p + "seed.png",
                "pop": "animation/fruit/pop.png", "shadow": "animation/fruit/shadow.png"}
    parts = [("aura", "aura", 0), ("shadow", "shadow", 1), ("pod", "pod", 2), ("seed", "seed", 3),
             ("pop", "", 4)]
    sh = (0, -33)
    normal = movement("normal", 240, {
        "aura": [key(0, opacity=140, scale=0.95, ease="sineInOut"),
                 key(120, opacity=230, scale=1.08, ease="sineInOut"),
                 key(240, opacity=140, scale=0.95)],
        "shadow": [key(0, sh)],
        "pod": [key(0), key(240, rotation=360)],
        "seed": [key(0, ease="sineInOut"), key(60, scale=1.12, rotation=-12, ease="sineInOut"),
                 key(120, ease="sineInOut"), key(180, scale=1.12, rotation=12, ease="sineInOut"),
                 key(240)],
        "pop": [key(0, opacity=0)]}, loop=True)
    match = movement("match", 30, {
        "aura": [key(0, opacity=200), key(12, scale=1.5, opacity=255, ease="in"),
                 key(28, scale=2, opacity=0), key(30, opacity=0)],
        "shadow": [key(0, sh), key(16, sh, 0.4, opacity=0)],
        "pod": [key(0, ease="in"), key(12, scale=1.3, rotation=200, ease="in"),
                key(26, scale=0.1, rotation=480, opacity=0), key(30, opacity=0)],
        "seed": [key(0, ease="backOut"), key(10, scale=1.5, ease="in"),
                 key(24, scale=0.1, opacity=0), key(30, opacity=0)],
        "pop": [key(0, opacity=0, scale=0.3, picture="pop"),
                key(10, opacity=0, scale=0.3, ease="out"),
                key(15, opacity=255, scale=1.1, ease="sineIn"),
                key(28, opacity=0, scale=1.8, rotation=30), key(30, opacity=0)]})
    # The board asks every fruit to blink now and then, to jump when tapped and to bob as a
    # hint; the multi-colour fruit answers with its seed and its aura.
    rest = {"shadow": [key(0, sh)], "pop": [key(0, opacity=0)], "pod": [key(0)]}
    blink = movement("blink", 14, dict(rest, **{
        "aura": [key(0, opacity=140, scale=0.95)],
        "seed": [key(0, ease="sineInOut"), key(4, scale=(1.12, 0.86), ease="sineInOut"),
                 key(9, scale=(0.96, 1.05), ease="sineInOut"), key(14)]}))
    tapped = movement("tapped", 20, dict(rest, **{
        "aura": [key(0, opacity=150, scale=0.95, ease="sineOut"),
                 key(6, opacity=230, scale=1.12, ease="sineInOut"),
                 key(20, opacity=140, scale=0.95)],
        "pod": [key(0, ease="sineOut"), key(4, scale=(1.15, 0.85), ease="sineInOut"),
                key(10, scale=(0.93, 1.08), ease="sineInOut"), key(20)],
        "seed": [key(0, ease="sineOut"), key(4, scale=(1.17, 0.83), ease="sineInOut"),
                 key(10, scale=(0.92, 1.1), ease="sineInOut"), key(15, scale=(1.04, 0.97),
                                                                  ease="sineInOut"),
                 key(20)]}))
    hint = movement("hint", 36, dict(rest, **{
        "aura": [key(0, opacity=140, scale=0.95, ease="sineOut"),
                 key(16, opacity=255, scale=1.25, ease="sineIn"),
                 key(36, opacity=140, scale=0.95)],
        "pod": [key(0, ease="out"), key(16, (0, 10), 1.06, ease="in"), key(36)],
        "seed": [key(0, ease="out"), key(16, (0, 10), 1.1, ease="in"), key(36)]}))
    return armature("1140", (76, 76), pictures, parts, [normal, match, blink, tapped, hint])


# The bug: a round violet beetle with golden spots, a dark head and big eyes.
BUG = "#9a62d8"


def bug_legs_svg(step):
    doc = Doc(76, 76)
    legs = []
    for side in (-1, 1):
        for i, y in enumerate((34, 46, 58)):
            swing = (4 if (i + (side > 0)) % 2 == step else -4)
            x0 = 38 + side * 18
            x1 = 38 + side * 31
            legs.append(path("M%d,%d Q%d,%d %d,%d" % (x0, y, (x0 + x1) / 2, y - 4 + swing, x1,
                                                      y + 4 + swing),
                             fill="none", stroke="#3b2752", stroke_width=3.4,
                             stroke_linecap="round"))
    doc.add(group(legs))
    return doc.svg()


def bug_body_svg():
    doc = Doc(76, 76)
    doc.add(soft_shadow(doc, 38, 68, 24, 6))
    shell = lambda **kw: ellipse(38, 46, 24, 22, **kw)
    doc.add(solid(doc, shell, BUG))
    doc.add(path("M38,26 L38,67", stroke=dark(BUG, 0.5), stroke_width=2.2, fill="none"))
    for x, y, r in [(28, 40, 4.2), (49, 39, 4.6), (27, 54, 3.6), (48, 55, 4.0)]:
        doc.add(circle(x, y, r, fill="#ffd447", stroke=dark(BUG, 0.45), stroke_width=1.2))
    doc.add(shine(26, 34, 5, 2.6))
    head = lambda **kw: ellipse(38, 24, 17, 13, **kw)
    doc.add(solid(doc, head, "#4a3470"))
    for cx in (31, 45):
        doc.add(ellipse(cx, 23, 5.2, 6.2, fill="#ffffff", stroke="#2a1b40", stroke_width=1.2))
        doc.add(ellipse(cx + 0.8, 24, 3, 3.8, fill="#22142e"))
        doc.add(circle(cx + 1.8, 22, 1.3, fill="#ffffff"))
    doc.add(path("M34,31 q4,3 8,0", fill="none", stroke="#ffd0e8", stroke_width=1.8,
                 stroke_linecap="round"))
    doc.add(ellipse(26, 29, 3, 1.8, fill="#ff7fb0", fill_opacity=0.6))
    doc.add(ellipse(50, 29, 3, 1.8, fill="#ff7fb0", fill_opacity=0.6))
    return doc.svg()


def bug_antennae_svg():
    doc = Doc(76, 76)
    for side in (-1, 1):
        doc.add(path("M%d,16 Q%d,6 %d,3" % (38 + side * 6, 38 + side * 10, 38 + side * 15),
                     fill="none", stroke="#3b2752", stroke_width=2.6, stroke_linecap="round"))
        doc.add(circle(38 + side * 15, 4, 3.4, fill="#ffd447", stroke="#3b2752",
                       stroke_width=1.6))
    return doc.svg()


def bug():
    p = "animation/1200/"
    pictures = {"legs_a": p + "legs_a.png", "legs_b": p + "legs_b.png", "body": p + "body.png",
                "antennae": p + "antennae.png"}
    parts = [("legs", "legs_a", 0), ("body", "body", 1), ("antennae", "antennae", 2)]
    normal = movement("normal", 72, {
        "legs": [key(0, picture="legs_a"), key(18, picture="legs_b"), key(36, picture="legs_a"),
                 key(54, picture="legs_b"), key(72)],
        "body": [key(0, ease="sineInOut"), key(18, (0, 1.5), (1.03, 0.97), -3, ease="sineInOut"),
                 key(36, ease="sineInOut"), key(54, (0, 1.5), (1.03, 0.97), 3,
                                                ease="sineInOut"), key(72)],
        "antennae": [key(0, ease="sineInOut"), key(18, (0, 1.5), rotation=-7, ease="sineInOut"),
                     key(36, ease="sineInOut"), key(54, (0, 1.5), rotation=7, ease="sineInOut"),
                     key(72)]}, loop=True)
    return armature("1200", (76, 76), pictures, parts, [normal])


def pictures():
    return {
        "animation/bubble/band.png": band_svg(), "animation/bubble/glint.png": band_glint_svg(),
        "animation/bubble/ring.png": ring_svg(), "animation/bubble/sparkle.png": ring_sparkle_svg(),
        "animation/1140/pod.png": pod_svg(), "animation/1140/seed.png": seed_svg(),
        "animation/1140/aura.png": aura_svg(),
        "animation/1200/legs_a.png": bug_legs_svg(0), "animation/1200/legs_b.png": bug_legs_svg(1),
        "animation/1200/body.png": bug_body_svg(), "animation/1200/antennae.png": bug_antennae_svg(),
    }


def animations():
    return {
        "animation/bubble.ExportJson": ([bubble()], "Overlays of the special fruits: line bands "
                                        "(lineh, linev) and the area bubble."),
        "animation/1140.ExportJson": ([multicolour()], "The multi-colour fruit, a rainbow pod."),
        "animation/1200.ExportJson": ([bug()], "The bug that the player leads to the exit."),
    }
