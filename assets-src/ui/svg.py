"""Shapes of the interface, drawn as SVG text: wooden panels with a cream inner area, plates,
buttons and the icons. One light from the top left; outlines about 3 units in a darker shade
of their fill. Every function returns SVG markup; sizes are design units (pictures are
rendered at 1 pixel per unit, the engine has no content scale)."""

WOOD_DARK = "#5b3413"
WOOD = "#a8662c"
WOOD_LIGHT = "#c98a45"
WOOD_HI = "#e3ac68"
GRAIN = "#8c5222"
CREAM = "#fff4d8"
CREAM_SHADE = "#efd9a6"
INK = "#5a2e0c"  # Text on cream.
GREEN = "#2a7a1e"  # Button faces that carry white text.
GREEN_DARK = "#17480f"
ORANGE = "#b9400b"
ORANGE_DARK = "#6e2405"
RED = "#b8281e"
RED_DARK = "#6d120c"
BLUE = "#1f63a8"
BLUE_DARK = "#0f355e"
GOLD = "#f6c431"
GOLD_DARK = "#a86a06"
GREY = "#8d8478"
GREY_DARK = "#4e473f"

_ids = [0]


def uid(prefix):
    _ids[0] += 1
    return "%s%d" % (prefix, _ids[0])


def reset_ids():
    _ids[0] = 0


def doc(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">%s</svg>\n' % (w, h, w, h, body))


def vgrad(stops, gid=None):
    gid = gid or uid("g")
    s = "".join('<stop offset="%g" stop-color="%s"/>' % (o, c) for o, c in stops)
    return gid, '<defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient></defs>' % (gid, s)


def rgrad(stops, cx=0.35, cy=0.3, r=0.75):
    gid = uid("r")
    s = "".join('<stop offset="%g" stop-color="%s"/>' % (o, c) for o, c in stops)
    return gid, ('<defs><radialGradient id="%s" cx="%g" cy="%g" r="%g">%s</radialGradient></defs>'
                 % (gid, cx, cy, r, s))


def rrect(x, y, w, h, r, fill, stroke=None, sw=0, extra=""):
    st = ' stroke="%s" stroke-width="%g"' % (stroke, sw) if stroke else ""
    return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s %s/>'
            % (x, y, w, h, r, fill, st, extra))


def shadow(x, y, w, h, r, dy=5, opacity=0.28):
    return rrect(x + 2, y + dy, w - 4, h - 2, r, "#2b1606", extra='opacity="%g"' % opacity)


def grain(x, y, w, h, seed, count=None):
    """Soft wood grain lines across a board."""
    out = []
    count = count or max(3, int(h / 22))
    rnd = seed
    for i in range(count):
        rnd = (rnd * 1103515245 + 12345) & 0x7FFFFFFF
        yy = y + (i + 0.5) * h / count + (rnd % 7) - 3
        amp = 2 + rnd % 4
        out.append('<path d="M%g %g C%g %g %g %g %g %g" stroke="%s" stroke-width="2" fill="none" '
                   'opacity="0.45" stroke-linecap="round"/>'
                   % (x + 8, yy, x + w * 0.35, yy - amp, x + w * 0.65, yy + amp, x + w - 8, yy, GRAIN))
    return "".join(out)


def wood_board(x, y, w, h, r, seed=7):
    gid, g = vgrad([(0, WOOD_HI), (0.18, WOOD_LIGHT), (1, WOOD)])
    return (g + shadow(x, y, w, h, r) + rrect(x, y, w, h - 5, r, "url(#%s)" % gid, WOOD_DARK, 4)
            + grain(x + 4, y + 6, w - 8, h - 16, seed))


def cream_area(x, y, w, h, r):
    gid, g = vgrad([(0, CREAM_SHADE), (0.08, CREAM), (1, CREAM)])
    return (g + rrect(x, y, w, h, r, "url(#%s)" % gid, "#8c5a2b", 3))


