"""Pop-ups around a battle: level information, results, free and paid gifts, and the rest of
the panel catalogue (loading, cover, help, pause, shops, tutorial board)."""
import icons
import pics
import svg
from kit import window, close_button, wide_button, popup, popup_animations
from lib import (Panel, Image, Button, CheckBox, Text, Atlas, LoadingBar, anim, track, key,
                 layout, root, veil, picture, drop_in, lift_out, breathe, pop_in, pop_out)
from svg import doc, place, CREAM, INK

RED_RIBBON = "#b8281e"


def level_ribbon(name_text, label, w=380):
    """A ribbon reading "Level" followed by a level number label (the label is a sibling, so
    a screen finds it where the layout says)."""
    return Image("ribbon", pics.ribbon(w, 72), pos=(0, 0), zOrder=4, children=[
        Text("title", name_text, (w / 2 - 40, 42), fontSize=34, color="#ffffff", on=RED_RIBBON)])


def target_panels(where):
    """The level information's target panel of each level kind."""
    w, h = 520, 230
    plate = pics.plate(w, h)
    slot = pics.slot(80)

    def panel(name, kids, visible=False):
        return Panel(name, pos=(40, 250), size=(w, h), visible=visible, children=[
            Image("plate", plate, pos=(w / 2, h / 2)),
            Text("head", "TARGET", (w / 2, 186), fontSize=24)] + kids)

    collect = []
    for k in range(1, 5):
        x = w / 2 + (k - 2.5) * 110
        collect += [Image("targetframe%d" % k, slot, pos=(x, 110))]
    return [
        panel("getscorepanel", [Image("star", pics.icon("star", 56, "ui/icon_star_56.png"), pos=(150, 110)),
                                Atlas("scoretext", "3000", "ui/num_panel.png", (300, 110))], visible=True),
        panel("cancelpanel", [Image("targetframe", slot, pos=(140, 110)),
                              Text("tip", "Break all the ice!", (330, 110), fontSize=28)]),
        panel("killbugs", [Image("Image_7", slot, pos=(140, 110)),
                           Text("tip", "Lead the bugs out!", (330, 110), fontSize=28)]),
        panel("timescorepanel", [Image("clock", pics.icon("clock", 56, "ui/icon_clock_56.png"), pos=(150, 110)),
                                 Atlas("score", "5000", "ui/num_panel.png", (300, 110))]),
        panel("collectpanel", collect),
        panel("cancelallpanel", [Image("broom", pics.icon("broom", 70, "ui/icon_broom_70.png"), pos=(120, 110)),
                                 Text("tip", "Clear every fruit!", (320, 110), fontSize=28)]),
    ]


def level_info():
    w, h = 600, 820
    slot = pics.icon("star_slot", 96, "ui/star_slot_96.png")
    star = pics.icon("star", 96, "ui/star_96.png")
    stars = []
    for k, (x, y) in enumerate(((180, 650), (300, 680), (420, 650)), 1):
        stars.append(Image("star%dback" % k, slot, pos=(x, y), children=[
            Image("star%d" % k, star, pos=(48, 48), visible=False)]))
    ribbon = level_ribbon("LEVEL", "level")
    ribbon["position"] = [w / 2, h - 8]
    background = Panel("background", pos=(0, 0), size=(w, h), children=[
        ribbon,
        Atlas("level", "1", "ui/num_ribbon.png", (w / 2 + 80, h - 4), zOrder=5),
        Text("besttitle", "Best score", (w / 2, 560), fontSize=26),
        Atlas("highestscore", "0", "ui/num_panel.png", (w / 2, 516))] + stars)
    start_n, start_p = pics.button(320, 104, "green")
    node = Panel("positionpanel", pos=(0, 0), pin=(0.5, 0.5), anchor=(0.5, 0.5), size=(w, h), children=[
        Image("frame", pics.frame(w, h), pos=(w / 2, h / 2)),
        background,
        close_button("close", (w - 22, h - 22)),
        Button("start", start_n, pos=(w / 2, 130), pressed=start_p, title="Play", fontSize=40,
               on=svg.GREEN, children=[Image("icon", pics.icon("play", 44, "ui/icon_play_44.png"), pos=(70, 56))]),
    ] + target_panels("positionpanel"))
    layout("LevelInfo.json", popup([node]), popup_animations("positionpanel", idle="positionpanel/start"),
           "Level information before a battle: number, best score, stars won, what the level "
           "asks for (one target panel per level kind) and the start button.")


