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
        # The count sits under the frame; the frames the level does not use are hidden.
        collect += [Image("targetframe%d" % k, slot, pos=(x, 110), children=[
            Atlas("count", "25", "ui/num_panel.png", (40, -26), scale=0.8)])]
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
    for k, (x, y) in enumerate(((160, 630), (300, 670), (440, 630)), 1):
        slots.append(Image("slot%d" % k, slot, pos=(x, y)))
        stars.append(Image("star%d" % k, star, pos=(x, y), visible=False, zOrder=2))
    next_n, next_p = pics.button(300, 104, "green")
    # The headline praises by the stars; "earned" says what this win added (new stars).
    background = Panel("background", pos=(0, 0), size=(w, h), children=slots + stars + [
        Text("headline", "Level complete!", (w / 2, 770), fontSize=40, color=svg.GREEN_DARK),
        Text("scoretitle", "Score", (w / 2, 538), fontSize=28),
        Atlas("nowscore", "0", "ui/num_panel.png", (w / 2, 492), scale=1.3),
        Text("besttitle", "Best", (w / 2 - 110, 426), fontSize=26),
        Atlas("highestscor", "0", "ui/num_panel.png", (w / 2 + 40, 426), scale=0.8),
        Text("earned", "+3 new stars", (w / 2, 370), fontSize=30, color=svg.ORANGE_DARK),
        Button("next", next_n, pos=(w / 2, 130), pressed=next_p, title="Next", fontSize=40,
               on=svg.GREEN, children=[Image("icon", pics.icon("arrow_right", 48, "ui/icon_next_48.png"), pos=(240, 56))])])
    bottom = Panel("bottom", pos=(w / 2, 280), anchor=(0.5, 0.5), size=(440, 90), children=[
        Image("plate", pics.plate(440, 90), pos=(220, 45)),
        Image("heart", pics.icon("heart", 48, "ui/icon_heart_48.png"), pos=(56, 48)),
        Text("tip", "Replay reward: 1 energy", (250, 48), fontSize=26)])
    node = Panel("node", pos=(0, 0), pin=(0.5, 0.5), anchor=(0.5, 0.5), size=(w, h), children=[
        Image("frame", pics.frame(w, h), pos=(w / 2, h / 2)), title, background, bottom,
        close_button("close", (w - 22, h - 22))])
    getstar = anim("getstar", *[track("node/background/star%d" % k, key(0, scale=0), key(t, "backOut", scale=0),
                                      key(t + 0.35, scale=1)) for k, t in ((1, 0.01), (2, 0.4), (3, 0.7))],
                   track("node/title", key(0, "sineInOut", rotation=0), key(0.5, "sineInOut", rotation=-3),
                         key(1.0, "sineInOut", rotation=3), key(1.2, rotation=0)))
    layout("Success.json", popup([node]), popup_animations(idle="node/background/next", extra=[getstar]),
           "The win panel: level, stars won (revealed one by one by getstar), the rolling score, "
           "the best score, the replay reward (bottom) and next.")


