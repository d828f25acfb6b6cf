"""Banners over the battle: combo words, harvest time, the count-down, the target
announcements, the few-moves notice, the rearrange notice, the second-chance offers and the
item instructions."""
import icons
import pics
import svg
from kit import window, close_button, wide_button, popup, popup_animations
from lib import (Panel, Image, Button, Text, Caption, Atlas, anim, track, key, layout, root, veil,
                 pop_in, pop_out, breathe, drop_in, lift_out)
from svg import CREAM, INK

WORDS = [  # animation, text, fill top, fill bottom, outline
    ("combo1", "Fruity!", "#fff27a", "#ff9a1a", "#8a2a00"),
    ("combo2", "Juicy!", "#ffd0e0", "#ff4f7a", "#7a0a2a"),
    ("combo3", "Yummy!", "#e4ff9a", "#48c21a", "#14500a"),
    ("combo4", "Delicious!", "#d8f2ff", "#2a9aff", "#0a3a7a"),
    ("combo5", "Wonderful!", "#ffe6ff", "#c04aff", "#4a0a7a"),
]


def combo_word():
    words = [Image("word%d" % i, pics.word(t, 600, 150, a, b, o, "ui/word_%s.png" % n, size=96),
                   pos=(320, 210), visible=False) for i, (n, t, a, b, o) in enumerate(WORDS, 1)]
    number = Image("numberback", pics.ribbon(320, 72), pos=(320, 80), children=[
        Caption("combo", "COMBO", (118, 42), fontSize=30, color="#ffffff", on="#b8281e")])
    count = Atlas("combonumber", "3", "ui/num_combo.png", (400, 84), scale=0.75, zOrder=2)
    harvest = Image("harvest", pics.word("Harvest time!", 640, 150, "#fff6a0", "#ffa21a", "#7a2a00",
                                         "ui/word_harvest.png", size=78), pos=(320, 160), visible=False)
    bg = Panel("bg", pos=(0, 0), pin=(0.5, 0.55), anchor=(0.5, 0.5), size=(640, 300), visible=False,
               children=[Image("burst", sunburst(), pos=(320, 170))] + words + [number, count, harvest])
    anims = []
    for i, (n, *_rest) in enumerate(WORDS, 1):
        shown = [track("word%d" % k if k <= 5 else "harvest", key(0, visible=(k == i))) for k in range(1, 6)]
        shown = [track("bg/word%d" % k, key(0, visible=(k == i))) for k in range(1, 6)]
        anims.append(anim(n, *shown,
                          track("bg", key(0, "backOut", visible=True, scale=0, opacity=255), key(0.35, scale=1),
                                key(1.1, "sineIn", opacity=255, offset=(0, 0)), key(1.5, opacity=0, offset=(0, 80))),
                          track("bg/harvest", key(0, visible=False)),
                          track("bg/numberback", key(0, visible=True, scale=0), key(0.2, "backOut", scale=0),
                                key(0.5, scale=1)),
                          track("bg/combonumber", key(0, visible=True, scale=0), key(0.3, "backOut", scale=0),
                                key(0.6, scale=0.75)),
                          track("bg/burst", key(0, rotation=0, scale=0.6), key(1.5, rotation=60, scale=1.1))))
    anims.append(anim("harvesttime",
                      *[track("bg/word%d" % k, key(0, visible=False)) for k in range(1, 6)],
                      track("bg/numberback", key(0, visible=False)),
                      track("bg/combonumber", key(0, visible=False)),
                      track("bg/harvest", key(0, visible=True, scale=1)),
                      track("bg", key(0, "backOut", visible=True, opacity=255, scale=1, offset=(-900, 0)),
                            key(0.5, offset=(0, 0)), key(1.7, "backIn", offset=(0, 0)), key(2.1, offset=(900, 0))),
                      track("bg/burst", key(0, rotation=0), key(2.1, rotation=90))))
    layout("ComboWord.json", root([bg]), anims,
           "Praise words after a turn with chain matches (combo1 to combo5, with the turn's combo "
           "count in bg/combonumber) and the harvest-time banner that crosses the screen.")


