#pragma once

#include "engine/base/Ref.h"

#include <string>

// A condition reported by the game (for example: a commodity was bought), offered to every
// judge. The condition kinds themselves belong to the activities of the economy.
class Conditional : public engine::Ref {
public:
    using Type = int;

    virtual Type getType() const { return _type; }
    // The progress that a match is worth.
    virtual int getCount() const { return _count; }
    // Whether a judge's parameter text names this condition.
    virtual bool isTypeEqual(const std::string& param) const = 0;

protected:
    Conditional() = default;
    Conditional(Type type, int count) : _type(type), _count(count) {}

private:
    Type _type = 0;
    int _count = 0;
};
