#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves the target by an offset in `jumps` parabolic hops of the given height.
class JumpBy : public ActionInterval {
public:
    static RefPtr<JumpBy> create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy(float duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    Vec2 _delta;
    float _height;
    int _jumps;
    Vec2 _start;
};

} // namespace engine
