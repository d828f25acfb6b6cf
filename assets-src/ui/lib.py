"""The layout description language: small functions that build the widget objects of our
layout format (publish/README.md) and register the pictures they use, so that a layout and
the pictures it needs are described once, side by side."""
import svg
from svg import INK, CREAM

PICTURES = {}  # resource name -> (width, height, function returning the SVG text)
LAYOUTS = {}   # file name under ui/ -> layout document


def picture(name, w, h, draw):
    """Registers a picture; the same name drawn twice must be the same picture."""
    if name in PICTURES and PICTURES[name][:2] != (w, h):
        raise ValueError("picture %s registered with two sizes" % name)
    PICTURES[name] = (w, h, draw)
    return name


def layout(file, root, animations, comment):
    if file in LAYOUTS:
        raise ValueError("layout %s described twice" % file)
    LAYOUTS[file] = {"comment": comment, "root": root, "animations": animations}


# ---- Contrast of text against the colour behind it (WCAG relative luminance).

def _lum(rgb):
    def ch(c):
        c = c / 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (ch(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def hex_rgb(h):
    h = h.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def contrast(a, b):
    la, lb = _lum(a), _lum(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


CONTRAST_FAILURES = []


# ---- Widgets.

def _common(d, name, pos, anchor, size, pin, kw):
    if name:
        d["name"] = name
    if pos is not None:
        d["position"] = [round(pos[0], 1), round(pos[1], 1)]
    if pin is not None:
        d["pin"] = list(pin)
    if anchor is not None:
        d["anchor"] = list(anchor)
    if size is not None:
        d["size"] = list(size)
    for k in ("visible", "zOrder", "scale", "opacity", "touchable", "rotation", "tag",
              "stretch", "clipping", "enabled"):
        if k in kw:
            d[k] = kw.pop(k)
    children = kw.pop("children", None)
    if kw:
        raise TypeError("unknown keys %s" % sorted(kw))
    if children:
        d["children"] = [c for c in children if c]
    return d


def Panel(name, pos=None, size=None, anchor=None, pin=None, bg=None, image=None, **kw):
    d = {"type": "Panel"}
    if bg:
        d["backgroundColor"] = list(bg)
    if image:
        d["backgroundImage"] = image
    return _common(d, name, pos, anchor, size, pin, kw)


def Image(name, image, pos=None, size=None, anchor=None, pin=None, **kw):
    return _common({"type": "Image", "image": image}, name, pos, anchor, size, pin, kw)


def Button(name, normal, pos=None, pressed=None, title=None, size=None, anchor=None, pin=None,
           fontSize=None, titleColor=None, on=None, **kw):
    d = {"type": "Button", "normal": normal}
    if pressed:
        d["pressed"] = pressed
        d["zoomOnPress"] = False
    if title:
        d["title"] = title
        d["titleFont"] = "Verdana-Bold"
        d["titleFontSize"] = fontSize or 30
        d["titleColor"] = hex_rgb(titleColor or "#ffffff")
        _check(name, d["titleColor"], on)
    return _common(d, name, pos, anchor, size, pin, kw)


def CheckBox(name, background, cross, pos=None, pressed=None, pin=None, **kw):
    d = {"type": "CheckBox", "background": background, "cross": cross}
    if pressed:
        d["backgroundSelected"] = pressed
    return _common(d, name, pos, None, None, pin, kw)


def _check(name, colour, on):
    if on is None:
        raise ValueError("text %s needs the colour behind it" % name)
    for back in (on if isinstance(on, (list, tuple)) and isinstance(on[0], str) else [on]):
        c = contrast(colour, hex_rgb(back))
        if c < 4.5:
            CONTRAST_FAILURES.append("%s: %.2f against %s" % (name, c, back))


def Text(name, text, pos, fontSize=26, color=INK, on=CREAM, area=None, align="center",
         valign="center", anchor=None, pin=None, **kw):
    d = {"type": "Text", "text": text, "font": "Verdana-Bold", "fontSize": fontSize,
         "color": hex_rgb(color)}
    _check(name or text, d["color"], on)
    if area:
        d["area"] = list(area)
        d["align"] = align
        d["verticalAlign"] = valign
    return _common(d, name, pos, anchor, None, pin, kw)


# The bundled DejaVu Sans Bold (font units per em, ascender, descender), the face the engine
# draws "Verdana-Bold" with: a caption is as high as the engine's label of that size, with
# its baseline where the label has it, so it stands exactly where the label stood.
FONT_EM, FONT_ASCENT, FONT_DESCENT = 2048, 1901, -483


def Caption(name, text, pos, fontSize=26, color=INK, on=CREAM, **kw):
    """A fixed text drawn as a picture instead of a label: it comes from the sprite sheet of
    the pictures around it, so it costs no texture and no draw call of its own. Centred at
    `pos` like a Text of the same size."""
    _check(name or text, hex_rgb(color), on)
    ascent = -(-FONT_ASCENT * fontSize // FONT_EM)
    height = -(-(FONT_ASCENT - FONT_DESCENT) * fontSize // FONT_EM)
    # Wide enough for any text of capitals in this face; the sides stay transparent.
    width = int(fontSize * 0.9 * len(text)) + 8
    slug = "".join(c if c.isalnum() else "_" for c in text.lower()).strip("_")
    file = "ui/caption_%s_%d_%s.png" % (slug, fontSize, color.lstrip("#").lower())

    def art():
        return svg.doc(width, height,
                       '<text x="%g" y="%d" font-family="DejaVu Sans" font-weight="bold" '
                       'font-size="%d" text-anchor="middle" fill="%s">%s</text>'
                       % (width / 2, ascent, fontSize, color, text))
    return Image(name, picture(file, width, height, art), pos=pos, **kw)


def Atlas(name, text, strip, pos, anchor=None, pin=None, **kw):
    from digits import STRIPS
    w, h = STRIPS[strip][:2]
    d = {"type": "AtlasLabel", "text": text, "charMap": strip, "itemWidth": w, "itemHeight": h,
         "startChar": "0"}
    return _common(d, name, pos, anchor, None, pin, kw)


def LoadingBar(name, image, pos, percent=100, **kw):
    d = {"type": "LoadingBar", "image": image, "percent": percent, "direction": "left"}
    return _common(d, name, pos, None, None, None, kw)


# ---- Animation keys.

def key(t, ease=None, **props):
    d = {"time": round(t, 3)}
    for k, v in props.items():
        d[k] = list(v) if isinstance(v, tuple) else v
    if ease:
        d["ease"] = ease
    return d


def track(widget, *frames):
    return {"widget": widget, "frames": list(frames)}


def anim(name, *tracks, loop=False, duration=None):
    d = {"name": name}
    if loop:
        d["loop"] = True
    if duration:
        d["duration"] = duration
    d["tracks"] = list(tracks)
    return d


def drop_in(widgets, veil="veil", t=0.45):
    """Widgets fall in together from above the window and settle with a small overshoot."""
    tracks = [track(w, key(0, "backOut", offset=(0, 1100)), key(t, offset=(0, 0))) for w in widgets]
    if veil:
        tracks.append(track(veil, key(0, opacity=0), key(0.25, opacity=255)))
    return anim("window_in", *tracks)


def lift_out(widgets, veil="veil", t=0.3):
    tracks = [track(w, key(0, "backIn", offset=(0, 0)), key(t, offset=(0, 1100))) for w in widgets]
    if veil:
        tracks.append(track(veil, key(0, opacity=255), key(t, opacity=0)))
    return anim("window_out", *tracks)


def pop_in(widget, t=0.35, name="window_in"):
    return anim(name, track(widget, key(0, "backOut", scale=0, opacity=0), key(t * 0.5, opacity=255),
                            key(t, scale=1)))


def pop_out(widget, t=0.25, name="window_out"):
    return anim(name, track(widget, key(0, "backIn", scale=1, opacity=255), key(t, scale=0, opacity=0)))


def breathe(widget, amount=1.06, period=1.6, name="normal"):
    return anim(name, track(widget, key(0, "sineInOut", scale=1), key(period / 2, "sineInOut", scale=amount),
                            key(period, scale=1)), loop=True)


def veil():
    """A dark, touch-taking cover behind a pop-up, so the screen below takes no touches."""
    return Panel("veil", pos=(0, 0), bg=(20, 10, 0, 150), stretch=True, touchable=True)


def root(children, **kw):
    return Panel("root", pos=(0, 0), size=(720, 1280), stretch=True, children=children, **kw)
