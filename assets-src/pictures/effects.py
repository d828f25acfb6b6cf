"""One-shot battle animations: juice splats ("pia"), the slash over a matched line
("Daoguang"), the hits of line and area detonations ("hit"), and the three items: the scoop,
the pineapple and the free hand.
"""

import math

import board
from art.anim import armature, key, movement
from art.svg import (Doc, circle, dark, ellipse, glow, group, leaf, light, mix, path, polygon,
                     rect, shine, soft_shadow, solid, star_points)


# Juice splats: three shapes per colour, from a small spatter to a big splash.
def splat_svg(colour, variant):
    doc = Doc(120, 120)
    c = board.JUICE[colour]
    blobs = {0: 7, 1: 9, 2: 12}[variant]
    core = {0: 20, 1: 26, 2: 32}[variant]
    shapes = [lambda **kw: circle(60, 60, core, **kw)]
    for i in range(blobs):
        a = math.radians(i * 360 / blobs + variant * 17 + (i * 37) % 23)
        dist = core + 6 + (i * 13) % (10 + variant * 6)
        r = 4 + (i * 7) % (4 + variant * 2)
        x, y = 60 + dist * math.cos(a), 60 + dist * math.sin(a)
        shapes.append(lambda x=x, y=y, r=r, **kw: circle(x, y, r, **kw))
        mx, my = 60 + (dist - r) * 0.7 * math.cos(a), 60 + (dist - r) * 0.7 * math.sin(a)
        shapes.append(lambda mx=mx, my=my, r=r, **kw: circle(mx, my, r * 1.25, **kw))
    doc.add(group([s(fill="none", stroke=dark(c, 0.35), stroke_width=4) for s in shapes]))
    doc.add(group([s(fill=c) for s in shapes]))
    doc.add(ellipse(52, 52, core * 0.45, core * 0.25, fill="#ffffff", fill_opacity=0.55,
                    transform="rotate(-30 52 52)"))
    return doc.svg()


def pia():
    pictures, moves = {}, []
    for colour in range(6):
        for variant in range(3):
            name = "splat_%d_%d" % (colour, variant)
            pictures[name] = "animation/pia/%s.png" % name
            moves.append(movement("pia_%d_%d" % (colour, variant), 48, {"splat": [
                key(0, scale=0.2, rotation=variant * 40, picture=name, ease="backOut"),
                key(8, scale=1.0, rotation=variant * 40 + 6, ease="sineInOut"),
                key(30, scale=1.04, rotation=variant * 40 + 8, opacity=230, ease="in"),
                key(48, (0, -8), scale=(1.1, 1.18), rotation=variant * 40 + 8, opacity=0)]}))
    return armature("pia", (120, 120), pictures, [("splat", "", 0)], moves)


# The slash: a bright crescent along a column (the game turns it for rows).
def slash_svg():
    doc = Doc(60, 260)
    d = "M30,4 C48,60 48,200 30,256 C38,200 38,60 30,4 Z"
    doc.add(path("M30,4 C54,60 54,200 30,256 C42,200 42,60 30,4 Z", fill="#fff4b0",
                 fill_opacity=0.6, filter=doc.blur(4)))
    doc.add(path(d, fill=doc.linear([(0, "#ffffff", 0), (0.5, "#ffffff", 1), (1, "#ffffff", 0)])))
    doc.add(path("M30,30 C40,80 40,180 30,230", fill="none", stroke="#ffe27a", stroke_width=1.6,
                 stroke_opacity=0.9))
    return doc.svg()


def slash_spark_svg():
    doc = Doc(40, 40)
    doc.add(glow(doc, 20, 20, 20, "#ffffff", 1))
    doc.add(polygon(star_points(20, 20, 18, 3, 4), fill="#ffffff"))
    return doc.svg()


def daoguang():
    p = "animation/Daoguang/"
    pictures = {"slash": p + "slash.png", "spark": p + "spark.png"}
    slash = [key(0, (-18, 0), (0.3, 0.4), opacity=0, picture="slash", ease="expoOut"),
             key(5, (0, 0), (1.0, 1.05), opacity=255, ease="sineIn"),
             key(18, (10, 0), (0.25, 1.15), opacity=0)]
    spark = [key(0, (0, -110), 0.4, opacity=0, picture="spark", ease="expoOut"),
             key(5, (0, -40), 1.2, ease="sineOut"),
             key(14, (0, 110), 0.6, rotation=90, opacity=0), key(18, opacity=0)]
    return armature("Daoguang", (60, 260), pictures, [("slash", "", 0), ("spark", "", 1)],
                    [movement("daoguang", 18, {"slash": slash, "spark": spark})])


