"""Level sources to tile maps and back.

A map is 11 x 11 tiles of 76 pixels: the 9 x 9 board in the middle, one tile of frame around
it. "layer0" draws the board (a checker of two board squares, nothing in the holes), "layer1"
holds the gates and, as its properties, the portal links (entrance grid key -> exit grid key),
"layer2" the block stacks, "layer3" the cells the level places, "layer4" the generator grids,
"layer6" the frame. The source's fields ride along as map properties, so a map edited in Tiled
converts back to its whole source. The tileset is embedded and points at "elements.png" beside
the maps, so Tiled shows every tile and keeps its id.
"""

import base64
import gzip
import xml.etree.ElementTree as ET
import zlib

import levelsource
import tiles

SIZE = 11
MARGIN = (SIZE - 9) // 2
LAYERS = ["layer0", "layer1", "layer2", "layer3", "layer4", "layer6"]
HIDDEN = {"layer1", "layer2", "layer3", "layer4"}
GID_MASK = 0x1FFFFFFF


def layer_rows(level):
    """Layer name -> SIZE x SIZE tile ids, rows from the top of the map."""
    rows = {name: [[0] * SIZE for _ in range(SIZE)] for name in LAYERS}
    for x, y, grid in level.grids():
        r, c = MARGIN + 8 - y, MARGIN + x
        if grid.hole:
            continue
        rows["layer0"][r][c] = tiles.BOARD_LIGHT if (x + y) % 2 == 0 else tiles.BOARD_DARK
        if grid.entrance:
            rows["layer1"][r][c] = tiles.GATE_ENTRANCE
        elif grid.exit:
            rows["layer1"][r][c] = tiles.GATE_EXIT
        elif grid.bug_gate:
            rows["layer1"][r][c] = tiles.GATE_BUG
        if grid.stack:
            rows["layer2"][r][c] = tiles.STACKS[grid.stack]
        if grid.cell != ".":
            rows["layer3"][r][c] = tiles.CELLS[grid.cell][0]
        if grid.generator:
            rows["layer4"][r][c] = tiles.GRID_GENERATOR
    for r in range(SIZE):
        for c in range(SIZE):
            inside = MARGIN <= r < SIZE - MARGIN and MARGIN <= c < SIZE - MARGIN
            rows["layer6"][r][c] = 0 if inside else tiles.FRAME
    return rows


def esc(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("\n", "&#10;"))


