"""The story a new player sees once: a picture book of five pages ("act1" to "act5"), each
but the last followed by a "wait" movement that idles until the player taps.

1. A sunny morning: the scarecrow guards an orchard full of happy fruit.
2. One night mud, vines and a cockroach creep in; the fruits shiver.
3. The scarecrow wakes up with a start: the fruits are stuck!
4. It shows how to help: put three alike in a row and they are free.
5. The title, everyone jumps for joy, and the page fades away to the map.

The armature "story" is as large as the design (720 x 1280) and stands at the window's
centre. Every movement keys every part, starting from where the previous act left it, so
acts and waits join without a jump.
"""

import copy
import math

import board
import fruits
from art.anim import armature, key, movement
from art.svg import (Doc, circle, dark, ellipse, embed, glow, group, leaf, light, mix, path,
                     polygon, rect, shine, soft_shadow, solid, star_points, text)

P = "animation/story/"

PAGE_W, PAGE_H = 660, 1040
ART_W, ART_H = 600, 500
ART_Y = 160  # Centre of the illustration above the figure's centre.
# The illustration is drawn 600 wide and shown a little smaller, so that it sits inside the
# page's cream area with a margin on both sides, its frame whole.
ART_SCALE = 0.92
CAPTION_Y = -250
TAP_Y = -405
GROUND = 40  # Where characters stand: units above the figure's centre.


def page_svg():
    """A cream page with a wooden frame and ribbon corners."""
    doc = Doc(PAGE_W, PAGE_H)
    doc.add(rect(6, 10, PAGE_W - 12, PAGE_H - 12, 36, fill="#5a341a", fill_opacity=0.35))
    doc.add(solid(doc, lambda **kw: rect(4, 4, PAGE_W - 12, PAGE_H - 14, 34, **kw), "#c98a4a",
                  outline=4))
    doc.add(rect(26, 26, PAGE_W - 56, PAGE_H - 58, 22, fill=doc.linear(
        [(0, "#fff9e8"), (1, "#f6e6c0")]), stroke="#a86c36", stroke_width=3))
    for x, y in [(44, 44), (PAGE_W - 52, 44), (44, PAGE_H - 50), (PAGE_W - 52, PAGE_H - 50)]:
        doc.add(leaf(doc, x, y, 22, 7, -45 if x < 100 else -135))
    return doc.svg()


def art_frame(doc, night):
    """The rounded window of an illustration."""
    return rect(3, 3, ART_W - 6, ART_H - 6, 22, fill="none", stroke="#8a5a2c", stroke_width=6)


