#pragma once

#include "engine/action/Easing.h"

#include <string>

namespace engine {

// The easing curves as hand-written files name them ("linear", "in", "out", "inOut",
// "sineIn", ..., "backOut", "elasticOut", "bounceOut"). False for an unknown name.
bool easeTypeFromName(const std::string& name, EaseType& type);
// The curve's default parameter: rate 2 for in/out, period 0.3 for elastic, else 0.
float defaultEaseParam(EaseType type);

} // namespace engine
