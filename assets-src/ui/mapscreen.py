"""The level map: its background tiles, the level buttons in every state, stars, lock, cloud
and ripple, the header with energy, stars and gold, and the two lock panels."""
import math

import icons
import pics
import svg
from kit import window, close_button, wide_button, popup, popup_animations
from lib import (Panel, Image, Button, Text, Atlas, LoadingBar, anim, track, key, layout, root,
                 picture)
from svg import doc, place, CREAM, INK

TILE_W, TILE_H = 720, 640
CYCLE = 5120  # Tiles 1 to 8 repeat every 5120 units up the map.


def path_x(y):
    """The middle of the dirt path at map height y (units from the bottom of the map). Level
    buttons placed near it sit on the path."""
    return 360 + 190 * math.sin(2 * math.pi * y / 2560.0)


# Regions of scenery up the map, each two tiles high, in the order the player climbs: tiles 1
# and 2 the apple orchard, 3 and 4 the lemon grove, 5 and 6 autumn, 7 and 8 the blueberry
# hills, after which the orchard comes back (tile 8's top meets tile 1's bottom). The farm of
# tile 0 is orchard. A region fades into the next over the upper part of its second tile, so
# no tile edge shows a seam, and the last 160 units are the next region's own.
REGION_H = 1280
FADE_FROM, FADE_TO = REGION_H - 400, REGION_H - 160
REGIONS = [
    dict(name="orchard", ground="#86c852", tuft="#5fa63a", crown="#3f8a2a", crown_dark="#24561a",
         crown_light="#5aa83a", fruit="#e8352a", fruit_dark="#8a1a10",
         flowers=["#ffffff", "#ffd23f", "#ff7aa8", "#b48aff"]),
    dict(name="lemon grove", ground="#b3cf5c", tuft="#87a83a", crown="#4f932c", crown_dark="#2c5a16",
         crown_light="#7cb83e", fruit="#ffd23f", fruit_dark="#9a7a08",
         flowers=["#ffffff", "#ffe45a", "#fff3a6", "#ffb13b"]),
    dict(name="autumn", ground="#cdb060", tuft="#a88a3a", crown="#d8742a", crown_dark="#7a3a0c",
         crown_light="#f0a248", fruit="#b8281e", fruit_dark="#5a1008",
         flowers=["#ff7a2a", "#e8352a", "#ffd23f", "#ffffff"]),
    dict(name="blueberry hills", ground="#82c49a", tuft="#5a9a6e", crown="#2f7a52", crown_dark="#17482e",
         crown_light="#52a070", fruit="#3d6fe0", fruit_dark="#152e7a",
         flowers=["#8ab8ff", "#ffffff", "#b48aff", "#5a7aff"]),
]


def _mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(x + (y - x) * t)) for x, y in zip(ca, cb))


