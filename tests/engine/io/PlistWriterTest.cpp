/*
 * Writes Variant trees with PlistWriter and reads the text back with PlistReader, so a test passes
 * when the two agree, whatever the exact markup. Values that XML can hold must return equal, and
 * the rest must be replaced or left out in a known way.
 */
#include "engine/io/PlistWriter.h"
#include "engine/io/PlistReader.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::PlistReader;
using engine::PlistWriter;
using engine::ValueVector;
using engine::Variant;
using engine::VariantMap;

namespace {

TEST(PlistWriter, WhatItWritesReadsBackEqual) {
    VariantMap inner{{"deep", Variant(ValueVector{Variant(1), Variant("two"), Variant(false)})}};
    // These values hold what breaks naive output: markup characters, the CDATA end mark, and a CR
    // LF, which XML line-end handling turns into a plain LF when it is written raw.
    Variant value(VariantMap{
        {"int", Variant(-7)},
        {"double", Variant(0.1)},
        {"big", Variant(1e300)},
        {"yes", Variant(true)},
        {"markup", Variant("<a href=\"x\">&amp;</a> ]]> 'q'")},
        {"lines", Variant("one\r\ntwo\tthree\n")},
        {"unicode", Variant("Fr\xC3\xBC"
                            "chte \xF0\x9F\x8D\x8E")},
        {"spaces", Variant("  ")},
        {"empty", Variant("")},
        {"a&<key>", Variant(ValueVector{})},
        {"map", Variant(inner)},
    });
    std::string text = PlistWriter::write(value);
    EXPECT_EQ(PlistReader::parse(text), value) << text;
    EXPECT_EQ(PlistWriter::write(PlistReader::parse(text)), text) << "writing is deterministic";
}

TEST(PlistWriter, FloatsComeBackExactlyAndSpecialRealsSurvive) {
    ValueVector values{Variant(0.3f), Variant(1.0f / 3.0f), Variant(NAN), Variant(-INFINITY)};
    Variant back = PlistReader::parse(PlistWriter::write(Variant(values)));
    const auto& items = back.asValueVector();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].asFloat(), 0.3f);
    // The floats are compared with == because no digit may be lost; NaN is unequal to itself and
    // needs isnan.
    EXPECT_EQ(items[1].asFloat(), 1.0f / 3.0f);
    EXPECT_TRUE(std::isnan(items[2].asDouble()));
    EXPECT_EQ(items[3].asDouble(), -INFINITY);
}

TEST(PlistWriter, WhatXmlCannotHoldIsReplacedOrLeftOut) {
    testing_support::LogCapture logs;
    // Bad UTF-8 is replaced byte by byte: the two bytes of "overlong" give two U+FFFD, the three
    // of "surrogate" give three. The first literal is split after \xFF because a hex escape would
    // take the following b as another digit.
    Variant value(VariantMap{
        {"bad utf8", Variant("a\xFF"
                             "b\xC3")},
        {"control", Variant(std::string("x\x01y\0z", 5))},
        {"overlong", Variant("\xC0\xAF")},
        {"surrogate", Variant("\xED\xA0\x80")},
        {"null", Variant()},
        {"list", Variant(ValueVector{Variant(), Variant(3)})},
    });
    Variant back = PlistReader::parse(PlistWriter::write(value));
    const std::string r = "\xEF\xBF\xBD";
    EXPECT_EQ(back.getDescription(), "{bad utf8: \"a" + r + "b" + r + "\", control: \"x" + r + "y" +
                                         r + "z\", list: [3], overlong: \"" + r + r +
                                         "\", surrogate: \"" + r + r + r + "\"}");
    EXPECT_TRUE(logs.contains("plist", "U+FFFD"));
    EXPECT_TRUE(logs.contains("plist", "\"null\" left out"));
}

} // namespace
