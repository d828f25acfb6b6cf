"""The tile catalogue of the level maps and the tileset picture that draws it.

A tile id g of the gate, block, cell and grid-kind layers names the "MapElement" row
10000 + g, whose element ids say what the tile places. This catalogue is the one place that
fixes those ids: the build writes the "MapElement" rows from it, draws the tileset picture
"elements.png" from it (tile g is the (g - 1)-th square, ten to a row) and the converter reads
maps back through it. Ids never change meaning once shipped; new stacks take free ids.
"""

TILE = 76            # pixels per tile: the board pitch, so the drawn board matches the cells
COLUMNS = 10
TILE_COUNT = 100

# Board squares of the shape layer (drawn by the game) and the frame of the side layer.
BOARD_LIGHT = 91
BOARD_DARK = 92
FRAME = 93

GRID_NORMAL = 1
GRID_GENERATOR = 2
GATE_ENTRANCE = 3
GATE_EXIT = 4
GATE_BUG = 5
CELL_EMPTY = 19

COLOUR_NAMES = ["red", "orange", "yellow", "green", "blue", "purple"]
# Fill and outline of each fruit colour, after the battle scene's corner tints.
COLOUR_FILL = ["#ff2a2a", "#ff7a1a", "#ffe620", "#2fd62f", "#26a8ff", "#ffd6de"]
COLOUR_LINE = ["#9e0f0f", "#a8460a", "#a68f0a", "#137a13", "#0d5e9a", "#a0707c"]

# Block tokens of the level sources: letter (and level digit) -> element id.
BLOCK_TOKENS = {"c": 2110, "r": 2120, "i": 2130, "i1": 2131, "i2": 2132, "i3": 2133,
                "p": 2140, "s": 2210, "s1": 2211, "s2": 2212, "s3": 2213, "m": 2220}
BLOCK_NAMES = {2110: "vine", 2120: "cockroach", 2130: "ice", 2131: "ice, one layer",
               2132: "ice, two layers", 2133: "ice, three layers", 2140: "purple vine",
               2210: "snow", 2211: "snow, one layer", 2212: "snow, two layers",
               2213: "snow, three layers", 2220: "mud"}

# Block stacks, bottom first, as block tokens -> tile id.
STACKS = {
    "c": 51, "r": 52, "i": 53, "i1": 54, "i2": 55, "i3": 56, "p": 57,
    "s": 58, "s1": 59, "s2": 60, "s3": 61, "m": 62,
    "i1c": 71, "i1s3": 72, "i2c": 73, "i3c": 74, "i1p": 75, "i1s1": 76, "i2s2": 77,
    "i1r": 78, "i2s1": 79, "i1s2": 80,
}
STACK_NAMES = {"i1c": "ice under a vine", "i1s3": "ice under snow"}


def cell_tiles():
    """Cell token -> (tile id, element id, description)."""
    cells = {"*": (17, 1140, "multi-colour fruit"), "B": (18, 1200, "bug"),
             "_": (CELL_EMPTY, -1, "starts empty")}
    for c, name in enumerate(COLOUR_NAMES):
        cells[str(c)] = (11 + c, 1100 + c, "%s fruit" % name)
        cells["%dh" % c] = (21 + c, 1110 + c, "%s horizontal-line fruit" % name)
        cells["%dv" % c] = (31 + c, 1120 + c, "%s vertical-line fruit" % name)
        cells["%da" % c] = (41 + c, 1130 + c, "%s area fruit" % name)
    return cells


CELLS = cell_tiles()


def split_stack(token):
    """"i1c" -> ["i1", "c"]; None when a letter is not a block."""
    parts, i = [], 0
    while i < len(token):
        part = token[i]
        i += 1
        if part in "is" and i < len(token) and token[i].isdigit():
            part += token[i]
            i += 1
        if part not in BLOCK_TOKENS:
            return None
        parts.append(part)
    return parts


def stack_ids(token):
    return [BLOCK_TOKENS[p] for p in split_stack(token)]


def map_elements():
    """Every "MapElement" row: tile id -> (element id text, description), in id order."""
    rows = {GRID_NORMAL: ("3200", "normal grid"), GRID_GENERATOR: ("3100", "generator grid"),
            GATE_ENTRANCE: ("4100", "portal entrance"), GATE_EXIT: ("4200", "portal exit"),
            GATE_BUG: ("4300", "bug exit")}
    for tile, element, description in CELLS.values():
        rows[tile] = (str(element), description)
    for token, tile in STACKS.items():
        ids = stack_ids(token)
        if len(ids) == 1:
            description = BLOCK_NAMES[ids[0]]
        else:
            description = STACK_NAMES.get(token) or " under ".join(
                BLOCK_NAMES[i] for i in ids)
        rows[tile] = (",".join(str(i) for i in ids), description)
    return dict(sorted(rows.items()))


