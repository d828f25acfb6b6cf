#pragma once

#include "engine/base/Variant.h"

#include <string>

namespace engine {

// Writes values as an XML property list (version 1.0) that PlistReader and other strict
// readers read back. Dictionary keys are written in sorted order so equal values give equal
// files. Values a property list cannot hold are left out with a log line: null entries, and
// in text, bytes that are not UTF-8 or characters XML 1.0 forbids (each becomes U+FFFD).
class PlistWriter {
public:
    static std::string write(const Variant& root);
};

} // namespace engine
