/*
 * Parsing runs in two stages: pugixml turns the text into a tree, then Reader walks that tree and
 * builds nested Variants. Reader::value() picks a handler from kElementKinds by element name, and
 * the dict and array handlers call back into value() one level deeper. The tooDeep flag is shared
 * by the whole walk: once set, the container loops stop and parse() throws away what was built. An
 * empty optional from a handler means that this one element is dropped while its siblings go on.
 * parseDictionary() and parseArray() are parse() followed by a check of the root's type.
 */
#include "engine/io/PlistReader.h"

#include "engine/base/Log.h"

#include <pugixml.hpp>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace engine {

namespace {

constexpr const char* TAG = "plist";

// State of a single parse. It holds a reference to the source name, so it must not outlive the
// parse() call that made it.
struct Reader {
    const std::string& source;
    // Set by value() and never cleared, so one branch that is too deep condemns the whole
    // document.
    bool tooDeep = false;

    // An empty result tells the caller to leave this element out. It is different from a null
    // Variant, which would be stored.
    std::optional<Variant> value(const pugi::xml_node& node, int depth);
    Variant dictionary(const pugi::xml_node& node, int depth);
    Variant array(const pugi::xml_node& node, int depth);
};

// The character data of an element, CDATA sections included, without its child elements.
std::string textOf(const pugi::xml_node& node) {
    std::string text;
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        }
    }
    return text;
}

// Once a first non-space character is found, a last one must exist too, so the length cannot
// underflow: "  42 " gives first 2, last 3 and a length of 2.
std::string trimmed(const std::string& text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string withoutSpace(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            out += c;
        }
    }
    return out;
}

// Decimal, or hexadecimal after "0x", with an optional sign. Values outside the int range are
// kept as doubles rather than cut.
std::optional<Variant> integerFrom(const std::string& raw) {
    std::string text = trimmed(raw);
    // The sign is taken off by hand because strtoull accepts a minus itself and wraps the result
    // into the unsigned range.
    bool negative = !text.empty() && text[0] == '-';
    size_t digits = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    // The base is always passed explicitly, so a leading zero does not mean octal: "010" is ten.
    int base = text.compare(digits, 2, "0x") == 0 || text.compare(digits, 2, "0X") == 0 ? 16 : 10;
    if (base == 16) {
        digits += 2;
    }
    // strtoull would skip spaces and take a second sign here, so "- 5" and "--5" have to be
    // refused first. A letter in a decimal number passes this test but then stops strtoull, which
    // the check on end catches.
    if (digits >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[digits]))) {
        return std::nullopt;
    }
    // strtoull sets errno on overflow but never resets it, so an old ERANGE would make a good
    // number fail.
    errno = 0;
    char* end = nullptr;
    unsigned long long magnitude = std::strtoull(text.c_str() + digits, &end, base);
    if (*end != '\0' || errno == ERANGE) {
        return std::nullopt;
    }
    // 2147483647 stays an int, while 2147483648 falls through to the double at the end.
    if (!negative && magnitude <= static_cast<unsigned long long>(INT_MAX)) {
        return Variant(static_cast<int>(magnitude));
    }
    // The negative range reaches one further, so -2147483648 is still an int. The negation is done
    // in long long because 2147483648 does not fit an int before its sign is applied.
    if (negative && magnitude <= static_cast<unsigned long long>(INT_MAX) + 1) {
        return Variant(static_cast<int>(-static_cast<long long>(magnitude)));
    }
    // Above 2^53 a double no longer holds every integer, so the last digits of very large values
    // may be rounded.
    double d = static_cast<double>(magnitude);
    return Variant(negative ? -d : d);
}

std::optional<Variant> realFrom(const std::string& raw) {
    std::string text = trimmed(raw);
    // Without this test an empty element would read as 0: strtod converts nothing and leaves end
    // on the terminator, which looks like success.
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    double d = std::strtod(text.c_str(), &end);
    // The whole text has to be consumed, so "1.5x" is refused. strtod also takes "inf" and "nan",
    // the spellings PlistWriter uses.
    if (*end != '\0') {
        return std::nullopt;
    }
    return Variant(d);
}

using ElementReader = std::optional<Variant> (*)(Reader&, const pugi::xml_node&, int depth);

struct ElementKind {
    const char* name;
    ElementReader read;
};

// Names are matched exactly, including case. The lambdas capture nothing, which lets them convert
// to plain function pointers. Only dict and array use the depth, since the other kinds do not
// recurse.
const ElementKind kElementKinds[] = {
    {"dict",
     [](Reader& r, const pugi::xml_node& n, int d) -> std::optional<Variant> {
         return r.dictionary(n, d);
     }},
    {"array",
     [](Reader& r, const pugi::xml_node& n, int d) -> std::optional<Variant> {
         return r.array(n, d);
     }},
    {"string",
     [](Reader&, const pugi::xml_node& n, int) -> std::optional<Variant> {
         return Variant(textOf(n));
     }},
    {"date",
     [](Reader&, const pugi::xml_node& n, int) -> std::optional<Variant> {
         return Variant(textOf(n));
     }},
    // Base64 is kept as text; the line breaks writers put into it are not part of it.
    {"data",
     [](Reader&, const pugi::xml_node& n, int) -> std::optional<Variant> {
         return Variant(withoutSpace(textOf(n)));
     }},
    {"integer", [](Reader&, const pugi::xml_node& n, int) { return integerFrom(textOf(n)); }},
    {"real", [](Reader&, const pugi::xml_node& n, int) { return realFrom(textOf(n)); }},
    {"true",
     [](Reader&, const pugi::xml_node&, int) -> std::optional<Variant> { return Variant(true); }},
    {"false",
     [](Reader&, const pugi::xml_node&, int) -> std::optional<Variant> { return Variant(false); }},
};