# ---------------------------------------------------------------------------------------------
# The tileset picture: one SVG sheet, rendered once by rsvg-convert.

FONT = 'font-family="DejaVu Sans" font-weight="bold"'


def label(text, y=66, size=13, fill="#2b2115"):
    return ('<text x="38" y="%d" text-anchor="middle" font-size="%d" %s fill="%s">%s</text>'
            % (y, size, FONT, fill, text))


def square(fill, stroke):
    return ('<rect x="2" y="2" width="72" height="72" rx="8" fill="%s" stroke="%s" '
            'stroke-width="3"/>' % (fill, stroke))


def fruit(colour, scale=1.0):
    r = 22 * scale
    return ('<circle cx="38" cy="34" r="%.1f" fill="%s" stroke="%s" stroke-width="3"/>'
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff" opacity="0.55"/>'
            % (r, COLOUR_FILL[colour], COLOUR_LINE[colour], 38 - r * 0.4, 34 - r * 0.4, r * 0.22)
            + label(str(colour), 41, 18, COLOUR_LINE[colour]))


def special(colour, kind):
    overlay = {
        "h": '<rect x="10" y="29" width="56" height="10" rx="4" fill="#ffffff" opacity="0.8"/>',
        "v": '<rect x="33" y="8" width="10" height="52" rx="4" fill="#ffffff" opacity="0.8"/>',
        "a": '<circle cx="38" cy="34" r="29" fill="none" stroke="#2b2115" stroke-width="4" '
             'stroke-dasharray="6 4"/>',
    }[kind]
    return fruit(colour) + overlay + label({"h": "ROW", "v": "COL", "a": "AREA"}[kind], 71, 11)


def multi_colour():
    parts = []
    for c in range(6):
        parts.append('<path d="M38 34 L%.1f %.1f A24 24 0 0 1 %.1f %.1f Z" fill="%s"/>'
                     % tuple(_arc(c) + [COLOUR_FILL[c]]))
    return "".join(parts) + ('<circle cx="38" cy="34" r="24" fill="none" stroke="#4a2a5e" '
                             'stroke-width="3"/>' + label("ALL", 71, 11))


def _arc(c):
    import math
    a0, a1 = math.radians(60 * c - 90), math.radians(60 * c - 30)
    return [38 + 24 * math.cos(a0), 34 + 24 * math.sin(a0),
            38 + 24 * math.cos(a1), 34 + 24 * math.sin(a1)]


def bug():
    return ('<ellipse cx="38" cy="38" rx="20" ry="24" fill="#d9412b" stroke="#6e1a10" '
            'stroke-width="3"/><circle cx="38" cy="16" r="9" fill="#2b2115"/>'
            '<line x1="38" y1="22" x2="38" y2="62" stroke="#6e1a10" stroke-width="2"/>'
            '<circle cx="29" cy="36" r="4" fill="#2b2115"/><circle cx="47" cy="36" r="4" '
            'fill="#2b2115"/><circle cx="30" cy="50" r="3" fill="#2b2115"/>'
            '<circle cx="46" cy="50" r="3" fill="#2b2115"/>')


def block(token):
    level = token[1:] if len(token) > 1 else ""
    kind = token[0]
    if kind == "i":
        cracks = {"": 1, "1": 1, "2": 2, "3": 3}[level]
        lines = "".join('<line x1="%d" y1="12" x2="%d" y2="62" stroke="#ffffff" '
                        'stroke-width="2" opacity="0.8"/>' % (18 + 14 * k, 28 + 14 * k)
                        for k in range(cracks))
        return ('<rect x="4" y="4" width="68" height="68" rx="6" fill="#9fdcff" '
                'fill-opacity="0.6" stroke="#3b8fc4" stroke-width="3"/>' + lines
                + label("ICE" + level, 44, 15, "#0d4f80"))
    if kind == "s":
        return ('<path d="M6 66 Q10 30 26 34 Q30 12 46 22 Q66 18 70 66 Z" fill="#ffffff" '
                'stroke="#9fb3c8" stroke-width="3"/>' + label("SNOW" + level, 56, 12, "#50657a"))
    if kind == "m":
        return ('<path d="M6 64 Q4 20 30 14 Q60 8 70 40 Q74 66 6 64 Z" fill="#7a4a21" '
                'stroke="#4a2a10" stroke-width="3"/><ellipse cx="30" cy="28" rx="9" ry="4" '
                'fill="#ffffff" opacity="0.35"/>' + label("MUD", 50, 13, "#f3e2c8"))
    if kind in "cp":
        colour, dark = ("#3f9b2f", "#1f5a16") if kind == "c" else ("#9b4fd1", "#52237a")
        return ('<path d="M4 14 Q38 40 72 14 M4 62 Q38 36 72 62 M14 4 Q40 38 14 72 '
                'M62 4 Q36 38 62 72" fill="none" stroke="%s" stroke-width="7"/>'
                '<path d="M4 14 Q38 40 72 14 M4 62 Q38 36 72 62" fill="none" stroke="%s" '
                'stroke-width="2"/>' % (colour, dark)
                + label("VINE" if kind == "c" else "PURPLE", 72, 11, dark))
    if kind == "r":
        return ('<g stroke="#2b1a0e" stroke-width="3">'
                '<line x1="14" y1="26" x2="62" y2="50"/><line x1="14" y1="50" x2="62" y2="26"/>'
                '<line x1="12" y1="38" x2="64" y2="38"/></g>'
                '<ellipse cx="38" cy="38" rx="16" ry="22" fill="#6b3b1c" stroke="#2b1a0e" '
                'stroke-width="3"/><circle cx="38" cy="16" r="7" fill="#2b1a0e"/>'
                '<circle cx="34" cy="14" r="2" fill="#ffffff"/><circle cx="42" cy="14" r="2" '
                'fill="#ffffff"/>' + label("ROACH", 72, 10, "#2b1a0e"))
    raise ValueError(token)