def success():
    w, h = 600, 860
    star = pics.icon("star", 120, "ui/star_120.png")
    slot = pics.icon("star_slot", 120, "ui/star_slot_120.png")
    ribbon = pics.ribbon(400, 72)
    title = Panel("title", pos=(w / 2, h - 8), anchor=(0.5, 0.5), size=(400, 72), zOrder=4, children=[
        Image("ribbon", ribbon, pos=(200, 36)),
        Text("text", "LEVEL", (150, 42), fontSize=34, color="#ffffff", on=RED_RIBBON),
        Atlas("titlelevel", "1", "ui/num_ribbon.png", (262, 40))])
    slots = []
    stars = []
    for k, (x, y) in enumerate(((160, 660), (300, 700), (440, 660)), 1):
        slots.append(Image("slot%d" % k, slot, pos=(x, y)))
        stars.append(Image("star%d" % k, star, pos=(x, y), visible=False, zOrder=2))
    next_n, next_p = pics.button(300, 104, "green")
    background = Panel("background", pos=(0, 0), size=(w, h), children=slots + stars + [
        Text("scoretitle", "Score", (w / 2, 560), fontSize=28),
        Atlas("nowscore", "0", "ui/num_panel.png", (w / 2, 512), scale=1.3),
        Text("besttitle", "Best", (w / 2 - 110, 436), fontSize=26),
        Atlas("highestscor", "0", "ui/num_panel.png", (w / 2 + 40, 436), scale=0.8),
        Button("next", next_n, pos=(w / 2, 130), pressed=next_p, title="Next", fontSize=40,
               on=svg.GREEN, children=[Image("icon", pics.icon("arrow_right", 48, "ui/icon_next_48.png"), pos=(240, 56))])])
    bottom = Panel("bottom", pos=(w / 2, 300), anchor=(0.5, 0.5), size=(440, 90), children=[
        Image("plate", pics.plate(440, 90), pos=(220, 45)),
        Image("heart", pics.icon("heart", 48, "ui/icon_heart_48.png"), pos=(56, 48)),
        Text("tip", "Replay reward!", (250, 48), fontSize=28)])
    node = Panel("node", pos=(0, 0), pin=(0.5, 0.5), anchor=(0.5, 0.5), size=(w, h), children=[
        Image("frame", pics.frame(w, h), pos=(w / 2, h / 2)), title, background, bottom,
        close_button("close", (w - 22, h - 22))])
    getstar = anim("getstar", *[track("node/background/star%d" % k, key(0, scale=0), key(t, "backOut", scale=0),
                                      key(t + 0.35, scale=1)) for k, t in ((1, 0.01), (2, 0.4), (3, 0.7))],
                   track("node/title", key(0, "sineInOut", rotation=0), key(0.5, "sineInOut", rotation=-3),
                         key(1.0, "sineInOut", rotation=3), key(1.2, rotation=0)))
    layout("Success.json", popup([node]), popup_animations(extra=[getstar]),
           "The win panel: level, stars won (revealed one by one by getstar), the rolling score, "
           "the best score, the replay reward (bottom) and next.")


