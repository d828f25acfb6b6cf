/*
 * Turns down loud interleaved audio in place, frame by frame: each incoming frame's needed gain
 * enters a ring, a smoothed gain chases the ring's lowest value, and the frame stored one lap
 * earlier goes out scaled; ring and gain carry over between calls.
 */
#include "engine/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

PeakLimiter::PeakLimiter(int rate, int channels, float ceiling, float lookaheadSeconds,
                         float releaseSeconds)
    : _channels(std::max(1, channels)), _ceiling(std::clamp(ceiling, 0.01f, 1.0f)) {
    // At least one frame, since process wraps its ring index modulo this length; 0.002 s at 44100
    // Hz gives 88.
    const std::size_t lookahead =
        std::max<std::size_t>(1, std::size_t(std::lround(lookaheadSeconds * float(rate))));
    _delayed.assign(lookahead * std::size_t(_channels), 0.0f);
    _needed.assign(lookahead, 1.0f);
    // Four time constants within the look-ahead: the gain is within 2 % of what a loud frame
    // needs when it comes out.
    _attack = 1.0f - std::exp(-4.0f / float(lookahead));
    _release = 1.0f - std::exp(-1.0f / std::max(1.0f, releaseSeconds * float(rate)));
}

float PeakLimiter::neededGain(const float* frame) const {
    float peak = 0.0f;
    for (int c = 0; c < _channels; ++c) {
        peak = std::max(peak, std::fabs(frame[c]));
    }
    // The loudest channel sets one gain for the whole frame, keeping the balance between channels:
    // peak 1.0 with ceiling 0.5 gives 0.5.
    return peak > _ceiling ? _ceiling / peak : 1.0f;
}

float PeakLimiter::lowestNeeded() const {
    return *std::min_element(_needed.begin(), _needed.end());
}

void PeakLimiter::process(float* samples, std::size_t frames) {
    const std::size_t channels = std::size_t(_channels);
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * channels;
        float* slot = _delayed.data() + _next * channels;
        _needed[_next] = neededGain(frame);
        const float target = lowestNeeded();
        _gain += (target - _gain) * (target < _gain ? _attack : _release);
        for (std::size_t c = 0; c < channels; ++c) {
            // Saved first because the output overwrites the input in the same buffer.
            const float in = frame[c];
            frame[c] = std::clamp(slot[c] * _gain, -_ceiling, _ceiling);
            slot[c] = in;
        }
        _next = (_next + 1) % _needed.size();
    }
}

} // namespace engine
