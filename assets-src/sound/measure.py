"""Measures the shipped sounds, since nobody can listen in a build: decodes every MP3 of a
folder with mpg123 (which trims the encoder delay the way the game's decoder does) and prints
peak, average RMS, the loudest 50 ms (K-weighted, see loudness.py), DC offset and length; for
the music loops also the seam: the level step from the last 50 ms into the first 50 ms (set
against the steps at the loop's own bar lines, since the loop starts on a downbeat) and the
jump from the last sample to the first (set against the steepest step around it).

Usage: measure.py [--check] SOUND_DIR
With --check it exits 1 when a sound clips or nearly does (peak above -1 dBFS), carries a DC
offset, sits outside its loudness band, or a loop is shorter than 60 s or has an audible seam.
"""

import array
import math
import os
import shutil
import subprocess
import sys
import tempfile
import wave

import loudness

EFFECT_BAND = (-26.0, -12.0)   # loudest 50 ms, K-weighted dB (loudness.py)
MUSIC_BAND = (-27.0, -20.0)    # whole loop, dBFS RMS of the mono mix
PEAK_LIMIT = -1.0
DC_LIMIT = 0.002
SEAM_LEVEL_DB = 2.0  # beyond the largest level change at any bar line inside the loop

# Bars per loop: the seam is judged against the loop's own bar lines.
LOOP_BARS = {"601_bgm_scene": 24, "602_bgm_ingame": 32}


def db(x):
    return 20.0 * math.log10(x) if x > 0 else -120.0


def decode(path, folder):
    wav = os.path.join(folder, os.path.basename(path) + ".wav")
    subprocess.run(["mpg123", "-q", "-w", wav, path], check=True)
    with wave.open(wav, "rb") as w:
        channels, rate = w.getnchannels(), w.getframerate()
        data = array.array("h", w.readframes(w.getnframes()))
    os.remove(wav)
    # Mono mix of the channels, -1..1.
    if channels == 2:
        mono = [(data[i] + data[i + 1]) / 65536.0 for i in range(0, len(data) - 1, 2)]
    else:
        mono = [v / 32768.0 for v in data]
    return mono, rate


def rms(values):
    return math.sqrt(sum(v * v for v in values) / len(values)) if values else 0.0


def step_db(values, at, w):
    """Level change from the 50 ms before position `at` to the 50 ms after it; at the end of
    the loop "after" is its start, as when it plays again."""
    before = values[at - w:at]
    after = (values + values[:w])[at:at + w]
    return db(rms(after)) - db(rms(before))


def measure(path, folder):
    values, rate = decode(path, folder)
    w = rate // 20
    result = {
        "name": os.path.basename(path),
        "seconds": len(values) / rate,
        "peak": db(max(abs(v) for v in values)),
        "rms": db(rms(values)),
        "loudest": db(loudness.loudest(values, rate)),
        "dc": sum(values) / len(values),
    }
    if "_bgm_" in result["name"]:
        bars = LOOP_BARS[result["name"][:-4]]
        result["seam_db"] = step_db(values, len(values), w)
        inner = [step_db(values, round(len(values) * k / bars), w) for k in range(1, bars)]
        result["bar_db"] = max(abs(x) for x in inner)
        tail, head = values[-w:], values[:w]
        joined = tail + head
        steps = [abs(joined[i + 1] - joined[i]) for i in range(len(joined) - 1) if i != w - 1]
        result["seam_jump"] = abs(values[-1] - values[0])
        result["seam_ok_jump"] = result["seam_jump"] <= max(steps)
    return result


def problems(r):
    out = []
    if r["peak"] > PEAK_LIMIT:
        out.append("peak %.2f dBFS" % r["peak"])
    if abs(r["dc"]) > DC_LIMIT:
        out.append("DC offset %.4f" % r["dc"])
    if "seam_db" in r:
        if not MUSIC_BAND[0] <= r["rms"] <= MUSIC_BAND[1]:
            out.append("RMS %.1f outside %s" % (r["rms"], MUSIC_BAND))
        if r["seconds"] < 60.0:
            out.append("only %.1f s" % r["seconds"])
        if abs(r["seam_db"]) > r["bar_db"] + SEAM_LEVEL_DB:
            out.append("seam level step %.1f dB, bar lines at most %.1f dB" % (r["seam_db"],
                                                                            r["bar_db"]))
        if not r["seam_ok_jump"]:
            out.append("seam jumps by %.4f" % r["seam_jump"])
    elif not EFFECT_BAND[0] <= r["loudest"] <= EFFECT_BAND[1]:
        out.append("loudest 50 ms %.1f outside %s" % (r["loudest"], EFFECT_BAND))
    return out


def main(argv):
    args = [a for a in argv[1:] if a != "--check"]
    if len(args) != 1 or args[0] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if args and args[0] in ("-h", "--help") else 2
    check = "--check" in argv
    if shutil.which("mpg123") is None:
        print("measure.py: mpg123 is missing (tools/ci/deps.sh installs it)", file=sys.stderr)
        return 1
    files = sorted(f for f in os.listdir(args[0]) if f.endswith(".mp3"))
    if not files:
        print("measure.py: no MP3 files in " + args[0], file=sys.stderr)
        return 1
    failed = 0
    print("%-28s %7s %7s %7s %8s %9s  %s" % ("file", "seconds", "peak", "RMS", "loudest",
                                            "DC", "seam / problems"))
    with tempfile.TemporaryDirectory() as folder:
        for name in files:
            r = measure(os.path.join(args[0], name), folder)
            found = problems(r)
            failed += bool(found)
            seam = ""
            if "seam_db" in r:
                seam = "seam step %+.1f dB (bar lines up to %.1f), jump %.4f " % (
                    r["seam_db"], r["bar_db"], r["seam_jump"])
            print("%-28s %7.3f %7.2f %7.2f %8.2f %9.6f  %s%s" % (
                name, r["seconds"], r["peak"], r["rms"], r["loudest"], r["dc"], seam,
                "; ".join(found)))
    if check and failed:
        print("measure.py: %d sound(s) out of bounds" % failed, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
