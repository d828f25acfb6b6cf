"""The game's sound effects as recipes, one function each, and the table that names them.

Usage: effects.py OUT_DIR [NAME...]   writes OUT_DIR/<name>.wav for every effect (or the named
ones). The table at the bottom gives each effect its loudness (the loudest 50 ms, K-weighted)
and its play cap: how many more times it may start within one second after the first, so a
big cascade stays pleasant instead of stacking twenty copies of one sound.
"""

import multiprocessing
import os
import sys

from synth import (BELL, GLASS, MARIMBA, SOFT, WOOD, mix, noise, note, room, shape, svf,
                   tone)

# Loudness bands: a frequent little sound sits lower than a rare reward.
QUIET = -21.0   # heard dozens of times a minute
NORMAL = -17.0
BRIGHT = -15.0  # rewards and banners

PENTA = ["C", "D", "E", "G", "A"]


def chime(name, seconds=0.6, decay=0.25, timbre=BELL, attack=0.004):
    return tone(note(name), seconds, timbre, attack=attack, decay=decay)


def arpeggio(names, step, seconds_each=0.6, decay=0.25, timbre=BELL, falloff=0.9):
    parts = []
    for i, n in enumerate(names):
        parts.append((i * step, chime(n, seconds_each, decay, timbre), falloff ** i))
    return mix(*parts)


def swish(seconds, low, high, seed, q=1.2, rising=True):
    """Filtered noise sweeping between two frequencies: a soft whoosh."""
    def cutoff(x):
        x = x if rising else 1.0 - x
        return low * (high / low) ** x
    body = svf(noise(seconds, seed), cutoff, q, "band")
    # Take the hiss off the top so a swish stays soft.
    body = svf(body, min(9000.0, high * 1.6), 0.7, "low")
    return shape(body, attack=seconds * 0.35, decay=seconds * 0.25)


def thump(freq, seconds=0.35, drop=0.5):
    """A soft low thud: a sine that falls in pitch."""
    return tone(freq, seconds, SOFT, attack=0.004, decay=seconds * 0.3,
                glide_to=freq * drop)


# --- Rewards and panels -------------------------------------------------------------------

def win_a_star():
    sparkle = arpeggio(["E6", "G6", "C7"], 0.06, 0.9, 0.3)
    return room(mix((0, sparkle, 1.0), (0.0, chime("C5", 1.0, 0.4, SOFT), 0.5)), 0.2)


def level_unlock():
    click = shape(svf(noise(0.03, 11), 3500, 2.0), 0.001, 0.008)
    rise = arpeggio(["C5", "E5", "G5", "C6"], 0.09, 0.8, 0.3)
    return room(mix((0, click, 0.5), (0.06, rise, 1.0)), 0.2)


def window_in_out():
    return swish(0.32, 400, 2400, 21, q=0.9)


def win():
    fanfare = arpeggio(["C5", "E5", "G5"], 0.14, 0.7, 0.25, MARIMBA, 1.0)
    chord = mix((0, chime("C5", 1.6, 0.6), 0.5), (0, chime("E5", 1.6, 0.6), 0.45),
                (0, chime("G5", 1.6, 0.6), 0.4), (0, chime("C6", 1.6, 0.5), 0.35))
    return room(mix((0, fanfare, 1.0), (0.42, chord, 1.0)), 0.25, tail=0.8)


def close():
    # The failed panel: a gentle fall, not a buzzer.
    fall = arpeggio(["G5", "E5", "D5", "C5"], 0.16, 0.8, 0.35, SOFT, 0.95)
    return room(fall, 0.25, tail=0.7)


def pick_item():
    return room(chime("G5", 0.2, 0.05, MARIMBA), 0.1, tail=0.2)


# --- Special fruits and blasts ------------------------------------------------------------

def king_create():
    names = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6"]
    gliss = arpeggio(names, 0.045, 0.6, 0.25, BELL, 0.95)
    shimmer = swish(0.6, 2000, 8000, 31, q=2.0)
    return room(mix((0, gliss, 1.0), (0, shimmer, 0.25)), 0.25)


def king_blast():
    boom = thump(110, 0.6, 0.5)
    burst = swish(0.9, 300, 6000, 41, q=0.8)
    sparkle = arpeggio(["C7", "G6", "E6", "C6"], 0.05, 0.6, 0.2)
    return room(mix((0, boom, 0.9), (0, burst, 0.8), (0.08, sparkle, 0.35)), 0.25, tail=0.8)