def region_at(y):
    """(region, next region, weight of the next) at map height y."""
    if y < TILE_H:
        return 0, 0, 0.0
    c = (y - TILE_H) % CYCLE
    r = int(c // REGION_H)
    within = c - r * REGION_H
    t = min(1.0, max(0.0, (within - FADE_FROM) / float(FADE_TO - FADE_FROM)))
    return r, (r + 1) % len(REGIONS), t


def ground_at(y):
    r, n, t = region_at(y)
    return _mix(REGIONS[r]["ground"], REGIONS[n]["ground"], t)


def style_at(y):
    """The look of the things standing at map height y: the nearer region's."""
    r, n, t = region_at(y)
    return REGIONS[n if t >= 0.5 else r]


def _rand(seed):
    while True:
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        yield seed


def decorations():
    """Trees, bushes, flowers, rocks and ponds over one cycle of the map, away from the path."""
    items = []
    r = _rand(2024)
    y = 0.0
    while y < CYCLE:
        y += 34 + next(r) % 40
        for _ in range(2):
            x = next(r) % 700 + 10
            kind = ["tree", "tree", "bush", "flowers", "rock", "tree", "bush", "flowers"][next(r) % 8]
            size = {"tree": 46, "bush": 26, "flowers": 18, "rock": 14}[kind] * (0.8 + (next(r) % 40) / 100.0)
            if abs(x - path_x(y)) < 70 + size:
                continue
            items.append((kind, x, y, size, next(r)))
    for py in (900, 3300):  # Ponds, one per swing of the path.
        x = path_x(py) + (230 if path_x(py) < 360 else -230)
        items.append(("pond", x, py, 70, 1))
    return items


def _tree(x, y, s, seed, st):
    apples = ""
    rr = _rand(seed)
    for _ in range(4):
        ax = x + (next(rr) % int(s * 1.2)) - s * 0.6
        ay = y - s * 0.95 + (next(rr) % int(s * 0.9)) - s * 0.45
        apples += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="1.5"/>' % (ax, ay, s * 0.11, st["fruit"], st["fruit_dark"])
    return ('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#2f5a1a" opacity="0.3"/>' % (x + s * 0.25, y + 3, s * 0.8, s * 0.25)
            + '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="3" fill="#7a4a22" stroke="#4a2a10" stroke-width="2"/>' % (x - s * 0.12, y - s * 0.6, s * 0.24, s * 0.62)
            + '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="3"/>' % (x, y - s, s * 0.72, st["crown"], st["crown_dark"])
            + '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x - s * 0.2, y - s * 1.2, s * 0.38, st["crown_light"])
            + apples)


def _bush(x, y, s, seed, st):
    berries = ""
    if st["name"] == "blueberry hills":
        rr = _rand(seed)
        for _ in range(5):
            berries += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="1.2"/>' % (
                x - s * 0.7 + next(rr) % int(s * 1.4), y - s * 0.35 - next(rr) % int(s * 0.4), s * 0.13,
                st["fruit"], st["fruit_dark"])
    return ('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#2f5a1a" opacity="0.25"/>' % (x + 4, y + 2, s * 1.2, s * 0.3)
            + '<path d="M%.1f %.1f a%.1f %.1f 0 0 1 %.1f 0 a%.1f %.1f 0 0 1 %.1f 0 a%.1f %.1f 0 0 1 %.1f 0 Z" fill="%s" stroke="%s" stroke-width="2.5"/>'
            % (x - s, y, s * 0.5, s * 0.6, s * 0.7, s * 0.45, s * 0.7, s * 0.6, s * 0.4, s * 0.6, s * 0.6,
               st["crown_light"], st["crown_dark"])
            + berries)


def _flowers(x, y, s, seed, st):
    out = ""
    rr = _rand(seed)
    cols = st["flowers"]
    for i in range(5):
        fx = x + (next(rr) % 40) - 20
        fy = y + (next(rr) % 24) - 12
        c = cols[next(rr) % 4]
        out += ''.join('<circle cx="%.1f" cy="%.1f" r="3.2" fill="%s"/>' % (fx + 3.5 * math.cos(a), fy + 3.5 * math.sin(a), c)
                       for a in (0, 1.26, 2.51, 3.77, 5.03))
        out += '<circle cx="%.1f" cy="%.1f" r="2.2" fill="#e0900a"/>' % (fx, fy)
    return out


def _rock(x, y, s, seed, st):
    return ('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#a49a8a" stroke="#5e564a" stroke-width="2.5"/>'
            '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#cfc6b6"/>'
            % (x, y, s, s * 0.7, x - s * 0.3, y - s * 0.25, s * 0.35, s * 0.2))


def _pond(x, y, s, seed, st):
    return ('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#7ab8d8" stroke="#3f7a9a" stroke-width="4"/>'
            '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#a8d8f0"/>'
            '<ellipse cx="%.1f" cy="%.1f" rx="12" ry="7" fill="#4f9a30"/>'
            % (x, y, s * 1.4, s * 0.8, x - s * 0.3, y - s * 0.25, s * 0.6, s * 0.25, x + s * 0.6, y + s * 0.2))


DRAW = {"tree": _tree, "bush": _bush, "flowers": _flowers, "rock": _rock, "pond": _pond}


