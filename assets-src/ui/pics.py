"""Named pictures of the interface. Each function registers its picture (lib.picture) and
returns the resource name to put in a layout."""
import icons
import svg
from lib import picture
from svg import (doc, place, GREEN, GREEN_DARK, ORANGE, ORANGE_DARK, RED, RED_DARK, BLUE,
                 BLUE_DARK, WOOD, WOOD_DARK, WOOD_LIGHT, GOLD, GOLD_DARK, GREY, GREY_DARK)

FACES = {"green": (GREEN, GREEN_DARK), "orange": (ORANGE, ORANGE_DARK), "red": (RED, RED_DARK),
         "blue": (BLUE, BLUE_DARK), "wood": ("#8a4f1e", WOOD_DARK), "grey": (GREY, GREY_DARK)}


def frame(w, h):
    """A pop-up's wooden panel with its cream inner area."""
    return picture("ui/frame_%dx%d.png" % (w, h), w, h, lambda: svg.wood_panel(w, h, seed=w + h))


def plate(w, h, window=True):
    return picture("ui/plate_%dx%d%s.png" % (w, h, "" if window else "_wood"), w, h,
                   lambda: svg.plate(w, h, window, seed=w * 3 + h))


def ribbon(w, h=64):
    return picture("ui/ribbon_%dx%d.png" % (w, h), w, h, lambda: svg.ribbon(w, h))


def button(w, h, colour, icon=None, icon_size=None):
    """A normal and a pressed picture of a button; the icon (a name in icons) is optional."""
    face, dark = FACES[colour]
    s = icon_size or min(w, h) * 0.58
    tag = "%s_%s" % (colour, icon) if icon else colour
    def art(pressed):
        ic = place(getattr(icons, icon)(), (w - s) / 2, (h - 14 - s) / 2 + 3 + (4 if pressed else 0), s) if icon else ""
        return svg.button(w, h, face, dark, ic, pressed)
    n = picture("ui/btn_%s_%dx%d.png" % (tag, w, h), w, h, lambda: art(False))
    p = picture("ui/btn_%s_%dx%d_down.png" % (tag, w, h), w, h, lambda: art(True))
    return n, p


def round_button(d, colour, icon):
    face, dark = FACES[colour]
    s = d * 0.52
    def art(pressed):
        ic = place(getattr(icons, icon)(), (d - s) / 2, (d - 14 - s) / 2 + 3 + (4 if pressed else 0), s)
        return svg.round_button(d, face, dark, ic, pressed)
    n = picture("ui/rbtn_%s_%s_%d.png" % (colour, icon, d), d, d, lambda: art(False))
    p = picture("ui/rbtn_%s_%s_%d_down.png" % (colour, icon, d), d, d, lambda: art(True))
    return n, p


def icon(name, size, file=None):
    return picture(file or "ui/icon_%s_%d.png" % (name, size), size, size,
                   lambda: doc(size, size, place(getattr(icons, name)(), 0, 0, size)))


def slot(size):
    """A cream frame with a wooden rim that holds a target's picture."""
    def art():
        return doc(size, size, svg.rrect(2, 2, size - 4, size - 4, 14, "#f6e3b8", WOOD_DARK, 3)
                   + svg.rrect(7, 7, size - 14, size - 14, 10, "#fffaf0", "#d8b880", 2))
    return picture("ui/slot_%d.png" % size, size, size, art)


def item_button(d, item):
    """A round wooden item button with the item's picture."""
    def art(pressed):
        dy = 4 if pressed else 0
        gid, g = svg.rgrad([(0, "#f3c98a"), (0.55, "#c98a45"), (1, "#a8662c")], cx=0.35, cy=0.3)
        body = ('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (d / 2, d / 2 + 4, d / 2 - 3, WOOD_DARK)
                + g + '<circle cx="%g" cy="%g" r="%g" fill="url(#%s)" stroke="%s" stroke-width="4"/>'
                % (d / 2, d / 2 - 1 + dy, d / 2 - 5, gid, WOOD_DARK)
                + '<circle cx="%g" cy="%g" r="%g" fill="#fff4d8" stroke="#8c5a2b" stroke-width="2.5"/>'
                % (d / 2, d / 2 - 1 + dy, d / 2 - 15))
        s = d * 0.56
        body += place(getattr(icons, item)(), (d - s) / 2, (d - s) / 2 - 2 + dy, s)
        return doc(d, d, body)
    return (picture("ui/tool_%s.png" % item, d, d, lambda: art(False)),
            picture("ui/tool_%s_down.png" % item, d, d, lambda: art(True)))


def badge(d=40):
    return picture("ui/badge_%d.png" % d, d, d, lambda: doc(d, d, svg.disc(d / 2, d / 2, d / 2 - 2.5, "#e8352a", RED_DARK, 3)))


def bar_back(w, h):
    def art():
        return doc(w, h, svg.rrect(2, 2, w - 4, h - 4, h / 2 - 2, "#5b3413", "#3a1f08", 3)
                   + svg.rrect(8, 8, w - 16, h - 16, (h - 16) / 2, "#3c2410"))
    return picture("ui/bar_back_%dx%d.png" % (w, h), w, h, art)


def bar_fill(w, h, top="#b6f25a", bottom="#3f9a1c", name=None):
    def art():
        gid, g = svg.vgrad([(0, top), (1, bottom)])
        return doc(w, h, g + svg.rrect(1, 1, w - 2, h - 2, h / 2 - 1, "url(#%s)" % gid)
                   + svg.rrect(6, 3, w - 12, h * 0.28, h * 0.14, "#ffffff", extra='opacity="0.45"'))
    return picture(name or "ui/bar_fill_%dx%d.png" % (w, h), w, h, art)


def colon(w, h, colour="#ffffff", outline="#6b3208"):
    def art():
        r = w * 0.28
        return doc(w, h, ''.join('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="2.5"/>'
                                 % (w / 2, y, r, colour, outline) for y in (h * 0.32, h * 0.72)))
    return picture("ui/colon_%dx%d.png" % (w, h), w, h, art)


def word(text, w, h, top, bottom, outline, name, size=None):
    """A praise word in big outlined letters."""
    def art():
        fs = size or h * 0.7
        gid, g = svg.vgrad([(0, top), (1, bottom)])
        common = ('x="%g" y="%g" font-family="DejaVu Sans" font-weight="bold" font-size="%g" '
                  'text-anchor="middle"' % (w / 2, h * 0.5 + fs * 0.36, fs))
        return doc(w, h, g + '<text %s fill="#3a1500" stroke="#3a1500" stroke-width="%g" '
                   'stroke-linejoin="round" transform="translate(0 4)">%s</text>'
                   '<text %s fill="url(#%s)" stroke="%s" stroke-width="%g" stroke-linejoin="round" '
                   'paint-order="stroke">%s</text>' % (common, fs * 0.2, text, common, gid, outline,
                                                       fs * 0.14, text))
    return picture(name, w, h, art)
