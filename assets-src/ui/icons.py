"""Icons of the interface, each drawn in a 100 x 100 box (see svg.place)."""
from svg import (GOLD, GOLD_DARK, RED, RED_DARK, GREEN, GREEN_DARK, WOOD, WOOD_DARK, WOOD_LIGHT,
                 GREY, GREY_DARK, CREAM, disc, rgrad, vgrad, star_path)


def star(fill=GOLD, dark=GOLD_DARK):
    gid, g = rgrad([(0, "#fff6b0"), (0.45, fill), (1, "#e39a12")], cx=0.4, cy=0.35, r=0.7)
    return (g + '<path d="%s" fill="url(#%s)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
            % (star_path(50, 54, 46, 21), gid, dark)
            + '<path d="%s" fill="#ffffff" opacity="0.35"/>' % star_path(40, 40, 12, 5))


def star_slot():
    return ('<path d="%s" fill="#6b4a2a" stroke="#3d2610" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="%s" fill="#52371c"/>' % (star_path(50, 54, 46, 21), star_path(50, 58, 30, 14)))


def coin():
    return (disc(50, 50, 44, GOLD, GOLD_DARK, 5)
            + '<circle cx="50" cy="50" r="31" fill="none" stroke="%s" stroke-width="4" opacity="0.7"/>' % GOLD_DARK
            + '<path d="M50 30 L56 44 L71 45 L59 55 L63 70 L50 62 L37 70 L41 55 L29 45 L44 44 Z" fill="%s" opacity="0.85"/>' % GOLD_DARK)


def heart():
    gid, g = rgrad([(0, "#ff9a8e"), (0.4, "#e8352a"), (1, "#b81c12")], cx=0.35, cy=0.3)
    return (g + '<path d="M50 90 C20 68 6 52 6 33 C6 17 18 7 31 7 C40 7 47 12 50 20 C53 12 60 7 69 7 '
            'C82 7 94 17 94 33 C94 52 80 68 50 90 Z" fill="url(#%s)" stroke="%s" stroke-width="5" '
            'stroke-linejoin="round"/><ellipse cx="28" cy="28" rx="9" ry="6" fill="#fff" opacity="0.55" '
            'transform="rotate(-30 28 28)"/>' % (gid, RED_DARK))


def lock():
    return ('<path d="M28 46 V32 A22 22 0 0 1 72 32 V46" fill="none" stroke="%s" stroke-width="13"/>'
            '<path d="M28 46 V32 A22 22 0 0 1 72 32 V46" fill="none" stroke="#c9c2b5" stroke-width="6"/>'
            % (GREY_DARK,)
            + disc(50, 50, 0.1, GOLD, GOLD_DARK, 0)
            + '<rect x="14" y="42" width="72" height="52" rx="10" fill="%s" stroke="%s" stroke-width="5"/>'
            % (GOLD, GOLD_DARK)
            + '<rect x="20" y="47" width="60" height="8" rx="4" fill="#fff" opacity="0.35"/>'
            '<circle cx="50" cy="64" r="8" fill="%s"/><rect x="46" y="66" width="8" height="16" rx="3" fill="%s"/>'
            % (GOLD_DARK, GOLD_DARK))


def pineapple():
    from svg import uid
    body = ''
    for r in (0, -28, 28, -52, 52):
        body += ('<path d="M50 36 Q42 18 50 4 Q58 22 50 38 Z" fill="#3f9a2c" stroke="#1f5a14" '
                 'stroke-width="3" transform="rotate(%g 50 38)"/>' % (r * 0.9))
    gid, g = rgrad([(0, "#ffe27a"), (0.5, "#f0a92a"), (1, "#c9711a")], cx=0.35, cy=0.35)
    clip = uid("clip")
    body += g + '<ellipse cx="50" cy="66" rx="28" ry="31" fill="url(#%s)"/>' % gid
    hatch = ""
    for k in range(-3, 4):
        hatch += '<path d="M%g 34 L%g 100" stroke="#a8610f" stroke-width="2.5" opacity="0.7"/>' % (50 + k * 10 - 18, 50 + k * 10 + 18)
        hatch += '<path d="M%g 34 L%g 100" stroke="#a8610f" stroke-width="2.5" opacity="0.7"/>' % (50 + k * 10 + 18, 50 + k * 10 - 18)
    body += ('<clipPath id="%s"><ellipse cx="50" cy="66" rx="27" ry="30"/></clipPath>'
             '<g clip-path="url(#%s)">%s</g>' % (clip, clip, hatch))
    body += '<ellipse cx="50" cy="66" rx="28" ry="31" fill="none" stroke="#8a4a0c" stroke-width="4"/>'
    body += '<ellipse cx="40" cy="52" rx="7" ry="10" fill="#fff" opacity="0.35"/>'
    return body


