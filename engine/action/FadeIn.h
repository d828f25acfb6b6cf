#pragma once

#include "engine/action/FadeTo.h"

namespace engine {

// Fades the target to full opacity.
class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(float duration) { return makeAutoreleased<FadeIn>(duration); }
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

} // namespace engine
