"""The battle screen's layouts: the HUD, the item bar, the option bar and the banners."""
import icons
import pics
import svg
from lib import (Panel, Image, Button, CheckBox, Text, Caption, Atlas, LoadingBar, key, track, anim,
                 layout, root, picture, pop_in, pop_out, breathe)
from svg import doc, INK, CREAM, WOOD_DARK

TOP_BAND = 250  # The HUD's plates take this much of the top of the window.
BOARD_Y = 0.461  # The board's centre, as a fraction of the window's height.


def _rounded(x, y, w, h, r):
    return ("M%g %g H%g A%g %g 0 0 1 %g %g V%g A%g %g 0 0 1 %g %g H%g A%g %g 0 0 1 %g %g V%g "
            "A%g %g 0 0 1 %g %g Z" % (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r,
                                      x + w - r, y + h, x + r, r, r, x, y + h - r, y + r, r, r,
                                      x + r, y))


def board_frame():
    """A wooden frame around the 684-unit board. Inside lies a see-through dark soil that the
    level's grass squares cover; where a level has no grid, the garden shows through it dimmed,
    so holes read as holes."""
    s = 704
    def art():
        ring = _rounded(2, 2, s - 4, s - 4, 30) + " " + _rounded(10, 10, s - 20, s - 20, 14)
        gid, g = svg.vgrad([(0, "#a8662c"), (1, "#7a4517")])
        body = ('<path d="%s" fill-rule="evenodd" fill="#2b1606" opacity="0.3" transform="translate(0 5)"/>' % ring
                + g + '<path d="%s" fill-rule="evenodd" fill="url(#%s)" stroke="%s" stroke-width="4"/>'
                % (ring, gid, WOOD_DARK))
        body += svg.rrect(10, 10, s - 20, s - 20, 14, "#2a1c0c", "#2a1a08", 3, 'fill-opacity="0.4"')
        return doc(s, s, body)
    return picture("ui/board_frame.png", s, s, art)


def battle_background():
    # The battle's backdrop is drawn with the board's pictures (the pictures domain); the
    # layouts only name it.
    return "ui/testbg.png"


def limit_plate():
    w, h = 176, 150
    bg = pics.plate(w, h)
    clock = pics.icon("clock", 34)
    return Panel("limitpanel", pos=(12, -12), pin=(0, 1), anchor=(0, 1), size=(w, h), children=[
        Panel("move", pos=(0, 0), size=(w, h), children=[
            Image("Image_4", bg, pos=(w / 2, h / 2), touchable=True),
            Caption("title", "MOVES", (w / 2, 112), fontSize=22),
            Atlas("moves", "20", "ui/num_moves.png", (w / 2, 62)),
        ]),
        Panel("time", pos=(0, 0), size=(w, h), visible=False, children=[
            Image("Image_55", bg, pos=(w / 2, h / 2), touchable=True),
            Image("Image_57", clock, pos=(38, 112)),
            Caption("title", "TIME", (102, 112), fontSize=22),
            Atlas("minute", "01", "ui/num_time.png", (52, 62)),
            Image("colon", pics.colon(12, 30, "#ffb13b", "#5a2000"), pos=(w / 2, 62)),
            Atlas("second", "30", "ui/num_time.png", (124, 62)),
        ]),
    ])


