/*
 * Reads a currency value from text and builds arithmetic results with saturating helpers; the
 * operators do not compare the two types.
 */
#include "game/economy/Money.h"

#include "game/economy/IntegerList.h"
#include "game/economy/SaturatingInt.h"

#include <cmath>

Money::Money(const std::string& text) {
    auto values = parseIntegerList(text, ':');
    // With more than two integers the middle ones are ignored: "1:5:50" is 50 of type 1.
    if (values && values->size() >= 2) {
        _type = values->front();
        _count = values->back();
    }
}

Money Money::operator+(const Money& other) const {
    return Money(_type, saturatingAdd(_count, other._count));
}

Money Money::operator-(const Money& other) const {
    return Money(_type, saturatingAdd(_count, saturatingNegate(other._count)));
}

Money& Money::operator+=(const Money& other) {
    return *this = *this + other;
}

Money& Money::operator-=(const Money& other) {
    return *this = *this - other;
}

Money Money::operator-() const {
    return Money(_type, saturatingNegate(_count));
}

Money Money::operator*(float factor) const {
    // Multiplied as double, because a float cannot hold every int above 16777216 exactly.
    return Money(_type, truncatedToInt(static_cast<double>(_count) * factor));
}

Money Money::operator/(float divisor) const {
    return Money(_type, truncatedToInt(static_cast<double>(_count) / divisor));
}
