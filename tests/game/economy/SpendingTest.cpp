/*
 * Checks what the player pays and receives when buying commodities, energy, items, a second chance
 * or a gift box. Purchases go either straight through the consume manager or through an event
 * whose happen() does the buying; the tests then compare gold, items and energy, the panels
 * recorded in seamCalls and the reports in analytics. Gift box tests swap in a scripted random
 * source, so the prizes follow from known rolls. Tests start with 80 gold and two of an item.
 */
#include "EconomyFixture.h"

#include "engine/io/SettingsStore.h"
#include "game/core/Random.h"
#include "game/economy/Activity.h"
#include "game/economy/ActivityManager.h"
#include "game/economy/BuyEnergyEvent.h"
#include "game/economy/BuyItemEvent.h"
#include "game/economy/ConsumeManager.h"
#include "game/economy/GiftBoxEvent.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerEnergyChangeEvent.h"
#include "game/economy/ReliveEvent.h"

#include <deque>

namespace economy_test {
namespace {

// Answers the draws with the rolls given, in order.
class ScriptedRolls : public RandomSource {
public:
    explicit ScriptedRolls(std::deque<int> rolls) : _rolls(std::move(rolls)) {}
    // The requested range is ignored, so the script must hold rolls that fit it. An empty script
    // returns false and leaves value untouched, and such a draw is not counted in taken.
    bool takeRecordedRandom(int, int, int& value) override {
        if (_rolls.empty()) {
            return false;
        }
        value = _rolls.front();
        _rolls.pop_front();
        ++taken;
        return true;
    }
    void onFreshRandom(int, int, int) override {}
    int taken = 0;

private:
    std::deque<int> _rolls;
};

class SpendingTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        bringUpFromSave();
    }
    Player* player() { return Player::getInstance(); }
    ConsumeManager* consume() { return ConsumeManager::getInstance(); }
    int gold() { return player()->getMoneyCountByType(Money::kGold); }
    int items(int type) { return player()->getItemByItemType(type)->getCount(); }
    // Sets the balance directly on the player, without a money event.
    void setGold(int count) { player()->setMoneyCountByType(Money::kGold, count); }
};

TEST_F(SpendingTest, TooLittleGoldTakesNothingAndOpensThePanelOnce) {
    setGold(30);
    EXPECT_FALSE(consume()->consume(9, 1));
    EXPECT_EQ(gold(), 30);
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"noEnoughGold"}));
    // The comparison includes equality: 30 gold covers a price of 30 but not 31. For a currency
    // the player lacks, even a price of 0 is refused.
    EXPECT_TRUE(consume()->isMoneyEnongh(Money(1, 30)));
    EXPECT_FALSE(consume()->isMoneyEnongh(Money(1, 31)));
    EXPECT_FALSE(consume()->isMoneyEnongh(Money(2, 0))) << "a currency the player lacks";
}

// Three of commodity 8 cost 3 times 20, so 80 becomes 20 and the scoops go from 2 to 5. Two of
// commodity 5 at 40 take exactly 80, which shows that a balance may be spent down to 0.
TEST_F(SpendingTest, ACountMultipliesThePriceAndTheDrop) {
    EXPECT_TRUE(consume()->consume(8, 3));
    EXPECT_EQ(gold(), 20);
    EXPECT_EQ(items(Item::kScoop), 5);
    setGold(80);
    EXPECT_TRUE(consume()->consumeItem(Item::kFreeHand, 2)) << "commodity 5";
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(items(Item::kFreeHand), 4);
    EXPECT_TRUE(seamCalls.empty());
}

// The panel is kept for a real shortage of gold. These purchases fail for other reasons, with 80
// gold at hand.
TEST_F(SpendingTest, BadCommoditiesAreRefusedWithoutAPanel) {
    EXPECT_FALSE(consume()->consume(42, 1)) << "not in the data";
    EXPECT_FALSE(consume()->consume(10, 1)) << "an unreadable price";
    EXPECT_FALSE(consume()->consume(8, 0));
    EXPECT_FALSE(consume()->consume(8, -3)) << "a negative count would pay the player";
    EXPECT_EQ(gold(), 80);
    EXPECT_EQ(items(Item::kScoop), 2);
    EXPECT_TRUE(seamCalls.empty());
}

