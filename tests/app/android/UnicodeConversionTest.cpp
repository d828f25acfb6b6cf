#include "engine/platform/android/UnicodeConversion.h"
#include "engine/platform/android/JavaStaticCall.h"

#include <gtest/gtest.h>

namespace {

using engine::utf16ToUtf8;
using engine::utf8ToUtf16;

std::string utf8Of(const std::u16string& units) {
    return utf16ToUtf8(units.data(), units.size());
}

TEST(UnicodeConversionTest, JavaStringsBecomeStandardUtf8) {
    const std::pair<std::u16string, std::string> cases[] = {
        {u"", ""},
        {u"G30", "G30"},
        {u"caf\u00e9", "caf\xc3\xa9"},
        {u"\u4e2d\u6587", "\xe4\xb8\xad\xe6\x96\x87"},
        // A character outside the basic plane is four bytes, not two three-byte halves.
        {u"\U0001F34D", "\xf0\x9f\x8d\x8d"},
        {u"\U0010FFFF", "\xf4\x8f\xbf\xbf"},
        // U+0000 is one zero byte, not modified UTF-8's two.
        {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        // Unpaired or reversed surrogates cannot be encoded: each becomes U+FFFD.
        {u"x\xd800y", "x\xef\xbf\xbdy"},
        {u"\xdc00\xd800", "\xef\xbf\xbd\xef\xbf\xbd"},
        {u"end\xd83c", "end\xef\xbf\xbd"},
    };
    for (const auto& [units, bytes] : cases) {
        EXPECT_EQ(utf8Of(units), bytes) << bytes;
    }
}

TEST(UnicodeConversionTest, Utf8BecomesJavaStringsAndMalformedBytesAreReplaced) {
    const std::pair<std::string, std::u16string> cases[] = {
        {"\xf0\x9f\x8d\x8d!", u"\U0001F34D!"},
        {std::string("\0", 1), std::u16string(u"\0", 1)},
        {"\xe2\x82\xac", u"\u20ac"},
        {"\x80", u"\ufffd"},                               // a continuation byte alone
        {"\xc0\xaf", u"\ufffd\ufffd"},                     // an overlong form
        {"\xed\xa0\x80", u"\ufffd\ufffd\ufffd"},           // an encoded surrogate
        {"\xf4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"}, // beyond U+10FFFF
        {"ab\xe2\x82", u"ab\ufffd\ufffd"},                 // cut short
    };
    for (const auto& [bytes, units] : cases) {
        EXPECT_EQ(utf8ToUtf16(bytes), units) << bytes;
    }
    std::string every = "a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x8d\x8d";
    EXPECT_EQ(utf8Of(utf8ToUtf16(every)), every);
}

TEST(JavaStaticCallTest, WithoutAJavaMachineCallsFail) {
    EXPECT_FALSE(engine::JavaStaticCall::voidMethod("org/orchard/QuincellaMMActivity", "init"));
    EXPECT_FALSE(
        engine::JavaStaticCall::voidMethod("org/orchard/QuincellaMMActivity", "pay", "G30"));
}

} // namespace
