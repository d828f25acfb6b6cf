#!/usr/bin/env python3
"""Checks of the level sources and of the shipped level data.

Usage: test_levels.py REPO [sources|tiled|shipped]

- sources: damaged sources are refused with FILE:LINE, and every shipped source survives the
  trip to a map and back unchanged.
- tiled: every shipped source goes to a map, through Tiled's own export, and back unchanged
  (exit 77, skipped, without Tiled outside CI).
- shipped: the shipped data agrees with itself: a map and a button position for every level,
  ids from 10001 without gaps, unlock stars within reach, a breather after every hard level,
  bands that follow the difficulty curve,
  star gates every 15 to 20 levels, lessons naming existing levels, widgets and grids, and the
  committed maps, plist and tables as the build makes them from the sources.
"""

import json
import os
import plistlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = None


def load_modules():
    sys.path.insert(0, os.path.join(REPO, "assets-src", "levels"))
    global levelsource, levelmap
    import levelmap  # noqa: F401
    import levelsource  # noqa: F401


def shipped_sources():
    folder = os.path.join(REPO, "assets-src", "levels", "sources")
    return [os.path.join(folder, name) for name in sorted(os.listdir(folder))
            if name.endswith(".level")]


GOOD = """# A note.
kind:    collect
target:  fruit2 10, ice 4
limit:   20 moves
stars:   1000 2000 3000
unlock:  0
colours: 10 10 10 10 10 10
band:    easy
board:
  G.   G.   G.   G.   G.   G.   G.   G.   G.
  .    .    .    .    .    .    .    .    .
  .    .    .    .    Ea.  .    .    .    .
  .    .    ./i1 .    .    .    .    .    .
  #    .    .    .    .    .    .    .    #
  .    .    .    .    .    .    .    .    .
  .    .    .    .    .    .    Xa.  .    .
  .    .    .    .    .    .    .    .    .
  .    .    .    .    .    .    .    .    .
"""


