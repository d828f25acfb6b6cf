/*
 * Walks a property list into a VariantMap, level by level. read starts readLevel at depth 0; for
 * each entry propertyValue either converts the text through valueOf or, for a class, calls
 * readLevel on the nested list one level deeper. A nullopt from either route means that this entry
 * alone is logged and left out.
 */
#include "engine/io/tmx/TmxPropertyReader.h"

#include "engine/base/Log.h"
#include "engine/io/tmx/TmxNumbers.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr const char* TAG = "tmx";

std::optional<Variant> boolFrom(const std::string& text) {
    if (text == "true" || text == "1") {
        return Variant(true);
    }
    if (text == "false" || text == "0") {
        return Variant(false);
    }
    return std::nullopt;
}

// Multi-line strings are written as the element's text instead of a value attribute.
std::string textOf(const pugi::xml_node& property) {
    pugi::xml_attribute value = property.attribute("value");
    return value ? value.value() : property.text().get();
}

VariantMap readLevel(const pugi::xml_node& owner, const std::string& source, int depth);

std::optional<Variant> propertyValue(const pugi::xml_node& property, const std::string& source,
                                     int depth) {
    std::string type = property.attribute("type").value();
    if (type != "class") {
        return TmxPropertyReader::valueOf(type, textOf(property));
    }
    // The owner's own list is depth 0, so eight class levels nest and a ninth is dropped with all
    // its members.
    if (depth >= TmxPropertyReader::kMaxDepth) {
        return std::nullopt;
    }
    return Variant(readLevel(property, source, depth + 1));
}

VariantMap readLevel(const pugi::xml_node& owner, const std::string& source, int depth) {
    VariantMap properties;
    for (const auto& property : owner.child("properties").children("property")) {
        std::string name = property.attribute("name").value();
        auto value = name.empty() ? std::nullopt : propertyValue(property, source, depth);
        if (!value) {
            ORCHARD_LOGW(TAG, "%s: property '%s' (%s) skipped, its value does not fit",
                         source.c_str(), name.c_str(), property.attribute("type").value());
            continue;
        }
        // When a name is repeated, the last readable value wins.
        properties[name] = std::move(*value);
    }
    return properties;
}

} // namespace

VariantMap TmxPropertyReader::read(const pugi::xml_node& owner, const std::string& source) {
    return readLevel(owner, source, 0);
}

std::optional<Variant> TmxPropertyReader::valueOf(const std::string& type,
                                                  const std::string& text) {
    if (type == "int" || type == "object") {
        // The whole text must be a number: "12" fits, while "12.5" and empty text do not.
        auto value = parseTmxNumber<int>(text);
        return value ? std::optional<Variant>(Variant(*value)) : std::nullopt;
    }
    if (type == "float") {
        auto value = parseTmxNumber<double>(text);
        // Parsing accepts "inf" and "nan", so they have to be turned away here.
        bool usable = value && std::isfinite(*value);
        return usable ? std::optional<Variant>(Variant(*value)) : std::nullopt;
    }
    if (type == "bool") {
        return boolFrom(text);
    }
    // A missing or unknown type also ends here and is kept as text.
    return Variant(text);
}

} // namespace engine