// Listing 8 makes consume report success without touching gold or items. 9 is not on the list, so
// two of them are still checked against the 80 gold and refused.
TEST_F(SpendingTest, ACommodityPaidWithMoneyOnThePlatformCostsNoGoldAndGivesNothing) {
    loadData(prototypeJson("6,8,1"));
    EXPECT_TRUE(consume()->consume(8, 3));
    EXPECT_EQ(gold(), 80);
    EXPECT_EQ(items(Item::kScoop), 2);
    EXPECT_FALSE(consume()->consume(9, 2)) << "9 is still sold for gold";
}

// The lists have an empty piece at the end, an unreadable piece in front and an empty piece at the
// start. In all three, 8 must still be recognized, or 60 gold would be taken.
TEST_F(SpendingTest, AStrayOrDamagedPieceOfTheMoneyListKeepsTheRestPaidWithMoney) {
    for (const char* goldToRmb : {"8,6,", "6x,8", ",8"}) {
        loadData(prototypeJson(goldToRmb));
        EXPECT_TRUE(consume()->consume(8, 3)) << goldToRmb;
        EXPECT_EQ(gold(), 80) << goldToRmb << ": no gold for a commodity sold for money";
    }
}

// The refill costs 60 gold and adds 10 energy uncapped, so 2 becomes 12 rather than stopping at
// 10.
TEST_F(SpendingTest, AnEnergyRefillForGoldCountsForTheActivitiesAndIsRemembered) {
    ActivityManager::getInstance();
    PlayerEnergyChangeEvent::create(-8, true)->happen();
    auto refill = BuyEnergyEvent::create();
    refill->happen();
    EXPECT_TRUE(refill->getIsComsumeSuccess());
    EXPECT_EQ(gold(), 20);
    EXPECT_EQ(player()->getEnergy(), 12);
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey("firstBuyHealth"));
    EXPECT_EQ(ActivityManager::getInstance()->getActivityById(1)->getProgress(), 1);
    EXPECT_EQ(analytics, (std::vector<std::string>{"recharge 用户付费=首次补满体力"}));
}

// With 10 gold the purchase fails, yet the report is sent and the firstBuyHealth flag is set. Only
// energy and activity progress depend on the payment.
TEST_F(SpendingTest, AFailedRefillIsStillReportedButCountsForNothing) {
    ActivityManager::getInstance();
    setGold(10);
    auto refill = BuyEnergyEvent::create();
    refill->happen();
    EXPECT_FALSE(refill->getIsComsumeSuccess());
    EXPECT_EQ(player()->getEnergy(), 10);
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"noEnoughGold"}));
    EXPECT_EQ(analytics.size(), 1u);
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey("firstBuyHealth"));
    EXPECT_EQ(ActivityManager::getInstance()->getActivityById(1)->getProgress(), 0);
}

// The 3 goes into the reported text; the purchase itself takes 30 gold and adds one scoop, from 2
// to 3. Unlike the energy refill, a failed item purchase reports nothing.
TEST_F(SpendingTest, AnItemBoughtForGoldIsReportedWithTheBuyCount) {
    auto buy = BuyItemEvent::create(Item::kScoop, 3);
    buy->happen();
    EXPECT_TRUE(buy->getIsComsumeSuccess());
    EXPECT_EQ(gold(), 50);
    EXPECT_EQ(items(Item::kScoop), 3);
    EXPECT_EQ(analytics, (std::vector<std::string>{"chargingpoint 计费项目=购买小铲子3个"}));
    setGold(0);
    analytics.clear();
    BuyItemEvent::create(Item::kPineapple, 3)->happen();
    EXPECT_TRUE(analytics.empty());
}