class DamagedSources(unittest.TestCase):
    # (what is changed, replace this, by that, the line named, words of the message)
    CASES = [
        ("unknown kind", "kind:    collect", "kind:    colect", 2, "not one of"),
        ("target name", "fruit2 10", "fruit9 10", 3, "NAME COUNT"),
        ("colour target on five colours", "10 10 10 10 10 10", "10 10 10 10 10", 3,
         "all six colours"),
        ("limit unit", "20 moves", "20 seconds", 4, "N moves"),
        ("stars not increasing", "1000 2000 3000", "1000 3000 2000", 5, "increasing"),
        ("band", "band:    easy", "band:    tricky", 8, "band is one of"),
        ("unknown field", "unlock:  0", "unlocks: 0", 6, "unknown field"),
        ("short row", "  .    .    ./i1 .    .    .    .    .    .",
         "  .    .    ./i1 .    .    .    .    .", 13, "row 4 has 8 grids"),
        ("bad token", "./i1", "9/i1", 13, "not a grid token"),
        ("bad block", "./i1", "./q1", 13, "not a block stack"),
        ("stack without a tile", "./i1", "./i3s3", 13, "has no tile"),
        ("portal without exit", "Xa.", "Xb.", 12, "portal 'a'"),
        ("two gates", "Ea.", "Ea@.", 12, "two gates"),
        ("missing rows", "  .    .    .    .    .    .    .    .    .\n"
         "  .    .    .    .    .    .    .    .    .\n", "", 17, "has 7 rows"),
    ]

    def test_each_damage_is_refused_naming_file_and_line(self):
        for what, old, new, line, words in self.CASES:
            with self.subTest(what):
                self.assertIn(old, GOOD)
                text = GOOD.replace(old, new, 1)
                with self.assertRaises(levelsource.LevelError) as caught:
                    levelsource.parse(text, "sources/10009.level")
                message = str(caught.exception)
                self.assertTrue(message.startswith("sources/10009.level:%d: " % line), message)
                self.assertIn(words, message)

    def test_portals_feeding_each_other_without_a_generator_are_refused(self):
        # Column 0 is fed from column 8's bottom and column 8 from column 0's: a closed loop.
        rows = ["Xb. G. G. G. # G. G. G. Xa."] + [". . . . # . . . ."] * 7 + \
               ["Ea. . . . # . . . Eb."]
        head = GOOD.split("board:")[0].replace("fruit2 10, ice 4", "fruit2 10")
        text = head + "board:\n" + "\n".join("  " + r for r in rows) + "\n"
        with self.assertRaises(levelsource.LevelError) as caught:
            levelsource.parse(text, "sources/10009.level")
        self.assertIn("circle for ever", str(caught.exception))
        self.assertTrue(str(caught.exception).startswith("sources/10009.level:10: "))

    def test_the_good_source_reads(self):
        level = levelsource.parse(GOOD, "sources/10009.level")
        self.assertEqual(level.level_row(), [10009, 4, 0, "1000,2000,3000", 1,
                                             "1102:0:10,2130:1:4", "0,20",
                                             "0:10,1:10,2:10,3:10,4:10,5:10"])
        self.assertEqual(level.portals(), {"a": (46, 62)})

    def test_a_map_without_a_layer_or_with_a_stray_tile_is_refused(self):
        level = levelsource.parse(GOOD, "sources/10009.level")
        tmx = levelmap.to_tmx(level)
        cases = [
            ("layer missing", tmx.replace('name="layer2"', 'name="layerX"'), "no layer 'layer2'"),
            ("stray block tile", tmx.replace(",54,", ",99,", 1), "not a block stack"),
            ("truncated", tmx[: len(tmx) // 2], "not a tile map"),
        ]
        for what, text, words in cases:
            with self.subTest(what):
                with self.assertRaises(levelsource.LevelError) as caught:
                    levelmap.from_tmx(text, "map/10009.tmx", 10009)
                self.assertTrue(str(caught.exception).startswith("map/10009.tmx:"))
                self.assertIn(words, str(caught.exception))

    def test_shipped_sources_go_to_a_map_and_back_unchanged(self):
        for path in shipped_sources():
            with self.subTest(os.path.basename(path)):
                with open(path) as handle:
                    text = handle.read()
                level = levelsource.parse(text, path)
                back = levelmap.from_tmx(levelmap.to_tmx(level), path, level.id)
                self.assertEqual(back.text(), text)


def tiled_round_trip():
    if not shutil.which("tiled"):
        if os.environ.get("CI"):
            print("tiled is not installed; tools/ci/deps.sh installs it")
            return 1
        print("SKIPPED: tiled is not installed")
        return 77
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=work,
                   XDG_CONFIG_HOME=work + "/config", XDG_CACHE_HOME=work + "/cache")
        os.chmod(work, 0o700)
        for path in shipped_sources():
            with open(path) as handle:
                text = handle.read()
            level = levelsource.parse(text, path)
            built, exported = os.path.join(work, "in.tmx"), os.path.join(work, "out.tmx")
            with open(built, "w") as handle:
                handle.write(levelmap.to_tmx(level))
            run = subprocess.run(["tiled", "--export-map", "tmx", built, exported], env=env,
                                 capture_output=True, text=True, timeout=120)
            with open(exported) as handle:
                back = levelmap.from_tmx(handle.read(), exported, level.id).text()
            if run.returncode != 0 or back != text:
                failures += 1
                print("CHANGED by Tiled: %s\n%s" % (path, run.stderr))
    print("tiled round trip: %d sources, %d changed" % (len(shipped_sources()), failures))
    return 1 if failures else 0


def segment_distance(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / float(dx * dx + dy * dy)))
    return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5