def _path_svg(base, height):
    """The dirt path over map heights base..base+height, in SVG coordinates of a tile."""
    pts = []
    for i in range(0, 33):
        my = base - 20 + i * (height + 40) / 32.0
        pts.append((path_x(my), height - (my - base)))
    d = "M" + " L".join("%.1f %.1f" % p for p in pts)
    return ('<path d="%s" stroke="#8a6a3a" stroke-width="92" fill="none" stroke-linecap="round"/>'
            '<path d="%s" stroke="#d8b57a" stroke-width="78" fill="none" stroke-linecap="round"/>'
            '<path d="%s" stroke="#e8cb92" stroke-width="40" fill="none" stroke-linecap="round" '
            'stroke-dasharray="2 26" opacity="0.9"/>' % (d, d, d))


def tile(base, start=False):
    """A map tile covering map heights base..base+640."""
    def art():
        # The ground's colour follows the region, stop by stop, so tiles meet without a seam.
        stops = "".join('<stop offset="%.4f" stop-color="%s"/>' % (k / 20.0, ground_at(base + TILE_H * (1 - k / 20.0)))
                        for k in range(21))
        body = ('<defs><linearGradient id="ground" x1="0" y1="0" x2="0" y2="1">%s</linearGradient></defs>'
                '<rect width="720" height="640" fill="url(#ground)"/>' % stops)
        rr = _rand(base + 17)
        for _ in range(70):  # Tufts of grass.
            gx, gy = next(rr) % 720, next(rr) % 640
            tuft = style_at(base + TILE_H - gy)["tuft"]
            body += '<path d="M%d %d l-4 -9 M%d %d l0 -11 M%d %d l4 -9" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % (gx, gy, gx, gy, gx, gy, tuft)
        body += _path_svg(base, TILE_H)
        items = []
        for kind, x, y, s, seed in decorations():
            for shift in (-CYCLE, 0, CYCLE):
                yy = y + shift
                if base - 120 < yy < base + TILE_H + 120:
                    items.append((-(yy), kind, x, TILE_H - (yy - base), s, seed, style_at(yy)))
        if start:
            items.append((-1, "barn", 140, 560, 0, 0, None))
        for _, kind, x, sy, s, seed, st in sorted(items, key=lambda item: item[:6]):
            body += barn() if kind == "barn" else DRAW[kind](x, sy, s, seed, st)
        return doc(TILE_W, TILE_H, body)
    return art


def barn():
    return ('<g transform="translate(60 430)"><rect x="0" y="60" width="150" height="110" fill="#c0392b" stroke="#6d120c" stroke-width="4"/>'
            '<path d="M-12 64 L75 0 L162 64 Z" fill="#7a2a1a" stroke="#4a1208" stroke-width="4"/>'
            '<rect x="50" y="100" width="50" height="70" fill="#f3e3bf" stroke="#6d120c" stroke-width="3"/>'
            '<path d="M50 100 L100 170 M100 100 L50 170" stroke="#6d120c" stroke-width="3"/>'
            '<rect x="14" y="80" width="24" height="22" fill="#fff4d8" stroke="#6d120c" stroke-width="3"/>'
            '<rect x="112" y="80" width="24" height="22" fill="#fff4d8" stroke="#6d120c" stroke-width="3"/></g>'
            '<g stroke="#8a5a2b" stroke-width="6" stroke-linecap="round"><path d="M230 600 H330 M230 620 H330"/>'
            '<path d="M240 590 V630 M280 590 V630 M320 590 V630"/></g>')


def map_tiles():
    picture("ui/bg_LevelSelect0.png", TILE_W, TILE_H, tile(0, start=True))
    for i in range(1, 9):
        picture("ui/bg_LevelSelect%d.png" % i, TILE_W, TILE_H, tile(640 * i))


# ---- Level buttons: a round sign on a post. The number sits on the sign's face at (38, 75)
# of the picture (the button places its picture at (10, 0) and its number at (48, 75)).

BUTTON_W, BUTTON_H = 76, 108