def line_create():
    pair = arpeggio(["G5", "C6"], 0.07, 0.45, 0.15, MARIMBA, 1.0)
    return room(mix((0, pair, 1.0), (0.05, swish(0.3, 3000, 7000, 51, 2.0), 0.2)), 0.15)


def line_blast():
    return mix((0, swish(0.45, 500, 5000, 61, q=1.0), 1.0), (0, thump(150, 0.25, 0.6), 0.4))


def square_create():
    return room(arpeggio(["C5", "E5", "G5"], 0.07, 0.45, 0.15, MARIMBA, 1.0), 0.15)


def square_blast():
    return mix((0, thump(90, 0.5, 0.45), 1.0), (0, swish(0.5, 300, 3000, 71, q=0.7), 0.6))


def king_vs_line():
    chord = mix((0, chime("C6", 1.0, 0.35), 0.6), (0, chime("E6", 1.0, 0.3), 0.5),
                (0, chime("G6", 1.0, 0.3), 0.4))
    return room(mix((0, chord, 1.0), (0.1, swish(0.7, 600, 7000, 81, 1.0), 0.6)), 0.25)


def square_vs_square():
    return mix((0, thump(70, 0.7, 0.4), 1.0), (0, swish(0.7, 200, 2500, 91, 0.7), 0.7),
               (0.05, thump(140, 0.4, 0.5), 0.4))


def plus_5_seconds():
    tick = shape(svf(noise(0.02, 101), 5000, 3.0), 0.0005, 0.005)
    ding = arpeggio(["A5", "E6"], 0.08, 0.6, 0.25)
    return room(mix((0, tick, 0.4), (0.04, ding, 1.0)), 0.2)


# --- Praise and harvest -------------------------------------------------------------------

def praise(notes, step, sparkle_seed):
    line = arpeggio(notes, step, 0.7, 0.28, MARIMBA, 0.97)
    top = chime(notes[-1], 1.0, 0.45, BELL)
    shimmer = swish(0.5, 3000, 9000, sparkle_seed, 2.5)
    length = step * (len(notes) - 1)
    return room(mix((0, line, 1.0), (length, top, 0.6), (length, shimmer, 0.15)), 0.22,
                tail=0.7)


def harvest_time_match():
    return room(mix((0, chime("E6", 0.3, 0.08, GLASS), 1.0),
                    (0, shape(svf(noise(0.05, 111), 4000, 1.5), 0.002, 0.015), 0.3)), 0.12)


def harvest_time():
    run = arpeggio(["C5", "D5", "E5", "G5", "A5", "C6", "E6", "G6"], 0.08, 0.6, 0.22,
                   MARIMBA, 0.98)
    chord = mix((0, chime("C6", 1.2, 0.5), 0.5), (0, chime("E6", 1.2, 0.5), 0.4),
                (0, chime("G6", 1.2, 0.45), 0.35))
    return room(mix((0, run, 1.0), (0.64, chord, 1.0)), 0.25, tail=0.8)


# --- Obstacles ----------------------------------------------------------------------------

def mud_grow():
    blob = tone(90, 0.45, SOFT, attack=0.04, decay=0.15, hold=0.1, glide_to=160)
    gurgle = svf(noise(0.45, 121), lambda x: 300 + 500 * x, 4.0, "band")
    return mix((0, blob, 1.0), (0, shape(gurgle, 0.05, 0.12), 0.5))


def mud_break():
    splat = svf(noise(0.3, 131), lambda x: 1800 * (1 - x) + 200, 1.2, "low")
    return mix((0, shape(splat, 0.002, 0.06), 1.0), (0, thump(180, 0.25, 0.4), 0.6))


def ice_break():
    crack = shape(svf(noise(0.12, 141), 5500, 1.0, "high"), 0.001, 0.025)
    shards = mix((0, chime("E7", 0.4, 0.07, GLASS), 0.5), (0.03, chime("A6", 0.4, 0.08, GLASS),
                                                          0.4),
                 (0.06, chime("D7", 0.4, 0.06, GLASS), 0.3))
    return room(mix((0, crack, 1.0), (0.01, shards, 0.7)), 0.15, tail=0.35)


def snow_break():
    crunch = svf(noise(0.3, 151), lambda x: 2500 - 1500 * x, 0.8, "band")
    crunch = shape(svf(crunch, 5000, 0.7, "low"), 0.004, 0.07)
    return mix((0, crunch, 1.0), (0.02, chime("G6", 0.2, 0.05, SOFT), 0.15))


def bug_create():
    return room(tone(note("G5"), 0.25, SOFT, attack=0.01, decay=0.08, glide_to=note("D6")), 0.15)


