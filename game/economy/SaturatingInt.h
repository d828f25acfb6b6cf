#pragma once

#include <climits>
#include <cmath>

// Counts and balances read from saves and data: arithmetic on them stays inside the int range
// instead of overflowing.
inline int clampToInt(long long value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

inline int saturatingAdd(int a, int b) {
    return clampToInt(static_cast<long long>(a) + b);
}

inline int saturatingNegate(int a) {
    return clampToInt(-static_cast<long long>(a));
}

// Toward zero; NaN gives 0.
inline int truncatedToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}
