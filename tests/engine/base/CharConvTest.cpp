#include "engine/base/CharConv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// The browser build's stand-in for floating-point from_chars and to_chars, checked against the
// standard library's own on the desktop.
TEST(CharConvTest, TheStandInReadsDecimalsAsTheStandardLibraryDoes) {
    const char* cases[] = {"1.5", "-0.25", "1e3",    "2.5E-2", ".5",    "5.",     "0",
                           "-0",  "007",   "1e",     "1e+",    "3.x",   "+1",     " 1",
                           "",    "-",     ".",      "e5",     "0x10",  "inf",    "-Infinity",
                           "nan", "1e999", "-1e999", "1e-400", "12abc", "1.25.5", "4e2e1"};
    for (const char* text : cases) {
        const char* end = text + std::char_traits<char>::length(text);
        double expected = -7;
        double actual = -7;
        auto want = std::from_chars(text, end, expected);
        auto got = engine::charconv_detail::parseDouble(text, end, actual);
        EXPECT_EQ(got.ec, want.ec) << text;
        EXPECT_EQ(got.ptr - text, want.ptr - text) << text;
        // On an error from_chars leaves the value alone, so it is compared only after a success.
        // NaN differs from itself and needs its own check.
        if (want.ec == std::errc()) {
            EXPECT_TRUE(actual == expected || (std::isnan(actual) && std::isnan(expected))) << text;
        }
    }
}

TEST(CharConvTest, TheStandInWritesTheShortestTextThatReadsBack) {
    const double cases[] = {0.1, 1.0, -2.5, 1e21, 123456789.125, 1.0 / 3.0, 5e-324, 0.0};
    for (double value : cases) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        std::string text = engine::charconv_detail::shortestDouble(value);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
        // Lengths are compared rather than characters, so another notation passes if it is equally
        // short.
        EXPECT_EQ(text.size(), size_t(result.ptr - buffer)) << text << " vs " << buffer;
    }
}
