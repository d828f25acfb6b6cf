#pragma once

#include "engine/base/Variant.h"

#include <pugixml.hpp>

#include <optional>
#include <string>

namespace engine {

// Reads the <properties> child of a map, layer or tileset element into Variants: "int" and
// "object" as int, "float" as double, "bool" as bool, a "class" value as a map of its own
// members, and every other type (string, color, file) as text. A property whose value does not
// fit its type is skipped with a log line naming `source`; the others are kept.
class TmxPropertyReader {
public:
    static constexpr int kMaxDepth = 8;

    static VariantMap read(const pugi::xml_node& owner, const std::string& source);
    // One property value in the editor's text form; nullopt when it does not fit `type`.
    static std::optional<Variant> valueOf(const std::string& type, const std::string& text);
};

} // namespace engine
