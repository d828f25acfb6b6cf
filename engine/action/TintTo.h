#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Changes the target's colour to a value.
class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> create(float duration, uint8_t r, uint8_t g, uint8_t b);
    TintTo(float duration, const Color3B& color);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Color3B _end;
    Color3B _start;
};

} // namespace engine
