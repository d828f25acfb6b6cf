/*
 * Checks how a player's energy, gold, items, buffs and level wins change when events happen, and
 * what survives a reload. The base fixture brings the economy up from a save; a test then fires an
 * event with happen() and reads the result back from the player singleton. Time is simulated: a
 * tick moves the energy timer by 0.1 s, while advanceClock jumps ahead by seconds. The battle and
 * level fixtures extend the same setup with a battle host or a fake level table. A timer start of
 * 0 means a stopped energy clock, which goes with exactly 10 energy.
 */
#include "EconomyFixture.h"
#include "FakeLevels.h"

#include "engine/base/Director.h"
#include "game/battle/flow/BattleEnterBattleEvent.h"
#include "game/battle/flow/LevelBattleHost.h"
#include "game/core/TimerManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/Activity.h"
#include "game/economy/ActivityManager.h"
#include "game/economy/BuffUnlimitedEnergy.h"
#include "game/economy/ConditionalBuyCommodity.h"
#include "game/economy/ConditionalManager.h"
#include "game/economy/Drop.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerBuffEffectEvent.h"
#include "game/economy/PlayerEnergyChangeEvent.h"
#include "game/economy/PlayerEnergyTimerChangeEvent.h"
#include "game/economy/PlayerItemCountChangeEvent.h"
#include "game/economy/PlayerLevelChangeEvent.h"
#include "game/economy/PlayerLevelDataSource.h"
#include "game/economy/PlayerLevelWinEvent.h"
#include "game/economy/PlayerMoneyChangeEvent.h"

