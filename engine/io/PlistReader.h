#pragma once

#include "engine/base/Variant.h"

#include <string>
#include <string_view>

namespace engine {

// Reads XML property lists: dict, array, string, integer, real, true and false, with date and
// data kept as their text. Input is a string or raw bytes, so tests feed inline documents.
//
// Damage never throws. A document that is not well-formed XML, has no <plist> root or nests
// deeper than kMaxDepth yields null. Inside a readable document, an element of an unknown
// kind, a dict key without a value, or a number that does not parse is skipped, and the rest
// is kept. Every refusal and skip writes a line to the debug log naming `source`.
class PlistReader {
public:
    static constexpr int kMaxDepth = 256;

    // The root value of the document, or null.
    [[nodiscard]] static Variant parse(std::string_view document,
                                       const std::string& source = "<memory>");
    // The root when it is a dictionary, else empty (and a log line).
    [[nodiscard]] static VariantMap parseDictionary(std::string_view document,
                                                    const std::string& source = "<memory>");
    // The root when it is an array, else empty (and a log line).
    [[nodiscard]] static ValueVector parseArray(std::string_view document,
                                                const std::string& source = "<memory>");
};

} // namespace engine
