"""How loud a sound feels, for short effects: the loudest 50 ms after the K-weighting of the
broadcast loudness standard (a high-pass at 38 Hz, which ignores rumble, and a +4 dB shelf
above 1.7 kHz, where the ear is most sensitive). Plain RMS would let a bright bell sound
louder than a dull thump of the same level; the weighting levels them as a listener would."""

import math


def _biquad(signal, b, a):
    b0, b1, b2 = b
    _, a1, a2 = a
    x1 = x2 = y1 = y2 = 0.0
    out = [0.0] * len(signal)
    for i, x in enumerate(signal):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def _shelf(rate, f0=1681.974450955533, gain_db=3.999843853973347, q=0.7071752369554196):
    a_ = 10 ** (gain_db / 40.0)
    w0 = 2 * math.pi * f0 / rate
    alpha = math.sin(w0) / (2 * q)
    cos = math.cos(w0)
    sq = 2 * math.sqrt(a_) * alpha
    b = (a_ * ((a_ + 1) + (a_ - 1) * cos + sq), -2 * a_ * ((a_ - 1) + (a_ + 1) * cos),
         a_ * ((a_ + 1) + (a_ - 1) * cos - sq))
    a = ((a_ + 1) - (a_ - 1) * cos + sq, 2 * ((a_ - 1) - (a_ + 1) * cos),
         (a_ + 1) - (a_ - 1) * cos - sq)
    return tuple(v / a[0] for v in b), tuple(v / a[0] for v in a)


def _high_pass(rate, f0=38.13547087602444, q=0.5003270373238773):
    w0 = 2 * math.pi * f0 / rate
    alpha = math.sin(w0) / (2 * q)
    cos = math.cos(w0)
    b = ((1 + cos) / 2, -(1 + cos), (1 + cos) / 2)
    a = (1 + alpha, -2 * cos, 1 - alpha)
    return tuple(v / a[0] for v in b), tuple(v / a[0] for v in a)


def k_weighted(signal, rate):
    return _biquad(_biquad(signal, *_shelf(rate)), *_high_pass(rate))


def loudest(signal, rate, window=0.05):
    """RMS of the loudest `window` seconds of the K-weighted signal (linear, 1 = full scale)."""
    weighted = k_weighted(signal, rate)
    w = max(1, int(window * rate))
    squares = [v * v for v in weighted]
    if len(squares) <= w:
        return math.sqrt(sum(squares) / max(1, len(squares)))
    acc = best = sum(squares[:w])
    for i in range(w, len(squares)):
        acc += squares[i] - squares[i - w]
        best = max(best, acc)
    return math.sqrt(max(0.0, best) / w)