namespace economy_test {
namespace {

class PlayerTest : public EconomyFixture {
protected:
    // The base setup has to come first; the economy is then brought up so that the singleton is
    // ready before a test body runs.
    void SetUp() override {
        EconomyFixture::SetUp();
        bringUpFromSave();
    }
    Player* player() { return Player::getInstance(); }
    // Only for types the data knows: an unknown type such as 99999 gives a null item, and this
    // dereferences the result.
    int itemCount(int type) { return player()->getItemByItemType(type)->getCount(); }
    // The clock second at which the current period began, or 0.0 while the timer is stopped.
    double timerStart() { return player()->getEnergyTimer()->startTime; }
    float timerElapsed() { return player()->getEnergyTimer()->elapsedTime; }
    // Energy set through the events, from the maximum.
    void spendEnergy(int count) { PlayerEnergyChangeEvent::create(-count, true)->happen(); }
};

TEST_F(PlayerTest, NewPlayerHasFullEnergyGoldAndTwoOfEveryItem) {
    EXPECT_EQ(player()->getPlayerId(), 10001);
    EXPECT_EQ(player()->getEnergy(), 10);
    EXPECT_EQ(player()->getMoneyCountByType(Money::kGold), 80);
    EXPECT_EQ(player()->getAllItemKeyIds(), (std::vector<int>{10001, 10002, 10003}));
    for (int type : {10001, 10002, 10003}) {
        EXPECT_EQ(itemCount(type), 2) << type;
    }
    EXPECT_EQ(player()->getBuff(Buff::kUnlimitedEnergy), nullptr);
    EXPECT_EQ(timerStart(), 0.0);
    EXPECT_FALSE(player()->getEnergyTimer()->isRunning());
    // The player and every item are rows of the save.
    SaveTableRows rows = SaveManager::getInstance()->snapshotAllTargets();
    // Rows are addressed by table, id and member. Gold is stored under money1.
    EXPECT_EQ(rows["Player"][10001]["energy"], engine::Variant(10));
    EXPECT_EQ(rows["Player"][10001]["money1"], engine::Variant(80));
    EXPECT_EQ(rows["Player"][10001]["energyTimer"], engine::Variant(0.0));
    EXPECT_EQ(rows["Item"][10002]["count"], engine::Variant(2));
}

// A period of 1200 s gives one energy. Reaching 10 ends the countdown, so the start time returns
// to 0.
TEST_F(PlayerTest, EnergyReachesTheMaximumAtThePeriodBoundaryAndTheCountdownStops) {
    spendEnergy(1);
    ASSERT_EQ(player()->getEnergy(), 9);
    // Starting 0.5 s short of the period lets six ticks cross the boundary instead of some 12000.
    player()->getEnergyTimer()->startWithElapsedTime(1199.5f);
    EventLog log;
    log.watch<PlayerEnergyTimerChangeEvent>(
        [](PlayerEnergyTimerChangeEvent* e) { return std::to_string(e->getRemainderSecond()); });
    tick(4);
    EXPECT_EQ(player()->getEnergy(), 9) << "1199.9 s is not a period yet";
    // The fifth tick lands a float rounding short of 1200 s; the sixth is past it.
    tick(2);
    EXPECT_EQ(player()->getEnergy(), 10);
    EXPECT_EQ(timerStart(), 0.0);
    EXPECT_FALSE(player()->getEnergyTimer()->isRunning());
    // The number of events is remembered before 3 s more of ticks, so an event sent by a stopped
    // timer would show up as an extra line.
    size_t sent = log.lines.size();
    tick(30);
    EXPECT_EQ(log.lines.size(), sent) << "no countdown while stopped";
    EXPECT_EQ(log.lines.back(), "0");
}

// 7800 s is six periods of 1200 s with 600 s left over, so 3 energy becomes 9. The remainder is
// kept as elapsed time, which puts the start 600 s before now.
TEST_F(PlayerTest, TwoHoursTenMinutesAwayGiveSixEnergyAndCarryTenMinutesOver) {
    spendEnergy(7);
    ASSERT_EQ(player()->getEnergy(), 3);
    ASSERT_EQ(timerStart(), now);
    advanceClock(7800);
    restart();
    tick();
    EXPECT_EQ(player()->getEnergy(), 9);
    EXPECT_EQ(timerElapsed(), 600.0f);
    EXPECT_EQ(timerStart(), now - 600);
    // 599 s on top of the carried 600 s makes 1199 s, one second short; the 2 s after that
    // complete the period.
    tick(5990);
    EXPECT_EQ(player()->getEnergy(), 9);
    tick(20);
    EXPECT_EQ(player()->getEnergy(), 10) << "the carried-over period ends 600 s later";
}

// 86400 s is worth 72 periods, but only 2 energy is missing, so the gain stops at 10 and the clock
// with it.
TEST_F(PlayerTest, ADayInTheBackgroundFillsEnergyToTheMaximumAndStopsTheClock) {
    spendEnergy(2);
    tick(10);
    auto* director = engine::Director::getInstance();
    // With animation stopped, the ticks below leave energy alone although the clock has jumped a
    // day.
    director->stopAnimation();
    advanceClock(86400);
    tick(5);
    EXPECT_EQ(player()->getEnergy(), 8) << "no frames run in the background";
    director->startAnimation();
    Timer_NS::TimerManager::getInstance()->resetAllTimers();
    tick();
    EXPECT_EQ(player()->getEnergy(), 10);
    EXPECT_EQ(timerStart(), 0.0);
}

// Regeneration fills up to 10, but a drop may go past it: 9 plus the 5 of this drop gives 14. A
// period that ends then must leave 14 alone rather than pull it down to the maximum.
TEST_F(PlayerTest, HeartsAboveTheMaximumOutlastRegeneration) {
    spendEnergy(1);
    Drop::createDrop("3:5")->drop();
    EXPECT_EQ(player()->getEnergy(), 14);
    EXPECT_NE(timerStart(), 0.0) << "energy differs from the maximum: the clock runs";
    // Only 0.05 s is left, so a single tick completes the period.
    player()->getEnergyTimer()->startWithElapsedTime(1199.95f);
    tick();
    EXPECT_EQ(player()->getEnergy(), 14) << "a period's energy never takes bought hearts away";
    EXPECT_NE(timerStart(), 0.0);
    // 14 minus 4 lands exactly on the maximum, which stops the clock even though energy was lost.
    spendEnergy(4);
    EXPECT_EQ(player()->getEnergy(), 10);
    EXPECT_EQ(timerStart(), 0.0) << "at the maximum the clock stops";
}

// The floor of 0 holds with either value of the flag. The flag caps a gain at 10 but does not cut
// energy that is already above it, so 12 plus 1 stays 12, neither 13 nor 10.
TEST_F(PlayerTest, EnergyNeverGoesBelowZeroAndGainsClampOnlyWhenAsked) {
    const struct {
        int start, delta;
        bool clamp;
        int expected;
    } cases[] = {{10, -12, true, 0},
                 {3, 20, true, 10},
                 {3, 20, false, 23},
                 {0, -1, false, 0},
                 {12, 1, true, 12}};
    for (const auto& c : cases) {
        // The cases share one player, so this event first moves energy from the previous result to
        // the start value. It is uncapped because one case starts at 12.
        PlayerEnergyChangeEvent::create(c.start - player()->getEnergy(), false)->happen();
        PlayerEnergyChangeEvent::create(c.delta, c.clamp)->happen();
        EXPECT_EQ(player()->getEnergy(), c.expected) << c.start << " " << c.delta;
        // The clock runs above the maximum as well as below it: the start time is set at 23 and 12
        // too.
        EXPECT_EQ(timerStart() != 0.0, c.expected != 10);
    }
}

TEST_F(PlayerTest, EveryChangeIsSavedWithoutBeingAskedTo) {
    PlayerMoneyChangeEvent::create(Money(Money::kGold, 7))->happen();
    PlayerItemCountChangeEvent::create(Item::kPineapple, 4)->happen();
    spendEnergy(3);
    // The buff lasts 60 s and this test does not move the clock, so it is still active after the
    // reload.
    PlayerBuffEffectEvent::create(engine::makeRef<BuffUnlimitedEnergy>(60.0f).get())->happen();
    auto refill = ConditionalBuyCommodity::create(1, 1);
    // The result is dropped; the call makes sure the manager exists before the condition is
    // judged, so that the progress can be counted.
    ActivityManager::getInstance();
    ConditionalManager::getInstance()->judge(refill.get());
    // No explicit save: what is on disk is what the events asked for.
    destroyEconomy();
    bringUpFromSave();
    EXPECT_EQ(player()->getMoneyCountByType(Money::kGold), 87);
    EXPECT_EQ(itemCount(Item::kPineapple), 6);
    EXPECT_EQ(player()->getEnergy(), 7);
    EXPECT_NE(player()->getBuff(Buff::kUnlimitedEnergy), nullptr);
    EXPECT_EQ(ActivityManager::getInstance()->getActivityById(1)->getProgress(), 1);
}

// The battle's entry event reaches the player, and the game's battle host hands the items a
// battle uses to the player.
class BattleEntryTest : public PlayerTest {
protected:
    // The player's side of the game's host needs no level.
    RefPtr<LevelBattleHost> host =
        LevelBattleHost::create(nullptr, std::make_unique<OpenTeachGate>());
};

// Leaving the maximum, from 10 to 9, is what starts the first period, so its start is the current
// second.
TEST_F(BattleEntryTest, EnteringCostsOneEnergyAndStartsTheClockAtTheMaximum) {
    BattleEnterBattleEvent::create()->happen();
    EXPECT_EQ(player()->getEnergy(), 9);
    EXPECT_EQ(timerStart(), now);
}

// Taking the item and reporting its use are two separate calls on the host. The report is only
// searched for useItem, so its other text may change.
TEST_F(BattleEntryTest, ItemsUsedInBattleComeOffThePlayerAndAreReported) {
    int before = itemCount(Item::kScoop);
    host->changePlayerItemCount(Item::kScoop, -1);
    EXPECT_EQ(itemCount(Item::kScoop), before - 1);
    host->reportItemUse(Item::kScoop);
    ASSERT_FALSE(analytics.empty());
    EXPECT_NE(analytics.back().find("useItem"), std::string::npos) << analytics.back();
}

// Two entries with the 3600 s buff active leave energy at 10, so the clock has no reason to start.
TEST_F(BattleEntryTest, EnteringWithUnlimitedEnergyCostsNothing) {
    PlayerBuffEffectEvent::create(engine::makeRef<BuffUnlimitedEnergy>(3600.0f).get())->happen();
    BattleEnterBattleEvent::create()->happen();
    BattleEnterBattleEvent::create()->happen();
    EXPECT_EQ(player()->getEnergy(), 10);
    EXPECT_EQ(timerStart(), 0.0);
}

// The stock starts at 2. Removing more than is there empties it instead of being refused: 3 minus
// 5 gives 0, and the next gain counts from 0.
TEST_F(PlayerTest, ItemCountsNeverGoBelowZero) {
    const struct { int delta, expected; } steps[] = {{-2, 0}, {-1, 0}, {3, 3}, {-5, 0}, {1, 1}};
    EventLog log;
    log.watch<PlayerItemCountChangeEvent>(
        [](PlayerItemCountChangeEvent* e) { return std::to_string(e->getRemainderCount()); });
    for (const auto& step : steps) {
        PlayerItemCountChangeEvent::create(Item::kScoop, step.delta)->happen();
        EXPECT_EQ(itemCount(Item::kScoop), step.expected) << step.delta;
    }
    // The event carries the count left after the floor is applied. The second step changes
    // nothing, from 0 to 0, yet it is still sent.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"0", "0", "3", "0", "1"}));
    EXPECT_EQ(itemCount(Item::kPineapple), 2);
    // An item type the data does not know changes nothing.
    PlayerItemCountChangeEvent::create(99999, 5)->happen();
    EXPECT_EQ(player()->getItemByItemType(99999), nullptr);
}

// 80 minus 30 plus 5 is 55. Adding 100 of currency 2, which the player does not hold, does not
// create it, and its count reads as 0.
TEST_F(PlayerTest, MoneyChangesTheBalanceOfItsCurrencyOnly) {
    PlayerMoneyChangeEvent::create(Money(Money::kGold, -30))->happen();
    PlayerMoneyChangeEvent::create(Money(Money::kGold, 5))->happen();
    EXPECT_EQ(player()->getMoneyCountByType(Money::kGold), 55);
    PlayerMoneyChangeEvent::create(Money(2, 100))->happen();
    EXPECT_FALSE(player()->hasMoneyType(2));
    EXPECT_EQ(player()->getMoneyCountByType(2), 0);
}

// Adds a level table to the player fixture. Win events write stars and scores into it, so the
// tests read the records straight from there.
class LevelWinTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Level 10002 starts locked and without stars, while 10003 already has 2 stars and a best
        // score of 2500.
        levels.levels[10002] = {0, 0, -2};
        levels.levels[10003] = {2, 2500, 2};
    }
    FakeLevels levels;
};