def to_tmx(level):
    rows = layer_rows(level)
    props = [("notes", "\n".join(level.notes))] if level.notes else []
    props += [(f, level.fields[f]) for f in levelsource.FIELDS if f in level.fields]
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" '
           'renderorder="right-down" width="%d" height="%d" tilewidth="%d" tileheight="%d" '
           'infinite="0" nextlayerid="%d" nextobjectid="1">'
           % (SIZE, SIZE, tiles.TILE, tiles.TILE, len(LAYERS) + 1),
           ' <properties>']
    out += ['  <property name="%s" value="%s"/>' % (name, esc(value)) for name, value in props]
    out += [' </properties>',
            ' <tileset firstgid="1" name="elements" tilewidth="%d" tileheight="%d" '
            'tilecount="%d" columns="%d">' % (tiles.TILE, tiles.TILE, tiles.TILE_COUNT,
                                             tiles.COLUMNS),
            '  <image source="elements.png" width="%d" height="%d"/>'
            % (tiles.TILE * tiles.COLUMNS, tiles.TILE * tiles.TILE_COUNT // tiles.COLUMNS),
            ' </tileset>']
    portals = level.portals()
    for layer_id, name in enumerate(LAYERS, 1):
        hidden = ' visible="0"' if name in HIDDEN else ""
        out.append(' <layer id="%d" name="%s" width="%d" height="%d"%s>'
                   % (layer_id, name, SIZE, SIZE, hidden))
        if name == "layer1" and portals:
            out.append("  <properties>")
            out += ['   <property name="%d" type="int" value="%d"/>' % ends
                    for ends in sorted(portals.values())]
            out.append("  </properties>")
        out.append('  <data encoding="csv">')
        out.append(",\n".join(",".join(str(v) for v in row) for row in rows[name]))
        out.append("</data>")
        out.append(" </layer>")
    out.append("</map>")
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------------------------
# Back from a map.

class MapError(levelsource.LevelError):
    pass


def decode_layer(layer, width, height, path):
    data = layer.find("data")
    name = layer.get("name")
    if data is None:
        raise MapError(path, 1, "layer '%s' has no data" % name)
    encoding, compression = data.get("encoding"), data.get("compression")
    try:
        if encoding == "csv":
            values = [int(v) for v in (data.text or "").replace("\n", "").split(",") if v.strip()]
        elif encoding == "base64":
            raw = base64.b64decode((data.text or "").strip())
            if compression == "zlib":
                raw = zlib.decompress(raw)
            elif compression == "gzip":
                raw = gzip.decompress(raw)
            elif compression:
                raise ValueError("compression %s" % compression)
            values = [int.from_bytes(raw[i:i + 4], "little") for i in range(0, len(raw), 4)]
        elif encoding is None:
            values = [int(t.get("gid", "0")) for t in data.findall("tile")]
        else:
            raise ValueError("encoding %s" % encoding)
    except (ValueError, zlib.error, OSError) as problem:
        raise MapError(path, 1, "layer '%s': unreadable data (%s)" % (name, problem))
    if len(values) != width * height:
        raise MapError(path, 1, "layer '%s' has %d tiles, the map %d x %d"
                       % (name, len(values), width, height))
    return [[v & GID_MASK for v in values[r * width:(r + 1) * width]] for r in range(height)]


def read_properties(node):
    props = {}
    holder = node.find("properties")
    if holder is not None:
        for prop in holder.findall("property"):
            value = prop.get("value")
            props[prop.get("name")] = value if value is not None else (prop.text or "")
    return props


def from_tmx(text, path, level_id):
    try:
        root = ET.fromstring(text)
    except ET.ParseError as problem:
        raise MapError(path, problem.position[0], "not a tile map: %s" % problem)
    width, height = int(root.get("width", 0)), int(root.get("height", 0))
    if width != height or width < 9 or (width - 9) % 2:
        raise MapError(path, 1, "the map is %d x %d tiles; it must be square, 9 + 2k wide"
                       % (width, height))
    margin = (width - 9) // 2
    layers = {}
    for layer in root.findall("layer"):
        layers[layer.get("name")] = (layer, decode_layer(layer, width, height, path))
    for name in LAYERS[:5]:
        if name not in layers:
            raise MapError(path, 1, "the map has no layer '%s'" % name)
    level = levelsource.Level(level_id)
    level.path = path
    props = read_properties(root)
    level.notes = props.pop("notes").split("\n") if "notes" in props else []
    for field in levelsource.FIELDS:
        if field in props:
            level.fields[field] = " ".join(props[field].split())
    links = {int(k): int(v) for k, v in read_properties(layers["layer1"][0]).items()
             if k.isdigit() and str(v).isdigit()}
    level.board = [[grid_at(layers, margin, x, y, path) for x in range(9)]
                   for y in range(8, -1, -1)]
    name_portals(level, links, path)
    level.check()
    return level


def tile_of(layers, name, margin, x, y):
    return layers[name][1][margin + 8 - y][margin + x]


CELL_BY_TILE = {tile: token for token, (tile, _, _) in tiles.CELLS.items()}
STACK_BY_TILE = {tile: token for token, tile in tiles.STACKS.items()}


def grid_at(layers, margin, x, y, path):
    grid = levelsource.Grid()
    if tile_of(layers, "layer0", margin, x, y) == 0:
        grid.hole = True
        return grid
    where = "grid %d,%d" % (x, y)
    kind = tile_of(layers, "layer4", margin, x, y)
    if kind not in (0, tiles.GRID_NORMAL, tiles.GRID_GENERATOR):
        raise MapError(path, 1, "%s: layer4 tile %d is not a grid kind" % (where, kind))
    grid.generator = kind == tiles.GRID_GENERATOR
    gate = tile_of(layers, "layer1", margin, x, y)
    if gate not in (0, tiles.GATE_ENTRANCE, tiles.GATE_EXIT, tiles.GATE_BUG):
        raise MapError(path, 1, "%s: layer1 tile %d is not a gate" % (where, gate))
    grid.bug_gate = gate == tiles.GATE_BUG
    grid.entrance = "?" if gate == tiles.GATE_ENTRANCE else ""
    grid.exit = "?" if gate == tiles.GATE_EXIT else ""
    stack = tile_of(layers, "layer2", margin, x, y)
    if stack and stack not in STACK_BY_TILE:
        raise MapError(path, 1, "%s: layer2 tile %d is not a block stack" % (where, stack))
    grid.stack = STACK_BY_TILE.get(stack, "")
    cell = tile_of(layers, "layer3", margin, x, y)
    if cell and cell not in CELL_BY_TILE:
        raise MapError(path, 1, "%s: layer3 tile %d is not a cell" % (where, cell))
    grid.cell = CELL_BY_TILE.get(cell, ".")
    return grid


def name_portals(level, links, path):
    """Letters a, b, ... for the portal links, in the order of their entrances' keys."""
    by_key = {x * 10 + y: grid for x, y, grid in level.grids()}
    for number, (entrance, exit_key) in enumerate(sorted(links.items())):
        letter = chr(ord("a") + number)
        for key, end in ((entrance, "entrance"), (exit_key, "exit")):
            grid = by_key.get(key)
            if grid is None or getattr(grid, end) != "?":
                raise MapError(path, 1, "portal link %d -> %d: grid key %d has no portal %s"
                               % (entrance, exit_key, key, end))
            setattr(grid, end, letter)
    for x, y, grid in level.grids():
        if "?" in (grid.entrance, grid.exit):
            raise MapError(path, 1, "grid %d,%d: a portal without a link in layer1's "
                           "properties" % (x, y))
