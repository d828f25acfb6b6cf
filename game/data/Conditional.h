#pragma once

#include "engine/base/Ref.h"

#include <string>

// A condition reported by the game (for example: a commodity was bought), offered to every
// judge. Only the part that records need is declared here; the condition kinds, their type
// and progress count belong to the activities of the economy, which extend this class.
class Conditional : public engine::Ref {
public:
    // Whether a judge's parameter text names this condition.
    virtual bool isTypeEqual(const std::string& param) const = 0;

protected:
    Conditional() = default;
};
