#pragma once

#include "engine/base/Variant.h"

#include <string>

namespace engine {

// The named property of a map or layer, or a null Variant.
inline Variant findTmxProperty(const VariantMap& properties, const std::string& name) {
    auto it = properties.find(name);
    return it == properties.end() ? Variant() : it->second;
}

} // namespace engine