def target_panels():
    w, h = 516, 150
    bg = pics.plate(w, h)
    slot = pics.slot(80)
    cy = 66

    def panel(name, children, visible=False):
        return Panel(name, pos=(-12, -12), pin=(1, 1), anchor=(1, 1), size=(w, h), visible=visible,
                     children=[Image("backimage" if name == "steppanel" else "plate", bg, pos=(w / 2, h / 2))]
                     + [Caption("title", "TARGET", (w / 2, 123), fontSize=18)] + children)

    def frames(n):
        slot_w = 120
        first = w / 2 - slot_w * (n - 1) / 2
        kids = []
        for k in range(1, n + 1):
            c = first + (k - 1) * slot_w
            # The count sits on the frame's lower right corner, like a badge, so four targets
            # fit side by side.
            kids.append(Image("targetframe%d" % k, slot, pos=(c - 14, cy - 2)))
            kids.append(Atlas("targetnumber%d" % k, "25", "ui/num_target.png", (c + 30, cy - 34),
                              zOrder=2))
        return kids

    star = pics.icon("star", 52)
    return [
        panel("steppanel", [Image("star", star, pos=(150, cy)),
                            Atlas("targetscore", "3000", "ui/num_target.png", (290, cy), scale=1.3)],
              visible=True),
        panel("cancelicepanel", [Image("targetframe", slot, pos=(w / 2 - 40, cy)),
                                 Atlas("targetnumber1", "12", "ui/num_target.png", (w / 2 + 50, cy - 16))]),
        panel("collectpanel", [Panel("collect%dpanel" % n, pos=(0, 0), size=(w, h), visible=n == 1,
                                     children=frames(n)) for n in range(1, 5)]),
        panel("killbugs", [Image("targetframe", slot, pos=(w / 2 - 40, cy)),
                           Atlas("bugcount", "5", "ui/num_target.png", (w / 2 + 50, cy - 16))]),
        panel("timepanel", [Image("star", star, pos=(150, cy)),
                            Atlas("targetscore", "5000", "ui/num_target.png", (290, cy), scale=1.3)]),
        panel("cancelallpanel", [Image("broom", pics.icon("broom", 60), pos=(110, cy)),
                                 Caption("tip", "Clear every fruit!", (300, cy), fontSize=28)]),
    ]


def score_bar():
    star_slot = pics.icon("star_slot", 40, "ui/fight_star.png")
    star_got = pics.icon("star", 40, "ui/fight_stargot.png")
    stars = [Image("star%d" % k, star_slot, pos=(210 + 473 * t, 42), zOrder=2, children=[
        Image("stargot", star_got, pos=(20, 20), visible=False)]) for k, t in ((1, 0.33), (2, 0.66), (3, 1.0))]
    return Panel("imagetop", pos=(0, -168), pin=(0.5, 1), anchor=(0.5, 1), size=(696, 84), children=[
        Image("Image_8", pics.plate(184, 72), pos=(92, 42), children=[
            Atlas("nowscore", "0", "ui/num_score.png", (92, 40))]),
        Image("progressbg", pics.bar_back(500, 40), pos=(446, 42), children=[
            LoadingBar("scoreprogress", pics.bar_fill(473, 24), (250, 20), percent=0)]),
    ] + stars)


def fight():
    band = TOP_BAND
    children = [limit_plate()] + target_panels() + [score_bar(),
        Panel("fightscene", pos=(0, 0), pin=(0.5, BOARD_Y), anchor=(0.5, 0.5), size=(704, 704), children=[
            Image("gameboard", board_frame(), pos=(352, 352))])]
    top = ["limitpanel", "steppanel", "cancelicepanel", "collectpanel", "killbugs", "timepanel",
           "cancelallpanel", "imagetop"]
    window_in = anim("window_in", *(
        [track(w, key(0, "backOut", offset=(0, band + 60)), key(0.5, offset=(0, 0))) for w in top]
        + [track("fightscene", key(0, "backOut", scale=0.6, opacity=0), key(0.2, opacity=255), key(0.45, scale=1))]))
    pulse = lambda w, t: [key(0, "sineInOut", scale=1), key(t / 2, "sineInOut", scale=1.3), key(t, scale=1)]
    window_out = anim("window_out", *(
        [track(w, key(0, "backIn", offset=(0, 0)), key(0.35, offset=(0, band + 60))) for w in top]
        + [track("fightscene", key(0, "sineIn", scale=1, opacity=255), key(0.3, scale=0.8, opacity=0))]))
    layout("Fight.json", root(children), [
        window_in, window_out,
        anim("normal", *[track("imagetop/star%d" % k, key(d, "sineInOut", scale=1), key(d + 0.3, "sineInOut", scale=1.15),
                                key(d + 0.6, scale=1)) for k, d in ((1, 0), (2, 0.4), (3, 0.8))],
             loop=True, duration=3),
        anim("movenearlyout", track("limitpanel/move/moves", *pulse(None, 0.8)),
             track("limitpanel/move/title", key(0, "sineInOut", rotation=-4), key(0.4, "sineInOut", rotation=4),
                   key(0.8, rotation=-4)), loop=True),
        anim("timenearlyout", track("limitpanel/time/minute", key(0, "sineInOut", scale=1), key(0.25, "sineInOut", scale=1.25), key(0.5, scale=1)),
             track("limitpanel/time/second", key(0, "sineInOut", scale=1), key(0.25, "sineInOut", scale=1.25), key(0.5, scale=1)),
             track("limitpanel/time/Image_57", key(0, rotation=-12), key(0.125, rotation=12), key(0.25, rotation=-12),
                   key(0.375, rotation=12), key(0.5, rotation=0)), loop=True),
        anim("limitpanel", track("limitpanel", key(0, "backOut", scale=0.7), key(0.35, scale=1))),
        anim("limitpanel_pressed", track("limitpanel", key(0, "sineOut", scale=1), key(0.08, "backOut", scale=0.9),
                                         key(0.3, scale=1))),
    ], "The battle HUD: limit plate (moves or time), the target panel of each level kind, score "
       "with its star bar, and the board frame. Pinned to the window's edges; the board sits at "
       "%.3f of the window's height." % BOARD_Y)


