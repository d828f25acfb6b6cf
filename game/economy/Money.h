#pragma once

#include <string>

// A currency value. Type 1 is gold, the only currency the game has. Arithmetic saturates at
// the int range, so damaged data cannot overflow a balance.
class Money {
public:
    using MoneyType = int;
    static constexpr MoneyType kGold = 1;

    Money() = default;
    Money(MoneyType type, int count) : _type(type), _count(count) {}
    // Integers joined by ':': the first is the type, the last the amount ("1:50" is 50 gold).
    // A text that does not read so gives type 0, which no balance has (see isValid).
    explicit Money(const std::string& text);
    virtual ~Money() = default;
    Money(const Money&) = default;
    Money& operator=(const Money&) = default;

    virtual MoneyType getType() const { return _type; }
    int getCount() const { return _count; }
    bool isValid() const { return _type != 0; }

    // Results keep the left operand's type.
    Money operator+(const Money& other) const;
    Money operator-(const Money& other) const;
    Money& operator+=(const Money& other);
    Money& operator-=(const Money& other);
    Money operator-() const;
    // Truncated toward zero.
    Money operator*(float factor) const;
    Money operator/(float divisor) const;

    bool operator==(const Money& other) const {
        return _type == other._type && _count == other._count;
    }

private:
    MoneyType _type = 0;
    int _count = 0;
};
