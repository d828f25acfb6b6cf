#pragma once

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

// std::from_chars and a shortest round-trip std::to_chars for every arithmetic type. The
// browser build's C++ library (libc++ 14) has them for integers only; there the C library's
// conversions stand in for floating point, with the same contract: no leading space or '+',
// no hexadecimal, the stop pointer after the longest number, out of range refused.
namespace charconv_detail {
std::from_chars_result parseDouble(const char* first, const char* last, double& value);
// The shortest text that reads back as the same value.
std::string shortestDouble(double value);
} // namespace charconv_detail

template <typename T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
#if defined(_LIBCPP_VERSION)
    if constexpr (std::is_floating_point_v<T>) {
        double wide = 0;
        std::from_chars_result result = charconv_detail::parseDouble(first, last, wide);
        if (result.ec == std::errc() && std::isfinite(wide) &&
            std::fabs(wide) > double(std::numeric_limits<T>::max())) {
            result.ec = std::errc::result_out_of_range;
        } else if (result.ec == std::errc()) {
            value = static_cast<T>(wide);
        }
        return result;
    } else {
        return std::from_chars(first, last, value);
    }
#else
    return std::from_chars(first, last, value);
#endif
}

template <typename T>
std::string shortestText(T value) {
#if defined(_LIBCPP_VERSION)
    if constexpr (std::is_floating_point_v<T>) {
        return charconv_detail::shortestDouble(static_cast<double>(value));
    } else
#endif
    {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
}

} // namespace engine