def landscape(doc, night):
    sky = ([(0, "#1d2a5c"), (1, "#4a4a8a")] if night else [(0, "#79c6f0"), (1, "#fff0c8")])
    parts = [rect(0, 0, ART_W, ART_H, 24, fill=doc.linear(sky))]
    if night:
        parts.append(glow(doc, 470, 100, 90, "#fff6c8", 0.5))
        parts.append(circle(470, 100, 40, fill="#fff4c0"))
        parts.append(circle(488, 88, 34, fill="#3a3f7a"))
        for i in range(18):
            x, y = (i * 137) % 580 + 10, (i * 71) % 200 + 16
            parts.append(polygon(star_points(x, y, 4, 1.2, 4), fill="#ffffff",
                                 fill_opacity=0.8))
    else:
        parts.append(glow(doc, 100, 90, 120, "#fff7c2", 0.9))
        parts.append(circle(100, 90, 38, fill="#fff3a6", stroke="#ffd86b", stroke_width=3))
        for cx, cy in [(330, 80), (500, 140)]:
            parts.append(group([ellipse(0, 0, 56, 20, fill="#ffffff"),
                                ellipse(-24, -12, 28, 18, fill="#ffffff"),
                                ellipse(18, -16, 32, 24, fill="#ffffff")],
                               transform="translate(%d %d)" % (cx, cy)))
    hill = "#4a6a4a" if night else "#a9d46e"
    field = "#3a5a3a" if night else "#86c04f"
    parts.append(path("M0,300 Q150,230 300,280 T600,260 L600,500 L0,500 Z", fill=hill))
    for x, s in [(90, 0.8), (300, 0.95), (510, 0.8)]:
        crown = "#2f5a35" if night else "#5aa83c"
        parts.append(rect(x - 9 * s, 250 - 10 * s, 18 * s, 90 * s, 6, fill="#7a5030"))
        for dx, dy, r in [(0, -40, 62), (-44, -10, 44), (44, -12, 46)]:
            parts.append(circle(x + dx * s, 250 + dy * s, r * s, fill=crown, stroke=dark(crown),
                                stroke_width=3))
        if not night:
            for i, (dx, dy) in enumerate([(-30, -20), (20, -50), (40, 0), (-6, 10)]):
                c = fruits.FRUITS[(i + int(x)) % 6][1]
                parts.append(circle(x + dx * s, 250 + dy * s, 9 * s, fill=c, stroke=dark(c),
                                    stroke_width=2))
    parts.append(path("M0,380 Q300,340 600,380 L600,500 L0,500 Z", fill=field))
    fence = "#6a4a2a" if night else "#cf9a62"
    for i in range(11):
        x = i * 58 + 6
        parts.append(path("M%d,470 L%d,392 L%d,382 L%d,392 L%d,470 Z" % (x, x, x + 9, x + 18,
                                                                         x + 18),
                          fill=fence, stroke=dark(fence), stroke_width=2))
    parts.append(rect(0, 412, 600, 10, fill=fence, stroke=dark(fence), stroke_width=2))
    clip = doc.clip(rect(0, 0, ART_W, ART_H, 24))
    return group(parts, clip_path=clip)


def art_svg(night):
    doc = Doc(ART_W, ART_H)
    doc.add(landscape(doc, night))
    doc.add(art_frame(doc, night))
    return doc.svg()


CAPTIONS = [
    ["Every morning the scarecrow", "watches over a happy orchard."],
    ["But one night, mud, vines and", "a cheeky cockroach crept in..."],
    ["Oh no! The fruits are stuck!", "The scarecrow needs a helper."],
    ["Line up three alike,", "and they pop free!"],
    ["Let's bring the harvest home!", ""],
]


def caption_svg(lines):
    doc = Doc(600, 150)
    for i, line in enumerate(lines):
        if line:
            doc.add(text(300, 62 + i * 46 - (0 if lines[1] else -23), line, 31, fill="#6b3d1e"))
    return doc.svg()


def tap_svg():
    """The hint button: 88 units high like every button of the game, so it reads as one."""
    doc = Doc(320, 92)
    doc.add(rect(4, 4, 312, 84, 42, fill="#ffb62e", stroke="#8a4a12", stroke_width=3.5))
    doc.add(rect(16, 12, 288, 26, 13, fill="#ffffff", fill_opacity=0.3))
    doc.add(text(160, 58, "Tap to go on", 32, fill="#ffffff", stroke="#8a4a12", stroke_width=5,
                 paint_order="stroke"))
    return doc.svg()


def sparkles_svg():
    doc = Doc(200, 200)
    for i in range(9):
        a = math.radians(i * 40)
        r = 60 + (i * 17) % 36
        x, y = 100 + r * math.cos(a), 100 + r * math.sin(a)
        s = 8 + (i * 5) % 9
        doc.add(polygon(star_points(x, y, s, s * 0.3, 4), fill=["#fff6b0", "#ffffff",
                                                               "#ffd2ea"][i % 3]))
    return doc.svg()


# Key-frame staging -----------------------------------------------------------------------

PARTS = ["page", "day", "night", "scarecrow", "fruitA", "faceA", "fruitB", "faceB", "fruitC",
         "faceC", "mud", "vine", "roach", "sparkles", "title", "caption", "tap"]


