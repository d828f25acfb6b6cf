/*
 * Converts a tagged value between its kinds and prints it. The numeric getters share numberOf(),
 * which chooses the conversion by the stored type, and asInt() and asBool() treat text separately
 * before falling back on asDouble(). The const container getters lend a shared empty container
 * when the kind differs, whereas the mutable ones replace the stored value. getDescription() calls
 * itself for nested containers and leaves numbers and booleans to asString().
 */
#include "engine/base/Variant.h"

#include <cstdlib>
#include <sstream>

namespace engine {

namespace {

// Text gives its leading number, so "12abc" becomes 12 and "abc" becomes 0. An empty value, a
// vector or a map gives 0.
template <typename R>
R numberOf(const auto& value) {
    using V = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<V, int> || std::is_same_v<V, float> || std::is_same_v<V, double> ||
                  std::is_same_v<V, bool>) {
        return static_cast<R>(value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        return static_cast<R>(std::strtod(value.c_str(), nullptr));
    } else {
        return R{};
    }
}

// Truncates toward zero without undefined behaviour for values outside the int range.
int clampToInt(double d) {
    // NaN is the one value that differs from itself. It must be caught here, since it would pass
    // both range checks and reach the cast.
    if (!(d == d)) {
        return 0;
    }
    if (d >= 2147483647.0) {
        return 2147483647;
    }
    if (d <= -2147483648.0) {
        // Written as a subtraction because 2147483648 does not fit an int, so its negation would
        // not be an int constant.
        return -2147483647 - 1;
    }
    return static_cast<int>(d);
}

} // namespace

bool Variant::isNumber() const {
    Type t = getType();
    // Booleans are left out, although asDouble() turns true into 1.
    return t == Type::INTEGER || t == Type::FLOAT || t == Type::DOUBLE;
}

int Variant::asInt() const {
    if (auto* i = std::get_if<int>(&_value)) {
        return *i;
    }
    if (auto* s = std::get_if<std::string>(&_value)) {
        // Text is parsed as a decimal integer and stops at the first other character: "3.9" gives
        // 3, and "1e3" gives 1 where asDouble() gives 1000.
        return static_cast<int>(std::strtol(s->c_str(), nullptr, 10));
    }
    return clampToInt(asDouble());
}

float Variant::asFloat() const {
    return std::visit([](const auto& v) { return numberOf<float>(v); }, _value);
}

double Variant::asDouble() const {
    return std::visit([](const auto& v) { return numberOf<double>(v); }, _value);
}

bool Variant::asBool() const {
    if (auto* s = std::get_if<std::string>(&_value)) {
        // Only these exact texts are false, so "0.0" and "False" are true.
        return !s->empty() && *s != "0" && *s != "false";
    }
    // Containers convert to 0, so even a filled vector or map is false.
    return asDouble() != 0.0;
}

std::string Variant::asString() const {
    // Texts are read far more often than numbers are printed; no stream for them.
    if (auto* s = std::get_if<std::string>(&_value)) {
        return *s;
    }
    std::ostringstream out;
    switch (getType()) {
    case Type::INTEGER:
        out << std::get<int>(_value);
        break;
    case Type::FLOAT:
        out << std::get<float>(_value);
        break;
    case Type::DOUBLE:
        // 17 significant digits let a double be read back unchanged, at the price of longer
        // output: 0.1 prints as 0.10000000000000001.
        out.precision(17);
        out << std::get<double>(_value);
        break;
    case Type::BOOLEAN:
        out << (std::get<bool>(_value) ? "true" : "false");
        break;
    case Type::STRING:
        return std::get<std::string>(_value);
    // An empty value, a vector or a map leaves the stream empty and gives "".
    default:
        break;
    }
    return out.str();
}

const ValueVector& Variant::asValueVector() const {
    static const ValueVector empty;
    auto* v = std::get_if<ValueVector>(&_value);
    return v ? *v : empty;
}

const VariantMap& Variant::asValueMap() const {
    static const VariantMap empty;
    auto* m = std::get_if<VariantMap>(&_value);
    return m ? *m : empty;
}

ValueVector& Variant::asValueVector() {
    if (!std::holds_alternative<ValueVector>(_value)) {
        // The old value is lost here, so merely asking a number or text for a mutable vector
        // empties it.
        _value = ValueVector{};
    }
    return std::get<ValueVector>(_value);
}

VariantMap& Variant::asValueMap() {
    if (!std::holds_alternative<VariantMap>(_value)) {
        _value = VariantMap{};
    }
    return std::get<VariantMap>(_value);
}

std::string Variant::getDescription() const {
    switch (getType()) {
    case Type::NONE:
        return "null";
    case Type::STRING:
        // The quotes tell the text "5" from the number 5.
        return "\"" + asString() + "\"";
    case Type::VECTOR: {
        std::string s = "[";
        for (const auto& v : asValueVector()) {
            // The size exceeds 1 once something follows the bracket, so the separator is left out
            // before the first element.
            s += (s.size() > 1 ? ", " : "") + v.getDescription();
        }
        return s + "]";
    }
    case Type::MAP: {
        // An unordered map has no fixed order, so the keys are sorted to give equal maps the same
        // text. Pointers avoid copying the values.
        std::map<std::string, const Variant*> sorted;
        for (const auto& [k, v] : asValueMap()) {
            sorted[k] = &v;
        }
        std::string s = "{";
        for (const auto& [k, v] : sorted) {
            s += (s.size() > 1 ? ", " : "") + k + ": " + v->getDescription();
        }
        return s + "}";
    }
    default:
        return asString();
    }
}

} // namespace engine
