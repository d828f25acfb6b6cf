/*
 * Checks that random draws stay in range and repeat for a seed, and that text splits into lists
 * the expected way. Most draw tests call seedRandom first, because getRandom and lrand48 advance
 * one shared sequence and the results depend on how many numbers were taken before. Two tests
 * install a RandomSource that can answer a draw or be told of a fresh one. That source is a local
 * object, so it is uninstalled before the test returns.
 */
#include "game/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

TEST(Random, DrawsStayInRangeAndFollowTheSeed) {
    seedRandom(42);
    std::vector<int> first;
    for (int i = 0; i < 2000; ++i) {
        int v = getRandom(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        first.push_back(v);
        // Ranges with a single possible value are mixed in, so the replay below also covers them.
        EXPECT_EQ(getRandom(1), 0);
        EXPECT_EQ(getRandom(5, 6), 5);
        int w = getRandom(-3, 4);
        ASSERT_GE(w, -3);
        ASSERT_LT(w, 4);
    }
    seedRandom(42);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(getRandom(7), first[i]);
        // The results are dropped, but the calls must stay in the same order as in the first loop.
        // Leaving one out would shift the sequence, and first[i] would no longer match.
        getRandom(1);
        getRandom(5, 6);
        getRandom(-3, 4);
    }
}

TEST(Random, MatchesTheSinglePrecisionFormula) {
    seedRandom(7);
    long raw[50];
    for (long& r : raw) {
        r = lrand48();
    }
    seedRandom(7);
    for (long r : raw) {
        // The product is kept in single precision because rounding is part of the expected result.
        // A raw value of 1073741824 (2^30) gives 0.5 and so 50; values next to a whole number
        // could truncate differently in double.
        float unit = static_cast<float>(r) * (1.0f / 2147483648.0f);
        int expected = static_cast<int>(unit * 100.0f);
        EXPECT_EQ(getRandom(100), expected);
    }
}

TEST(Random, LargeRangesNeverReachTheUpperBound) {
    // With a span near 2^24, r * n rounds up to n for r close to 1; that must not escape.
    seedRandom(1);
    for (int i = 0; i < 200000; ++i) {
        ASSERT_LT(getRandom(16777217), 16777217);
    }
}

TEST(Random, TheWidestRangesStayInRange) {
    seedRandom(3);
    for (int i = 0; i < 20000; ++i) {
        // The lowest int is written as a subtraction because 2147483648 does not fit an int. The
        // span, 2^32 - 1, does not fit one either. No lower check is made on v, since an int
        // cannot be below this bound.
        int v = getRandom(-2147483647 - 1, 2147483647);
        ASSERT_LT(v, 2147483647);
        ASSERT_GE(getRandom(2147483647), 0);
    }
}

TEST(Random, BoundsBeyondSinglePrecisionNeverFallBelowLow) {
    // 2^24 + 1 and its negative have no float of their own; the sum rounds past the bound.
    seedRandom(5);
    for (int i = 0; i < 20000; ++i) {
        // Just 16777217 and 16777218 are allowed here. As floats, the low bound becomes 16777216
        // and the high one 16777220, so both ends can be missed. In the negative range, -16777219
        // likewise becomes -16777220.
        int v = getRandom(16777217, 16777219);
        ASSERT_GE(v, 16777217);
        ASSERT_LT(v, 16777219);
        int w = getRandom(-16777219, -16777217);
        ASSERT_GE(w, -16777219);
        ASSERT_LT(w, -16777217);
    }
}

TEST(Random, EmptyRangesStillDrawAndAreRecorded) {
    struct Recording : RandomSource {
        // Returning false declines to answer, so getRandom draws for itself and then reports to
        // onFreshRandom.
        bool takeRecordedRandom(int, int, int&) override { return false; }
        void onFreshRandom(int, int, int value) override { values.push_back(value); }
        std::vector<int> values;
    } source;
    seedRandom(11);
    // These three discarded numbers stand for the three empty ranges below; the fourth is the one
    // getRandom(100) must use.
    lrand48();
    lrand48();
    lrand48();
    float unit = static_cast<float>(lrand48()) * (1.0f / 2147483648.0f);
    int expected = static_cast<int>(unit * 100.0f);

    seedRandom(11);
    setRandomSource(&source);
    EXPECT_EQ(getRandom(0), 0);
    EXPECT_EQ(getRandom(5, 5), 5);
    // A reversed range counts as empty too and gives its low bound.
    EXPECT_EQ(getRandom(5, 3), 5);
    EXPECT_EQ(getRandom(100), expected) << "each empty range took one number of the sequence";
    setRandomSource(nullptr);
    EXPECT_EQ(source.values, (std::vector<int>{0, 5, 5, expected}))
        << "every value returned is part of the recorded stream";
}

TEST(Random, SourceCanAnswerAndIsToldOfFreshDraws) {
    struct Scripted : RandomSource {
        bool takeRecordedRandom(int, int, int& value) override {
            if (answers.empty()) {
                return false;
            }
            value = answers.back();
            answers.pop_back();
            return true;
        }
        void onFreshRandom(int low, int high, int value) override {
            fresh.push_back({low, high, value});
        }
        std::vector<int> answers{9};
        std::vector<std::array<int, 3>> fresh;
    } source;
    setRandomSource(&source);
    // 9 lies outside 0 to 2, which shows that an answer is neither clamped nor checked against the
    // range.
    EXPECT_EQ(getRandom(3), 9) << "the source's answer is returned as recorded";
    int v = getRandom(2, 5);
    setRandomSource(nullptr);
    // One entry for two calls: the answered draw is not reported as fresh. The assertion also
    // guards the index below.
    ASSERT_EQ(source.fresh.size(), 1u);
    EXPECT_EQ(source.fresh[0], (std::array<int, 3>{2, 5, v}));
}

TEST(ListParsing, SplitsKeepingEveryPiece) {
    struct Case {
        std::string text, sep;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"1:10001:3", ":", {"1", "10001", "3"}},
        {"3:1,", ",", {"3:1", ""}},
        {"", ",", {""}},
        {"a,,b", ",", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        // The entry already in the list shows that pieces are appended and nothing is cleared.
        std::vector<std::string> out{"kept"};
        getStringListSeparateFromString(out, c.text, c.sep);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << c.text;
    }
    std::vector<int> ints;
    getIntListSeparateFromString(ints, "1,2", ",");
    getIntListSeparateFromString(ints, "", ",");
    getIntListSeparateFromString(ints, "7x,y", ",");
    // The empty text still yields one piece, read as 0. "7x" gives its leading digits, 7, and "y"
    // gives 0.
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 0, 7, 0}));
    engine::ValueVector values;
    getValueVectorSeparateFromString(values, "5,a", ",");
    ASSERT_EQ(values.size(), 2u);
    // Pieces stay strings even when they look like numbers, as "5" does.
    EXPECT_EQ(values[0].getType(), engine::Variant::Type::STRING);
    EXPECT_EQ(values[1].asString(), "a");
}