def stack(token):
    parts = split_stack(token)
    if len(parts) == 1:
        return block(parts[0])
    # The lower blocks shrink into the corner so the top one stays readable.
    body = ""
    for depth, part in enumerate(parts):
        scale = 0.55 if depth < len(parts) - 1 else 1.0
        offset = 0 if scale == 1.0 else 4
        body += '<g transform="translate(%d %d) scale(%.2f)">%s</g>' % (
            offset, offset, scale, block(part))
    return body


def tile_picture(tile):
    """The SVG body of one tile, in a 76 x 76 box; "" for an unused id."""
    if tile in (BOARD_LIGHT, BOARD_DARK):
        fill = "#a9c77a" if tile == BOARD_LIGHT else "#94b866"
        return '<rect x="0" y="0" width="76" height="76" fill="%s"/>' % fill + (
            '<rect x="1" y="1" width="74" height="74" fill="none" stroke="#7f9f52" '
            'stroke-width="2" opacity="0.6"/>')
    if tile == FRAME:
        return ('<rect x="0" y="0" width="76" height="76" fill="#8a5a32"/>'
                '<path d="M0 20 H76 M0 44 H76 M0 66 H76" stroke="#6d4424" stroke-width="3"/>')
    if tile == GRID_NORMAL:
        return square("#c9dca8", "#7f9f52") + label("GRID", 44, 14)
    if tile == GRID_GENERATOR:
        return (square("#ffe9a8", "#c79a1a") + '<path d="M26 16 H50 V34 H60 L38 58 L16 34 '
                'H26 Z" fill="#e0a91a" stroke="#8a6410" stroke-width="3"/>' + label("NEW", 72, 11))
    if tile in (GATE_ENTRANCE, GATE_EXIT):
        text = "IN" if tile == GATE_ENTRANCE else "OUT"
        return ('<circle cx="38" cy="36" r="30" fill="#6d3fc4" stroke="#3a1d75" '
                'stroke-width="3"/><circle cx="38" cy="36" r="18" fill="none" stroke="#d8c4ff" '
                'stroke-width="4" stroke-dasharray="10 5"/>' + label(text, 42, 16, "#ffffff"))
    if tile == GATE_BUG:
        return ('<ellipse cx="38" cy="56" rx="30" ry="14" fill="#3b2612" stroke="#1e130a" '
                'stroke-width="3"/><path d="M30 10 H46 V30 H56 L38 48 L20 30 H30 Z" '
                'fill="#d9412b" stroke="#6e1a10" stroke-width="3"/>' + label("EXIT", 61, 11,
                                                                             "#ffffff"))
    for token, (cell_tile, _, _) in CELLS.items():
        if cell_tile == tile:
            return cell_picture(token)
    for token, stack_tile in STACKS.items():
        if stack_tile == tile:
            return stack(token)
    return ""


def cell_picture(token):
    if token == "*":
        return multi_colour()
    if token == "B":
        return bug()
    if token == "_":
        return ('<rect x="8" y="8" width="60" height="60" rx="8" fill="none" stroke="#5a5a5a" '
                'stroke-width="3" stroke-dasharray="8 5"/>' + label("EMPTY", 44, 12, "#5a5a5a"))
    colour = int(token[0])
    return fruit(colour) if len(token) == 1 else special(colour, token[1])


def sheet_svg():
    size = TILE * COLUMNS
    body = []
    for tile in range(1, TILE_COUNT + 1):
        picture = tile_picture(tile)
        if picture:
            x, y = (tile - 1) % COLUMNS * TILE, (tile - 1) // COLUMNS * TILE
            body.append('<g transform="translate(%d %d)">%s</g>' % (x, y, picture))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '\n%s\n</svg>\n' % (size, size, size, size, "\n".join(body)))