class ShippedLevels(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(REPO, "assets-src", "data", "Prototype.json")) as handle:
            cls.data = json.load(handle)
        with open(os.path.join(REPO, "publish", "levelifo.plist"), "rb") as handle:
            cls.positions = plistlib.load(handle)
        cls.levels = [levelsource.read(p) for p in shipped_sources()]
        cls.rows = {int(k): v for k, v in cls.data["Level"].items() if k != "columnNames"}

    def column(self, row, name):
        return row[self.data["Level"]["columnNames"].index(name)]

    def test_every_level_has_a_map_and_a_position_and_ids_run_from_10001(self):
        ids = sorted(self.rows)
        self.assertEqual(ids, list(range(10001, 10001 + len(ids))))
        for level_id in ids:
            self.assertTrue(os.path.exists(os.path.join(REPO, "publish", "map",
                                                        "%d.tmx" % level_id)), level_id)
        # One more place than levels: the button beyond the last level and the cloud.
        self.assertEqual(sorted(int(k) for k in self.positions),
                         list(range(1, len(ids) + 2)))
        for text in self.positions.values():
            x, y = (int(v) for v in text.split(",", 1))
            self.assertTrue(0 <= x <= 720 - 106 and y > 0, text)

    def test_every_button_post_stands_on_the_drawn_path(self):
        # The path as the map's tiles draw it (their SVG), laid out as the map lays them: tile
        # 0 at the bottom, then tiles 1 to 8 over and over, 640 units each.
        sys.path.insert(0, os.path.join(REPO, "assets-src", "ui"))
        import mapscreen
        drawn = {}
        for number in range(9):
            art = mapscreen.tile(640 * number, start=number == 0)()
            found = re.search(r'<path d="M([^"]*)" stroke="#d8b57a" stroke-width="(\d+)"', art)
            self.assertIsNotNone(found, "tile %d draws no path" % number)
            points = [tuple(float(v) for v in p.split()) for p in found.group(1).split(" L")]
            drawn[number] = (points, float(found.group(2)) / 2)
        post_half_width = 6
        for number, text in sorted(self.positions.items(), key=lambda item: int(item[0])):
            x, y = (int(v) for v in text.split(",", 1))
            row = y // 640
            points, half_width = drawn[0 if row == 0 else (row - 1) % 8 + 1]
            foot = (x + 48, 640 - (y - 640 * row))
            distance = min(segment_distance(foot, a, b) for a, b in zip(points, points[1:]))
            self.assertLessEqual(distance + post_half_width, half_width,
                                 "the post of button %s (%s) stands %.0f units off the path's "
                                 "middle" % (number, text, distance))

    def test_unlock_stars_never_ask_more_than_the_levels_before_can_give(self):
        for number, level_id in enumerate(sorted(self.rows)):
            unlock = self.column(self.rows[level_id], "unlockStar")
            self.assertLessEqual(unlock, 3 * number, level_id)

    def test_star_gates_come_every_15_to_20_levels(self):
        gates = [level.id for level in self.levels if level.unlock() > 0]
        self.assertTrue(gates, "no star gate")
        previous = 10001
        for gate in gates:
            self.assertTrue(15 <= gate - previous <= 20, "gate %d after %d" % (gate, previous))
            previous = gate
        self.assertLessEqual(self.levels[-1].id - previous, 20)

    def test_a_breather_follows_every_hard_level(self):
        for level, following in zip(self.levels, self.levels[1:]):
            if level.band() in ("hard", "very-hard"):
                self.assertIn(following.band(), ("easy", "medium"),
                              "%d is %s, %d is %s" % (level.id, level.band(), following.id,
                                                      following.band()))

    def test_bands_follow_the_curve(self):
        # An easy breather late on, or a hard level where the map is still gentle, is a band
        # the curve does not ask for there: retune the level to the band its place asks.
        for index, level in enumerate(self.levels):
            low, high = levelsource.curve_asks(self.levels, index)
            band_low, band_high = levelsource.BAND_RANGES[level.band()]
            self.assertTrue(band_low <= high and low <= band_high,
                            "%d is %s (%.2f-%.2f), the curve asks %.2f-%.2f there"
                            % (level.id, level.band(), band_low, band_high, low, high))

    def test_every_kind_grid_gate_and_block_is_used(self):
        kinds, grids, blocks = set(), set(), set()
        for level in self.levels:
            kinds.add(level.kind())
            for _, _, grid in level.grids():
                grids.update(k for k, on in (("generator", grid.generator),
                                             ("bug exit", grid.bug_gate),
                                             ("portal", bool(grid.exit)),
                                             ("hole", grid.hole)) if on)
                blocks.update(c for c in re.sub(r"\d", "", grid.stack))
        self.assertEqual(kinds, set(levelsource.KINDS))
        self.assertEqual(grids, {"generator", "bug exit", "portal", "hole"})
        self.assertEqual(blocks, set("cprism"))

    def test_lessons_name_existing_levels_widgets_and_grids(self):
        widgets = {"levelselect_position_levelbutton1", "main_start",
                   "fight_steppanel_backimage", "fight_limitpanel_time_image_57",
                   "tools_node_pineapple", "tools_node_scoop", "tools_node_hand"}
        steps = {k: v for k, v in self.data.get("Tutorial", {}).items() if k != "columnNames"}
        names = self.data.get("Tutorial", {}).get("columnNames", [])
        by_id = {level.id: level for level in self.levels}
        lists = self.data.get("TutorialList", {})
        for key, row in lists.items():
            if key == "columnNames":
                continue
            level_id, place = divmod(int(key), 10)
            with self.subTest(lesson=key):
                self.assertIn(level_id, by_id)
                self.assertIn(place, (1, 2))
                cells = {(x, y) for x, y, g in by_id[level_id].grids() if not g.hole}
                for step in row[lists["columnNames"].index("tutorialList")].split(","):
                    self.assertIn(step, steps)
                    text = steps[step][names.index("param")]
                    param = json.loads(text) if text else {}
                    if "name" in param:
                        self.assertIn(param["name"], widgets)
                    for field in ("grid", "fromGrid", "toGrid", "grid1", "grid2"):
                        if field in param and param[field] != "-1,-1":
                            x, y = (int(v) for v in param[field].split(","))
                            self.assertIn((x, y), cells, "%s %s" % (field, param[field]))
                    for grid in param.get("grids", []):
                        x, y = (int(v) for v in grid.split(","))
                        self.assertIn((x, y), cells, grid)

    def test_the_committed_files_are_what_the_build_makes(self):
        with tempfile.TemporaryDirectory() as work:
            data = os.path.join(work, "Prototype.json")
            shutil.copy(os.path.join(REPO, "assets-src", "data", "Prototype.json"), data)
            subprocess.run([os.path.join(REPO, "assets-src", "levels", "build"),
                            work, "--data", data], check=True, capture_output=True)
            for name in sorted(os.listdir(os.path.join(work, "map"))) + ["levelifo.plist"]:
                relative = name if name.endswith(".plist") else os.path.join("map", name)
                with open(os.path.join(work, relative), "rb") as made, \
                        open(os.path.join(REPO, "publish", relative), "rb") as committed:
                    self.assertEqual(made.read(), committed.read(), relative + " is stale")
            with open(data) as made:
                self.assertEqual(json.load(made), self.data, "Prototype.json is stale")
            shipped = {n for n in os.listdir(os.path.join(REPO, "publish", "map"))}
            self.assertEqual(shipped, set(os.listdir(os.path.join(work, "map"))))


def main():
    global REPO
    if len(sys.argv) < 2 or sys.argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if len(sys.argv) > 1 else 2
    REPO = os.path.abspath(sys.argv[1])
    what = sys.argv[2] if len(sys.argv) > 2 else "sources"
    load_modules()
    if what == "tiled":
        return tiled_round_trip()
    suite = {"sources": DamagedSources, "shipped": ShippedLevels}.get(what)
    if suite is None:
        print("test_levels.py: unknown check %s" % what)
        return 2
    result = unittest.TextTestRunner(verbosity=2).run(
        unittest.defaultTestLoader.loadTestsFromTestCase(suite))
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