std::optional<Variant> Reader::value(const pugi::xml_node& node, int depth) {
    // The top element has depth 1, so 256 nested levels are read and the 257th sets the flag. This
    // bounds the recursion, and with it the call stack, whatever the document holds.
    if (depth > PlistReader::kMaxDepth) {
        tooDeep = true;
        return std::nullopt;
    }
    std::optional<Variant> result;
    for (const auto& kind : kElementKinds) {
        if (std::strcmp(node.name(), kind.name) == 0) {
            result = kind.read(*this, node, depth);
            break;
        }
    }
    // Both an unknown element name and a number that did not parse end up here, so handlers need
    // no logging of their own.
    if (!result && !tooDeep) {
        ORCHARD_LOGW(TAG, "%s: skipped <%s> at offset %td", source.c_str(), node.name(),
                     node.offset_debug());
    }
    return result;
}

// Keys and values are siblings in the XML, so the loop pairs them by position and finds its
// footing again after a missing half.
Variant Reader::dictionary(const pugi::xml_node& node, int depth) {
    VariantMap map;
    pugi::xml_node child = node.first_child();
    // Returns the node itself when it already is an element, which is why callers pass in
    // next_sibling() to move on.
    auto nextElement = [](pugi::xml_node n) {
        while (n && n.type() != pugi::node_element) {
            n = n.next_sibling();
        }
        return n;
    };
    for (child = nextElement(child); child && !tooDeep; child = nextElement(child.next_sibling())) {
        if (std::strcmp(child.name(), "key") != 0) {
            ORCHARD_LOGW(TAG, "%s: <%s> without a key in a dict skipped", source.c_str(),
                         child.name());
            continue;
        }
        std::string key = textOf(child);
        pugi::xml_node valueNode = nextElement(child.next_sibling());
        // child stays on the current key, so the next round starts with the following one: key a,
        // key b, true gives just b.
        if (!valueNode || std::strcmp(valueNode.name(), "key") == 0) {
            ORCHARD_LOGW(TAG, "%s: key \"%s\" has no value", source.c_str(), key.c_str());
            continue;
        }
        // Steps over the value; otherwise the next round would report it as an element without a
        // key.
        child = valueNode;
        if (auto v = value(valueNode, depth + 1)) {
            // A repeated key takes its last readable value.
            map[key] = std::move(*v);
        }
    }
    return Variant(std::move(map));
}

// Skipped elements leave no gap, so later items move down: 1, an unreadable number, 3 gives two
// items with 3 at index 1.
Variant Reader::array(const pugi::xml_node& node, int depth) {
    ValueVector items;
    for (const auto& child : node.children()) {
        if (tooDeep) {
            break;
        }
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (auto v = value(child, depth + 1)) {
            items.push_back(std::move(*v));
        }
    }
    return Variant(std::move(items));
}

pugi::xml_node firstElement(const pugi::xml_node& parent) {
    for (const auto& child : parent.children()) {
        if (child.type() == pugi::node_element) {
            return child;
        }
    }
    return {};
}

} // namespace

Variant PlistReader::parse(std::string_view document, const std::string& source) {
    pugi::xml_document xml;
    // Whitespace-only text is kept where it is an element's only content, so <string> </string>
    // reads as a space, as other property-list readers do.
    unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    // The length is passed along, so the view needs no terminator. A document without any element
    // also counts as a parse error here.
    pugi::xml_parse_result parsed = xml.load_buffer(document.data(), document.size(), options);
    if (!parsed) {
        ORCHARD_LOGW(TAG, "%s: not well-formed XML (%s at offset %td)", source.c_str(),
                     parsed.description(), parsed.offset);
        return Variant();
    }
    pugi::xml_node root = xml.document_element();
    if (std::strcmp(root.name(), "plist") != 0) {
        ORCHARD_LOGW(TAG, "%s: root element <%s> is not <plist>", source.c_str(), root.name());
        return Variant();
    }
    // Only the first element under the root is read; further ones are ignored.
    pugi::xml_node top = firstElement(root);
    if (!top) {
        ORCHARD_LOGW(TAG, "%s: empty property list", source.c_str());
        return Variant();
    }
    Reader reader{source};
    std::optional<Variant> result = reader.value(top, 1);
    // This has to come before result is used, because containers that stopped early still return
    // what they had gathered.
    if (reader.tooDeep) {
        ORCHARD_LOGW(TAG, "%s: nested deeper than %d levels; refused", source.c_str(), kMaxDepth);
        return Variant();
    }
    return result.value_or(Variant());
}

VariantMap PlistReader::parseDictionary(std::string_view document, const std::string& source) {
    Variant root = parse(document, source);
    if (root.getType() != Variant::Type::MAP) {
        // parse() has already logged the reason for a null root, so only a wrong type is reported
        // here.
        if (!root.isNull()) {
            ORCHARD_LOGW(TAG, "%s: root is not a dict", source.c_str());
        }
        return {};
    }
    return std::move(root.asValueMap());
}

ValueVector PlistReader::parseArray(std::string_view document, const std::string& source) {
    Variant root = parse(document, source);
    if (root.getType() != Variant::Type::VECTOR) {
        if (!root.isNull()) {
            ORCHARD_LOGW(TAG, "%s: root is not an array", source.c_str());
        }
        return {};
    }
    return std::move(root.asValueVector());
}

} // namespace engine
