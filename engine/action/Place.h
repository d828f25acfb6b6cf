#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Puts the target at a position at once.
class Place : public ActionInstant {
public:
    static RefPtr<Place> create(const Vec2& position) { return makeAutoreleased<Place>(position); }
    explicit Place(const Vec2& position) : _position(position) {}

protected:
    void execute() override;

private:
    Vec2 _position;
};

} // namespace engine