def wood_panel(w, h, inset=26, seed=11):
    """A rounded wooden panel with a cream inner area: the frame of every pop-up."""
    body = wood_board(3, 3, w - 6, h - 6, 34, seed)
    body += cream_area(inset, inset, w - 2 * inset, h - 2 * inset - 5, 20)
    # Nail heads in the corners.
    for cx, cy in ((14, 14), (w - 14, 14), (14, h - 18), (w - 14, h - 18)):
        body += '<circle cx="%g" cy="%g" r="4" fill="%s" stroke="%s" stroke-width="1.5"/>' % (
            cx, cy, WOOD_HI, WOOD_DARK)
    return doc(w, h, body)


def plate(w, h, window=True, seed=5):
    """A small wooden plate of the HUD, with a cream window."""
    body = wood_board(2, 2, w - 4, h - 4, min(24, h / 3), seed)
    if window:
        body += cream_area(12, 12, w - 24, h - 29, min(14, h / 4))
    return doc(w, h, body)


def ribbon(w, h):
    """A red title ribbon with folded ends."""
    gid, g = vgrad([(0, "#d24a36"), (0.5, RED), (1, "#99201a")])
    e = h * 0.35
    body = g
    body += ('<path d="M2 %g L%g %g L%g %g L%g %g L%g %g L2 %g L%g %g Z" fill="%s" stroke="%s" stroke-width="3"/>'
             % (e, e * 1.6, e, e * 1.6, h - 2, e * 0.9, h - 2, e * 1.6 - 6, h - 2, h - 2, e * 0.9, (e + h) / 2, RED_DARK, RED_DARK))
    body += ('<path d="M%g %g L%g %g L%g %g L%g %g L%g %g L%g %g Z" fill="%s" stroke="%s" stroke-width="3"/>'
             % (w - 2, e, w - e * 1.6, e, w - e * 1.6, h - 2, w - 2, h - 2, w - e * 0.9, (e + h) / 2, w - 2, e, RED_DARK, RED_DARK))
    body += rrect(e * 1.1, 2, w - 2.2 * e, h - e * 0.6, 8, "url(#%s)" % gid, RED_DARK, 3)
    body += rrect(e * 1.1 + 8, 7, w - 2.2 * e - 16, 5, 2.5, "#ffffff", extra='opacity="0.25"')
    return doc(w, h, body)


def button_face(w, h, face, dark, r=None, pressed=False):
    r = r if r is not None else min(h / 2, 30)
    dy = 4 if pressed else 0
    body = rrect(3, 9, w - 6, h - 12, r, dark)  # The button's thickness below its face.
    body += rrect(3, 3 + dy, w - 6, h - 14, r, face, dark, 3.5)
    body += rrect(12, 8 + dy, w - 24, max(4, (h - 14) * 0.22), r * 0.5, "#ffffff",
                  extra='opacity="0.22"')
    return body


def button(w, h, face, dark, icon="", pressed=False, r=None):
    return doc(w, h, button_face(w, h, face, dark, r, pressed) + icon)


def round_button(d, face, dark, icon="", pressed=False):
    return button(d, d, face, dark, icon, pressed, r=d / 2 - 3)


def disc(cx, cy, r, face, dark, sw=3):
    gid, g = rgrad([(0, "#ffffff"), (0.25, face), (1, face)], r=0.9)
    return g + '<circle cx="%g" cy="%g" r="%g" fill="url(#%s)" stroke="%s" stroke-width="%g"/>' % (
        cx, cy, r, gid, dark, sw)


def place(icon, x, y, size):
    """An icon drawn in a 100 x 100 box, placed with its box at (x, y) sized `size`."""
    return '<g transform="translate(%g %g) scale(%g)">%s</g>' % (x, y, size / 100.0, icon)


def star_path(cx, cy, ro, ri, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = ro if i % 2 == 0 else ri
        pts.append("%.2f,%.2f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"
