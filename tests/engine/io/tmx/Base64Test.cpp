#include "engine/io/tmx/Base64.h"

#include "TmxDocuments.h"

#include <gtest/gtest.h>

#include <string>

using engine::Base64;

namespace {

TEST(Base64, DecodesEveryLengthAndByteWithSpaceAnywhere) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += char(b);
    }
    for (size_t length = 0; length <= 7; ++length) {
        std::string bytes = all.substr(256 - length - 3, length);
        std::string text = tmx_test::base64Encode(bytes);
        std::string spaced = "\n  ";
        for (char c : text) {
            spaced += std::string(1, c) + " \t";
        }
        EXPECT_EQ(Base64::decode(spaced, 64), bytes) << text;
    }
    EXPECT_EQ(Base64::decode(tmx_test::base64Encode(all), 256), all);
    // Writers that leave the padding off are read as well.
    EXPECT_EQ(Base64::decode("QUI", 8), "AB");
}

TEST(Base64, RefusesMalformedTextAndResultsBeyondTheLimit) {
    struct Case {
        const char* text;
        size_t maxBytes;
    };
    const Case refused[] = {
        {"QQ=A", 8},  // Padding in the middle.
        {"QUJD=", 8}, // Padding after a complete group.
        {"QQ===", 8}, // Three padding characters.
        {"QQ=", 8},   // Padding that does not complete the group.
        {"Q", 8},     // Six bits cannot make a byte.
        {"QUJDR", 8}, // The same after a whole group.
        {"Q*==", 8},  // Outside the alphabet.
        {"QUJD", 2},  // Three bytes where two are allowed.
        {"QUI=", 1},  // The tail alone passes the limit.
    };
    for (const auto& c : refused) {
        EXPECT_EQ(Base64::decode(c.text, c.maxBytes), std::nullopt) << c.text;
    }
    EXPECT_EQ(Base64::decode("QUJD", 3), "ABC");
    EXPECT_EQ(Base64::decode("QUI=", 2), "AB");
}

} // namespace
