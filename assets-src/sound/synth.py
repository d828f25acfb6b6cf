"""Small sound-synthesis kit for the game's effects: tones, plucks, noise, filters, a room.

Everything works on plain Python lists of floats at RATE samples per second, mono. Random
numbers always come from a random.Random with a fixed seed, so a recipe renders the same
samples every time.
"""

import math
import random
import struct
import wave

import loudness

RATE = 44100
TWO_PI = 2.0 * math.pi

# The music is in C major; the effects use its pentatonic scale (C D E G A) so that they sit in
# tune over either loop.
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """Frequency of a note name such as "C5", "G#4" or "Bb3" (A4 = 440 Hz)."""
    letter, rest = name[0], name[1:]
    semitone = NOTE_NAMES[letter]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semitone
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def silence(seconds):
    return [0.0] * samples(seconds)


def envelope(n, attack=0.005, decay=0.2, hold=0.0):
    """A soft attack, an optional hold, then an exponential decay with time constant `decay`."""
    a = max(1, int(attack * RATE))
    h = int(hold * RATE)
    k = 1.0 / max(1e-4, decay * RATE)
    out = []
    for i in range(n):
        if i < a:
            x = i / a
            out.append(x * x * (3 - 2 * x))
        elif i < a + h:
            out.append(1.0)
        else:
            out.append(math.exp(-(i - a - h) * k))
    return out


def tone(freq, seconds, partials=((1.0, 1.0, 1.0),), attack=0.005, decay=0.3, hold=0.0,
         vibrato=0.0, vibrato_rate=5.5, glide_to=None):
    """Additive tone. Each partial is (frequency ratio, amplitude, decay factor): a decay factor
    below 1 makes that partial die sooner than the fundamental. `glide_to` slides the pitch
    exponentially to that frequency over the sound."""
    n = samples(seconds)
    out = [0.0] * n
    for ratio, amp, decay_factor in partials:
        env = envelope(n, attack, decay * decay_factor, hold)
        phase = 0.0
        for i in range(n):
            t = i / RATE
            f = freq
            if glide_to is not None:
                f = freq * (glide_to / freq) ** (i / n)
            if vibrato:
                f *= 1.0 + vibrato * math.sin(TWO_PI * vibrato_rate * t)
            phase += TWO_PI * f * ratio / RATE
            out[i] += amp * env[i] * math.sin(phase)
    return end_softly(out)


# Timbres as partial tables (ratio, amplitude, decay factor).
BELL = ((1.0, 1.0, 1.0), (2.0, 0.45, 0.6), (3.01, 0.25, 0.4), (4.17, 0.15, 0.3),
        (5.43, 0.08, 0.2))
MARIMBA = ((1.0, 1.0, 1.0), (3.93, 0.35, 0.25), (9.3, 0.08, 0.1))
GLASS = ((1.0, 1.0, 1.0), (2.76, 0.5, 0.5), (5.4, 0.3, 0.3), (8.93, 0.15, 0.2))
SOFT = ((1.0, 1.0, 1.0), (2.0, 0.25, 0.7), (3.0, 0.08, 0.5))
WOOD = ((1.0, 1.0, 1.0), (2.57, 0.4, 0.3), (4.8, 0.15, 0.15))


def pluck(freq, seconds, seed, brightness=0.5, damping=0.996):
    """A plucked string (Karplus-Strong), softened at the start so it does not click."""
    rng = random.Random(seed)
    period = max(2, int(RATE / freq))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    # A gentler excitation: smooth the initial noise.
    for _ in range(2):
        line = [(line[i] + line[i - 1]) * 0.5 for i in range(period)]
    n = samples(seconds)
    out = [0.0] * n
    idx = 0
    mix = 0.5 * (1.0 - brightness) + 0.5
    for i in range(n):
        a = line[idx]
        b = line[(idx + 1) % period]
        value = damping * (mix * a + (1.0 - mix) * b)
        line[idx] = value
        out[i] = a
        idx = (idx + 1) % period
    return fade_in(out, 0.002)


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def svf(signal, cutoff, q=0.7, mode="band"):
    """State-variable filter. `cutoff` is a number or a function of the position 0..1 in the
    signal (for sweeps); mode is "low", "band" or "high"."""
    n = len(signal)
    low = band = 0.0
    damp = 1.0 / max(0.1, q)
    out = [0.0] * n
    fixed = not callable(cutoff)
    f = 2.0 * math.sin(math.pi * min(cutoff, RATE / 6.0) / RATE) if fixed else 0.0
    for i in range(n):
        if not fixed:
            c = min(cutoff(i / n), RATE / 6.0)
            f = 2.0 * math.sin(math.pi * c / RATE)
        high = signal[i] - low - damp * band
        band += f * high
        low += f * band
        out[i] = low if mode == "low" else band if mode == "band" else high
    return out


