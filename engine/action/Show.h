#pragma once

#include "engine/action/Action.h"

namespace engine {

// Makes the target visible.
class Show : public ActionInstant {
public:
    static RefPtr<Show> create() { return makeAutoreleased<Show>(); }

protected:
    void execute() override;
};

} // namespace engine
