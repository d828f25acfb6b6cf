#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Variant;
using ValueVector = std::vector<Variant>;
using VariantMap = std::unordered_map<std::string, Variant>;
// Ordered form, for documents whose key order matters (property lists, saves).
using OrderedVariantMap = std::map<std::string, Variant>;

// A tagged value: none, int, float, double, bool, text, vector or map. Conversions between
// the scalar kinds never throw; a kind that cannot convert gives 0, false or "".
class Variant {
public:
    enum class Type { NONE, INTEGER, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP };

    Variant() = default;
    Variant(int v) : _value(v) {}
    Variant(float v) : _value(v) {}
    Variant(double v) : _value(v) {}
    Variant(bool v) : _value(v) {}
    Variant(const char* v) : _value(std::string(v)) {}
    Variant(std::string v) : _value(std::move(v)) {}
    Variant(ValueVector v) : _value(std::move(v)) {}
    Variant(VariantMap v) : _value(std::move(v)) {}

    Type getType() const { return static_cast<Type>(_value.index()); }
    bool isNull() const { return getType() == Type::NONE; }
    bool isNumber() const;

    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;

    // Borrowed views; a Variant of another kind yields a shared empty container.
    const ValueVector& asValueVector() const;
    const VariantMap& asValueMap() const;
    // Mutable views turn a Variant of another kind into an empty container of this kind.
    ValueVector& asValueVector();
    VariantMap& asValueMap();

    bool operator==(const Variant& other) const { return _value == other._value; }
    bool operator!=(const Variant& other) const { return !(*this == other); }

    // Short readable form for logs and test failures.
    std::string getDescription() const;

private:
    std::variant<std::monostate, int, float, double, bool, std::string, ValueVector, VariantMap>
        _value;
};

} // namespace engine