def failed():
    w, h = 560, 640
    again_n, again_p = pics.button(320, 104, "green")
    background = Panel("background", pos=(0, 0), size=(w, h), children=[
        Image("sad", pics.picture("ui/failed_heart.png", 160, 150, broken_heart), pos=(w / 2, 400)),
        # The panel says "So close!" only after a battle that came most of the way.
        Text("tip", "Not this time. Try again?", (w / 2, 270), fontSize=32),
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
    get_n, get_p = pics.button(320, 104, "orange")
    coll_n, coll_p = pics.button(300, 104, "green")
    ribbon = pics.ribbon(420, 72)
    kids = [
        Image("frame", pics.frame(w, h), **at(w / 2, h / 2)),
        Image("ribbon", ribbon, zOrder=4, **at(w / 2, h - 8), children=[
            Text("title", "Gift boxes", (210, 42), fontSize=34, color="#ffffff", on=RED_RIBBON)])]
    for k in (1, 2, 3):
        kids.append(Image("Gift%d" % k, slot, **at(130 + (k - 1) * 180, 430)))
        # What the gift gave, written under it once opened.
        kids.append(Text("Prize%d" % k, " ", (130 + (k - 1) * 180 - w / 2, 336 - h / 2), pin=(0.5, 0.5),
                         fontSize=22, color=svg.GREEN_DARK))
    kids += [
        Text("Tip", "Three gifts, 20 gold each", (0, 262 - h / 2), pin=(0.5, 0.5), fontSize=28),
        # Each draw costs gold: the button carries the price (set from the commodity table).
        Button("GetGift", get_n, pressed=get_p, on=svg.ORANGE, **at(w / 2, 130), children=[
            Text("label", "Open", (110, 54), fontSize=36, color="#ffffff", on=svg.ORANGE),
            Image("coin", pics.icon("coin", 48, "ui/icon_coin_48.png"), pos=(200, 54)),
            Atlas("price", "20", "ui/num_price.png", (250, 54))]),
        # Takes the tip's place once the three draws are made (hidden and transparent until
        # then, so it never takes a touch meant for GetGift).
        Button("close2", coll_n, pressed=coll_p, title="Collect", fontSize=40, on=svg.GREEN,
               visible=False, opacity=0, zOrder=2, **at(w / 2, 270)),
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
        "Three gift draws after a win, each paid in gold (the price is on GetGift): GetGift draws "
        "into the next Gift slot and its Prize line says what it gave; after the third, "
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
        kids.append(Image("Gift%d" % k, p, visible=k == 1, scale=1.5, **at(w / 2, 450)))
    # The box's contents and price are filled in from its row.
    kids += [Text("Tip", "100 gold, 1 scoop", (0, 266 - h / 2), pin=(0.5, 0.5), fontSize=24,
                  area=(w - 60, 120)),
             Button("buy", buy_n, pressed=buy_p, on=svg.ORANGE, **at(w / 2, 130), children=[
                 Text("price", "Buy", (150, 54), fontSize=36, color="#ffffff", on=svg.ORANGE)]),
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


# ---- The rest of the catalogue.

def loading():
    def spinner():
        body = ""
        import math
        for i in range(8):
            a = i * 45
            op = 0.25 + 0.75 * i / 7
            body += ('<g transform="rotate(%d 60 60)" opacity="%.2f"><path d="M60 8 Q74 22 60 40 Q46 22 60 8 Z" '
                     'fill="#4f9a30" stroke="#24561a" stroke-width="3"/></g>' % (a, op))
        body += svg.disc(60, 60, 18, "#f08a24", "#7a3a06", 3)
        return doc(120, 120, body)
    spin = picture("ui/loading_leaves.png", 120, 120, spinner)
    node = Panel("node", pos=(0, 0), pin=(0.5, 0.45), anchor=(0.5, 0.5), size=(360, 230), children=[
        Image("plate", pics.plate(360, 230), pos=(180, 115)),
        Image("spinner", spin, pos=(180, 132)),
        Text("tip", "Loading...", (180, 48), fontSize=30)])
    layout("Loading.json", popup([node]), [
        pop_in("node"), pop_out("node"),
        anim("loding", track("node/spinner", key(0, rotation=0), key(1.2, rotation=360)),
             track("node/tip", key(0, "sineInOut", opacity=255), key(0.6, "sineInOut", opacity=150), key(1.2, opacity=255)),
             loop=True),
        anim("normal", track("node/spinner", key(0, rotation=0), key(2.4, rotation=360)), loop=True)],
        "The loading panel over the cover while data loads, and over a shop while a purchase "
        "is in progress; loding spins until it closes.")


def cover():
    n_s, p_s = pics.round_button(96, "wood", "speaker")
    n_m, p_m = pics.round_button(96, "wood", "note")
    off = pics.icon("slash", 96, "ui/option_off.png")
    # The game's title is the one the logo and the story show (drawn with the cover art).
    title = "images/title.png"
    # The start bubble and the drifting bubbles are the cover's own figures; the ribbon under
    # the start bubble says what to do with it.
    tap = Image("tapribbon", pics.ribbon(380, 72), pos=(0, 0), pin=(0.5, 0.165), children=[
        Text("tip", "Tap to start", (190, 42), fontSize=34, color="#ffffff", on=RED_RIBBON)])

    def switch(name, n, p, x):
        # A switched-off sound or music shows its red slash, the child "off".
        return Button(name, n, pos=(x, -72), pressed=p, pin=(1, 1), children=[
            Image("off", off, pos=(48, 52), visible=False)])
    layout("UICover_1.json", root([
        # The orchard with the scarecrow and the basket, drawn with the story's pictures.
        Image("backdrop", "images/cover.png", pos=(0, 0), pin=(0.5, 0.5)),
        Image("title", title, pos=(0, 0), pin=(0.5, 0.77)),
        tap,
        switch("soundbutton", n_s, p_s, -176),
        switch("musicbutton", n_m, p_m, -66)]), [
        anim("window_in", track("title", key(0, "bounceOut", offset=(0, 700)), key(0.9, offset=(0, 0))),
             track("tapribbon", key(0, opacity=0), key(1.0, opacity=0), key(1.3, opacity=255))),
        anim("window_out", track("title", key(0, "backIn", offset=(0, 0)), key(0.35, offset=(0, 700))),
             track("tapribbon", key(0, opacity=255), key(0.2, opacity=0))),
        anim("normal", track("title", key(0, "sineInOut", rotation=-2), key(1.2, "sineInOut", rotation=2),
                             key(2.4, rotation=-2)),
             track("tapribbon", key(0, "sineInOut", scale=1), key(0.6, "sineInOut", scale=1.06), key(1.2, scale=1)),
             loop=True, duration=2.4)],
        "The title screen: the orchard, the title, the hint under the start bubble (the cover "
        "adds its bubbles) and the sound and music switches, whose child off shows when they "
        "are switched off.")


def page(name, lines, row, visible):
    """A help page: a row of pictures over a few lines of text. A picture is an icon of
    icons.py or, with a "/", a picture of the board's that the page shows as it is."""
    kids = []
    for i, ic in enumerate(row):
        x = 270 + (i - (len(row) - 1) / 2) * 130
        picture_name = ic if "/" in ic else pics.icon(ic, 100, "ui/help_%s.png" % ic)
        kids.append(Image("icon%d" % (i + 1), picture_name, pos=(x, 560),
                          scale=1.5 if "/" in ic else 1))
    kids.append(Text("text", lines, (270, 350), fontSize=27, area=(460, 220)))
    return Panel(name, pos=(0, 0), size=(540, 560), visible=visible, children=kids)


def help_panel():
    n, p = pics.button(280, 100, "green")
    berry = "animation/1100/body.png"
    # The board's own pictures of a swap and of what special fruits set off.
    pages = [page("help1", "Swap two fruits next to each other to line up three or more of "
                  "one kind.", [berry, berry, berry], True),
             page("help2", "Line up four or five, or make an L or a T, for a special fruit that "
                  "clears a row, a column, an area or a whole colour.",
                  ["images/5201.png", "images/5303.png", "images/5100.png"], False),
             page("help3", "Stuck? Scoop out a fruit, swap any two with the free hand, or grow "
                  "a rainbow fruit with the pineapple.", ["scoop", "hand", "pineapple"], False)]
    node = window(540, 760, "How to play", pages + [
        Button("continue", n, pos=(270, 110), pressed=p, title="Continue", fontSize=34, on=svg.GREEN)],
        close="close")
    def show(k):
        tracks = [track("node/help%d" % i, key(0, visible=(i == k))) for i in (1, 2, 3)]
        tracks.append(track("node/help%d" % k, key(0, "backOut", offset=(600, 0), opacity=0), key(0.15, opacity=255),
                            key(0.35, offset=(0, 0))))
        return tracks
    layout("Help.json", popup([node]), popup_animations() + [
        anim("window_in2", *show(2)), anim("window_in3", *show(3))],
        "Three help pages; continue turns to the next (window_in2, window_in3), the last closes.")


def pause():
    c_n, c_p = pics.button(320, 100, "green")
    a_n, a_p = pics.button(320, 100, "orange")
    e_n, e_p = pics.button(320, 100, "red")
    node = window(520, 640, "Paused", [
        Button("continue", c_n, pos=(260, 440), pressed=c_p, title="Continue", fontSize=34, on=svg.GREEN,
               children=[Image("icon", pics.icon("play", 40, "ui/icon_play_40.png"), pos=(52, 54))]),
        Button("again", a_n, pos=(260, 300), pressed=a_p, title="Again", fontSize=34, on=svg.ORANGE,
               children=[Image("icon", pics.icon("retry", 44, "ui/icon_retry_44.png"), pos=(52, 54))]),
        Button("exit", e_n, pos=(260, 160), pressed=e_p, title="Map", fontSize=34, on=svg.RED,
               children=[Image("icon", pics.icon("home", 44, "ui/icon_home_44.png"), pos=(52, 54))])])
    layout("Pause.json", popup([node]), popup_animations(),
           "The pause panel of a battle: continue, again (needs energy) and back to the map.")


def quit_question():
    node = window(520, 460, "Leave?", [
        Text("question", "Leave the game?", (260, 300), fontSize=34),
        wide_button("yes", (140, 130), "Leave", "red", w=200),
        wide_button("no", (380, 130), "Stay", "green", w=200)], close="close")
    layout("Quit.json", popup([node]), popup_animations(),
           "The question the back key asks on the map before the game ends: leave or stay.")


def price_button(name, pos, price, colour="orange", label="price", w=280):
    n, p = pics.button(w, 100, colour)
    return Button(name, n, pos=pos, pressed=p, children=[
        Image("coin", pics.icon("coin", 48, "ui/icon_coin_48.png"), pos=(w / 2 - 50, 54)),
        Atlas(label, price, "ui/num_price.png", (w / 2 + 20, 54))])


def item_shop(file, item, title, tip, price):
    node = window(520, 600, title, [
        Image("item", pics.icon(item, 150, "ui/shop_%s.png" % item), pos=(260, 380)),
        Text("tip", tip, (260, 250), fontSize=28, area=(440, 80)),
        price_button("buy", (260, 120), price)], close="close")
    layout(file, popup([node]), popup_animations(idle="node/item"),
           "The %s shop: buy three for gold or money." % item)


def buy_health():
    # The countdown's labels sit directly in the node ("node/minute", "node/second"), over
    # their plate.
    node = window(540, 640, "Energy", [
        Image("heart", pics.icon("heart", 150, "ui/shop_heart.png"), pos=(270, 420)),
        Text("tip", "Fill your energy right now!", (270, 296), fontSize=28),
        Image("timer", pics.plate(260, 70), pos=(270, 226), children=[
            Image("clock", pics.icon("clock", 40, "ui/icon_clock_40.png"), pos=(40, 38)),
            Image("colon", pics.colon(10, 30, "#ffb13b", "#5a2000"), pos=(150, 38))]),
        Atlas("minute", "09", "ui/num_panel.png", (256, 229), scale=0.8, zOrder=3),
        Atlas("second", "59", "ui/num_panel.png", (326, 229), scale=0.8, zOrder=3),
        price_button("buy", (270, 110), "60")], close="close")
    layout("BuyHealth.json", popup([node]), popup_animations(idle="node/heart"),
           "The energy shop with the time left until the next energy point.")


def buy_gold():
    import json
    import os
    gold = {1011: 60, 1012: 330, 1013: 1500, 1014: 8000}
    rows = []
    for i, (name, key_id) in enumerate((("buy6", 1011), ("buy30", 1012), ("buy128", 1013), ("buy628", 1014))):
        price = name[3:]
        n, p = pics.button(440, 100, "orange")
        coins = pics.picture("ui/coins_%d.png" % (i + 1), 90, 80, lambda i=i: doc(90, 80, "".join(
            svg.place(icons.coin(), 8 + (k % 3) * 20, 36 - (k // 3) * 18 - (k % 2) * 4, 44) for k in range(i + 2))))
        rows.append(Button(name, n, pos=(270, 560 - i * 122), pressed=p, children=[
            Image("coins", coins, pos=(58, 54)),
            Atlas("gold", str(gold[key_id]), "ui/num_price.png", (190, 54)),
            Text("price", "\u00a5" + price, (350, 54), fontSize=32, color="#ffffff", on=svg.ORANGE)]))
    node = window(540, 760, "Gold", rows, close="close")
    layout("BuyGold.json", popup([node]), popup_animations(),
           "The gold shop: four packages; each button buys one for money.")


def no_enough_gold():
    node = window(520, 520, "Not enough gold", [
        Image("coin", pics.icon("coin", 130, "ui/shop_coin.png"), pos=(260, 330)),
        Text("tip", "Get more gold to buy this.", (260, 220), fontSize=28),
        wide_button("buygold", (260, 110), "Get gold", "orange", w=300)], close="close")
    layout("NoEnoughGold.json", popup([node]), popup_animations(idle="node/coin"),
           "Shown when a purchase needs more gold than the player has.")


def tutorial():
    board = pics.picture("ui/tutorial_board.png", 560, 200, lambda: doc(560, 200,
        svg.wood_board(3, 3, 554, 194, 26, 5) + svg.rrect(16, 16, 528, 158, 16, "#2f4a24", "#1a2a12", 3)))
    node = Panel("node", pos=(0, 0), pin=(0.5, 0.5), anchor=(0.5, 0.5), size=(600, 240), children=[
        Image("board", board, pos=(300, 110)),
        Panel("Textpanel", pos=(40, 28), size=(500, 150)),
        Image("helper", pics.icon("star", 64, "ui/icon_tutorial_star.png"), pos=(560, 200), rotation=12)])
    layout("Tutorial.json", root([node]), [
        pop_in("node"), pop_out("node"),
        anim("normal", track("node/helper", key(0, "sineInOut", rotation=6), key(0.8, "sineInOut", rotation=18),
                             key(1.6, rotation=6)), loop=True)],
           "The tutorial's text board; the lesson's white text goes in node/Textpanel, over the "
           "dark green slate.")
    # The text is white, size 30, on the slate.
    from lib import contrast, hex_rgb, CONTRAST_FAILURES
    if contrast(hex_rgb("#ffffff"), hex_rgb("#2f4a24")) < 4.5:
        CONTRAST_FAILURES.append("tutorial text on its slate")


def notice():
    """The band of a one-line notice (what could not be done and why): a wooden board with a
    dark slate that takes two lines of white text, drawn over any screen."""
    pics.picture("ui/notice_band.png", 640, 124, lambda: doc(640, 124,
        svg.wood_board(3, 3, 634, 118, 24, 11) + svg.rrect(15, 15, 610, 89, 14, "#3a200c", "#1e1006", 3)))
    from lib import contrast, hex_rgb, CONTRAST_FAILURES
    if contrast(hex_rgb("#ffffff"), hex_rgb("#3a200c")) < 4.5:
        CONTRAST_FAILURES.append("notice text on its slate")


notice()
loading()
cover()
help_panel()
pause()
quit_question()
item_shop("BuyHand.json", "hand", "Free hand", "Three free hands: swap any two fruits.", "40")
item_shop("BuyScoop.json", "scoop", "Scoop", "Three scoops: take out any fruit.", "30")
item_shop("BuyPineapple.json", "pineapple", "Pineapple", "Three pineapples: make rainbow fruits.", "50")
buy_health()
buy_gold()
no_enough_gold()
tutorial()
