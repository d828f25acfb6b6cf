#pragma once

#include "engine/action/JumpBy.h"

namespace engine {

// Jumps the target to a position.
class JumpTo : public JumpBy {
public:
    static RefPtr<JumpTo> create(float duration, const Vec2& position, float height, int jumps);
    JumpTo(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;

private:
    Vec2 _end;
};

} // namespace engine
