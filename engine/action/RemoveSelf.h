#pragma once

#include "engine/action/Action.h"

namespace engine {

// Removes the target from its parent (stopping its actions and callbacks).
class RemoveSelf : public ActionInstant {
public:
    static RefPtr<RemoveSelf> create() { return makeAutoreleased<RemoveSelf>(); }

protected:
    void execute() override;
};

} // namespace engine
