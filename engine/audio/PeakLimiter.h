#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Keeps interleaved float samples at or below a ceiling. The music and a cascade of effects
// can add up past full scale; instead of quieting every sound for that rare moment, the mix
// is turned down only while it is too loud. The signal is delayed by a short look-ahead so
// the gain starts to fall before a loud frame arrives (a fall over a millisecond or two does
// not click), and it rises back slowly afterwards. A last clamp holds the ceiling even where
// the fall could not reach it in time.
class PeakLimiter {
public:
    PeakLimiter(int rate, int channels, float ceiling, float lookaheadSeconds = 0.002f,
                float releaseSeconds = 0.15f);

    void process(float* samples, std::size_t frames);

    float getCeiling() const { return _ceiling; }
    // The gain applied to the last frame given out (1 while nothing was too loud).
    float getGain() const { return _gain; }
    int getDelayFrames() const { return int(_needed.size()); }

private:
    float neededGain(const float* frame) const;
    float lowestNeeded() const;

    int _channels;
    float _ceiling;
    float _attack;
    float _release;
    float _gain = 1.0f;
    std::size_t _next = 0;
    // The delayed frames and the gain each one needs.
    std::vector<float> _delayed;
    std::vector<float> _needed;
};

} // namespace engine
