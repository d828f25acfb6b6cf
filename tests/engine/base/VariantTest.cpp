/*
 * Checks how engine::Variant converts between kinds, compares values and prints nested containers,
 * with one table that runs the same four conversions on each scalar.
 */
#include "engine/base/Variant.h"

#include <gtest/gtest.h>

using engine::Variant;

TEST(Variant, ScalarConversions) {
    struct Case {
        Variant value;
        int i;
        double d;
        bool b;
        std::string s;
    };
    // Conversion to int drops the fraction toward zero (-2.75 gives -2), reads the leading digits
    // of a string ("12abc" gives 12) and stops at the int maximum for 1e300.
    const Case cases[] = {
        {Variant(3), 3, 3.0, true, "3"},
        {Variant(3.5f), 3, 3.5, true, "3.5"},
        {Variant(-2.75), -2, -2.75, true, "-2.75"},
        {Variant(true), 1, 1.0, true, "true"},
        {Variant("12abc"), 12, 12.0, true, "12abc"},
        {Variant(""), 0, 0.0, false, ""},
        {Variant(), 0, 0.0, false, ""},
        {Variant(1e300), 2147483647, 1e300, true, "1.0000000000000001e+300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.getDescription());
        EXPECT_EQ(c.value.asInt(), c.i);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.d);
        EXPECT_EQ(c.value.asBool(), c.b);
        EXPECT_EQ(c.value.asString(), c.s);
    }
}

TEST(Variant, ContainersAndEquality) {
    engine::VariantMap row{{"id", Variant(7)}, {"name", Variant("kiwi")}};
    Variant v(engine::ValueVector{Variant(1), Variant(row)});
    EXPECT_EQ(v.getType(), Variant::Type::VECTOR);
    EXPECT_EQ(v.asValueVector().at(1).asValueMap().at("name").asString(), "kiwi");
    // Asking a number for its map gives an empty map rather than a failure.
    EXPECT_TRUE(Variant(5).asValueMap().empty());
    EXPECT_EQ(Variant(1), Variant(1));
    EXPECT_NE(Variant(1), Variant(1.0f)) << "kinds are part of the value";
    EXPECT_EQ(v.getDescription(), "[1, {id: 7, name: \"kiwi\"}]");
}