def bug_removed():
    slide = tone(note("C6"), 0.35, SOFT, attack=0.01, decay=0.15, glide_to=note("C5"))
    return room(mix((0, slide, 0.8), (0.3, chime("G5", 0.6, 0.2), 0.8)), 0.2)


def plant_break():
    rustle = shape(svf(svf(noise(0.3, 161), 3000, 0.6, "band"), 6000, 0.7, "low"), 0.01, 0.08)
    snap = shape(svf(noise(0.03, 162), 1500, 2.0, "band"), 0.0005, 0.006)
    return mix((0, rustle, 0.8), (0.04, snap, 1.0), (0.04, chime("D5", 0.2, 0.04, WOOD), 0.3))


def cockroach_move():
    ticks = []
    for i in range(5):
        ticks.append((i * 0.05, shape(svf(noise(0.02, 170 + i), 2500 + 300 * i, 3.0), 0.0005,
                                      0.004), 1.0 - 0.08 * i))
    return mix(*ticks)


def cockroach_dead():
    bonk = tone(note("G4"), 0.4, WOOD, attack=0.002, decay=0.1, glide_to=note("C4"))
    return room(mix((0, bonk, 1.0), (0.0, shape(svf(noise(0.05, 181), 1200, 1.5), 0.001, 0.01),
                                     0.4)), 0.15)


# --- Board --------------------------------------------------------------------------------

def fruit_drop():
    return chime("C5", 0.12, 0.025, WOOD, attack=0.002)


def switch_fail():
    return room(mix((0, tone(note("E4"), 0.2, SOFT, 0.006, 0.07), 1.0),
                    (0.11, tone(note("C4"), 0.25, SOFT, 0.006, 0.09), 1.0)), 0.12)


def switch_tip():
    return room(arpeggio(["E6", "G6"], 0.1, 0.5, 0.18, BELL, 0.8), 0.2)


def time_near_end():
    return shape(mix((0, chime("A5", 0.12, 0.025, WOOD), 1.0),
                     (0, svf(noise(0.015, 191), 6000, 2.0), 0.3)), 0.001, 0.05)


def progress_star():
    return room(arpeggio(["G6", "C7"], 0.05, 0.5, 0.2), 0.2)


def fruit_pop(colour):
    # One juicy pop per fruit colour, each on its own note of the pentatonic scale.
    pitches = ["C5", "D5", "E5", "G5", "A5", "C6"]
    pitch = note(pitches[colour])
    body = tone(pitch * 0.7, 0.22, SOFT, attack=0.004, decay=0.05, glide_to=pitch * 1.2)
    squish = shape(svf(noise(0.1, 200 + colour), lambda x: 2500 - 1500 * x, 1.0), 0.002, 0.02)
    return mix((0, body, 1.0), (0, squish, 0.35))


def combo(level):
    names = ["C5", "D5", "E5", "G5", "A5"]
    base = names[level - 1]
    octave = {"C5": "C6", "D5": "D6", "E5": "E6", "G5": "G6", "A5": "A6"}[base]
    return room(mix((0, chime(base, 0.45, 0.12, MARIMBA), 1.0),
                    (0.0, chime(octave, 0.45, 0.1, MARIMBA), 0.35)), 0.15)


def swipe(variant):
    ranges = [(600, 3500), (800, 4500), (500, 3000)]
    low, high = ranges[variant - 1]
    return swish(0.22, low, high, 210 + variant, q=1.0, rising=variant != 3)


def special_hit():
    return room(mix((0, thump(200, 0.3, 0.6), 0.8), (0, chime("G6", 0.4, 0.1, GLASS), 0.5),
                    (0, swish(0.2, 1000, 6000, 221, 1.0), 0.5)), 0.18)


def line_hit():
    return mix((0, swish(0.25, 1500, 8000, 231, q=1.5), 1.0),
               (0, tone(note("C6"), 0.25, SOFT, 0.003, 0.06, glide_to=note("C7")), 0.3))


def bubble():
    pop = tone(400, 0.12, SOFT, attack=0.002, decay=0.03, glide_to=1300)
    return room(mix((0, pop, 1.0), (0.02, chime("E6", 0.25, 0.06, BELL), 0.3)), 0.15)


