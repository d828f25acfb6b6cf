"""Level sources: reading, checking and writing the text file a designer edits.

A source is a few "field: value" lines and a picture of the 9 x 9 board (see README.md). It
parses into a Level; Level.text() writes the canonical form back, so a source read from a map
(see levelmap.py) compares equal to the file it was built from. Every mistake is a LevelError
that names the file and the line.
"""

import os
import re

import tiles

KINDS = {  # kind -> (levelType, targetType)
    "score": (0, 0), "ice": (1, 1), "bugs": (2, 2), "time": (3, 0), "collect": (4, 1),
    "clear": (5, 3)}
BANDS = ["easy", "medium", "hard", "very-hard"]
# Win rate of the strong bot each band asks for (low, high).
BAND_RANGES = {"easy": (0.80, 1.00), "medium": (0.50, 0.90), "hard": (0.25, 0.65),
               "very-hard": (0.08, 0.40)}
# The difficulty curve along the map: the strong bot's mean win rate that each block of
# CURVE_BLOCK levels is tuned to (orchard-sim report prints the measured means), falling from
# block to block. A level's band is what its place on the curve asks (curve_asks).
CURVE_BLOCK = 20
CURVE = [0.90, 0.74, 0.68, 0.62, 0.57, 0.51]
FIELDS = ["kind", "target", "limit", "stars", "unlock", "colours", "band", "teaches"]
OPTIONAL = {"teaches"}

# Removal target names -> (element or group id, ignored digit).
TARGETS = {"fruit": (1100, 1), "multi": (1140, 0), "ice": (2130, 1), "snow": (2210, 1),
           "mud": (2220, 0), "vine": (2110, 0), "purple": (2140, 0), "roach": (2120, 0),
           "lines": (5100, 1), "crosses": (5200, 1), "areas": (5300, 1), "boards": (5400, 0)}
for _c in range(6):
    TARGETS["fruit%d" % _c] = (1100 + _c, 0)
BLOCK_TARGETS = {"ice", "snow", "mud", "vine", "purple", "roach"}

TOKEN = re.compile(r"^(?P<prefix>(?:G|@|E[a-z]|X[a-z])*)(?P<cell>\.|_|\*|B|[0-5][hva]?)?"
                   r"(?:/(?P<stack>[a-z0-9]+))?$")


class LevelError(Exception):
    def __init__(self, path, line, message):
        super().__init__("%s:%s: %s" % (path, line, message))
        self.path, self.line, self.message = path, line, message


class Grid:
    """One token of the board picture."""

    def __init__(self):
        self.hole = False
        self.generator = False
        self.bug_gate = False
        self.entrance = ""   # portal letter
        self.exit = ""
        self.cell = "."      # "." a random fruit, "_" starts empty, else a tiles.CELLS token
        self.stack = ""      # block tokens, bottom first

    def token(self):
        if self.hole:
            return "#"
        prefix = ("G" if self.generator else "") + ("@" if self.bug_gate else "")
        prefix += ("E" + self.entrance if self.entrance else "")
        prefix += ("X" + self.exit if self.exit else "")
        return prefix + self.cell + ("/" + self.stack if self.stack else "")


def parse_token(text):
    """A Grid, or an error message."""
    grid = Grid()
    if text == "#":
        grid.hole = True
        return grid
    match = TOKEN.match(text)
    if not match:
        return "'%s' is not a grid token (see README.md)" % text
    prefix = match.group("prefix")
    i = 0
    while i < len(prefix):
        if prefix[i] == "G":
            grid.generator = True
            i += 1
        elif prefix[i] == "@":
            grid.bug_gate = True
            i += 1
        else:
            letter = prefix[i + 1]
            if prefix[i] == "E":
                grid.entrance = letter
            else:
                grid.exit = letter
            i += 2
    if sum([grid.bug_gate, bool(grid.entrance), bool(grid.exit)]) > 1:
        return "'%s' puts two gates on one grid" % text
    grid.cell = match.group("cell") or "."
    stack = match.group("stack") or ""
    if stack:
        if tiles.split_stack(stack) is None:
            return "'%s': '%s' is not a block stack" % (text, stack)
        if stack not in tiles.STACKS:
            return ("'%s': the stack '%s' has no tile yet; add it to STACKS in tiles.py"
                    % (text, stack))
    grid.stack = stack
    return grid


