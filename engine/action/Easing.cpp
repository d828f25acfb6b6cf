/*
 * Maps linear progress to eased progress through a table of curve functions. All curves share one
 * signature, so ease can pick one by the enum's value; those that need no rate or period ignore
 * the second argument. Back and elastic curves leave the range 0 to 1 on the way.
 */
#include "engine/action/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

float linear(float t, float) {
    return t;
}
float in(float t, float rate) {
    return std::pow(t, rate);
}
// The rate is a divisor and must not be zero. With rate 2, t = 0.25 gives 0.5.
float out(float t, float rate) {
    return std::pow(t, 1.0f / rate);
}
// Two mirrored halves: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float inOut(float t, float rate) {
    t *= 2.0f;
    return t < 1.0f ? 0.5f * std::pow(t, rate) : 1.0f - 0.5f * std::pow(2.0f - t, rate);
}
float sineIn(float t, float) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float sineOut(float t, float) {
    return std::sin(t * kPi / 2.0f);
}
float sineInOut(float t, float) {
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}
float exponentialIn(float t, float) {
    return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)) - 0.001f * (1.0f - t);
}
float exponentialOut(float t, float) {
    // Without the special case the end would stop at 1 - 2^-10, about 0.999.
    return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}
// Dips below zero first: t = 0.5 gives about -0.088.
float backIn(float t, float) {
    return t * t * ((kBack + 1.0f) * t - kBack);
}
float backOut(float t, float) {
    t -= 1.0f;
    return t * t * ((kBack + 1.0f) * t + kBack) + 1.0f;
}
float backInOut(float t, float) {
    const float s = kBack * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) {
        return t * t * ((s + 1.0f) * t - s) / 2.0f;
    }
    t -= 2.0f;
    return t * t * ((s + 1.0f) * t + s) / 2.0f + 1.0f;
}
float elasticIn(float t, float period) {
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    float s = period / 4.0f;
    t -= 1.0f;
    return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kPi * 2.0f / period);
}
float elasticOut(float t, float period) {
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    // A quarter period of shift puts the sine at -1 for t = 0, so the curve starts from 0.
    float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kPi * 2.0f / period) + 1.0f;
}
// Four parabolas that meet at 1, with low points of 0.75, 0.9375 and 0.984375 between the bounces.
float bounceOut(float t, float) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

using Curve = float (*)(float, float);
// In the order of EaseType.
constexpr std::array<Curve, 15> kCurves = {
    linear,         in,     out,     inOut,     sineIn,    sineOut,    sineInOut, exponentialIn,
    exponentialOut, backIn, backOut, backInOut, elasticIn, elasticOut, bounceOut,
};
} // namespace

float ease(EaseType type, float t, float param) {
    auto index = static_cast<size_t>(type);
    // A type outside the table falls back to linear progress.
    return index < kCurves.size() ? kCurves[index](t, param) : t;
}

} // namespace engine