// The score of 2100 is worth 2 stars; with the 2 of level 10003 the total becomes 4. The energy
// reward is left for repeated wins.
TEST_F(LevelWinTest, AFirstWinRecordsTheStarsAndGrantsNothing) {
    auto win = PlayerLevelWinEvent::create(levels, 10002, 2100);
    win->happen();
    EXPECT_TRUE(win->getLevelRewards().empty());
    EXPECT_EQ(player()->getEnergy(), 10);
    EXPECT_EQ(levels.levels[10002].star, 2);
    EXPECT_EQ(levels.levels[10002].maxScore, 2100);
    EXPECT_EQ(win->getTotalStar(), 4);
    EXPECT_TRUE(seamCalls.empty()) << "a win opens no economy panel";
}

// The reward is not capped, so energy goes 10, 11, 12. Records only rise: 1500 leaves 2 stars and
// 2500 points, then 3200 lifts them to 3 stars and 3200 points.
TEST_F(LevelWinTest, ARepeatedWinGrantsOneEnergyAboveTheMaximumAndNeverLowersTheRecord) {
    auto win = PlayerLevelWinEvent::create(levels, 10003, 1500);
    win->happen();
    ASSERT_EQ(win->getLevelRewards().size(), 1u);
    EXPECT_EQ(win->getLevelRewards()[0]->getType(), Drop::kEnergy);
    EXPECT_EQ(player()->getEnergy(), 11);
    EXPECT_EQ(levels.levels[10003].star, 2);
    EXPECT_EQ(levels.levels[10003].maxScore, 2500);
    PlayerLevelWinEvent::create(levels, 10003, 3200)->happen();
    EXPECT_EQ(player()->getEnergy(), 12);
    EXPECT_EQ(levels.levels[10003].star, 3);
    EXPECT_EQ(levels.levels[10003].maxScore, 3200);
}

