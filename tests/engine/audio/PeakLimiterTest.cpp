#include "engine/audio/PeakLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using engine::PeakLimiter;

namespace {

constexpr int kRate = 44100;
constexpr float kCeiling = 0.84f;

// Stereo frames of a 440 Hz tone whose amplitude follows `level(frame)`.
std::vector<float> tone(std::size_t frames, float (*level)(std::size_t)) {
    std::vector<float> out(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        const float s = level(f) * std::sin(2.0f * 3.14159265f * 440.0f * float(f) / kRate);
        out[2 * f] = s;
        out[2 * f + 1] = -s;
    }
    return out;
}

float peakOf(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float peak = 0;
    for (std::size_t i = from * 2; i < to * 2 && i < samples.size(); ++i) {
        peak = std::max(peak, std::fabs(samples[i]));
    }
    return peak;
}

} // namespace

TEST(PeakLimiterTest, QuietSignalComesOutUnchangedAfterTheLookAhead) {
    std::vector<float> in = tone(4000, [](std::size_t) { return 0.5f; });
    std::vector<float> out = in;
    PeakLimiter limiter(kRate, 2, kCeiling);
    // Processed in uneven blocks, as the audio callback hands them over.
    limiter.process(out.data(), 1000);
    limiter.process(out.data() + 2000, 3000);
    const std::size_t delay = std::size_t(limiter.getDelayFrames());
    ASSERT_GT(delay, 0u);
    for (std::size_t i = 0; i + delay * 2 < out.size(); ++i) {
        ASSERT_FLOAT_EQ(out[i + delay * 2], in[i]) << "sample " << i;
    }
    EXPECT_FLOAT_EQ(limiter.getGain(), 1.0f);
}

TEST(PeakLimiterTest, BurstAboveFullScaleStaysUnderTheCeilingAndTheGainComesBack) {
    // Half a second at 0.3, a tenth of a second at 1.6 (a cascade on the music), then 0.3.
    auto level = [](std::size_t f) { return f >= 22050 && f < 26460 ? 1.6f : 0.3f; };
    std::vector<float> out = tone(kRate * 2, level);
    PeakLimiter limiter(kRate, 2, kCeiling);
    limiter.process(out.data(), out.size() / 2);
    EXPECT_LE(peakOf(out, 0, out.size() / 2), kCeiling);
    // Limited, not cut: the burst is still the loudest part.
    EXPECT_GT(peakOf(out, 22050, 26460), 0.8f);
    // The quiet music a second later is back at its own level.
    EXPECT_NEAR(peakOf(out, 70000, 88200), 0.3f, 0.01f);
}

TEST(PeakLimiterTest, GainFallsBeforeTheLoudFrameAndWithoutAJump) {
    // A single loud step: without look-ahead the first loud samples would be cut flat.
    auto level = [](std::size_t f) { return f >= 10000 ? 2.0f : 0.2f; };
    std::vector<float> out = tone(20000, level);
    PeakLimiter limiter(kRate, 2, kCeiling);
    std::vector<float> gains;
    for (std::size_t f = 0; f < 20000; ++f) {
        limiter.process(out.data() + 2 * f, 1);
        gains.push_back(limiter.getGain());
    }
    const std::size_t delay = std::size_t(limiter.getDelayFrames());
    // By the time the first loud frame comes out, the gain is most of the way down.
    EXPECT_LT(gains[10000 + delay - 1], 0.5f);
    EXPECT_GT(gains[10000 - 1], 0.99f);
    float steepest = 0;
    for (std::size_t f = 1; f < gains.size(); ++f) {
        steepest = std::max(steepest, gains[f - 1] - gains[f]);
    }
    EXPECT_LT(steepest, 0.2f);
    EXPECT_LE(peakOf(out, 0, 20000), kCeiling);
}