# Hits: the beam of a row detonation and the burst of an area detonation.
def beam_svg():
    doc = Doc(800, 100)
    doc.add(rect(0, 12, 800, 76, 38, fill="#fff1a8", fill_opacity=0.6, filter=doc.blur(7)))
    doc.add(rect(0, 30, 800, 40, 20, fill=doc.linear([(0, "#ffb030", 0.9), (0.5, "#ffffff"),
                                                        (1, "#ffb030", 0.9)], 0, 0, 0, 1)))
    doc.add(rect(0, 44, 800, 12, 6, fill="#ffffff"))
    for i in range(14):
        x = 20 + i * 57
        doc.add(polygon(star_points(x, 50 + (12 if i % 2 else -12), 7, 1.6, 4), fill="#ffffff"))
    return doc.svg()


def beam_head_svg():
    doc = Doc(90, 90)
    doc.add(glow(doc, 45, 45, 45, "#fffbe0", 1))
    doc.add(polygon(star_points(45, 45, 40, 8, 6), fill="#ffffff", fill_opacity=0.95))
    return doc.svg()


def wave_svg():
    doc = Doc(240, 240)
    doc.add(circle(120, 120, 108, fill=doc.radial([(0, "#fff8d0", 0), (0.7, "#fff3a0", 0.35),
                                                  (1, "#ffffff", 0)], cx=0.5, cy=0.5, r=0.5)))
    doc.add(circle(120, 120, 100, fill="none", stroke="#fff6c0", stroke_width=14,
                   stroke_opacity=0.8, filter=doc.blur(3)))
    doc.add(circle(120, 120, 100, fill="none", stroke="#ffffff", stroke_width=5))
    return doc.svg()


def hit():
    p = "animation/hit/"
    pictures = {"beam": p + "beam.png", "head": p + "head.png", "wave": p + "wave.png",
                "flash": "animation/fruit/pop.png"}
    parts = [("beam", "", 0), ("head", "", 1), ("wave", "", 2), ("flash", "", 3)]
    off = [key(0, opacity=0)]
    line_hit = movement("line_hit", 30, {
        "beam": [key(0, scale=(0.05, 0.2), opacity=0, picture="beam", ease="expoOut"),
                 key(8, scale=(1.0, 1.2), ease="sineInOut"),
                 key(18, scale=(1.0, 0.8), opacity=230, ease="in"),
                 key(30, scale=(1.05, 0.05), opacity=0)],
        "head": [key(0, (-380, 0), 0.5, picture="head", ease="sineInOut"),
                 key(14, (380, 0), 1.0, rotation=180, ease="sineIn"),
                 key(20, (420, 0), 0.2, rotation=240, opacity=0), key(30, opacity=0)],
        "wave": off, "flash": off})
    special_hit = movement("special_hit", 36, {
        "beam": off, "head": off,
        "wave": [key(0, scale=0.15, opacity=0, picture="wave", ease="expoOut"),
                 key(6, scale=0.7, ease="sineOut"), key(26, scale=1.7, opacity=150, ease="in"),
                 key(36, scale=2.0, opacity=0)],
        "flash": [key(0, scale=0.4, opacity=0, picture="flash", ease="expoOut"),
                  key(5, scale=2.2, ease="in"), key(22, scale=3.2, rotation=40, opacity=0),
                  key(36, opacity=0)]})
    return armature("hit", (800, 240), pictures, parts, [line_hit, special_hit])


# Items.
WOOD = "#c98a4a"


def scoop_svg():
    """A wooden kitchen scoop, bowl to the left."""
    doc = Doc(130, 70)
    handle = lambda **kw: path("M58,32 L122,20 Q128,20 127,27 L60,44 Z", **kw)
    doc.add(solid(doc, handle, WOOD, outline=3))
    bowl = lambda **kw: path("M6,30 C6,10 58,8 62,30 C62,54 40,64 32,64 C20,64 6,52 6,30 Z",
                             **kw)
    doc.add(solid(doc, bowl, "#d99a58", outline=3))
    doc.add(ellipse(34, 28, 22, 11, fill="#8a5628", stroke=dark(WOOD, 0.5), stroke_width=2))
    doc.add(ellipse(30, 26, 12, 4, fill="#ffffff", fill_opacity=0.3))
    doc.add(circle(118, 24, 2.6, fill=dark(WOOD, 0.5)))
    return doc.svg()


