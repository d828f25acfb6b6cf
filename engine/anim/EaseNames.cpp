/*
 * Maps the ease names of animation files to curves and gives each curve its default parameter. A
 * new curve with a parameter needs a table row and a case in the switch.
 */
#include "engine/anim/EaseNames.h"

#include <utility>

namespace engine {

namespace {
constexpr std::pair<const char*, EaseType> kEaseNames[] = {
    {"linear", EaseType::Linear},
    {"in", EaseType::In},
    {"out", EaseType::Out},
    {"inOut", EaseType::InOut},
    {"sineIn", EaseType::SineIn},
    {"sineOut", EaseType::SineOut},
    {"sineInOut", EaseType::SineInOut},
    {"expoIn", EaseType::ExponentialIn},
    {"expoOut", EaseType::ExponentialOut},
    {"backIn", EaseType::BackIn},
    {"backOut", EaseType::BackOut},
    {"backInOut", EaseType::BackInOut},
    {"elasticIn", EaseType::ElasticIn},
    {"elasticOut", EaseType::ElasticOut},
    {"bounceOut", EaseType::BounceOut},
};
} // namespace

// Compares text exactly, including case, so "InOut" is unknown. On false the caller's type is left
// as it was, which lets callers preset a fallback.
bool easeTypeFromName(const std::string& name, EaseType& type) {
    for (const auto& [text, value] : kEaseNames) {
        if (name == text) {
            type = value;
            return true;
        }
    }
    return false;
}

float defaultEaseParam(EaseType type) {
    switch (type) {
    case EaseType::In:
    case EaseType::Out:
    case EaseType::InOut:
        return 2.0f;
    case EaseType::ElasticIn:
    case EaseType::ElasticOut:
        return 0.3f;
    default:
        return 0.0f;
    }
}

} // namespace engine