def scoop():
    """A wooden ladle, as the battle's scoop."""
    return ('<path d="M52 46 L90 14" stroke="#6b3b12" stroke-width="13" stroke-linecap="round"/>'
            '<path d="M52 46 L90 14" stroke="#c98a45" stroke-width="7" stroke-linecap="round"/>'
            '<ellipse cx="34" cy="62" rx="28" ry="24" fill="#b87333" stroke="#5b3413" stroke-width="5"/>'
            '<ellipse cx="32" cy="57" rx="19" ry="13" fill="#6b3b12"/>'
            '<ellipse cx="27" cy="53" rx="8" ry="4" fill="#c98a45" opacity="0.8"/>')


def hand():
    """A blue glove with a yellow cuff, as the battle's free hand."""
    return ('<path d="M30 80 Q16 66 16 52 L16 40 Q16 34 22 34 Q28 34 28 42 L28 50 L30 18 Q30 10 37 10 '
            'Q44 10 44 18 L44 42 L46 12 Q46 4 53 4 Q60 4 60 12 L60 42 L62 18 Q62 10 69 10 Q76 10 76 18 '
            'L76 46 L78 32 Q78 25 84 25 Q90 25 90 32 L88 60 Q86 76 72 82 Z" fill="#6ab8f0" '
            'stroke="#1f5a8a" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M36 22 Q36 16 40 16" stroke="#d8f0ff" stroke-width="4" fill="none" stroke-linecap="round"/>'
            '<rect x="26" y="80" width="50" height="16" rx="7" fill="#f6c431" stroke="#a86a06" stroke-width="4"/>')


def clock():
    return (disc(50, 52, 42, "#fff9ea", "#5a3413", 6)
            + '<path d="M50 52 V26 M50 52 L68 62" stroke="#5a3413" stroke-width="7" stroke-linecap="round"/>'
            '<circle cx="50" cy="52" r="5" fill="%s"/>' % RED
            + '<rect x="40" y="2" width="20" height="10" rx="4" fill="#5a3413"/>')


def speaker():
    return ('<path d="M12 38 H30 L54 16 V84 L30 62 H12 Z" fill="#fff4d8" stroke="#5a2e0c" '
            'stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M66 34 Q76 50 66 66 M76 24 Q92 50 76 76" stroke="#fff4d8" stroke-width="7" '
            'fill="none" stroke-linecap="round"/>')


def note():
    return ('<path d="M36 78 V22 L82 12 V68" stroke="#fff4d8" stroke-width="9" fill="none" '
            'stroke-linejoin="round"/><ellipse cx="26" cy="78" rx="14" ry="11" fill="#fff4d8"/>'
            '<ellipse cx="72" cy="68" rx="14" ry="11" fill="#fff4d8"/>')


def slash():
    return ('<path d="M18 18 L82 82" stroke="#6d120c" stroke-width="20" stroke-linecap="round"/>'
            '<path d="M18 18 L82 82" stroke="#ef4b3c" stroke-width="11" stroke-linecap="round"/>')


def question():
    return ('<path d="M32 34 Q32 12 52 12 Q72 12 72 32 Q72 46 56 52 L54 64" stroke="#fff4d8" '
            'stroke-width="13" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
            '<circle cx="54" cy="86" r="8" fill="#fff4d8"/>')


def door():
    return ('<rect x="24" y="10" width="46" height="82" rx="4" fill="#fff4d8"/>'
            '<path d="M70 51 H92 M82 40 L93 51 L82 62" stroke="#fff4d8" stroke-width="9" fill="none" '
            'stroke-linecap="round" stroke-linejoin="round"/><circle cx="60" cy="54" r="5" fill="#5a2e0c"/>')


def gear():
    import math
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 44 if i % 2 == 0 else 33
        pts.append("%.1f,%.1f" % (50 + r * math.cos(a), 50 + r * math.sin(a)))
    return ('<path d="M%s Z" fill="#fff4d8" stroke="#5a2e0c" stroke-width="3" stroke-linejoin="round"/>'
            '<circle cx="50" cy="50" r="14" fill="#5a2e0c"/>' % " L".join(pts))


def plus():
    return ('<path d="M50 14 V86 M14 50 H86" stroke="#fff" stroke-width="20" stroke-linecap="round"/>')


def cross():
    return ('<path d="M22 22 L78 78 M78 22 L22 78" stroke="#fff" stroke-width="17" stroke-linecap="round"/>')


