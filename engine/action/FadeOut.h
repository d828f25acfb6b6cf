#pragma once

#include "engine/action/FadeTo.h"

namespace engine {

// Fades the target to full transparency.
class FadeOut : public FadeTo {
public:
    static RefPtr<FadeOut> create(float duration) { return makeAutoreleased<FadeOut>(duration); }
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

} // namespace engine