class Stage:
    """The look of every part between movements, so each movement starts where the last
    one ended."""

    def __init__(self):
        self.state = {p: {"offset": (0, 0), "scale": 1, "rotation": 0, "opacity": 0,
                          "picture": None} for p in PARTS}

    def begin(self, name, frames, loop=False):
        return Move(self, name, frames, loop)


class Move:
    def __init__(self, stage, name, frames, loop):
        self.stage, self.name, self.frames, self.loop = stage, name, frames, loop
        self.state = copy.deepcopy(stage.state)
        self.tracks = {p: [self._key(p, 0)] for p in PARTS}

    def _key(self, part, frame, ease=None):
        s = self.state[part]
        scale = s["scale"]
        if part in CHARACTERS:
            k = CHARACTER_SCALE
            scale = (scale[0] * k, scale[1] * k) if isinstance(scale, tuple) else scale * k
        return key(frame, s["offset"], scale, s["rotation"], s["opacity"], s["picture"], ease)

    def at(self, part, frame, ease=None, **look):
        """The part reaches `look` at `frame`, coming from its previous key; `ease` shapes
        the way there (it is stored on the previous key, as the file form wants)."""
        frame = int(round(frame))
        track = self.tracks[part]
        last = track[-1]
        assert last["frame"] <= frame, "%s/%s: key %d before %d" % (self.name, part, frame,
                                                                     last["frame"])
        self.state[part].update(look)
        if last["frame"] < frame:
            if ease:
                last["ease"] = ease
            track.append(self._key(part, frame))
        else:
            track[-1] = self._key(part, frame, last.get("ease"))
        return self

    def hold(self, part, frame):
        """Stays as it is until `frame` (the next change starts from there)."""
        frame = int(round(frame))
        if self.tracks[part][-1]["frame"] < frame:
            self.tracks[part].append(self._key(part, frame))
        return self

    def done(self):
        for part in PARTS:
            self.hold(part, self.frames)
        if not self.loop:
            self.stage.state = self.state
        return movement(self.name, self.frames, self.tracks, loop=self.loop)


FRUIT_AT = {"A": (20, GROUND), "B": (125, GROUND), "C": (230, GROUND)}
# The characters are drawn larger than on the board, so a small screen reads the story.
CHARACTER_SCALE = 1.25
CHARACTERS = {"scarecrow", "fruitA", "faceA", "fruitB", "faceB", "fruitC", "faceC", "mud",
              "vine", "roach"}
FRUIT_OF = {"A": 0, "B": 3, "C": 1}


def face_for(letter):
    colour = FRUIT_OF[letter]
    fx, fy = fruits.FACE[colour]
    x, y = FRUIT_AT[letter]
    return (x + fx, y + fy)


def put_fruit(m, letter, frame, offset=None, ease=None, **look):
    """Moves a fruit and its face together."""
    base = FRUIT_AT[letter]
    off = offset or base
    fx, fy = fruits.FACE[FRUIT_OF[letter]]
    scale = look.get("scale", m.state["fruit" + letter]["scale"])
    sx, sy = scale if isinstance(scale, (tuple, list)) else (scale, scale)
    m.at("fruit" + letter, frame, ease, offset=off, **look)
    face_look = dict(look)
    k = CHARACTER_SCALE
    m.at("face" + letter, frame, ease, offset=(off[0] + fx * sx * k, off[1] + fy * sy * k),
         **face_look)


def hop_fruit(m, letter, start, height=26, length=24):
    x, y = m.state["fruit" + letter]["offset"]
    put_fruit(m, letter, start, (x, y))
    put_fruit(m, letter, start + length * 0.25, (x, y - 3), "sineOut", scale=(1.12, 0.88))
    put_fruit(m, letter, start + length * 0.6, (x, y + height), "out", scale=(0.92, 1.08))
    put_fruit(m, letter, start + length * 0.9, (x, y - 2), "in", scale=(1.1, 0.9))
    put_fruit(m, letter, start + length, (x, y), "sineOut", scale=1)


