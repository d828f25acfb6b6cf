#!/usr/bin/env python3
"""What a player hears, taken from SDL's disk audio driver (the mix as the device gets it):
the cover plays music, the moves of a battle make sounds, and the busiest cascade we know of
(fixture level 10001 with seed 3: 46 waves in 20 moves) never reaches full scale.

usage: check_sound.py --app ORCHARD --sim ORCHARD_SIM --levels DIR [--keep DIR]
"""
import argparse
import array
import math
import os
import subprocess
import sys
import tempfile

RATE = 44100
CHANNELS = 2
CEILING_DB = -1.0     # no sample of the mix above this
SILENT_DB = -40.0     # a tenth of a second quieter than this counts as silent


def run_game(app, data_home, raw, args):
    # Both the save and the settings in the scratch home, never the user's own.
    env = dict(os.environ, XDG_DATA_HOME=data_home, XDG_CONFIG_HOME=os.path.join(data_home, "config"),
               HOME=data_home, SDL_AUDIODRIVER="disk",
               SDL_DISKAUDIOFILE=raw, SDL_VIDEODRIVER=os.environ.get("SDL_VIDEODRIVER", "offscreen"))
    done = subprocess.run([app] + args, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, timeout=120)
    if done.returncode != 0:
        sys.exit("%s %s failed (%d):\n%s" % (app, " ".join(args), done.returncode, done.stdout[-3000:]))
    return done.stdout


def samples(raw):
    # The game mixes in 32-bit floats, and the disk driver writes the device's format.
    a = array.array("f")
    with open(raw, "rb") as f:
        data = f.read()
    a.frombytes(data[:len(data) - len(data) % a.itemsize])
    return a


def db(x):
    return 20 * math.log10(max(x, 1e-9))


def window_peaks(a, seconds=0.1):
    w = int(RATE * seconds) * CHANNELS
    return [db(max(map(abs, a[i:i + w]))) for i in range(0, len(a) - w + 1, w)]


def audible_seconds(a):
    return 0.1 * sum(1 for p in window_peaks(a) if p > SILENT_DB)


def set_music(data_home, is_open):
    """The settings store as the game writes it, with the music switch set."""
    path = os.path.join(data_home, "config", "orchard", "settings.plist")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n'
                '\t<key>isMusicOpen</key>\n\t<%s/>\n\t<key>isSoundOpen</key>\n\t<true/>\n'
                '</dict>\n</plist>\n' % ("true" if is_open else "false"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--app", required=True)
    parser.add_argument("--sim", required=True)
    parser.add_argument("--levels", required=True)
    parser.add_argument("--keep", help="keep the recordings (.raw, 44.1 kHz stereo float) here")
    args = parser.parse_args()
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        out = args.keep or scratch
        os.makedirs(out, exist_ok=True)

        # A fresh install: logos, then the cover, which waits for a tap.
        cover = os.path.join(out, "cover.raw")
        run_game(args.app, os.path.join(scratch, "fresh"), cover, ["--frames", "600"])
        tail = samples(cover)[-2 * RATE * CHANNELS:]
        quiet = [p for p in window_peaks(tail) if p <= SILENT_DB]
        print("cover: last 2 s, %d of 20 tenths silent, peak %.1f dBFS" % (len(quiet), db(max(map(abs, tail)))))
        # A tenth may drop out on a loaded machine (the disk driver writes silence when the
        # mixer is late); a cover without music is silent throughout.
        if len(quiet) > 5:
            failures.append("the cover is silent for %.1f s of its last 2 s" % (0.1 * len(quiet)))

        # Effects alone: the same level untouched, then played by a recording.
        replay = os.path.join(scratch, "cascade.rep")
        subprocess.run([args.sim, "play", "10001", "--seed", "3", "--bot", "strong", "--levels",
                        args.levels, "--record", replay], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        quiet_home = os.path.join(scratch, "nomusic")
        set_music(quiet_home, False)
        battle = ["--levels", args.levels, "--speed", "3", "--frames", "300"]
        idle = os.path.join(out, "idle.raw")
        moves = os.path.join(out, "moves.raw")
        run_game(args.app, quiet_home, idle, battle + ["--level", "10001"])
        run_game(args.app, quiet_home, moves, battle + ["--replay", replay])
        idle_s, moves_s = audible_seconds(samples(idle)), audible_seconds(samples(moves))
        print("effects without music: %.1f s audible untouched, %.1f s with moves" % (idle_s, moves_s))
        if moves_s < 1.5 or moves_s < 2 * idle_s:
            failures.append("the moves make little or no sound (%.1f s against %.1f s untouched)"
                            % (moves_s, idle_s))

        # The mix of music and the cascade's effects.
        mix = os.path.join(out, "mix.raw")
        music_home = os.path.join(scratch, "music")
        set_music(music_home, True)
        run_game(args.app, music_home, mix, ["--levels", args.levels, "--speed", "3", "--frames",
                                             "900", "--replay", replay])
        a = samples(mix)
        peak = db(max(map(abs, a)))
        full = sum(1 for x in a if abs(x) >= 1.0)
        print("cascade mix: %.1f s, peak %.2f dBFS, %d samples at full scale" % (len(a) / RATE / CHANNELS, peak, full))
        if len(a) < 5 * RATE * CHANNELS:
            failures.append("the cascade's recording is only %.1f s long" % (len(a) / RATE / CHANNELS))
        if peak > CEILING_DB:
            failures.append("the mix peaks at %.2f dBFS, above %.1f" % (peak, CEILING_DB))
    for failure in failures:
        print("FAILED: " + failure)
    print("%d passed, %d failed" % (3 - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