def failed():
    w, h = 560, 640
    again_n, again_p = pics.button(320, 104, "green")
    background = Panel("background", pos=(0, 0), size=(w, h), children=[
        Image("sad", pics.picture("ui/failed_heart.png", 160, 150, broken_heart), pos=(w / 2, 400)),
        Text("tip", "So close! Try again?", (w / 2, 270), fontSize=32),
        Button("again", again_n, pos=(w / 2, 130), pressed=again_p, title="Again", fontSize=40,
               on=svg.GREEN, children=[Image("icon", pics.icon("retry", 48, "ui/icon_retry_48.png"), pos=(62, 56))])])
    node = window(w, h, "Level failed", [background], close="close")
    layout("Failed.json", popup([node]), popup_animations(idle="node/background/again"),
           "The loss panel: again replays the level, close goes back to the map.")


def broken_heart():
    h = icons.heart()
    return doc(160, 150, '<g transform="translate(30 20) rotate(-8 50 50)">'
               '<clipPath id="l"><path d="M0 0 H50 L42 30 L56 52 L44 100 H0 Z"/></clipPath>'
               '<clipPath id="r"><path d="M50 0 H100 V100 H44 L56 52 L42 30 Z"/></clipPath>'
               '<g clip-path="url(#l)" transform="translate(-6 4) rotate(-6 50 50)">%s</g>'
               '<g clip-path="url(#r)" transform="translate(6 0) rotate(6 50 50)">%s</g></g>' % (h, h))


# ---- Gifts.

def prize(name, icon_name, glow="#fff3b0"):
    def art():
        g = ('<defs><radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" '
             'stop-color="%s"/><stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient></defs>'
             '<circle cx="60" cy="60" r="60" fill="url(#glow)"/>' % (glow, glow))
        return doc(120, 120, g + place(getattr(icons, icon_name)(), 20, 18, 80))
    return picture(name, 120, 120, art)


def gift_box(name, size, face, dark, ribbon, count):
    def art():
        body = ""
        s = size
        for i in range(count):  # Boxes stacked for bigger gifts.
            sc = s * (1 - 0.22 * i)
            body += place(icons.gift(face[i % len(face)], dark[i % len(dark)], ribbon), (160 - sc) / 2 + (i - (count - 1) / 2) * 34, 150 - sc - i * 26, sc)
        return doc(160, 150, body)
    return picture(name, 160, 150, art)


def gift_pictures():
    for n, ic in (("gold", "coin"), ("pineapple", "pineapple"), ("scoop", "scoop"), ("hand", "hand"),
                  ("energy", "heart")):
        prize("ui/images/prize_%s.png" % n, ic)
    gift_box("ui/images/gift1.png", 110, ["#3d8fe0"], [svg.BLUE_DARK], svg.GOLD, 1)
    gift_box("ui/images/gift2.png", 110, ["#3fa62a", "#e8352a"], [svg.GREEN_DARK, svg.RED_DARK], svg.GOLD, 2)
    gift_box("ui/images/gift3.png", 104, ["#c04aff", "#e8352a", "#3d8fe0"], ["#4a0a7a", svg.RED_DARK, svg.BLUE_DARK], svg.GOLD, 3)
    gift_box("ui/gift4.png", 118, ["#e8352a"], [svg.RED_DARK], "#fff4d8", 1)

    def mystery():
        return doc(140, 140, place(icons.gift("#f0a02a", "#8a4a0c", "#e8352a"), 10, 16, 120)
                   + '<text x="70" y="118" font-family="DejaVu Sans" font-weight="bold" font-size="46" '
                   'text-anchor="middle" fill="#ffffff" stroke="#8a4a0c" stroke-width="6" '
                   'paint-order="stroke">?</text>')
    return picture("ui/gift_slot.png", 140, 140, mystery)


