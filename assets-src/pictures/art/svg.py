"""Shared palette and drawing helpers for every picture of the battle and its scenes.

One light from the top left: every shape gets a fill that runs from a highlight tone (top
left) through its base colour to a shadow tone (bottom right), and a dark outline of about
3 units in a darker shade of the same colour (never black). Coordinates are design units
with y growing downwards, as in SVG; the build renders every picture at twice that size.
"""

import math

OUTLINE = 3.0


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexof(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    """Blends two colours; t = 0 gives a, 1 gives b."""
    ca, cb = rgb(a), rgb(b)
    return hexof(tuple(x + (y - x) * t for x, y in zip(ca, cb)))


def dark(c, t=0.45):
    """The outline shade: the colour pulled towards a warm near-black, keeping its hue."""
    return mix(c, "#2a140c", t)


def light(c, t=0.5):
    return mix(c, "#fffbea", t)


def fmt(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


class Doc:
    """One SVG picture. Gradients and clip paths get ids that are unique in the document."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs, self.body = [], []
        self._ids = 0

    def uid(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def add(self, element):
        self.body.append(element)
        return self

    def define(self, element):
        self.defs.append(element)

    def radial(self, stops, cx=0.35, cy=0.3, r=0.75, fx=None, fy=None, units="objectBoundingBox"):
        gid = self.uid("r")
        focus = ""
        if fx is not None:
            focus = ' fx="%s" fy="%s"' % (fmt(fx), fmt(fy))
        self.define('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s gradientUnits="%s">%s'
                    '</radialGradient>' % (gid, fmt(cx), fmt(cy), fmt(r), focus, units,
                                           stops_svg(stops)))
        return "url(#%s)" % gid

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
        gid = self.uid("l")
        self.define('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s" gradientUnits="%s">'
                    '%s</linearGradient>' % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), units,
                                             stops_svg(stops)))
        return "url(#%s)" % gid

    def clip(self, shape_svg):
        cid = self.uid("c")
        self.define('<clipPath id="%s">%s</clipPath>' % (cid, shape_svg))
        return "url(#%s)" % cid

    def blur(self, deviation):
        fid = self.uid("b")
        self.define('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                    '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, fmt(deviation)))
        return "url(#%s)" % fid

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" '
                'viewBox="0 0 %s %s"><defs>%s</defs>%s</svg>\n' %
                (fmt(self.width), fmt(self.height), fmt(self.width), fmt(self.height),
                 "".join(self.defs), "".join(self.body)))


def stops_svg(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' %
                   (fmt(offset), colour, fmt(opacity)))
    return "".join(out)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, fmt(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


def path(d, **kw):
    return '<path d="%s" %s/>' % (d, attrs(**kw))


def circle(cx, cy, r, **kw):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (fmt(cx), fmt(cy), fmt(r), attrs(**kw))


def ellipse(cx, cy, rx, ry, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry),
                                                            attrs(**kw))


def rect(x, y, w, h, r=0, **kw):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
        fmt(x), fmt(y), fmt(w), fmt(h), fmt(r), attrs(**kw))


def group(children, **kw):
    return "<g %s>%s</g>" % (attrs(**kw), "".join(children))


def text(x, y, content, size, **kw):
    kw.setdefault("font_family", "DejaVu Sans")
    kw.setdefault("font_weight", "bold")
    kw.setdefault("text_anchor", "middle")
    return '<text x="%s" y="%s" font-size="%s" %s>%s</text>' % (fmt(x), fmt(y), fmt(size),
                                                               attrs(**kw), content)


def polygon(points, **kw):
    return '<polygon points="%s" %s/>' % (" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points),
                                         attrs(**kw))


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def solid(doc, shape, colour, outline=OUTLINE, light_at=(0.32, 0.28), gloss=True,
          outline_colour=None):
    """A shape in the house style: lit body, shadow rim, gloss, outline. `shape` is a function
    that returns the SVG element for the given keyword attributes, so one outline serves the
    clip path, the fill and the stroke."""
    hi, lo = light(colour, 0.55), dark(colour, 0.28)
    fill = doc.radial([(0, hi), (0.45, colour), (1, lo)], cx=light_at[0], cy=light_at[1], r=0.85)
    parts = [shape(fill=fill)]
    if gloss:
        clip = doc.clip(shape())
        parts.append(group([shape(fill="none", stroke=light(colour, 0.75), stroke_width=2.2,
                                  stroke_opacity=0.55, transform="translate(2.2 2.2)")],
                           clip_path=clip))
    parts.append(shape(fill="none", stroke=outline_colour or dark(colour), stroke_width=outline,
                       stroke_linejoin="round"))
    return "".join(parts)


def shine(cx, cy, rx, ry, angle=-35, opacity=0.75):
    """The highlight of the top-left light: a soft white streak and a dot."""
    return group([
        ellipse(cx, cy, rx, ry, fill="#ffffff", fill_opacity=opacity,
                transform="rotate(%s %s %s)" % (fmt(angle), fmt(cx), fmt(cy))),
        circle(cx + rx * 0.9, cy + ry * 1.9, min(rx, ry) * 0.55, fill="#ffffff",
               fill_opacity=opacity * 0.8),
    ])


def leaf(doc, x, y, length, width, angle, colour="#5cb83a"):
    """A leaf from its stalk point, pointing along `angle` (degrees, 0 = right)."""
    d = "M0,0 C%s,%s %s,%s %s,0 C%s,%s %s,%s 0,0 Z" % (
        fmt(length * 0.3), fmt(-width), fmt(length * 0.75), fmt(-width * 0.9), fmt(length),
        fmt(length * 0.75), fmt(width * 0.9), fmt(length * 0.3), fmt(width))
    vein = "M%s,0 L%s,0" % (fmt(length * 0.12), fmt(length * 0.8))
    body = solid(doc, lambda **kw: path(d, **kw), colour, outline=2.4, gloss=False,
                 light_at=(0.3, 0.2))
    return group([body, path(vein, fill="none", stroke=dark(colour, 0.3), stroke_width=1.4,
                             stroke_linecap="round")],
                 transform="translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(angle)))


def soft_shadow(doc, cx, cy, rx, ry, opacity=0.28):
    fill = doc.radial([(0, "#3a2414", opacity), (1, "#3a2414", 0)], cx=0.5, cy=0.5, r=0.5)
    return ellipse(cx, cy, rx, ry, fill=fill)


def glow(doc, cx, cy, r, colour="#fff6c8", opacity=0.9):
    fill = doc.radial([(0, colour, opacity), (0.55, colour, opacity * 0.45), (1, colour, 0)],
                      cx=0.5, cy=0.5, r=0.5)
    return circle(cx, cy, r, fill=fill)


def embed(svg_text, x, y, w, h, prefix, extra=""):
    """Another picture of ours placed inside this one, its ids renamed so they cannot clash
    with the ids of the host document."""
    inner = svg_text.strip()
    inner = inner.replace('id="', 'id="%s' % prefix).replace("url(#", "url(#%s" % prefix)
    head_end = inner.index(">")
    body = inner[head_end + 1:inner.rindex("</svg>")]
    vb = inner[inner.index('viewBox="') + 9:]
    vb = vb[:vb.index('"')]
    return '<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s" %s>%s</svg>' % (
        fmt(x), fmt(y), fmt(w), fmt(h), vb, extra, body)
