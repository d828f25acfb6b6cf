/*
 * Reports purchases as conditions and checks which activities pay, how much, and what is kept over
 * a restart. A report goes through ConditionalManager to the activities whose param matches, and a
 * payout raises an ActivityRewardEvent that the log records by activity id. The expected amounts
 * are start values plus payouts, a new player having 80 gold, 10 energy and 2 pineapples.
 */
#include "EconomyFixture.h"

#include "game/economy/Activity.h"
#include "game/economy/ActivityManager.h"
#include "game/economy/ActivityRewardEvent.h"
#include "game/economy/ConditionalBuyCommodity.h"
#include "game/economy/ConditionalManager.h"
#include "game/economy/Player.h"

namespace economy_test {
namespace {

// Activities of the fixture: 1 pays 50 gold once after 3 refills, 2 pays 2 energy every second
// refill, 3 pays a pineapple for every money refill (4013), 4 has a count of 0.
class ActivityTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        bringUpFromSave();
        log.watch<ActivityRewardEvent>([](ActivityRewardEvent* e) {
            return std::to_string(e->getActivity()->getActivityId());
        });
    }
    // True means that an activity matched the condition, not that one paid: the first refill
    // returns true and leaves the log empty.
    bool report(int commodityId, int count = 1) {
        auto condition = ConditionalBuyCommodity::create(commodityId, count);
        return ConditionalManager::getInstance()->judge(condition.get());
    }
    Activity* activity(int id) { return ActivityManager::getInstance()->getActivityById(id); }
    EventLog log;
};

TEST_F(ActivityTest, AOnceOnlyActivityPaysOnceAndARepeatableOneEveryTime) {
    std::vector<std::vector<std::string>> rewardsPerRefill;
    for (int refill = 1; refill <= 6; ++refill) {
        log.lines.clear();
        EXPECT_TRUE(report(1));
        rewardsPerRefill.push_back(log.lines);
    }
    using Rewards = std::vector<std::string>;
    // Activity 1 reaches its count at refill 3, activity 2 at refills 2, 4 and 6. At progress 6
    // activity 1 would be due again, but its repeat is 0. Gold is 80 + 50 = 130 and energy 10 + 3
    // * 2 = 16.
    EXPECT_EQ(rewardsPerRefill, (std::vector<Rewards>{{}, {"2"}, {"1"}, {"2"}, {}, {"2"}}));
    EXPECT_EQ(activity(1)->getProgress(), 6);
    EXPECT_EQ(activity(1)->getRewardGetCount(), 1);
    EXPECT_EQ(activity(2)->getRewardGetCount(), 3);
    EXPECT_EQ(Player::getInstance()->getMoneyCountByType(Money::kGold), 130);
    EXPECT_EQ(Player::getInstance()->getEnergy(), 16);
    EXPECT_EQ(activity(4)->getRewardGetCount(), 0) << "a count of 0 never pays";
}

TEST_F(ActivityTest, OneProgressEventPaysAtMostOneReward) {
    // With a count of 1, a progress of 3 earns three rewards, yet one is paid now and one more at
    // the next report, so the pineapples go from 2 to 4.
    report(4013, 3);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"3"}));
    EXPECT_EQ(activity(3)->getProgress(), 3);
    EXPECT_EQ(activity(3)->getRewardGetCount(), 1);
    report(4013);
    EXPECT_EQ(activity(3)->getRewardGetCount(), 2) << "still owed rewards come one per event";
    EXPECT_EQ(Player::getInstance()->getItemByItemType(Item::kPineapple)->getCount(), 4);
}

TEST_F(ActivityTest, AConditionNoActivityMatchesChangesNothing) {
    EXPECT_FALSE(report(4014));
    for (int id : {1, 2, 3, 4}) {
        EXPECT_EQ(activity(id)->getProgress(), 0) << id;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ActivityTest, ProgressAndPaidRewardsSurviveARestart) {
    report(1);
    report(1);
    restart();
    EXPECT_EQ(activity(1)->getProgress(), 2);
    EXPECT_EQ(activity(2)->getRewardGetCount(), 1);
    log.lines.clear();
    report(1);
    // Activity 2 has earned one reward at progress 3 and was paid it before the restart. If the
    // paid count were lost, a "2" would appear here as well.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"1"}));
}

TEST(ConditionalBuyCommodityTest, MatchesExactlyItsTypeAndCommodity) {
    auto condition = ConditionalBuyCommodity::create(3012, 1);
    EXPECT_EQ(condition->getType(), 1);
    EXPECT_EQ(condition->getCount(), 1);
    EXPECT_EQ(condition->getCommodityId(), 3012);
    // A param must have exactly two pieces parted by a comma, the type and then the commodity.
    // Spaces around them do not matter.
    const std::pair<const char*, bool> params[] = {
        {"1,3012", true},
        {" 1 , 3012", true},
        {"1,3013", false},
        {"2,3012", false},
        {"1,3012,0", false},
        {"1", false},
        {"", false},
        {"1:3012", false},
        // Pieces read as every data list is: by their leading number.
        {"1,3012x", true},
        {"1x,3012", true},
    };
    for (const auto& [param, matches] : params) {
        EXPECT_EQ(condition->isTypeEqual(param), matches) << '"' << param << '"';
    }
}

} // namespace
} // namespace economy_test
