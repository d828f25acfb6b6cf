#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves the target by an offset from where it stands when the action starts.
class MoveBy : public ActionInterval {
public:
    static RefPtr<MoveBy> create(float duration, const Vec2& delta);
    MoveBy(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    Vec2 _delta;
    Vec2 _start;
};

} // namespace engine