def sparkles_svg():
    doc = Doc(100, 100)
    for x, y, s in [(20, 30, 9), (76, 22, 7), (60, 74, 10), (30, 78, 6), (86, 56, 5)]:
        doc.add(polygon(star_points(x, y, s, s * 0.28, 4), fill="#fff6b0", stroke="#e0a020",
                        stroke_width=1))
    return doc.svg()


def scoop():
    p = "animation/scoop/"
    pictures = {"scoop": p + "scoop.png", "sparkles": p + "sparkles.png"}
    moves = [movement("scoop", 54, {
        "scoop": [key(0, (70, 90), 0.6, rotation=-40, opacity=0, picture="scoop",
                      ease="sineOut"),
                  key(12, (30, 30), 1.0, rotation=-20, ease="sineIn"),
                  key(22, (6, -6), (1.08, 0.94), rotation=10, ease="backOut"),
                  key(30, (-2, 10), 1.0, rotation=-8, ease="sineInOut"),
                  key(44, (-40, 80), 0.9, rotation=-35, opacity=255, ease="in"),
                  key(54, (-60, 120), 0.8, rotation=-45, opacity=0)],
        "sparkles": [key(0, scale=0.3, opacity=0, picture="sparkles"),
                     key(22, scale=0.4, opacity=0, ease="expoOut"),
                     key(30, scale=1.1, rotation=15, ease="sineIn"),
                     key(48, scale=1.3, rotation=30, opacity=0), key(54, opacity=0)]})]
    return armature("scoop", (130, 130), pictures, [("scoop", "", 1), ("sparkles", "", 2)], moves)