def level_button(name, face, dark, rim, lock=False):
    def art():
        cy = BUTTON_H - 75
        body = ('<ellipse cx="38" cy="%g" rx="24" ry="7" fill="#2f5a1a" opacity="0.35"/>' % (BUTTON_H - 8)
                + '<rect x="32" y="%g" width="12" height="%g" rx="3" fill="#8a5a2b" stroke="#4a2a10" stroke-width="2.5"/>' % (cy + 20, BUTTON_H - cy - 28)
                + svg.disc(38, cy, 31, rim, dark, 3)
                + svg.disc(38, cy, 24, face, dark, 2.5))
        if lock:
            body += place(icons.lock(), 22, BUTTON_H - 44, 32)
        return doc(BUTTON_W, BUTTON_H, body)
    return picture(name, BUTTON_W, BUTTON_H, art)


def level_buttons():
    level_button("ui/button_LevelPoint-2.png", "#b7afa2", "#4e473f", "#d8d1c6")
    level_button("ui/pic_LevelSelectLock.png", "#b7afa2", "#4e473f", "#d8d1c6", lock=True)
    level_button("ui/button_LevelPoint0.png", "#f08a24", "#7a3a06", "#ffe27a")
    level_button("ui/button_LevelPoint1.png", "#3d8fe0", "#0f3f76", "#d8f0ff")
    level_button("ui/button_LevelPoint2.png", "#3fa62a", "#17480f", "#f6e27a")
    level_button("ui/button_LevelPoint3.png", "#e8452a", "#7a1208", "#ffd23f")
    for n in (1, 2, 3):
        def art(n=n):
            body = ""
            for k, (x, y, s) in enumerate(((22, 20, 30), (48, 14, 36), (74, 20, 30))):
                ic = icons.star() if k < n else icons.star_slot()
                body += place(ic, x - s / 2, y - s / 2 + 4, s)
            return doc(96, 40, body)
        picture("ui/pic_LevelSelectStar%d.png" % n, 96, 40, art)
    picture("ui/circle.png", 110, 44, lambda: doc(110, 44,
            '<ellipse cx="55" cy="22" rx="51" ry="18" fill="none" stroke="#fff6b0" stroke-width="5"/>'
            '<ellipse cx="55" cy="22" rx="51" ry="18" fill="#fff6b0" opacity="0.25"/>'))
    picture("ui/pic_LevelSelectCloud.png", 720, 520, cloud)


def cloud():
    body = '<defs><linearGradient id="c" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#e4f0fb"/></linearGradient></defs>'
    body += '<rect x="0" y="0" width="720" height="430" fill="url(#c)"/>'
    rr = _rand(77)
    for i in range(11):
        x = i * 72 + next(rr) % 20 - 10
        r = 60 + next(rr) % 30
        body += '<circle cx="%d" cy="%d" r="%d" fill="#cfe0f0"/>' % (x, 440, r)
        body += '<circle cx="%d" cy="%d" r="%d" fill="url(#c)"/>' % (x, 425, r)
    for i in range(7):
        x = 40 + i * 110 + next(rr) % 30
        body += '<circle cx="%d" cy="%d" r="%d" fill="#ffffff"/>' % (x, 330 + next(rr) % 40, 70 + next(rr) % 20)
    return doc(720, 520, body)


