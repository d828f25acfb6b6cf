"""Digit strips: twelve equal glyphs "0123456789:;" side by side. The last two glyphs together
draw one sign two glyphs wide, so the text ":;" shows it: a tick (a target done) or an
infinity loop (unlimited energy)."""
from svg import doc, uid

CHARS = "0123456789"


def strip(w, h, top, bottom, outline, sign="tick", sw=None):
    sw = sw if sw is not None else max(2.0, round(h * 0.1, 1))
    fs = min((h - 2 * sw - 1) / 0.73, (w - sw) / 0.70)
    base = (h + 0.73 * fs) / 2.0
    gid = uid("d")
    body = ('<defs><linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%g" x2="0" '
            'y2="%g"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient></defs>' % (gid, base - 0.73 * fs, base, top, bottom))
    for i, c in enumerate(CHARS):
        body += ('<text x="%.2f" y="%.2f" font-family="DejaVu Sans" font-weight="bold" '
                 'font-size="%.2f" text-anchor="middle" fill="url(#%s)" stroke="%s" '
                 'stroke-width="%g" stroke-linejoin="round" paint-order="stroke">%s</text>'
                 % (w * (i + 0.5), base, fs, gid, outline, sw, c))
    body += _sign(10 * w, 2 * w, h, sign, "url(#%s)" % gid, outline, sw)
    return doc(12 * w, h, body)


def _sign(x, w, h, kind, fill, outline, sw):
    m = sw + 1
    if kind == "infinity":
        lw = max(3.0, h * 0.16)
        # The outline reaches half its width beyond the loop: kept inside the sign's own two
        # glyphs, or the 9 before it shows a sliver of it.
        m = (lw + 2 * sw) / 2.0 + 1
        cy, rx, ry = h / 2.0, (w - 2 * m) / 4.0, (h - 2 * m) / 2.6
        cx = x + w / 2.0
        d = ("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z"
             % (cx, cy,
                cx + rx * 0.6, cy - ry * 1.3, cx + 2 * rx, cy - ry * 1.3, cx + 2 * rx, cy,
                cx + 2 * rx, cy + ry * 1.3, cx + rx * 0.6, cy + ry * 1.3, cx, cy,
                cx - rx * 0.6, cy - ry * 1.3, cx - 2 * rx, cy - ry * 1.3, cx - 2 * rx, cy,
                cx - 2 * rx, cy + ry * 1.3, cx - rx * 0.6, cy + ry * 1.3, cx, cy))
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
                '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
                % (d, outline, lw + 2 * sw, d, fill, lw))
    # A tick, heavy at the bottom.
    lw = max(3.0, h * 0.18)
    d = "M%g %g L%g %g L%g %g" % (x + w * 0.2, h * 0.52, x + w * 0.42, h - m - lw / 2,
                                   x + w * 0.82, m + lw / 2)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"/><path d="%s" fill="none" stroke="%s" stroke-width="%g" '
            'stroke-linecap="round" stroke-linejoin="round"/>' % (d, outline, lw + 2 * sw, d, fill, lw))


# name -> (glyph width, glyph height, fill top, fill bottom, outline, sign). Names are resource
# names under publish/.
STRIPS = {
    # Level buttons on the map, 26 x 29 from '0'.
    "ui/number_LevelPoint-2.png": (26, 29, "#f3ede4", "#c9c0b3", "#4e473f", "tick"),
    "ui/number_LevelPoint0.png": (26, 29, "#ffffff", "#fff0b8", "#7a3a06", "tick"),
    "ui/number_LevelPoint1.png": (26, 29, "#fffbe0", "#ffd75a", "#6a3a00", "tick"),
    "ui/number_LevelPoint2.png": (26, 29, "#ffffff", "#d8f0ff", "#0f4f86", "tick"),
    "ui/number_LevelPoint3.png": (26, 29, "#fff9d0", "#ffc21a", "#8a2a00", "tick"),
    # Score pops over the board, 15 x 22 from '0'.
    "images/number_ScorePop.png": (15, 22, "#ffffff", "#ffe066", "#7a3206", "tick"),
    # The HUD.
    "ui/num_moves.png": (34, 46, "#ffb13b", "#e2530b", "#5a2000", "tick"),
    "ui/num_time.png": (27, 38, "#ffb13b", "#e2530b", "#5a2000", "tick"),
    "ui/num_score.png": (22, 30, "#ffd23f", "#f08a00", "#5a2a00", "tick"),
    "ui/num_target.png": (22, 30, "#8fe05a", "#2f9a1c", "#123f08", "tick"),
    "ui/num_count.png": (16, 22, "#ffffff", "#ffffff", "#7a1a10", "tick"),
    # Map header, countdowns and panels.
    "ui/num_header.png": (22, 30, "#ffb13b", "#e2530b", "#5a2000", "infinity"),
    "ui/num_timer.png": (14, 20, "#8a4f1e", "#5a2e0c", "#fff4d8", "infinity"),
    "ui/num_panel.png": (26, 36, "#ffb13b", "#e2530b", "#5a2000", "tick"),
    "ui/num_price.png": (20, 28, "#ffffff", "#fff0c0", "#5a2200", "tick"),
    "ui/num_ribbon.png": (24, 34, "#ffffff", "#ffe9a8", "#5a0c06", "tick"),
    "ui/num_combo.png": (46, 62, "#fffbe6", "#ffb21a", "#8a2a00", "tick"),
    "ui/num_countdown.png": (90, 120, "#ffffff", "#ffe27a", "#8a3a00", "tick"),
}
