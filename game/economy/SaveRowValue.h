#pragma once

#include "engine/base/Variant.h"

#include <optional>
#include <string>

// Reading one value of a save row. A key that is absent, or holds something that is not a
// number, gives nothing, so the caller keeps its default.
std::optional<int> readSavedInt(const engine::VariantMap& row, const std::string& key);
std::optional<double> readSavedDouble(const engine::VariantMap& row, const std::string& key);
