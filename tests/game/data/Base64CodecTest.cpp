/*
 * Pins down how Base64Codec turns bytes into text and back. The standard alphabet is checked
 * against known vectors and a table of lenient decoding rules, and the two file alphabets are then
 * checked by round trips over every byte value. The tests share no mutable state.
 */
#include "game/data/Base64Codec.h"

#include <gtest/gtest.h>

namespace {

// The usual alphabet makes the published test vectors usable against our codec.
constexpr Base64Codec kUsual("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");

// Holds each byte value once in ascending order, beginning with the zero byte, so a codec that
// treated its input as a C string would fail the round trips.
std::string allBytes() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<char>(i));
    }
    return bytes;
}

TEST(Base64CodecTest, EncodesTheKnownVectorsWithPadding) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(kUsual.encode(plain), encoded) << plain;
        EXPECT_EQ(kUsual.decode(encoded), plain) << encoded;
    }
}

TEST(Base64CodecTest, DecoderRules) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Three symbols carry 18 bits and yield two bytes; two carry 12 bits and yield one. A lone
    // symbol carries 6 bits, less than a byte, so "Zm9vY" gives nothing at all, not even "foo".
    const Case cases[] = {
        {"Zm9v\nYmFy", "foobar"},       // line breaks and other foreign characters are ignored
        {" Zm*9v#Ym Fy\r\n", "foobar"}, // anywhere, also inside a group
        {"Zm8=Zm9v", "fo"},             // decoding stops at the first '='
        {"Zm9=v", "fo"},
        {"Zm9", "fo"}, // missing padding is fine
        {"Zg", "f"},
        {"Zm9vY", ""}, // a stray single symbol spoils the whole text
        {"Zm9vY===", ""},
        {"====", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kUsual.decode(c.text), c.expected) << c.text;
    }
}

TEST(Base64CodecTest, DamagedTextLeavesTheOutputAsItWas) {
    std::string out = "kept";
    EXPECT_FALSE(kUsual.decodeInto("Zm9vY", out));
    EXPECT_EQ(out, "kept");
    // Success appends to what out already holds, hence "keptfo" and not "fo".
    EXPECT_TRUE(kUsual.decodeInto("Zm8", out));
    EXPECT_EQ(out, "keptfo");
}

TEST(Base64CodecTest, FileAlphabetsRoundTripEveryByteAndDifferFromEachOther) {
    const Base64Codec& data = Base64Codec::dataFileCodec();
    const Base64Codec& save = Base64Codec::saveFileCodec();
    // 356 bytes make 118 full groups with two bytes over, so the long text ends in a padded group.
    std::string bytes = allBytes() + allBytes().substr(0, 100);
    for (size_t length : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, bytes.size()}) {
        std::string part = bytes.substr(0, length);
        EXPECT_EQ(data.decode(data.encode(part)), part) << length;
        EXPECT_EQ(save.decode(save.encode(part)), part) << length;
    }
    std::string json = R"({"Level":{"columnNames":["keyId"],"10001":[10001]}})";
    EXPECT_NE(data.encode(json), save.encode(json));
    EXPECT_NE(save.decode(data.encode(json)), json);
    EXPECT_NE(data.getAlphabet(), kUsual.getAlphabet());
}

TEST(Base64CodecTest, FastAndCarefulPathsAgreeAroundAForeignCharacter) {
    const Base64Codec& codec = Base64Codec::dataFileCodec();
    std::string bytes = allBytes();
    std::string encoded = codec.encode(bytes);
    // 256 bytes encode to 344 symbols ending in two '='. The break therefore falls before the
    // text, inside the first and second groups, on the group boundary at 172, and between the two
    // '='.
    for (size_t at : {size_t{0}, size_t{1}, size_t{5}, encoded.size() / 2, encoded.size() - 1}) {
        std::string broken = encoded;
        broken.insert(broken.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        EXPECT_EQ(codec.decode(broken), bytes) << at;
    }
}

} // namespace