# name: (recipe, loudness band, play cap)
EFFECTS = {
    "101_win_a_star": (win_a_star, BRIGHT, 2),
    "103_level_unlock": (level_unlock, BRIGHT, 1),
    "104_window_in_out": (window_in_out, QUIET, 2),
    "105_win": (win, BRIGHT, 0),
    "106_close": (close, NORMAL, 0),
    "107_pick_item": (pick_item, NORMAL, 2),
    "201_king_create": (king_create, NORMAL, 2),
    "202_king_blast": (king_blast, NORMAL, 1),
    "203_line_create": (line_create, NORMAL, 2),
    "204_line_blast": (line_blast, NORMAL, 2),
    "205_square_create": (square_create, NORMAL, 2),
    "206_square_blast": (square_blast, NORMAL, 2),
    "208_king_vs_line": (king_vs_line, NORMAL, 1),
    "211_square_vs_square": (square_vs_square, NORMAL, 1),
    "212_plus_5_secends": (plus_5_seconds, NORMAL, 2),
    "306_praise_fruity": (lambda: praise(["C5", "E5", "G5"], 0.09, 301), BRIGHT, 0),
    "307_praise_juicy": (lambda: praise(["D5", "G5", "A5"], 0.09, 302), BRIGHT, 0),
    "308_praise_yummy": (lambda: praise(["E5", "G5", "C6"], 0.085, 303), BRIGHT, 0),
    "309_praise_delicious": (lambda: praise(["C5", "E5", "G5", "C6"], 0.08, 304), BRIGHT, 0),
    "310_praise_wonderful": (lambda: praise(["C5", "E5", "G5", "A5", "C6", "E6"], 0.075, 305),
                             BRIGHT, 0),
    "311_harvest_time_match": (harvest_time_match, QUIET, 3),
    "401_mud_grow": (mud_grow, QUIET, 1),
    "402_mud_break": (mud_break, NORMAL, 2),
    "403_ice_break": (ice_break, NORMAL, 3),
    "404_snow_break": (snow_break, NORMAL, 3),
    "405_bug_create": (bug_create, NORMAL, 1),
    "406_bug_removed": (bug_removed, NORMAL, 1),
    "407_plant_break": (plant_break, NORMAL, 3),
    "408_cockroach_move": (cockroach_move, QUIET, 1),
    "409_cockroach_dead": (cockroach_dead, NORMAL, 2),
    "501_fruit_drop": (fruit_drop, QUIET, 2),
    "503_switch_fail": (switch_fail, NORMAL, 1),
    "504_switch_tip": (switch_tip, NORMAL, 0),
    "505_harvest_time": (harvest_time, BRIGHT, 0),
    "506_time_near_end": (time_near_end, NORMAL, 1),
    "507_progress_star": (progress_star, NORMAL, 2),
    "701": (lambda: fruit_pop(0), QUIET, 2),
    "702": (lambda: fruit_pop(1), QUIET, 2),
    "703": (lambda: fruit_pop(2), QUIET, 2),
    "704": (lambda: fruit_pop(3), QUIET, 2),
    "705": (lambda: fruit_pop(4), QUIET, 2),
    "706": (lambda: fruit_pop(5), QUIET, 2),
    "708_combo1": (lambda: combo(1), NORMAL, 1),
    "709_combo2": (lambda: combo(2), NORMAL, 1),
    "710_combo3": (lambda: combo(3), NORMAL, 1),
    "711_combo4": (lambda: combo(4), NORMAL, 1),
    "712_combo5": (lambda: combo(5), NORMAL, 1),
    "713_swipe1": (lambda: swipe(1), QUIET, 1),
    "714_swipe2": (lambda: swipe(2), QUIET, 1),
    "715_swipe3": (lambda: swipe(3), QUIET, 1),
    "716_special_hit": (special_hit, NORMAL, 2),
    "717_line_hit": (line_hit, NORMAL, 2),
    "718_bubble": (bubble, NORMAL, 2),
}


def render(args):
    name, out_dir = args
    from synth import normalise, write_wav
    recipe, level, _ = EFFECTS[name]
    write_wav(os.path.join(out_dir, name + ".wav"), normalise(recipe(), level))
    return name


def main(argv):
    if len(argv) < 2 or argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if len(argv) >= 2 else 2
    out_dir = argv[1]
    names = argv[2:] or sorted(EFFECTS)
    unknown = [n for n in names if n not in EFFECTS]
    if unknown:
        print("effects.py: no recipe for " + ", ".join(unknown), file=sys.stderr)
        return 2
    os.makedirs(out_dir, exist_ok=True)
    jobs = int(os.environ.get("ORCHARD_ASSET_JOBS", "2"))
    with multiprocessing.Pool(jobs) as pool:
        for _ in pool.imap_unordered(render, [(n, out_dir) for n in names]):
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
