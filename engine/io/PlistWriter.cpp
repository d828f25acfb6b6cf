/*
 * Values become XML text by a recursive walk that appends to one growing string. Writer::value()
 * chooses the element by type, and dictionary() and array() call it again with one more tab of
 * indent. Strings and keys go through escaped(), which checks each UTF-8 sequence before copying
 * it or putting in an entity. Nulls have no element, so the containers drop them before calling
 * value(), and write() swaps a null root for an empty dict.
 */
#include "engine/io/PlistWriter.h"

#include "engine/base/Log.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace engine {

namespace {

constexpr const char* TAG = "plist";
constexpr const char* kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at `at` that XML 1.0 allows, or 0.
size_t validSequenceLength(const std::string& text, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    // Continuation bytes, 0xC0 and 0xC1 (which only start overlong forms) and anything from 0xF5
    // up cannot begin a sequence.
    size_t length = lead < 0x80                    ? 1
                    : lead >= 0xC2 && lead <= 0xDF ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    // This also stops the loop below from reading past a sequence cut off at the end of the text.
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    // The mask keeps the payload bits of the lead byte: for three bytes it is 0xFF >> 4, or 0x0F.
    uint32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by length, this refuses overlong forms: E0 80 80 decodes to 0, which is below the
    // 0x800 a three-byte sequence must reach.
    static const uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Surrogates, 0xFFFE, 0xFFFF and control characters other than tab, line feed and carriage
    // return are no XML characters, even when their bytes are well formed.
    bool allowed = code >= kSmallest[length] && code <= 0x10FFFF &&
                   !(code >= 0xD800 && code <= 0xDFFF) && code != 0xFFFE && code != 0xFFFF &&
                   (code >= 0x20 || code == '\t' || code == '\n' || code == '\r');
    return allowed ? length : 0;
}

// A null result means the character is copied as it is. Quotes need no entity because text is only
// written between tags, not into attributes.
const char* entityFor(char c) {
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '\r':
        // A raw carriage return would come back as a line feed; the reference survives.
        return "&#13;";
    default:
        return nullptr;
    }
}

std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool replaced = false;
    for (size_t i = 0; i < text.size();) {
        size_t length = validSequenceLength(text, i);
        if (length == 0) {
            out += kReplacement;
            replaced = true;
            // Moves on by a single byte, so good text right after the damage is kept: E2 82
            // followed by A gives two replacement characters and then A.
            ++i;
            continue;
        }
        // Looking at the first byte is enough, since the lead of a longer sequence is never one of
        // these ASCII characters.
        if (const char* entity = entityFor(text[i])) {
            out += entity;
        } else {
            out.append(text, i, length);
        }
        i += length;
    }
    if (replaced) {
        ORCHARD_LOGW(TAG, "text with bytes a property list cannot hold was written with U+FFFD");
    }
    return out;
}

std::string realText(double value, int digits) {
    // printf spells these values differently across platforms, so they are fixed here in a form
    // that strtod reads back.
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    // Seventeen digits with sign, point and exponent take at most 24 characters.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return buffer;
}

class Writer {
public:
    std::string out;

    void value(const Variant& v, int indent);

private:
    // Writes text as it stands, so callers escape whatever comes from outside before it gets here.
    void line(int indent, const std::string& text) {
        out.append(static_cast<size_t>(indent), '\t');
        out += text;
        out += '\n';
    }
    void dictionary(const VariantMap& map, int indent);
    void array(const ValueVector& items, int indent);
};

void Writer::value(const Variant& v, int indent) {
    switch (v.getType()) {
    case Variant::Type::INTEGER:
        line(indent, "<integer>" + v.asString() + "</integer>");
        break;
    case Variant::Type::FLOAT:
        // Nine digits bring a float back exactly, and read better than seventeen.
        line(indent, "<real>" + realText(v.asDouble(), 9) + "</real>");
        break;
    case Variant::Type::DOUBLE:
        // Seventeen significant digits are enough to restore any double exactly, at the price of
        // forms such as 0.10000000000000001 for 0.1.
        line(indent, "<real>" + realText(v.asDouble(), 17) + "</real>");
        break;
    case Variant::Type::BOOLEAN:
        line(indent, v.asBool() ? "<true/>" : "<false/>");
        break;
    case Variant::Type::STRING:
        line(indent, "<string>" + escaped(v.asString()) + "</string>");
        break;
    case Variant::Type::VECTOR:
        array(v.asValueVector(), indent);
        break;
    case Variant::Type::MAP:
        dictionary(v.asValueMap(), indent);
        break;
    // Writes nothing at all, so a null that got this far after its key would leave that key
    // without a value.
    case Variant::Type::NONE:
        break;
    }
}

void Writer::dictionary(const VariantMap& map, int indent) {
    // Sorted by the written form, so that a key whose bad bytes were replaced keeps its place
    // when the file is read and written again.
    std::map<std::string, const Variant*> sorted;
    for (const auto& [key, v] : map) {
        // Checked before the key is stored, so that no key is written alone.
        if (v.isNull()) {
            ORCHARD_LOGW(TAG, "null value of key \"%s\" left out", key.c_str());
            continue;
        }
        // Different keys can become equal once bad bytes are replaced, such as "a" followed by FF
        // and "a" followed by FE. The one met first stays. The stored pointers refer into map,
        // which is not changed during the walk.
        if (!sorted.emplace(escaped(key), &v).second) {
            ORCHARD_LOGW(TAG, "key \"%s\" left out: it reads the same as another", key.c_str());
        }
    }
    line(indent, "<dict>");
    for (const auto& [key, v] : sorted) {
        // The key was escaped when it went into sorted; escaping it again would turn &amp; into
        // &amp;amp;.
        line(indent + 1, "<key>" + key + "</key>");
        value(*v, indent + 1);
    }
    line(indent, "</dict>");
}

void Writer::array(const ValueVector& items, int indent) {
    line(indent, "<array>");
    for (const auto& v : items) {
        if (v.isNull()) {
            ORCHARD_LOGW(TAG, "null array element left out");
            continue;
        }
        value(v, indent + 1);
    }
    line(indent, "</array>");
}

} // namespace

std::string PlistWriter::write(const Variant& root) {
    Writer writer;
    writer.out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                 "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                 "<plist version=\"1.0\">\n";
    if (root.isNull()) {
        // An empty dict stands for "nothing": every reader accepts it.
        ORCHARD_LOGW(TAG, "null root written as an empty dict");
        writer.value(Variant(VariantMap{}), 0);
    } else {
        writer.value(root, 0);
    }
    writer.out += "</plist>\n";
    return writer.out;
}

} // namespace engine