def story_movements():
    st = Stage()
    moves = []
    ax, ay = 0, ART_Y

    # act1: the page opens, the morning orchard, the fruits hop in.
    m = st.begin("act1", 170)
    m.at("page", 0, picture="page", opacity=0, scale=0.6)
    m.at("page", 22, "backOut", opacity=255, scale=1)
    m.at("day", 0, picture="day", offset=(ax, ay), opacity=0, scale=ART_SCALE)
    m.hold("day", 14).at("day", 34, "sineOut", opacity=255)
    m.at("scarecrow", 0, picture="scarecrow", offset=(-185, GROUND + 50), opacity=0, scale=0.4)
    m.hold("scarecrow", 30).at("scarecrow", 48, "backOut", opacity=255, scale=1)
    for i, letter in enumerate("ABC"):
        m.at("fruit" + letter, 0, picture="body%d" % FRUIT_OF[letter])
        m.at("face" + letter, 0, picture="face")
        x, y = FRUIT_AT[letter]
        start = 50 + i * 16
        put_fruit(m, letter, 0, (x, y + 200), opacity=0)
        put_fruit(m, letter, start, (x, y + 200), opacity=0)
        put_fruit(m, letter, start + 14, (x, y - 2), "in", opacity=255, scale=(1.15, 0.85))
        put_fruit(m, letter, start + 24, (x, y), "backOut", scale=1)
    m.at("caption", 0, picture="caption1", offset=(0, CAPTION_Y), opacity=0)
    m.hold("caption", 100).at("caption", 124, "sineOut", opacity=255)
    m.at("tap", 0, picture="tap", offset=(0, TAP_Y), opacity=0)
    for part in ("mud", "vine", "roach", "sparkles", "title"):
        m.at(part, 0, opacity=0)
    m.at("mud", 0, picture="mud")
    m.at("vine", 0, picture="vine")
    m.at("roach", 0, picture="roach")
    m.at("sparkles", 0, picture="sparkles")
    m.at("title", 0, picture="title")
    moves.append(m.done())

    def wait(name, bob_fruits=True, roach=False):
        w = st.begin(name, 90, loop=True)
        w.at("tap", 0, opacity=255, scale=1).at("tap", 45, "sineInOut", opacity=140,
                                                 scale=1.06).at("tap", 90, "sineInOut",
                                                                 opacity=255, scale=1)
        w.at("scarecrow", 45, "sineInOut", rotation=3).at("scarecrow", 90, "sineInOut",
                                                          rotation=0)
        if bob_fruits:
            for i, letter in enumerate("ABC"):
                hop_fruit(w, letter, 10 + i * 20, height=14, length=26)
        if roach:
            x, y = w.state["roach"]["offset"]
            w.at("roach", 15, "sineInOut", rotation=-8).at("roach", 30, "sineInOut",
                                                          rotation=8)
            w.at("roach", 45, "sineInOut", rotation=0)
        return w.done()

    # The tap hint appears only in waits.
    moves.append(wait("wait1"))

    # act2: night falls; mud, a vine and the cockroach creep in.
    m = st.begin("act2", 150)
    m.at("tap", 10, "sineIn", opacity=0)
    m.at("caption", 12, "sineIn", opacity=0)
    m.at("night", 0, picture="night", offset=(ax, ay), opacity=0, scale=ART_SCALE)
    m.at("night", 40, "sineInOut", opacity=255)
    m.hold("day", 20).at("day", 44, "sineInOut", opacity=0)
    m.at("mud", 0, offset=(-75, GROUND - 14), scale=0.1, opacity=0)
    m.hold("mud", 44).at("mud", 60, "backOut", scale=(1.1, 0.8), opacity=255)
    m.at("mud", 70, "sineInOut", scale=1)
    m.at("vine", 0, offset=FRUIT_AT["B"], scale=0.2, rotation=-40, opacity=0)
    m.hold("vine", 58).at("vine", 76, "backOut", scale=1, rotation=0, opacity=255)
    m.at("roach", 0, offset=(310, GROUND + 10), rotation=-90, opacity=0)
    m.hold("roach", 66).at("roach", 76, "sineOut", offset=(290, GROUND + 10), opacity=255)
    for i, f in enumerate(range(82, 112, 6)):
        m.at("roach", f, "sineInOut", offset=(290 - (i + 1) * 10, GROUND + 10 + (3 if i % 2
                                                                             else -3)))
    m.at("roach", 118, "sineOut", rotation=0)
    for letter in "ABC":
        x, y = FRUIT_AT[letter]
        m.at("face" + letter, 78, picture="face_shut")  # Eyes squeezed shut: scared.
        for k, f in enumerate(range(80, 130, 5)):
            put_fruit(m, letter, f, (x + (2 if k % 2 else -2), y), "sineInOut")
        put_fruit(m, letter, 134, (x, y))
    m.at("caption", 110, picture="caption2", opacity=0).at("caption", 134, "sineOut",
                                                           opacity=255)
    moves.append(m.done())
    moves.append(wait("wait2", bob_fruits=False, roach=True))

    # act3: the scarecrow wakes with a start.
    m = st.begin("act3", 130)
    m.at("tap", 10, "sineIn", opacity=0)
    m.at("caption", 12, "sineIn", opacity=0)
    sx, sy = m.state["scarecrow"]["offset"]
    m.at("scarecrow", 10, "sineOut", offset=(sx, sy - 6), scale=(1.1, 0.9))
    m.at("scarecrow", 22, "out", offset=(sx, sy + 50), scale=(0.9, 1.15), rotation=-6)
    m.at("scarecrow", 34, "in", offset=(sx, sy), scale=(1.12, 0.88), rotation=4)
    m.at("scarecrow", 44, "backOut", scale=1, rotation=0)
    for k, f in enumerate(range(50, 90, 8)):
        m.at("scarecrow", f, "sineInOut", rotation=-5 if k % 2 == 0 else 5)
    m.at("scarecrow", 96, "sineOut", rotation=0)
    m.at("sparkles", 0, offset=(sx, sy + 90), scale=0.3, opacity=0)
    m.hold("sparkles", 20).at("sparkles", 30, "expoOut", scale=0.8, opacity=255)
    m.at("sparkles", 56, "in", scale=1.1, opacity=0)
    m.at("caption", 60, picture="caption3", opacity=0).at("caption", 84, "sineOut", opacity=255)
    moves.append(m.done())
    moves.append(wait("wait3", bob_fruits=False, roach=True))

    # act4: three alike in a row and the trouble pops away; morning comes back.
    m = st.begin("act4", 170)
    m.at("tap", 10, "sineIn", opacity=0)
    m.at("caption", 12, "sineIn", opacity=0)
    for i, letter in enumerate("ABC"):
        m.at("face" + letter, 20, picture="face")
        m.at("fruit" + letter, 20, picture="body0")
        x, y = FRUIT_AT[letter]
        put_fruit(m, letter, 20, (x, y), scale=1)
        put_fruit(m, letter, 28 + i * 6, (x, y), "sineOut", scale=(0.2, 1.2))
        m.at("fruit" + letter, 32 + i * 6, picture="body0")
        put_fruit(m, letter, 38 + i * 6, (x, y), "backOut", scale=1)
    m.at("vine", 70, "backIn", scale=1.25, opacity=255).at("vine", 86, "in", scale=0.1,
                                                            opacity=0)
    m.at("mud", 76, "backIn", scale=(1.2, 0.85)).at("mud", 92, "in", scale=0.1, opacity=0)
    rx, ry = m.state["roach"]["offset"]
    m.at("roach", 80, "sineInOut", rotation=90)
    m.at("roach", 96, "in", offset=(rx + 200, ry), opacity=255)
    m.at("roach", 110, "sineOut", offset=(rx + 260, ry), opacity=0)
    m.at("sparkles", 0, offset=(150, GROUND + 20), scale=0.3, opacity=0)
    m.hold("sparkles", 70).at("sparkles", 80, "expoOut", scale=1.2, opacity=255)
    m.at("sparkles", 110, "in", scale=1.6, rotation=40, opacity=0)
    m.at("day", 90, "sineInOut", opacity=255)
    m.hold("night", 96).at("night", 120, "sineInOut", opacity=0)
    for i, letter in enumerate("ABC"):
        hop_fruit(m, letter, 112 + i * 10, height=30, length=28)
    m.at("caption", 118, picture="caption4", opacity=0).at("caption", 142, "sineOut",
                                                           opacity=255)
    moves.append(m.done())
    moves.append(wait("wait4"))

    # act5: the title, a jump for joy, and the page fades away.
    m = st.begin("act5", 200)
    m.at("tap", 10, "sineIn", opacity=0)
    m.at("caption", 12, "sineIn", opacity=0)
    for i, letter in enumerate("ABC"):
        m.at("fruit" + letter, 14, picture="body%d" % FRUIT_OF[letter])
    m.at("title", 0, offset=(0, 330), scale=0.3, opacity=0)
    m.hold("title", 16).at("title", 40, "backOut", scale=0.85, opacity=255)
    sx, sy = m.state["scarecrow"]["offset"]
    for start in (30, 70):
        m.at("scarecrow", start, offset=(sx, sy), scale=1)
        m.at("scarecrow", start + 8, "sineOut", offset=(sx, sy - 6), scale=(1.1, 0.9))
        m.at("scarecrow", start + 22, "out", offset=(sx, sy + 70), scale=(0.92, 1.1))
        m.at("scarecrow", start + 34, "in", offset=(sx, sy - 4), scale=(1.1, 0.9))
        m.at("scarecrow", start + 40, "sineOut", offset=(sx, sy), scale=1)
    for i, letter in enumerate("ABC"):
        hop_fruit(m, letter, 36 + i * 8, height=40, length=30)
        hop_fruit(m, letter, 76 + i * 8, height=40, length=30)
    m.at("sparkles", 0, offset=(0, 330), scale=0.5, opacity=0)
    m.hold("sparkles", 36).at("sparkles", 46, "expoOut", scale=1.6, opacity=255)
    m.at("sparkles", 90, "in", scale=2.2, rotation=60, opacity=0)
    m.at("caption", 40, picture="caption5", opacity=0).at("caption", 60, "sineOut", opacity=255)
    for part in PARTS:
        if m.state[part]["opacity"] > 0 or part in ("page",):
            m.hold(part, 160)
            m.at(part, 200, "sineIn", opacity=0)
    moves.append(m.done())
    return moves