// The price is 40, so 39 gold is one short. The second attempt then adds only the panel call, with
// no relive call for its count of 1.
TEST_F(SpendingTest, ASecondChanceExtendsTheLimitOnlyWhenPaid) {
    auto relive = ReliveEvent::create(noLevels, 2);
    relive->happen();
    EXPECT_TRUE(relive->getIsComsumeSuccess());
    EXPECT_EQ(gold(), 40);
    setGold(39);
    ReliveEvent::create(noLevels, 1)->happen();
    EXPECT_EQ(seamCalls, (std::vector<std::string>{"relive 2", "noEnoughGold"}));
}

// The price is taken once per box, however many redraws follow. Roll 39 wins 20 gold, which
// cancels the price; at level 10002 roll 40 hits the locked pineapple, so 60 is drawn next and
// gives a scoop.
TEST_F(SpendingTest, TheGiftBoxDrawsByRateAndRedrawsItemsTheLevelDoesNotOfferYet) {
    // Rates 40, 15, 20, 15: rolls 0-39 gold, 40-54 pineapple (from level 10003), 55-74 scoop,
    // 75-89 energy, 90-99 nothing.
    noLevels.currentLevelId = 10002;
    // Changes of gold (the box costs 20), pineapples, scoops and energy.
    const struct {
        std::deque<int> rolls;
        const char* picture;
        int gold, pineapples, scoops, energy, rollsTaken;
    } cases[] = {
        {{39}, "gold.png", 0, 0, 0, 0, 1},
        {{40, 60}, "scoop.png", -20, 0, 1, 0, 2},
        {{54, 54, 89}, "energy.png", -20, 0, 0, 5, 3},
        {{95}, "", -20, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        // The cases share one player, so changes are measured from here. Gold runs 80, 80, 60, 40,
        // 20 over the four boxes, enough to pay for them all.
        int before[] = {gold(), items(Item::kPineapple), items(Item::kScoop),
                        player()->getEnergy()};
        // The script gets its own copy of the rolls, so c.rolls.front() still works in the
        // messages below.
        ScriptedRolls rolls(c.rolls);
        setRandomSource(&rolls);
        auto box = GiftBoxEvent::create(noLevels);
        box->happen();
        // rolls is local to the loop body, so it is detached before it goes out of scope.
        setRandomSource(nullptr);
        EXPECT_TRUE(box->getIsConsumeSuccess());
        EXPECT_EQ(box->getGiftPicName(), c.picture) << c.rolls.front();
        EXPECT_EQ(gold() - before[0], c.gold) << c.rolls.front();
        EXPECT_EQ(items(Item::kPineapple) - before[1], c.pineapples) << c.rolls.front();
        EXPECT_EQ(items(Item::kScoop) - before[2], c.scoops) << c.rolls.front();
        EXPECT_EQ(player()->getEnergy() - before[3], c.energy) << c.rolls.front();
        EXPECT_EQ(rolls.taken, c.rollsTaken) << c.rolls.front();
    }
}

TEST_F(SpendingTest, AGiftBoxOfOnlyLockedPrizesGivesNothingInsteadOfDrawingForever) {
    noLevels.currentLevelId = 10001;
    // The parentheses matter: braces would make a list of two numbers. Roll 45 falls on the locked
    // pineapple, and the 5 spare rolls show that the limit ends the drawing, not an empty script.
    // The box is still paid for, so 80 gold becomes 60.
    ScriptedRolls rolls(std::deque<int>(GiftBoxEvent::kMaxDraws + 5, 45));
    setRandomSource(&rolls);
    auto box = GiftBoxEvent::create(noLevels);
    box->happen();
    EXPECT_TRUE(box->getIsConsumeSuccess());
    EXPECT_EQ(rolls.taken, GiftBoxEvent::kMaxDraws);
    EXPECT_EQ(items(Item::kPineapple), 2);
    EXPECT_EQ(gold(), 60);
}

} // namespace
} // namespace economy_test