def one_pole_high(signal, cutoff=30.0):
    """Removes any DC and rumble below `cutoff`."""
    rc = 1.0 / (TWO_PI * cutoff)
    alpha = rc / (rc + 1.0 / RATE)
    out = [0.0] * len(signal)
    prev_x = prev_y = 0.0
    for i, x in enumerate(signal):
        prev_y = alpha * (prev_y + x - prev_x)
        prev_x = x
        out[i] = prev_y
    return out


def shape(signal, attack=0.003, decay=0.1, hold=0.0):
    env = envelope(len(signal), attack, decay, hold)
    return end_softly([s * e for s, e in zip(signal, env)])


def end_softly(signal):
    """A sound cut off while still ringing clicks; every piece ends on a short fade."""
    return fade_out(signal, min(0.05, len(signal) / RATE / 4))


def fade_in(signal, seconds):
    n = min(len(signal), samples(seconds))
    out = list(signal)
    for i in range(n):
        out[i] *= i / n
    return out


def fade_out(signal, seconds):
    n = min(len(signal), samples(seconds))
    out = list(signal)
    for i in range(n):
        out[len(out) - n + i] *= 1.0 - (i + 1) / n
    return out


def gain(signal, factor):
    return [s * factor for s in signal]


def mix(*parts):
    """Sums (offset seconds, signal, gain) parts into one signal."""
    length = 0
    for offset, signal, _ in parts:
        length = max(length, samples(offset) + len(signal) if offset else len(signal))
    out = [0.0] * length
    for offset, signal, g in parts:
        start = samples(offset) if offset else 0
        for i, s in enumerate(signal):
            out[start + i] += g * s
    return out


def room(signal, wet=0.18, size=1.0, tail=0.6):
    """A small, soft room (Schroeder: four combs into two all-passes) that adds `tail`
    seconds so the echo can die out."""
    dry = signal + [0.0] * samples(tail)
    n = len(dry)
    acc = [0.0] * n
    for delay_ms, feedback in ((29.7, 0.77), (37.1, 0.75), (41.1, 0.73), (43.7, 0.71)):
        d = max(1, int(delay_ms * size * RATE / 1000.0))
        buf = [0.0] * d
        pos = 0
        lp = 0.0
        for i in range(n):
            y = buf[pos]
            lp = 0.6 * y + 0.4 * lp  # damping: the echo darkens as it dies
            buf[pos] = dry[i] + feedback * lp
            pos = (pos + 1) % d
            acc[i] += y * 0.25
    for delay_ms, g in ((5.0, 0.7), (1.7, 0.7)):
        d = max(1, int(delay_ms * RATE / 1000.0))
        buf = [0.0] * d
        pos = 0
        out = [0.0] * n
        for i in range(n):
            b = buf[pos]
            y = -g * acc[i] + b
            buf[pos] = acc[i] + g * y
            pos = (pos + 1) % d
            out[i] = y
        acc = out
    return [d_ + wet * w for d_, w in zip(dry, acc)]


def normalise(signal, target_db, peak_db=-1.5):
    """Scales so the loudest 50 ms sits at `target_db` (K-weighted dB, see loudness.py), then
    lowers it further if the peak would pass `peak_db` dBFS; removes DC and trims trailing
    near-silence."""
    signal = one_pole_high(signal, 25.0)
    rms = loudness.loudest(signal, RATE)
    if rms <= 0:
        return signal
    g = 10 ** (target_db / 20.0) / rms
    peak = max(abs(s) for s in signal) * g
    limit = 10 ** (peak_db / 20.0)
    if peak > limit:
        g *= limit / peak
    out = [s * g for s in signal]
    # Trim the tail below -66 dBFS and end on a short fade so nothing clicks.
    floor = 10 ** (-66 / 20.0)
    end = len(out)
    while end > samples(0.05) and abs(out[end - 1]) < floor:
        end -= 1
    return fade_out(fade_in(out[:end], 0.001), 0.012)


def write_wav(path, signal):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = bytearray()
        for s in signal:
            v = int(round(max(-1.0, min(1.0, s)) * 32767))
            frames += struct.pack("<h", v)
        w.writeframes(bytes(frames))