// Id 10002 is reported as level 2, not by its raw id.
TEST_F(LevelWinTest, UnlockingALockedLevelIsReportedWithItsNumber) {
    PlayerLevelChangeEvent::create(levels, 10002, 0, 0)->happen();
    EXPECT_EQ(analytics, (std::vector<std::string>{"unseallevel 关卡=第2关"}));
    analytics.clear();
    // A level with earlier stars was not locked, so no report is sent, and the zeros passed in do
    // not lower its 2 stars.
    levels.levels[10003].previoursStar = 2;
    PlayerLevelChangeEvent::create(levels, 10003, 0, 0)->happen();
    EXPECT_TRUE(analytics.empty()) << "only a level that was locked unlocks";
    EXPECT_EQ(levels.levels[10003].star, 2);
}

// Id 20000 is not in the table. Energy staying at 10 shows that such a win is not taken for a
// repeated one.
TEST_F(LevelWinTest, AWinOfAnUnknownLevelChangesNothing) {
    PlayerLevelWinEvent::create(levels, 20000, 5000)->happen();
    EXPECT_EQ(player()->getEnergy(), 10);
    EXPECT_EQ(levels.levels[10003].star, 2);
    EXPECT_TRUE(seamCalls.empty());
}

} // namespace
} // namespace economy_test
