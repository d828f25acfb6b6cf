"""The particle pictures as SVG: small, soft, mostly white so that a particle's colour tints
them (the engine multiplies the picture by the particle colour). Each is drawn on a 64 x 64
canvas; the build renders it at 128 x 128."""

SIZE = 64


def _svg(body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 64 64"><defs>%s</defs>%s</svg>\n' % (SIZE, SIZE, defs, body))


def _glow(gid, stops):
    return ('<radialGradient id="%s" cx="32" cy="32" r="32" gradientUnits="userSpaceOnUse">%s'
            '</radialGradient>' % (gid, "".join(
                '<stop offset="%s" stop-color="#fff" stop-opacity="%s"/>' % s for s in stops)))


def _star_points(cx, cy, outer, inner, points=5, turn=-90.0):
    import math
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        out.append("%.2f,%.2f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return " ".join(out)


TEXTURES = {
    # A soft warm glow with a four-point twinkle: the all-purpose sparkle.
    "spark": _svg(
        '<circle cx="32" cy="32" r="32" fill="url(#g)"/>'
        '<polygon points="%s" fill="#fff"/>' % _star_points(32, 32, 30, 4.5, 4, -90),
        _glow("g", [("0", "0.95"), ("0.25", "0.55"), ("0.6", "0.12"), ("1", "0")])),
    # A rounded five-point star with a soft rim of light.
    "star": _svg(
        '<circle cx="32" cy="32" r="32" fill="url(#g)"/>'
        '<polygon points="%s" fill="#fff" stroke="#fff" stroke-width="5" '
        'stroke-linejoin="round"/>' % _star_points(32, 33, 22, 9.5),
        _glow("g", [("0", "0.5"), ("0.55", "0.18"), ("1", "0")])),
    # A juice drop: a teardrop with a highlight, for the splash.
    "drop": _svg(
        '<path d="M32 8 C40 22 48 30 48 40 A16 16 0 0 1 16 40 C16 30 24 22 32 8 Z" '
        'fill="#fff" fill-opacity="0.92"/>'
        '<ellipse cx="26" cy="40" rx="4" ry="6" fill="#fff"/>'),
    # A leaf with its vein, pale so the particle colour gives it green, gold or purple.
    "leaf": _svg(
        '<path d="M10 54 C10 28 28 10 56 8 C54 36 36 54 10 54 Z" fill="#f2f2f2" '
        'stroke="#cfcfcf" stroke-width="2.5" stroke-linejoin="round"/>'
        '<path d="M12 52 C24 40 36 28 50 14" fill="none" stroke="#bdbdbd" '
        'stroke-width="2.5" stroke-linecap="round"/>'
        '<path d="M26 38 L24 28 M34 30 L34 20 M30 34 L40 34 M22 44 L32 44" fill="none" '
        'stroke="#d0d0d0" stroke-width="1.8" stroke-linecap="round"/>'),
    # A six-armed snowflake.
    "flake": _svg(
        '<circle cx="32" cy="32" r="30" fill="url(#g)"/>'
        '<g stroke="#fff" stroke-width="4" stroke-linecap="round" fill="none">'
        + "".join('<g transform="rotate(%d 32 32)"><path d="M32 8 L32 56"/>'
                  '<path d="M32 16 L26 11 M32 16 L38 11 M32 48 L26 53 M32 48 L38 53"/></g>'
                  % a for a in (0, 60, 120)) + '</g>',
        _glow("g", [("0", "0.6"), ("0.5", "0.15"), ("1", "0")])),
    # An ice shard: a sharp sliver with a bright edge.
    "shard": _svg(
        '<polygon points="30,4 44,26 36,60 20,34" fill="#fff" fill-opacity="0.75"/>'
        '<polygon points="30,4 44,26 34,30" fill="#fff"/>'
        '<polyline points="30,4 20,34 36,60" fill="none" stroke="#fff" stroke-width="2"/>'),
    # A bubble: a clear sphere with a rim and a window highlight.
    "bubble": _svg(
        '<circle cx="32" cy="32" r="27" fill="url(#g)" stroke="#fff" stroke-width="3" '
        'stroke-opacity="0.9"/>'
        '<path d="M18 26 A16 16 0 0 1 30 15" fill="none" stroke="#fff" stroke-width="5" '
        'stroke-linecap="round"/>',
        '<radialGradient id="g" cx="32" cy="32" r="28" gradientUnits="userSpaceOnUse">'
        '<stop offset="0.5" stop-color="#fff" stop-opacity="0.05"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0.45"/></radialGradient>'),
    # A soft round dot: dust and puffs.
    "dot": _svg(
        '<circle cx="32" cy="32" r="32" fill="url(#g)"/>',
        _glow("g", [("0", "1"), ("0.45", "0.7"), ("1", "0")])),
}
