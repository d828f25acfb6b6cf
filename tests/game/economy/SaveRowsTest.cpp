/*
 * Loads hand-written JSON saves with missing, negative, unreadable or unknown values and checks
 * what the economy makes of them. A test passes its text to load(), which feeds the save manager
 * and then initializes the save document, and afterwards reads the player, items, buffs or
 * activities. Bad values end as defaults, zeros or clamped numbers, and rows of unknown ids are
 * dropped. Tests that load several saves destroy the economy between them.
 */
#include "EconomyFixture.h"

#include "game/data/SaveDataJson.h"
#include "game/data/SaveDocumentManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/Activity.h"
#include "game/economy/ActivityManager.h"
#include "game/economy/Player.h"

namespace economy_test {
namespace {

// Saves as the file would hold them, damaged in the ways a file can be.
class SaveRowsTest : public EconomyFixture {
protected:
    // Encoding is switched off first because the tests pass plain JSON. The text has to be loaded
    // before the save document is initialized from it.
    void load(const std::string& json) {
        SaveManager* save = SaveManager::getInstance();
        save->getMedium().setEncoded(false);
        SaveDocumentManager::getInstance();
        // A failed ASSERT returns from this helper only, so the calling test would go on with its
        // own checks, already marked as failed.
        ASSERT_TRUE(save->loadSaveDataFromText(json));
        SaveDocumentManager::initSaveDocument();
    }
    Player* player() { return Player::getInstance(); }
    // Takes the bare members of the player's row, without braces, and closes the three objects
    // opened around them: row, table and document.
    std::string playerRow(const std::string& members) {
        return R"({"Player":{"10001":{)" + members + "}}}";
    }
};

// Missing or unreadable energy and gold fall back to 10 and 80, while negative numbers become 0.
// The clock follows the resulting energy, not the saved timer: 5 without a timer and 14 with a
// timer of 0 both run.
TEST_F(SaveRowsTest, PlayerRowsWithMissingOrNegativeValuesUseDefaultsAndClamps) {
    const struct {
        const char* members;
        int energy, gold;
        bool clockRuns;
    } cases[] = {
        {R"("energy":7,"money1":300,"energyTimer":1699999000)", 7, 300, true},
        {R"("energy":-4,"money1":-20,"energyTimer":0)", 0, 0, true},
        {R"("energy":5)", 5, 80, true},
        {R"("energy":"lots","money1":"x","energyTimer":"y")", 10, 80, false},
        {R"("money1":12)", 10, 12, false},
        {R"("energy":14,"energyTimer":0)", 14, 80, true},
        {R"("energy":1000000000000,"energyTimer":0)", Player::kMaxSavedEnergy, 80, true},
    };
    for (const auto& c : cases) {
        load(playerRow(c.members));
        EXPECT_EQ(player()->getEnergy(), c.energy) << c.members;
        EXPECT_EQ(player()->getMoneyCountByType(Money::kGold), c.gold) << c.members;
        EXPECT_EQ(player()->getEnergyTimer()->startTime != 0.0, c.clockRuns) << c.members;
        // The next case must start from fresh managers, or it would read the player of this one.
        destroyEconomy();
    }
}

// The capture lives inside the loop and is made before the load, so one value's message cannot
// satisfy the check for the other.
TEST_F(SaveRowsTest, AnEnergyOutOfRangeIsReportedAsItIsClamped) {
    for (const char* energy : {"1000000000000", "-4"}) {
        testing_support::LogCapture log;
        load(playerRow(std::string(R"("energy":)") + energy));
        EXPECT_TRUE(log.contains("economy", "saved energy")) << energy << "\n" << log.joined();
        destroyEconomy();
    }
}

// The start is pulled back to now. 12100 ticks are 1210 s, just over one period, so 3 energy
// becomes 4.
TEST_F(SaveRowsTest, AnEnergyClockSavedInTheFutureCountsFromNow) {
    load(playerRow(R"("energy":3,"energyTimer":1700005000)"));
    EXPECT_EQ(player()->getEnergyTimer()->startTime, now);
    tick(12100);
    EXPECT_EQ(player()->getEnergy(), 4);
}

// The row of 10002 is discarded rather than adopted, so the player gets the defaults of 10 energy
// and 80 gold.
TEST_F(SaveRowsTest, OnlyThePlayersOwnRowMakesThePlayer) {
    load(R"({"Player":{"10002":{"energy":1,"money1":5,"energyTimer":1699999000}}})");
    EXPECT_EQ(SaveManager::getInstance()->getSaveDataTarget("Player", 10002), nullptr);
    EXPECT_EQ(player()->getEnergy(), 10);
    EXPECT_EQ(player()->getMoneyCountByType(Money::kGold), 80);
}

TEST_F(SaveRowsTest, ItemRowsClampNegativeCountsAndMissingRowsStartAtTwo) {
    load(R"({"Item":{"10001":{"count":-3},"10002":{"count":5},"99":{"count":4}}})");
    EXPECT_EQ(player()->getItemByItemType(10001)->getCount(), 0);
    EXPECT_EQ(player()->getItemByItemType(10002)->getCount(), 5);
    EXPECT_EQ(player()->getItemByItemType(10003)->getCount(), 2);
    EXPECT_EQ(player()->getItemByItemType(99), nullptr) << "not an item of the data";
}

// A length of -50 is read as 0. The buff still exists after loading and goes away on the first
// tick.
TEST_F(SaveRowsTest, BuffRowsOfUnknownTypesAreSkippedAndBadLengthsEndAtOnce) {
    load(
        R"({"Buff":{"1":{"startTime":1699999990,"duration":-50},"5":{"startTime":1,"duration":9}}})");
    EXPECT_EQ(SaveManager::getInstance()->getSaveDataTarget("Buff", 5), nullptr);
    ASSERT_NE(player()->getBuff(1), nullptr);
    EXPECT_EQ(player()->getBuff(1)->getDuration(), 0.0f);
    tick();
    EXPECT_EQ(player()->getBuff(1), nullptr);
}

// The unreadable start is replaced by now, and the 120 s count from there: still active at 115 s,
// gone by 121 s.
TEST_F(SaveRowsTest, ABuffRowWithoutAStartRunsFromNow) {
    load(R"({"Buff":{"1":{"startTime":"soon","duration":120.0}}})");
    ASSERT_NE(player()->getBuff(1), nullptr);
    EXPECT_EQ(player()->getBuff(1)->getStartTime(), now);
    tick(1150);
    EXPECT_NE(player()->getBuff(1), nullptr);
    tick(60);
    EXPECT_EQ(player()->getBuff(1), nullptr);
}

// The second row holds valid values and shows that the damaged one beside it does not affect its
// neighbours.
TEST_F(SaveRowsTest, ActivityRowsReadNegativeOrUnreadableValuesAsZero) {
    load(
        R"({"Activity":{"1":{"progress":-7,"rewardGetCount":"x"},"2":{"progress":5,"rewardGetCount":2}}})");
    Activity* once = ActivityManager::getInstance()->getActivityById(1);
    Activity* repeated = ActivityManager::getInstance()->getActivityById(2);
    EXPECT_EQ(once->getProgress(), 0);
    EXPECT_EQ(once->getRewardGetCount(), 0);
    EXPECT_EQ(repeated->getProgress(), 5);
    EXPECT_EQ(repeated->getRewardGetCount(), 2);
}

} // namespace
} // namespace economy_test
