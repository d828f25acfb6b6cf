#pragma once

#include "engine/action/MoveBy.h"

namespace engine {

// Moves the target to a position.
class MoveTo : public MoveBy {
public:
    static RefPtr<MoveTo> create(float duration, const Vec2& position);
    MoveTo(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;

private:
    Vec2 _end;
};

} // namespace engine
