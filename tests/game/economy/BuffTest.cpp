/*
 * Follows a timed player buff from grant to removal: two grants adding up, the countdown over
 * frames, its row in the save and its return after a restart. The tests grant through
 * PlayerBuffEffectEvent and read back from the Player and SaveManager. Two clocks matter: tick()
 * runs the frames that drive the buff's timer, advanceClock() moves the wall clock, and neither
 * moves the other. The factory test at the end runs without the fixture.
 */
#include "EconomyFixture.h"

#include "game/data/SaveManager.h"
#include "game/economy/BuffReminderTimeChangeEvent.h"
#include "game/economy/BuffUnlimitedEnergy.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerBuffEffectEvent.h"
#include "game/economy/PlayerBuffRemoveEvent.h"

namespace economy_test {
namespace {

class BuffTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        bringUpFromSave();
    }
    // The RefPtr is a temporary that dies when the statement ends, so after happen() the buff
    // lives on only through a reference taken by its receivers.
    void grant(float seconds) {
        PlayerBuffEffectEvent::create(engine::makeRef<BuffUnlimitedEnergy>(seconds).get())
            ->happen();
    }
    Buff* running() { return Player::getInstance()->getBuff(Buff::kUnlimitedEnergy); }
    bool hasSaveRow() {
        return SaveManager::getInstance()->getSaveDataTarget(Buff::kSaveTable, 1) != nullptr;
    }
};

TEST_F(BuffTest, TwoBuffsOfOneTypeAddUpFromTheFirstOnesStart) {
    grant(3600);
    double firstStart = running()->getStartTime();
    EXPECT_EQ(firstStart, now);
    // 100 frames of 0.1 s run the timer 10 s; the wall clock is then moved the same 10 s by hand,
    // so both agree when the second grant adds its 3600 s.
    tick(100);
    advanceClock(10);
    grant(3600);
    ASSERT_NE(running(), nullptr);
    EXPECT_EQ(running()->getDuration(), 7200.0f);
    EXPECT_EQ(running()->getStartTime(), firstStart);
    EXPECT_EQ(running()->getTimer()->duration, 7200.0f);
    EXPECT_NEAR(running()->getTimer()->elapsedTime, 10.0f, 0.01f);
    SaveTableRows rows = SaveManager::getInstance()->snapshotAllTargets();
    EXPECT_EQ(rows["Buff"].size(), 1u);
    EXPECT_EQ(rows["Buff"][1]["duration"], engine::Variant(7200.0f));
    EXPECT_EQ(rows["Buff"][1]["startTime"], engine::Variant(firstStart));
}

TEST_F(BuffTest, ABuffCountsDownAndEndsWithItsSaveRow) {
    grant(2);
    EXPECT_TRUE(hasSaveRow());
    EventLog log;
    log.watch<BuffReminderTimeChangeEvent>([](BuffReminderTimeChangeEvent* e) {
        // Rounds to the nearest second, so a remainder of 0.999 left by adding up 0.1 s steps
        // still reads "1".
        return std::to_string(static_cast<int>(e->getRemainderSecound() + 0.5f));
    });
    log.watch<PlayerBuffRemoveEvent>("removed");
    tick(25);
    EXPECT_EQ(running(), nullptr);
    EXPECT_FALSE(hasSaveRow());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"2", "1", "0", "removed"}));
}

TEST_F(BuffTest, ABuffResumesAfterARestartWithTheTimeLeft) {
    grant(600);
    advanceClock(300);
    restart();
    ASSERT_NE(running(), nullptr);
    EXPECT_EQ(running()->getDelegate(), Player::getInstance());
    tick();
    EXPECT_NEAR(running()->getTimer()->elapsedTime, 300.1f, 0.01f);
    EXPECT_TRUE(hasSaveRow());
}

TEST_F(BuffTest, ABuffThatRanOutWhileClosedEndsOnTheFirstTick) {
    grant(600);
    advanceClock(900);
    restart();
    // Loading alone does not end the buff, though 900 s have passed of its 600; the first frame
    // does.
    ASSERT_NE(running(), nullptr);
    tick();
    EXPECT_EQ(running(), nullptr);
    EXPECT_FALSE(hasSaveRow());
    // A second restart shows that the row is gone from disk too, not just from memory.
    restart();
    EXPECT_EQ(running(), nullptr);
}

TEST_F(BuffTest, TheSameBuffArrivingTwiceIsNotCountedTwice) {
    auto buff = engine::makeRef<BuffUnlimitedEnergy>(600.0f);
    PlayerBuffEffectEvent::create(buff.get())->happen();
    // Same object again: adding its duration to itself would give 1200 s.
    PlayerBuffEffectEvent::create(buff.get())->happen();
    Player::getInstance()->initBuffs();
    EXPECT_EQ(running(), buff.get());
    EXPECT_EQ(buff->getDuration(), 600.0f);
}

TEST(BuffFactoryTest, OnlyTheUnlimitedEnergyTypeExists) {
    EXPECT_NE(dynamic_cast<BuffUnlimitedEnergy*>(Buff::createBuff({1, 60}).get()), nullptr);
    EXPECT_EQ(Buff::createBuff({2, 60}), nullptr);
    EXPECT_EQ(Buff::createBuff({1}), nullptr);
    EXPECT_EQ(Buff::createBuff({1, -1}), nullptr);
    engine::RefPtr<Buff> fromSave = Buff::createBuffFromSave(1);
    ASSERT_NE(fromSave, nullptr);
    EXPECT_EQ(fromSave->getDuration(), 0.0f);
    EXPECT_EQ(fromSave->getStartTime(), 0.0);
    EXPECT_EQ(Buff::createBuffFromSave(7), nullptr);
}

} // namespace
} // namespace economy_test