def tools():
    kids = []
    for i, item in enumerate(("scoop", "hand", "pineapple")):
        n, p = pics.item_button(104, {"scoop": "scoop", "hand": "hand", "pineapple": "pineapple"}[item])
        kids.append(Button(item, n, pos=(70 + i * 140, 62), pressed=p, children=[
            Image("badge", pics.badge(40), pos=(90, 18)),
            Atlas("num", "3", "ui/num_count.png", (90, 18))]))
    layout("Tools.json", root([Panel("node", pos=(40, 16), pin=(0.5, 0), anchor=(0.5, 0), size=(420, 124),
                                     children=kids)]), [
        anim("window_in", track("node", key(0, "backOut", offset=(0, -200)), key(0.4, offset=(0, 0)))),
        anim("window_out", track("node", key(0, "backIn", offset=(0, 0)), key(0.3, offset=(0, -200)))),
        anim("normal", *[track("node/" + item, key(d, "sineInOut", rotation=0), key(d + 0.15, "sineInOut", rotation=-6),
                                key(d + 0.3, "sineInOut", rotation=5), key(d + 0.45, rotation=0))
                         for item, d in (("scoop", 0), ("hand", 0.5), ("pineapple", 1.0))], loop=True, duration=4),
    ], "The item bar at the bottom of the battle: scoop, free hand and pineapple with their counts.")


def options():
    gear_n, gear_p = pics.round_button(96, "wood", "gear")
    items = []
    for i, (name, ic) in enumerate((("sound", "speaker"), ("music", "note"), ("help", "question"), ("exit", "door"))):
        n, p = pics.round_button(96, "green" if name != "exit" else "red", ic)
        x = 180 + i * 112
        if name in ("sound", "music"):
            items.append(CheckBox(name, n, pics.icon("slash", 96, "ui/option_off.png"), pos=(x, 66), pressed=p))
        else:
            items.append(Button(name, n, pos=(x, 66), pressed=p))
    layout("Options.json", root([
        Panel("optionpanel", pos=(0, 0), pin=(0, 0), size=(640, 132), visible=False, children=items),
        Button("optionbutton", gear_n, pos=(66, 66), pin=(0, 0), pressed=gear_p),
    ]), [
        anim("window_in", track("optionbutton", key(0, "backOut", scale=0), key(0.35, scale=1))),
        anim("window_out", track("optionbutton", key(0, "backIn", scale=1), key(0.25, scale=0))),
        anim("expand", track("optionpanel", key(0, visible=True, opacity=0, offset=(-300, 0), ease="backOut"),
                             key(0.15, opacity=255), key(0.3, offset=(0, 0))),
             track("optionbutton", key(0, "sineOut", rotation=0), key(0.3, rotation=90))),
        anim("collapse", track("optionpanel", key(0, "backIn", opacity=255, offset=(0, 0)), key(0.25, opacity=0, offset=(-300, 0)),
                               key(0.26, visible=False)),
             track("optionbutton", key(0, "sineOut", rotation=90), key(0.25, rotation=0))),
        anim("normal", track("optionbutton", key(0, "sineInOut", rotation=0), key(3.0, "sineInOut", rotation=0),
                             key(3.4, "sineInOut", rotation=30), key(3.8, rotation=0)), loop=True),
    ], "The option bar in a bottom corner: the wheel opens the row of sound, music, help and (in "
       "a battle) exit along the bottom edge. The sound and music boxes show the red slash when "
       "selected, so selected means switched off.")


battle_background()
fight()
tools()
options()
