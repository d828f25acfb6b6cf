#pragma once

#include "engine/action/Action.h"

#include <cstdint>

namespace engine {

// Changes the target's opacity to a value.
class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> create(float duration, uint8_t opacity);
    FadeTo(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    uint8_t _end;
    uint8_t _start = 255;
};

} // namespace engine