def header():
    n_add, p_add = pics.round_button(88, "green", "plus")
    # Each "+" stands beside its counter, not on it: the plates end where the buttons begin.
    health_plate = pics.plate(160, 88)
    star_plate = pics.plate(150, 88)
    gold_plate = pics.plate(184, 88)
    heart = pics.icon("heart", 56)
    # The countdown hangs right under the energy plate, above the top of every pop-up's
    # ribbon (the tallest, the win panel's, starts 182 units from the top of a 720 x 1280
    # window), so it never covers a "LEVEL" ribbon.
    timer = Image("Image_19", pics.plate(200, 56), pos=(106, -34), children=[
        Panel("healthtimer", pos=(0, 0), size=(200, 56), children=[
            Image("clock", pics.icon("clock", 30, "ui/icon_clock_30.png"), pos=(34, 30)),
            Atlas("min", "09", "ui/num_timer.png", (92, 30)),
            Image("colon", pics.colon(8, 20, outline="#5b3413"), pos=(112, 30)),
            Atlas("second", "59", "ui/num_timer.png", (134, 30))]),
        Panel("healthtimer24hours", pos=(0, 0), size=(200, 56), visible=False, children=[
            Image("clock", pics.icon("clock", 30, "ui/icon_clock_30.png"), pos=(30, 30)),
            Atlas("AtlasLabel_24", "23", "ui/num_timer.png", (74, 30)),
            Image("colon1", pics.colon(8, 20, outline="#5b3413"), pos=(96, 30)),
            Atlas("AtlasLabel_24_0", "59", "ui/num_timer.png", (118, 30)),
            Image("colon2", pics.colon(8, 20, outline="#5b3413"), pos=(140, 30)),
            Atlas("AtlasLabel_24_1", "59", "ui/num_timer.png", (162, 30))])])
    panel = Panel("titlebuttonpanel", pos=(0, -8), pin=(0.5, 1), anchor=(0.5, 1), size=(720, 96), children=[
        Image("healthbutton", health_plate, pos=(86, 48), children=[
            Image("heart", heart, pos=(38, 46)),
            Atlas("healthlabel", "10", "ui/num_header.png", (104, 44)),
            Button("addhealth", n_add, pos=(208, 44), pressed=p_add)]),
        Button("starbutton", star_plate, pos=(341, 48), children=[
            Image("star", pics.icon("star", 56, "ui/icon_star_56.png"), pos=(38, 46)),
            Atlas("starlabel", "45", "ui/num_header.png", (100, 44))]),
        Image("goldbutton", gold_plate, pos=(516, 48), children=[
            Image("coin", pics.icon("coin", 52), pos=(34, 46)),
            Atlas("goldlabel", "1200", "ui/num_header.png", (112, 44)),
            Button("addgold", n_add, pos=(232, 44), pressed=p_add)]),
        timer])
    layout("Main_1.json", root([panel]), [
        anim("window_in", track("titlebuttonpanel", key(0, "backOut", offset=(0, 200)), key(0.45, offset=(0, 0)))),
        anim("window_out", track("titlebuttonpanel", key(0, "backIn", offset=(0, 0)), key(0.3, offset=(0, 200)))),
        anim("normal", track("titlebuttonpanel/starbutton/star", key(0, "sineInOut", rotation=-8),
                             key(1.0, "sineInOut", rotation=8), key(2.0, rotation=-8)), loop=True),
    ], "The map's header: energy with its add button and regeneration countdowns, total stars, "
       "gold with its add button. Pinned to the top of the window.")


def unlock_panels():
    need = window(540, 440, "Locked", [
        Image("lock", pics.icon("lock", 90, "ui/icon_lock_90.png"), pos=(270, 320)),
        Text("tip", "Collect more stars to open this level", (270, 232), fontSize=26, area=(460, 70)),
        Image("barback", pics.bar_back(400, 44), pos=(270, 150), children=[
            LoadingBar("bar", pics.bar_fill(376, 26, "#ffe27a", "#f0a000", "ui/bar_fill_gold.png"), (200, 22), percent=0)]),
        Image("star", pics.icon("star", 56, "ui/icon_star_56.png"), pos=(150, 74)),
        Atlas("stars", "12", "ui/num_panel.png", (240, 74)),
        Image("slash", pics.picture("ui/slash_26x40.png", 26, 40, lambda: doc(26, 40,
              '<path d="M20 4 L6 36" stroke="#5a2000" stroke-width="7" stroke-linecap="round"/>'
              '<path d="M20 4 L6 36" stroke="#ffb13b" stroke-width="3.5" stroke-linecap="round"/>')), pos=(300, 74)),
        Atlas("need", "15", "ui/num_panel.png", (360, 74))], close="close")
    layout("Unlock.json", popup([need]), popup_animations(), "The lock panel: stars collected "
           "against the stars a level needs, with a bar that fills after the panel has appeared.")
    ok = window(540, 420, "Level open!", [
        Image("lock", pics.icon("star", 110, "ui/icon_star_110.png"), pos=(270, 290)),
        Text("tip", "You have enough stars!", (270, 190), fontSize=30),
        wide_button("continue", (270, 90), "Open", "green")], close="close")
    layout("UnlockSucceed.json", popup([ok]), popup_animations(idle="node/continue"),
           "The unlock panel: the player has the stars; continue opens the level.")


map_tiles()
level_buttons()
header()
unlock_panels()