class Level:
    def __init__(self, level_id):
        self.id = level_id
        self.notes = []
        self.fields = {}
        self.lines = {}       # field -> line number, for messages
        self.board = []       # 9 rows, top row first, of Grid
        self.board_line = 0
        self.row_lines = []   # line number of each board row
        self.path = "<level %d>" % level_id

    def error(self, field, message):
        return LevelError(self.path, self.lines.get(field, self.board_line or 1), message)

    # --- derived data -------------------------------------------------------------------

    def kind(self):
        return self.fields["kind"]

    def level_type(self):
        return KINDS[self.kind()][0]

    def target_type(self):
        return KINDS[self.kind()][1]

    def stars(self):
        return [int(v) for v in self.fields["stars"].split()]

    def unlock(self):
        return int(self.fields["unlock"])

    def band(self):
        return self.fields["band"]

    def colours(self):
        return [int(v) for v in self.fields["colours"].split()]

    def target_entries(self):
        """[(name, count)] of a removal target."""
        entries = []
        for piece in self.fields["target"].split(","):
            words = piece.split()
            entries.append((words[0], int(words[1])))
        return entries

    def target_list(self):
        kind, target = self.kind(), self.fields["target"]
        if kind in ("score", "time"):
            return target
        if kind == "bugs":
            return ",".join(target.split())
        if kind == "clear":
            return "0"
        return ",".join("%d:%d:%d" % (TARGETS[name] + (count,))
                        for name, count in self.target_entries())

    def level_limit(self):
        words = self.fields["limit"].split()
        if words[0] == "none":
            return "2"
        return ("0," if words[1] == "moves" else "1,") + words[0]

    def limit_moves(self):
        words = self.fields["limit"].split()
        return int(words[0]) if len(words) == 2 and words[1] == "moves" else 0

    def refresh_list(self):
        return ",".join("%d:%d" % (c, w) for c, w in enumerate(self.colours()) if w > 0)

    def level_row(self):
        return [self.id, self.level_type(), self.unlock(),
                ",".join(str(s) for s in self.stars()), self.target_type(), self.target_list(),
                self.level_limit(), self.refresh_list()]

    def portals(self):
        """{letter: (entrance key, exit key)}; keys are x * 10 + y."""
        found = {}
        for x, y, grid in self.grids():
            if grid.entrance:
                found.setdefault(grid.entrance, [None, None])[0] = x * 10 + y
            if grid.exit:
                found.setdefault(grid.exit, [None, None])[1] = x * 10 + y
        return {k: tuple(v) for k, v in sorted(found.items())}

    def grids(self):
        """(x, y, Grid) of every position, y 0 at the bottom."""
        for row, grids in enumerate(self.board):
            for x, grid in enumerate(grids):
                yield x, 8 - row, grid

    def relabel_portals(self):
        """Portal letters a, b, ... in the order of their entrances' grid keys, as a map
        read back names them."""
        order = sorted(self.portals().items(), key=lambda item: item[1][0])
        names = {old: chr(ord("a") + n) for n, (old, _) in enumerate(order)}
        for _, _, grid in self.grids():
            grid.entrance = names.get(grid.entrance, "")
            grid.exit = names.get(grid.exit, "")

    # --- checks -------------------------------------------------------------------------

    def check(self):
        for field in FIELDS:
            if field not in self.fields and field not in OPTIONAL:
                raise LevelError(self.path, 1, "the field '%s:' is missing" % field)
        if not self.board:
            raise LevelError(self.path, 1, "the 'board:' picture is missing")
        self.check_kind_target_limit()
        self.check_numbers()
        self.check_board()

    def check_kind_target_limit(self):
        kind = self.fields["kind"]
        if kind not in KINDS:
            raise self.error("kind", "kind '%s' is not one of %s" % (kind, ", ".join(KINDS)))
        target = self.fields["target"]
        if kind in ("score", "time"):
            if not target.isdigit() or int(target) <= 0:
                raise self.error("target", "a %s target is one score, e.g. 'target: 3000'"
                                 % kind)
        elif kind == "bugs":
            values = target.split()
            if not values or not all(v.isdigit() for v in values) or \
                    [int(v) for v in values] != sorted(int(v) for v in values):
                raise self.error("target", "a bugs target is move thresholds in increasing "
                                 "order, e.g. 'target: 0 6 12'")
        elif kind == "clear":
            if target != "all":
                raise self.error("target", "a clear target is 'target: all'")
        else:
            self.check_removal_target(kind)
        limit = self.fields["limit"].split()
        wanted = {"time": "seconds", "clear": None}.get(kind, "moves")
        if wanted is None:
            if limit != ["none"]:
                raise self.error("limit", "a clear level has 'limit: none'")
        elif len(limit) != 2 or not limit[0].isdigit() or limit[1] != wanted or \
                int(limit[0]) <= 0:
            raise self.error("limit", "a %s level has 'limit: N %s'" % (kind, wanted))

    def check_removal_target(self, kind):
        pieces = self.fields["target"].split(",")
        for piece in pieces:
            words = piece.split()
            if len(words) != 2 or words[0] not in TARGETS or not words[1].isdigit() or \
                    int(words[1]) <= 0:
                raise self.error("target", "'%s' is not 'NAME COUNT' with NAME one of %s"
                                 % (piece.strip(), ", ".join(sorted(TARGETS))))
        names = [p.split()[0] for p in pieces]
        if kind == "ice" and (len(names) != 1 or names[0] not in BLOCK_TARGETS):
            raise self.error("target", "an ice level asks for one kind of block, e.g. "
                             "'target: ice 12'")
        if kind == "collect" and len(names) > 4:
            raise self.error("target", "a collect level asks for at most four things")
        coloured = [n for n in names if re.match(r"fruit[0-5]$", n)]
        if coloured and len([w for w in self.fields["colours"].split() if w != "0"]) < 6:
            # The level shifts its colours in every battle: a colour target needs them all.
            raise self.error("target", "a target of one fruit colour needs all six colours "
                             "in 'colours:'")

    def check_numbers(self):
        stars = self.fields["stars"].split()
        if len(stars) != 3 or not all(s.isdigit() for s in stars) or \
                not int(stars[0]) < int(stars[1]) < int(stars[2]) or int(stars[0]) <= 0:
            raise self.error("stars", "stars are three increasing scores, e.g. "
                             "'stars: 3000 6000 9000'")
        if not self.fields["unlock"].isdigit():
            raise self.error("unlock", "unlock is the number of stars the level needs")
        weights = self.fields["colours"].split()
        if not 1 <= len(weights) <= 6 or not all(w.isdigit() for w in weights) or \
                sum(int(w) > 0 for w in weights) < 3:
            raise self.error("colours", "colours are up to six weights (colour 0 first), at "
                             "least three of them above 0, e.g. 'colours: 10 10 10 10 10'")
        if self.fields["band"] not in BANDS:
            raise self.error("band", "band is one of %s" % ", ".join(BANDS))

    def check_board(self):
        portals, first_line = {}, {}
        generators = bug_gates = bugs_on_map = 0
        for x, y, grid in self.grids():
            line = self.row_lines[8 - y] if self.row_lines else self.board_line
            if grid.hole:
                continue
            generators += grid.generator
            bug_gates += grid.bug_gate
            bugs_on_map += grid.cell == "B"
            for letter, end in ((grid.entrance, 0), (grid.exit, 1)):
                if letter:
                    ends = portals.setdefault(letter, [0, 0])
                    ends[end] += 1
                    first_line.setdefault(letter, line)
        for letter, (entrances, exits) in sorted(portals.items()):
            if entrances != 1 or exits != 1:
                raise LevelError(self.path, first_line[letter], "portal '%s' needs one "
                                 "entrance E%s and one exit X%s" % (letter, letter, letter))
        self.check_portal_loops(first_line)
        if generators == 0 and self.kind() != "clear":
            raise self.error("board", "the board has no generator grid (G)")
        if self.kind() == "clear" and bug_gates:
            # Its refills are bugs: an exit under a generator would expel and refill forever.
            raise self.error("board", "a clear level has no bug exit (its refills are bugs)")
        if self.kind() == "bugs" and bug_gates == 0:
            raise self.error("board", "a bugs level needs a bug exit (@)")
        if bugs_on_map > len(self.fields["target"].split()) and self.kind() == "bugs":
            raise self.error("board", "more bugs on the board than the target releases")

    def check_portal_loops(self, first_line):
        """Portals whose exits only feed each other's entrances would pass the same fruit
        round for ever: some column on the way needs a generator."""
        by_pos = {(x, y): grid for x, y, grid in self.grids() if not grid.hole}
        portals = self.portals()
        entrance_column = {key // 10: letter for letter, (key, _) in portals.items()}
        for start in portals:
            letter, seen, fed = start, [], False
            while letter is not None and letter not in seen:
                seen.append(letter)
                column = portals[letter][1] // 10
                fed = fed or any(g.generator for (x, _), g in by_pos.items() if x == column)
                letter = entrance_column.get(column)
            if letter == start and not fed:
                raise LevelError(self.path, first_line[start], "portals %s feed each other and "
                                 "no generator feeds them: fruit would circle for ever"
                                 % ", ".join(seen))

    # --- writing ------------------------------------------------------------------------

    def text(self):
        out = ["# " + note if note else "#" for note in self.notes]
        for field in FIELDS:
            if field in self.fields:
                out.append("%-8s %s" % (field + ":", self.fields[field]))
        out.append("board:")
        tokens = [[g.token() for g in row] for row in self.board]
        width = max(len(t) for row in tokens for t in row)
        for row in tokens:
            out.append("  " + " ".join(t.ljust(width) for t in row).rstrip())
        return "\n".join(out) + "\n"


def curve_asks(levels, index):
    """The win rates (low, high) that the curve asks of levels[index] (the map in order).

    The saw-tooth around the block's mean: a hard level well below it, a very hard one further
    down, a breather (the level after either) or a level that teaches a mechanic above it, and
    every other level on it. The level's band has to reach into this range.
    """
    mean = CURVE[min(index // CURVE_BLOCK, len(CURVE) - 1)]
    band = levels[index].band()
    if band == "hard":
        return mean - 0.30, mean - 0.20
    if band == "very-hard":
        return mean - 0.45, mean - 0.35
    after_peak = index > 0 and levels[index - 1].band() in ("hard", "very-hard")
    if after_peak or "teaches" in levels[index].fields:
        return mean, mean + 0.20
    return mean - 0.05, mean + 0.05


def level_id_of(path):
    name = os.path.basename(path)
    match = re.match(r"^(\d+)\.level$", name)
    if not match:
        raise LevelError(path, 1, "a level source is named <level id>.level")
    return int(match.group(1))


def parse(text, path, level_id=None):
    level = Level(level_id if level_id is not None else level_id_of(path))
    level.path = path
    lines = text.split("\n")
    number = 0
    while number < len(lines):
        raw = lines[number]
        number += 1
        line = raw.strip()
        if not line:
            continue
        if line.startswith("#"):
            if level.fields:
                raise LevelError(path, number, "notes ('#' lines) come before the fields")
            level.notes.append(line[1:].strip())
            continue
        if ":" not in line:
            raise LevelError(path, number, "'%s' is not 'field: value'" % line)
        field, value = line.split(":", 1)
        field, value = field.strip(), " ".join(value.split())
        if field == "board":
            level.board_line = number
            number = parse_board(level, lines, number, path)
            continue
        if field not in FIELDS:
            raise LevelError(path, number, "unknown field '%s' (fields: %s, board)"
                             % (field, ", ".join(FIELDS)))
        if field in level.fields:
            raise LevelError(path, number, "the field '%s' is given twice" % field)
        if level.board:
            raise LevelError(path, number, "fields come before the board")
        level.fields[field] = value
        level.lines[field] = number
    level.check()
    level.relabel_portals()
    return level


def parse_board(level, lines, number, path):
    """Reads the nine rows after 'board:'; returns the next line number."""
    if level.board:
        raise LevelError(path, number, "the board is given twice")
    for row in range(9):
        if number >= len(lines) or not lines[number].strip():
            raise LevelError(path, number + 1, "the board has %d rows, it needs 9" % row)
        tokens = lines[number].split()
        number += 1
        if len(tokens) != 9:
            raise LevelError(path, number, "board row %d has %d grids, it needs 9"
                             % (row + 1, len(tokens)))
        grids = []
        for token in tokens:
            grid = parse_token(token)
            if isinstance(grid, str):
                raise LevelError(path, number, grid)
            grids.append(grid)
        level.board.append(grids)
        level.row_lines.append(number)
    return number


def read(path):
    with open(path, encoding="utf-8") as handle:
        return parse(handle.read(), path)


def read_all(folder):
    paths = sorted(p for p in os.listdir(folder) if p.endswith(".level"))
    return [read(os.path.join(folder, p)) for p in paths]