def story():
    pictures = {"page": P + "page.png", "day": P + "day.png", "night": P + "night.png",
                "scarecrow": P + "scarecrow.png", "face": "animation/fruit/face.png",
                "face_shut": "animation/fruit/face_shut.png",
                "mud": "animation/2220/mud.png", "vine": "images/2110.png",
                "roach": "animation/2120/body.png", "sparkles": P + "sparkles.png",
                "title": "images/title.png", "tap": P + "tap.png"}
    for c in range(6):
        pictures["body%d" % c] = "animation/%d/body.png" % (1100 + c)
    for i in range(5):
        pictures["caption%d" % (i + 1)] = P + "caption%d.png" % (i + 1)
    parts = [(p, "", z) for z, p in enumerate(PARTS)]
    return armature("story", (720, 1280), pictures, parts, story_movements())


def pictures():
    out = {P + "page.png": page_svg(), P + "day.png": art_svg(False),
           P + "night.png": art_svg(True), P + "tap.png": tap_svg(),
           P + "sparkles.png": sparkles_svg()}
    for i, lines in enumerate(CAPTIONS):
        out[P + "caption%d.png" % (i + 1)] = caption_svg(lines)
    return out


def animations():
    return {"animation/story.ExportJson": ([story()], "The story of a new player: act1 to "
                                           "act5, each of the first four followed by its wait "
                                           "movement until a tap.")}
