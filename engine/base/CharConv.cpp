/*
 * Converts between text and double with strtod and snprintf while holding to the stricter grammar
 * of from_chars. parseDouble has numberLength measure the number first, then gives strtod a copy
 * of just those characters, so the leading spaces, '+' and hexadecimal that strtod would accept
 * never reach it. shortestDouble goes the other way and tests each candidate text by reading it
 * back.
 */
#include "engine/base/CharConv.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine::charconv_detail {

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool startsWithWord(const char* first, const char* last, const char* word) {
    size_t length = std::strlen(word);
    if (size_t(last - first) < length) {
        return false;
    }
    for (size_t i = 0; i < length; ++i) {
        char c = first[i];
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
        if (c != word[i]) {
            return false;
        }
    }
    return true;
}

// The length of the longest decimal number at the start (sign, digits, point, exponent), or
// of "inf", "infinity", "nan"; 0 when there is none.
size_t numberLength(const char* first, const char* last) {
    const char* p = first;
    if (p < last && *p == '-') {
        ++p;
    }
    // "infinity" has to come before "inf", or the match would end after three of its eight
    // letters.
    for (const char* word : {"infinity", "inf", "nan"}) {
        if (startsWithWord(p, last, word)) {
            return size_t(p - first) + std::strlen(word);
        }
    }
    const char* digits = p;
    while (p < last && isDigit(*p)) {
        ++p;
    }
    bool any = p > digits;
    if (p < last && *p == '.') {
        const char* fraction = ++p;
        while (p < last && isDigit(*p)) {
            ++p;
        }
        any = any || p > fraction;
        if (!any) {
            return 0;
        }
    }
    if (!any) {
        return 0;
    }
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* exponent = p + 1;
        if (exponent < last && (*exponent == '-' || *exponent == '+')) {
            ++exponent;
        }
        const char* end = exponent;
        while (end < last && isDigit(*end)) {
            ++end;
        }
        // An exponent without digits is not part of the number: "1e+" has length 1, so the stop
        // pointer lands on the 'e'.
        if (end > exponent) {
            p = end;
        }
    }
    return size_t(p - first);
}
} // namespace

std::from_chars_result parseDouble(const char* first, const char* last, double& value) {
    size_t length = numberLength(first, last);
    if (length == 0) {
        return {first, std::errc::invalid_argument};
    }
    std::string text(first, length);
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    char* stop = nullptr;
    double parsed = std::strtod(text.c_str(), &stop);
    if (errno == ERANGE) {
        return {first + length, std::errc::result_out_of_range};
    }
    value = parsed;
    return {first + length, std::errc()};
}

std::string shortestDouble(double value) {
    char buffer[64];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        // NaN never equals itself, hence the separate test. 0.1 stops at precision 1; 17 digits
        // are enough for any double.
        if (std::strtod(buffer, nullptr) == value || std::isnan(value)) {
            break;
        }
    }
    return buffer;
}

} // namespace engine::charconv_detail
