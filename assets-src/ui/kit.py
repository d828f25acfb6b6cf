"""Pieces that many pop-ups share: the framed window with its title ribbon, the close button,
wide captioned buttons, and the standard in, out and idle animations."""
import pics
from lib import (Panel, Image, Button, Text, anim, track, key, root, veil, drop_in, lift_out,
                 breathe)
from svg import CREAM, INK, GREEN, ORANGE, RED, BLUE

FACE_OF = {"green": GREEN, "orange": ORANGE, "red": RED, "blue": BLUE}


def close_button(name, pos):
    n, p = pics.round_button(88, "red", "cross")
    return Button(name, n, pos=pos, pressed=p, zOrder=5)


def wide_button(name, pos, title, colour="green", w=260, h=96, fontSize=32, children=None,
                icon=None):
    n, p = pics.button(w, h, colour)
    kids = list(children or [])
    if icon:
        kids.append(Image("icon", pics.icon(icon, 52), pos=(44, h / 2 + 2)))
    return Button(name, n, pos=pos, pressed=p, title=title, fontSize=fontSize,
                  on=FACE_OF[colour], children=kids)


def window(w, h, title, children, name="node", ribbon_w=None, close=None, pin=(0.5, 0.5),
           pos=(0, 0)):
    """A wooden window pinned to the centre of the screen, titled on a ribbon across its top."""
    kids = [Image("frame", pics.frame(w, h), pos=(w / 2, h / 2))]
    if title:
        rw = ribbon_w or min(w - 40, max(300, 26 * len(title) + 140))
        kids.append(Image("ribbon", pics.ribbon(rw, 72), pos=(w / 2, h - 8), zOrder=4, children=[
            Text("title", title, (rw / 2, 42), fontSize=34, color="#ffffff", on="#b8281e")]))
    if close:
        kids.append(close_button(close, (w - 22, h - 22)))
    return Panel(name, pos=pos, pin=pin, anchor=(0.5, 0.5), size=(w, h), children=kids + children)


def popup_animations(node="node", idle=None, extra=()):
    """In, out and the idle loop "normal" (the given widget breathes; by default the title
    ribbon of the window)."""
    anims = [drop_in([node]), lift_out([node])]
    if not any(a["name"] == "normal" for a in extra):
        anims.append(breathe(idle or node + "/ribbon", 1.03 if not idle else 1.06,
                             2.0 if not idle else 1.6))
    return anims + list(extra)


def popup(children_of_root):
    return root([veil()] + children_of_root)