def sunburst():
    w, h = 420, 300
    def art():
        import math
        rays = ""
        for i in range(16):
            a0 = math.radians(i * 22.5)
            a1 = math.radians(i * 22.5 + 11)
            r = 260
            rays += '<path d="M210 150 L%.1f %.1f L%.1f %.1f Z" fill="#fff3b0"/>' % (
                210 + r * math.cos(a0), 150 + r * math.sin(a0), 210 + r * math.cos(a1), 150 + r * math.sin(a1))
        gid, g = svg.rgrad([(0, "#ffffff"), (0.6, "#ffffff"), (1, "#ffffff")], cx=0.5, cy=0.5, r=0.5)
        return svg.doc(w, h, '<defs><radialGradient id="fade" cx="0.5" cy="0.5" r="0.5">'
                       '<stop offset="0" stop-color="#fff" stop-opacity="1"/><stop offset="1" '
                       'stop-color="#fff" stop-opacity="0"/></radialGradient><mask id="m">'
                       '<rect width="420" height="300" fill="url(#fade)"/></mask></defs>'
                       '<g mask="url(#m)" opacity="0.85">%s</g>' % rays)
    return pics.picture("ui/sunburst.png", w, h, art)


def count_down():
    nums = [Atlas("num%d" % n, str(n), "ui/num_countdown.png", (0, 0), pin=(0.5, 0.55), visible=False)
            for n in (3, 2, 1)]
    go = Image("go", pics.word("Go!", 360, 170, "#eaff9a", "#3fb21a", "#0f4a06", "ui/word_go.png", size=130),
               pos=(0, 0), pin=(0.5, 0.55), visible=False)
    tracks = []
    for i, name in enumerate(("num3", "num2", "num1", "go")):
        t = i * 0.7
        tracks.append(track(name, key(0, visible=False), key(t, "backOut", visible=True, scale=0.2, opacity=255),
                            key(t + 0.3, scale=1.15), key(t + 0.5, "sineIn", opacity=255),
                            key(t + 0.68, opacity=0, scale=1.6), key(t + 0.7, visible=False)))
    layout("CountDown.json", root(nums + [go]), [anim("play", *tracks)],
           "3, 2, 1, Go! over the board before a timed battle starts or resumes (2.8 s).")


def tip_move_left():
    node = Panel("node", pos=(0, 0), pin=(0.5, 0.62), anchor=(0.5, 0.5), size=(560, 130), children=[
        Image("plate", pics.plate(560, 130), pos=(280, 65)),
        Image("icon", pics.icon("star", 60, "ui/icon_tip_star.png"), pos=(70, 70)),
        Caption("tip", "Only 5 moves left!", (310, 72), fontSize=36)])
    layout("TipMoveLeft.json", root([node]), [
        pop_in("node"), pop_out("node"),
        breathe("node", 1.05, 0.8)],
        "The few-moves-left notice: pops up over the board, pulses, and closes by itself.")


def rearrange():
    icon = pics.icon("shuffle", 90, "ui/icon_shuffle.png")
    def shuffle_disc():
        d = 120
        return svg.doc(d, d, svg.disc(60, 60, 54, "#2a7a1e", "#17480f", 4) + svg.place(icons.shuffle(), 20, 20, 80))
    disc = pics.picture("ui/shuffle_disc.png", 120, 120, shuffle_disc)
    node = window(520, 300, "No more moves", [
        Image("icon", disc, pos=(260, 150)),
        Text("tip", "Shuffling the fruit...", (260, 60), fontSize=28)])
    layout("Rearrange.json", popup([node]), popup_animations(extra=[
        anim("normal", track("node/icon", key(0, rotation=0), key(1.2, rotation=360)), loop=True)]),
        "The notice that the board has no move left and is shuffled when it closes.")


def relive(file, what, extra, button_path_in_background, label_name, icon_name):
    price = [Image("coin", pics.icon("coin", 44), pos=(60, 50)),
             Atlas(label_name, "60", "ui/num_price.png", (150, 50))]
    cont = wide_button("continue", (250, 120), "", "orange", w=300, h=100, children=price)
    picture = Image("picture", pics.icon(icon_name, 120, "ui/relive_%s.png" % icon_name), pos=(250, 330))
    plus = Text("extra", extra, (250, 230), fontSize=40, color="#1d6a12")
    body = [picture, plus, Text("tip", "Keep playing?", (250, 420), fontSize=30)]
    if button_path_in_background:
        bg = Panel("background", pos=(0, 0), size=(500, 560), children=[cont])
        kids = body + [bg]
    else:
        kids = body + [cont]
    node = window(500, 560, what, kids, close="close")
    layout(file, popup([node]), popup_animations(idle="node/" + ("background/continue" if button_path_in_background else "continue")),
           "The second-chance offer when the %s run out: continue buys more, close ends the battle."
           % ("moves" if "Move" in file else "time"))