def gift_box_free():
    slot = gift_pictures()
    w, h = 620, 640
    def at(x, y):
        return dict(pin=(0.5, 0.5), pos=(x - w / 2, y - h / 2))
    get_n, get_p = pics.button(300, 104, "orange")
    coll_n, coll_p = pics.button(300, 104, "green")
    ribbon = pics.ribbon(420, 72)
    kids = [
        Image("frame", pics.frame(w, h), **at(w / 2, h / 2)),
        Image("ribbon", ribbon, zOrder=4, **at(w / 2, h - 8), children=[
            Text("title", "Free gifts!", (210, 42), fontSize=34, color="#ffffff", on=RED_RIBBON)])]
    for k in (1, 2, 3):
        kids.append(Image("Gift%d" % k, slot, **at(130 + (k - 1) * 180, 420)))
    kids += [
        Text("Tip", "Open three gifts, one tap each!", (0, 270 - h / 2), pin=(0.5, 0.5), fontSize=28),
        Button("GetGift", get_n, pressed=get_p, title="Open", fontSize=40, on=svg.ORANGE, **at(w / 2, 130)),
        Button("close2", coll_n, pressed=coll_p, title="Collect", fontSize=40, on=svg.GREEN,
               visible=False, opacity=0, zOrder=2, **at(w / 2, 130)),
        close_button("close", (w / 2 - 22, h / 2 - 22)),
    ]
    kids[-1]["pin"] = [0.5, 0.5]
    names = [k["name"] for k in kids]
    layout("GiftBoxFree.json", popup(kids), [
        drop_in(names), lift_out(names),
        anim("normal", *[track("Gift%d" % k, key(d, "sineInOut", rotation=0), key(d + 0.15, "sineInOut", rotation=-8),
                               key(d + 0.3, "sineInOut", rotation=8), key(d + 0.45, rotation=0))
                         for k, d in ((1, 0), (2, 0.6), (3, 1.2))],
             track("GetGift", key(0, "sineInOut", scale=1), key(0.8, "sineInOut", scale=1.06), key(1.6, scale=1)),
             loop=True, duration=2.4),
        anim("finish", *[track("Gift%d" % k, key(0, scale=1), key(0.15 + 0.1 * k, "backOut", scale=1.25),
                               key(0.5 + 0.1 * k, scale=1)) for k in (1, 2, 3)],
             track("close2", key(0, "backOut", scale=0.5), key(0.4, scale=1)))],
        "Three free draws after a win: GetGift draws into the next Gift slot; after the third, "
        "finish plays and close2 appears.")


def gift_box_offer():
    w, h = 600, 680
    def at(x, y):
        return dict(pin=(0.5, 0.5), pos=(x - w / 2, y - h / 2))
    buy_n, buy_p = pics.button(300, 104, "orange")
    pics_for = ["ui/images/gift1.png", "ui/images/gift2.png", "ui/images/gift3.png", "ui/gift4.png"]
    kids = [Image("frame", pics.frame(w, h), **at(w / 2, h / 2)),
            Image("ribbon", pics.ribbon(420, 72), zOrder=4, **at(w / 2, h - 8), children=[
                Text("title", "Special offer", (210, 42), fontSize=34, color="#ffffff", on=RED_RIBBON)])]
    for k, p in enumerate(pics_for, 1):
        kids.append(Image("Gift%d" % k, p, visible=k == 1, scale=1.6, **at(w / 2, 420)))
    kids += [Text("Tip", "A box full of goodies!", (0, 250 - h / 2), pin=(0.5, 0.5), fontSize=30),
             Button("buy", buy_n, pressed=buy_p, title="Buy", fontSize=40, on=svg.ORANGE, **at(w / 2, 130)),
             close_button("close", (w / 2 - 22, h / 2 - 22))]
    kids[-1]["pin"] = [0.5, 0.5]
    names = [k["name"] for k in kids]
    layout("GiftBox.json", popup(kids), [drop_in(names), lift_out(names),
                                          breathe("buy")],
           "The paid gift-box offer: the slot of the offered box (Gift1 to Gift4) and buy.")


level_info()
success()
failed()
gift_box_free()
gift_box_offer()
