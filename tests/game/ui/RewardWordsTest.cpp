#include "game/battle/model/LevelTargetRemove.h"
#include "game/battle/model/LevelTargetScore.h"
#include "game/ui/DropText.h"
#include "game/ui/TargetProgress.h"

#include <gtest/gtest.h>

namespace {

TEST(DropTextTest, EveryKindOfDropReadsAsWhatItGives) {
    const struct {
        const char* drop;
        const char* words;
    } cases[] = {
        {"2:1:100,1:10002:1", "100 gold, 1 scoop"},
        {"1:10001:2,1:10003:1", "2 pineapples, 1 free hand"},
        {"3:1", "1 energy"},
        {"4:1:3600", "1 hour of unlimited energy"},
        {"4:1:1800", "30 minutes of unlimited energy"},
        // Nothing to give, or nothing readable: nothing to say.
        {"0", ""},
        {"", ""},
        {"x:y", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DropText::describe(c.drop), c.words) << c.drop;
    }
}

TEST(TargetProgressTest, CloseMeansFourFifthsOfTheTargetDone) {
    auto score = LevelTargetScore::createFromText("3000");
    EXPECT_TRUE(TargetProgress::isClose(score.get(), 2400));
    EXPECT_FALSE(TargetProgress::isClose(score.get(), 2399));
    EXPECT_FLOAT_EQ(TargetProgress::of(score.get(), 6000), 1.0f);

    // 30 fruits and 10 ice: 8 of 40 left is four fifths done, 9 is not.
    LevelTargetRemove fourFifths({{1103, 30, 0, 5}, {2130, 10, 1, 3}});
    LevelTargetRemove short_({{1103, 30, 0, 6}, {2130, 10, 1, 3}});
    EXPECT_TRUE(TargetProgress::isClose(&fourFifths, 0));
    EXPECT_FALSE(TargetProgress::isClose(&short_, 0));

    // A target that cannot tell how far the battle came is never called close.
    EXPECT_LT(TargetProgress::of(nullptr, 5000), 0.0f);
    EXPECT_FALSE(TargetProgress::isClose(nullptr, 5000));
}

} // namespace