def instruction(file, item, tip):
    n_exit, p_exit = pics.round_button(88, "red", "cross")
    node = Panel("node", pos=(0, 16), pin=(0.5, 0), anchor=(0.5, 0), size=(640, 140), children=[
        Image("plate", pics.plate(640, 140), pos=(320, 70)),
        Image("icon", pics.icon(item, 84, "ui/icon_%s_84.png" % item), pos=(70, 74)),
        Text("tip", tip, (330, 76), fontSize=26, area=(380, 100)),
        Button("exit", n_exit, pos=(580, 74), pressed=p_exit)])
    layout(file, root([node]), [
        anim("window_in", track("node", key(0, "backOut", offset=(0, -200)), key(0.4, offset=(0, 0)))),
        anim("window_out", track("node", key(0, "backIn", offset=(0, 0)), key(0.3, offset=(0, -200)))),
        anim("normal", track("node/icon", key(0, "sineInOut", rotation=-8), key(0.6, "sineInOut", rotation=8),
                             key(1.2, rotation=-8)), loop=True)],
        "What to do with the %s while its control is active; exit goes back to swapping." % item)


combo_word()
count_down()
tip_move_left()
rearrange()
relive("ReliveMove.json", "Out of moves", "+5 moves", False, "AtlasLabel_9", "swap")
relive("ReliveTime.json", "Out of time", "+15 seconds", True, "AtlasLabel_2", "clock")
instruction("Hand.json", "hand", "Free hand: swap any two fruits next to each other.")
instruction("Scoop.json", "scoop", "Scoop: tap a fruit to take it out.")
instruction("Pineapple.json", "pineapple", "Pineapple: tap a fruit to make it a rainbow fruit.")


def prompt(file, title, body, tip):
    node = window(560, 420, title, body + [Text("tip", tip, (280, 80), fontSize=28, area=(480, 80))])
    layout(file, popup([node]), popup_animations(),
           "The target announcement at the start of a battle: %s" % tip)


def prompt_score(file, kind):
    star = pics.icon("star", 90, "ui/icon_star_90.png")
    limit = (Image("icon", pics.icon("clock", 70), pos=(390, 210)) if kind == "time"
             else Image("icon", pics.icon("swap", 70, "ui/icon_moves_70.png"), pos=(390, 210)))
    body = [Image("star", star, pos=(150, 220)),
            Atlas("targetscore", "3000", "ui/num_panel.png", (150, 150)),
            limit,
            Atlas("moves" if kind == "moves" else "time", "20" if kind == "moves" else "60",
                  "ui/num_panel.png", (390, 150))]
    tip = ("Reach the score before the moves run out!" if kind == "moves"
           else "Reach the score before the time runs out!")
    prompt(file, "Level target", body, tip)


def prompt_collect():
    slot = pics.slot(80)
    body = []
    for k in range(1, 5):
        x = 280 + (k - 2.5) * 120
        body.append(Image("targetframe%d" % k, slot, pos=(x, 220), ))
        body.append(Atlas("targetnumber%d" % k, "25", "ui/num_target.png", (x, 160), ))
    prompt("Prompt_collect.json", "Level target", body, "Collect these fruits!")


def prompt_single(file, icon_name, number, tip):
    body = [Image("targetframe", pics.slot(120), pos=(200, 200), children=[
        Image("icon", pics.icon(icon_name, 90, "ui/icon_%s_90.png" % icon_name), pos=(60, 60))])]
    if number:
        body.append(Atlas(number, "12", "ui/num_panel.png", (360, 200)))
    prompt(file, "Level target", body, tip)


prompt_score("Prompt_movescore.json", "moves")
prompt_score("Prompt_timescore.json", "time")
prompt_collect()
prompt_single("Prompt_killbugs.json", "bug", "bugcount", "Lead every bug to the exit!")
prompt_single("Prompt_cancelice.json", "ice", "targetnumber", "Break all the ice!")
prompt_single("Prompt_cancelall.json", "broom", None, "Clear every fruit from the board!")