def pineapple_svg():
    doc = Doc(80, 110)
    crown = []
    for a, l in [(-90, 36), (-120, 30), (-60, 30), (-145, 24), (-35, 24)]:
        crown.append(leaf(doc, 40, 42, l, 6, a, "#4fae3a"))
    doc.add("".join(crown))
    body = lambda **kw: ellipse(40, 72, 27, 33, **kw)
    doc.add(solid(doc, body, "#f4b630"))
    clip = doc.clip(ellipse(40, 72, 27, 33))
    grid = []
    for i in range(-6, 7):
        grid.append(path("M%d,36 L%d,110" % (40 + i * 10 - 30, 40 + i * 10 + 30), fill="none",
                         stroke="#b8741a", stroke_width=1.8))
        grid.append(path("M%d,36 L%d,110" % (40 + i * 10 + 30, 40 + i * 10 - 30), fill="none",
                         stroke="#b8741a", stroke_width=1.8))
    doc.add(group(grid, clip_path=clip))
    for y in range(46, 104, 14):
        for x in range(18, 66, 14):
            doc.add(circle(x + (y // 14 % 2) * 7, y, 1.6, fill="#7a4a10"))
    doc.add(shine(28, 56, 6, 3))
    for cx in (32, 48):
        doc.add(ellipse(cx, 72, 3.8, 4.6, fill="#ffffff", stroke="#3b1f14", stroke_width=1.2))
        doc.add(circle(cx + 0.6, 72.6, 2.2, fill="#3b1f14"))
    doc.add(path("M36,81 q4,3.5 8,0", fill="none", stroke="#3b1f14", stroke_width=1.8,
                 stroke_linecap="round"))
    return doc.svg()


def rainbow_burst_svg():
    doc = Doc(160, 160)
    colours = ["#ff4a5a", "#ff9a2a", "#ffe23a", "#7fd63a", "#4aa3ff", "#c07aff"]
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 7), math.radians(i * 30 + 7)
        doc.add(polygon([(80, 80), (80 + 78 * math.cos(a0), 80 + 78 * math.sin(a0)),
                         (80 + 78 * math.cos(a1), 80 + 78 * math.sin(a1))],
                        fill=colours[i % 6], fill_opacity=0.85))
    doc.add(glow(doc, 80, 80, 50, "#ffffff", 1))
    return doc.svg()


def pineapple():
    p = "animation/pineapple/"
    pictures = {"pineapple": p + "pineapple.png", "burst": p + "burst.png"}
    moves = [movement("pineapple", 60, {
        "pineapple": [key(0, (0, 260), 0.8, rotation=-30, picture="pineapple", ease="in"),
                      key(16, (0, 10), (1.0, 1.05), rotation=8, ease="sineOut"),
                      key(20, (0, -4), (1.25, 0.78), ease="sineOut"),
                      key(26, (0, 14), (0.9, 1.12), ease="sineInOut"),
                      key(32, (0, 6), (1.05, 0.96), ease="in"),
                      key(42, (0, 10), 1.35, opacity=255, ease="in"),
                      key(48, (0, 10), 0.3, opacity=0), key(60, opacity=0)],
        "burst": [key(0, scale=0.2, opacity=0, picture="burst"),
                  key(40, scale=0.2, opacity=0, ease="expoOut"),
                  key(48, scale=1.3, rotation=30, ease="sineIn"),
                  key(60, scale=1.7, rotation=60, opacity=0)]})]
    return armature("pineapple", (160, 160), pictures, [("burst", "", 0), ("pineapple", "", 1)],
                    moves)


def hand_svg():
    """The free hand: a friendly gardening glove, fingers pinched as if to pick a fruit."""
    doc = Doc(80, 90)
    glove = "#6fc3ff"
    palm = lambda **kw: path("M22,40 C18,60 24,78 42,80 C60,80 66,64 62,44 L56,30 C52,26 46,28 "
                             "46,34 L44,14 C43,6 33,6 33,14 L32,34 C28,30 20,32 22,40 Z", **kw)
    doc.add(solid(doc, palm, glove))
    doc.add(path("M56,32 C62,26 70,28 70,36 C70,42 64,46 60,48", fill=light(glove, 0.2),
                 stroke=dark(glove), stroke_width=3, stroke_linejoin="round"))
    doc.add(rect(26, 76, 34, 12, 5, fill="#ffcf4a", stroke="#9a6a10", stroke_width=2.6))
    doc.add(path("M38,24 L38,40 M44,36 L44,44", fill="none", stroke=dark(glove, 0.3),
                 stroke_width=1.8, stroke_linecap="round"))
    doc.add(shine(30, 48, 4, 7, angle=15, opacity=0.6))
    return doc.svg()


def hand():
    p = "animation/hand/"
    pictures = {"hand": p + "hand.png", "shadow": "animation/fruit/shadow.png"}
    moves = [movement("hand", 60, {
        "hand": [key(0, (14, 30), picture="hand", ease="sineInOut"),
                 key(30, (14, 22), (1.04, 0.96), rotation=-6, ease="sineInOut"),
                 key(60, (14, 30))],
        "shadow": [key(0, (10, -30), 0.6, opacity=160, ease="sineInOut"),
                   key(30, (10, -30), 0.7, opacity=200, ease="sineInOut"),
                   key(60, (10, -30), 0.6, opacity=160)]}, loop=True)]
    return armature("hand", (80, 90), pictures, [("shadow", "shadow", 0), ("hand", "hand", 1)],
                    moves)


def pictures():
    out = {}
    for colour in range(6):
        for variant in range(3):
            out["animation/pia/splat_%d_%d.png" % (colour, variant)] = splat_svg(colour, variant)
    out.update({
        "animation/Daoguang/slash.png": slash_svg(), "animation/Daoguang/spark.png":
        slash_spark_svg(), "animation/hit/beam.png": beam_svg(), "animation/hit/head.png":
        beam_head_svg(), "animation/hit/wave.png": wave_svg(),
        "animation/scoop/scoop.png": scoop_svg(), "animation/scoop/sparkles.png": sparkles_svg(),
        "animation/pineapple/pineapple.png": pineapple_svg(),
        "animation/pineapple/burst.png": rainbow_burst_svg(), "animation/hand/hand.png":
        hand_svg()})
    return out


def animations():
    return {
        "animation/pia.ExportJson": ([pia()], "Juice splats: pia_<colour>_<variant>."),
        "animation/Daoguang.ExportJson": ([daoguang()], "The slash over a matched line; it "
                                          "runs along a column, the game turns it for a row."),
        "animation/hit.ExportJson": ([hit()], "Detonation hits: a row beam and an area burst."),
        "animation/scoop.ExportJson": ([scoop()], "The scoop item taking a fruit."),
        "animation/pineapple.ExportJson": ([pineapple()], "The pineapple item landing."),
        "animation/hand.ExportJson": ([hand()], "The free hand hovering over a fruit."),
    }
