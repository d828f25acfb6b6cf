#pragma once

#include "engine/action/Action.h"

namespace engine {

// Makes the target invisible.
class Hide : public ActionInstant {
public:
    static RefPtr<Hide> create() { return makeAutoreleased<Hide>(); }

protected:
    void execute() override;
};

} // namespace engine