def arrow_right():
    return ('<path d="M16 50 H74 M50 24 L80 50 L50 76" stroke="#fff" stroke-width="15" fill="none" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def retry():
    return ('<path d="M78 52 A29 29 0 1 1 62 25" stroke="#fff" stroke-width="13" fill="none" '
            'stroke-linecap="round"/><path d="M52 8 L78 22 L56 42 Z" fill="#fff" stroke="#fff" '
            'stroke-width="4" stroke-linejoin="round"/>')


def play():
    return '<path d="M30 14 L84 50 L30 86 Z" fill="#fff" stroke="#fff" stroke-width="6" stroke-linejoin="round"/>'


def home():
    return ('<path d="M12 50 L50 14 L88 50" stroke="#fff" stroke-width="12" fill="none" '
            'stroke-linecap="round" stroke-linejoin="round"/><path d="M24 48 V88 H42 V64 H58 V88 H76 V48" '
            'fill="#fff"/>')


def pause():
    return '<rect x="24" y="16" width="18" height="68" rx="5" fill="#fff"/><rect x="58" y="16" width="18" height="68" rx="5" fill="#fff"/>'


def shuffle():
    return ('<path d="M12 30 H34 Q50 30 58 50 Q66 70 82 70 M12 70 H34 Q50 70 58 50 Q66 30 82 30" '
            'stroke="#fff" stroke-width="10" fill="none" stroke-linecap="round"/>'
            '<path d="M74 18 L90 30 L74 42 Z M74 58 L90 70 L74 82 Z" fill="#fff" stroke="#fff" '
            'stroke-width="3" stroke-linejoin="round"/>')


def gift(face="#e8352a", dark=RED_DARK, ribbon=GOLD):
    return ('<rect x="12" y="44" width="76" height="50" rx="6" fill="%s" stroke="%s" stroke-width="5"/>'
            '<rect x="6" y="30" width="88" height="20" rx="6" fill="%s" stroke="%s" stroke-width="5"/>'
            '<rect x="43" y="30" width="14" height="64" fill="%s" stroke="%s" stroke-width="3"/>'
            '<path d="M50 30 Q30 4 20 18 Q14 30 50 30 Q70 4 80 18 Q86 30 50 30 Z" fill="%s" '
            'stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            % (face, dark, face, dark, ribbon, GOLD_DARK, ribbon, GOLD_DARK))


def bug():
    return ('<ellipse cx="50" cy="58" rx="34" ry="32" fill="#e8352a" stroke="#6d120c" stroke-width="5"/>'
            '<path d="M50 28 V90" stroke="#6d120c" stroke-width="4"/>'
            '<circle cx="50" cy="24" r="16" fill="#3a2a22" stroke="#1a120e" stroke-width="4"/>'
            '<circle cx="36" cy="52" r="7" fill="#3a2a22"/><circle cx="64" cy="52" r="7" fill="#3a2a22"/>'
            '<circle cx="38" cy="74" r="6" fill="#3a2a22"/><circle cx="62" cy="74" r="6" fill="#3a2a22"/>'
            '<circle cx="44" cy="21" r="4" fill="#fff"/><circle cx="56" cy="21" r="4" fill="#fff"/>')


def ice():
    return ('<path d="M50 6 L88 28 L88 72 L50 94 L12 72 L12 28 Z" fill="#bfe8ff" stroke="#2f7fb8" '
            'stroke-width="5" stroke-linejoin="round" opacity="0.95"/>'
            '<path d="M50 18 V82 M22 34 L78 66 M78 34 L22 66" stroke="#fff" stroke-width="6" '
            'stroke-linecap="round"/>')


def broom():
    return ('<path d="M70 10 L46 56" stroke="#8a5a2b" stroke-width="9" stroke-linecap="round"/>'
            '<path d="M30 50 L58 62 L50 94 L10 78 Z" fill="#f0c04a" stroke="#9a6a10" stroke-width="5" '
            'stroke-linejoin="round"/><path d="M24 70 L18 84 M34 74 L30 88 M44 78 L40 92" '
            'stroke="#9a6a10" stroke-width="3"/>')


def swap():
    """Two arrows chasing each other: a move (a swap of two fruits)."""
    return ('<path d="M18 40 Q50 8 82 36" stroke="#5a2000" stroke-width="16" fill="none" stroke-linecap="round"/>'
            '<path d="M18 40 Q50 8 82 36" stroke="#ffb13b" stroke-width="9" fill="none" stroke-linecap="round"/>'
            '<path d="M70 24 L92 40 L66 48 Z" fill="#ffb13b" stroke="#5a2000" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M82 62 Q50 94 18 66" stroke="#5a2000" stroke-width="16" fill="none" stroke-linecap="round"/>'
            '<path d="M82 62 Q50 94 18 66" stroke="#ffb13b" stroke-width="9" fill="none" stroke-linecap="round"/>'
            '<path d="M30 78 L8 62 L34 54 Z" fill="#ffb13b" stroke="#5a2000" stroke-width="4" stroke-linejoin="round"/>')
