/*
 * Checks how reward texts become Drop objects and what those do to the player. A text goes through
 * Drop::createDrop, or createDropsVector for a comma-separated list, and is compared in the
 * compact form describe() makes. Granting needs a loaded player, so that test alone calls
 * bringUpFromSave(). The Money test at the end covers price texts and arithmetic that saturates at
 * the int limits, and needs no fixture.
 */
#include "EconomyFixture.h"

#include "game/economy/BuffUnlimitedEnergy.h"
#include "game/economy/DropBuff.h"
#include "game/economy/DropItem.h"
#include "game/economy/DropMoney.h"
#include "game/economy/Money.h"
#include "game/economy/Player.h"

#include <climits>

namespace economy_test {
namespace {

using DropTest = EconomyFixture;

// type:field:count as read back from the drop, "-" for no drop.
std::string describe(const engine::RefPtr<Drop>& drop) {
    if (!drop) {
        return "-";
    }
    std::string field = "";
    // An energy drop matches none of these casts, so its field stays empty and it reads as
    // type:count, such as 3:7.
    if (auto* item = dynamic_cast<DropItem*>(drop.get())) {
        field = std::to_string(item->getItemType()) + ":";
    } else if (auto* money = dynamic_cast<DropMoney*>(drop.get())) {
        field = std::to_string(money->getMoneyType()) + ":";
    } else if (auto* buff = dynamic_cast<DropBuff*>(drop.get())) {
        field = std::to_string(buff->getBuff()->getType()) + ":" +
                std::to_string(static_cast<int>(buff->getBuff()->getDuration())) + ":";
    }
    return std::to_string(drop->getType()) + ":" + field + std::to_string(drop->getCount());
}

TEST_F(DropTest, TextsReadIntoTheirKindOrIntoNoDrop) {
    // Spaces around parts and surplus parts are ignored, and a zero count is still a drop. A
    // missing, non-numeric or negative part, an unknown kind and a number past int give none. In a
    // buff text the third part is its seconds, not a count, so 4:1:3600 reads back with a count of
    // 1.
    const std::pair<const char*, const char*> cases[] = {
        {"1:10002:3", "1:10002:3"},
        {"2:1:50", "2:1:50"},
        {"3:1", "3:1"},
        {"4:1:3600", "4:1:3600:1"},
        {" 3 : 7 ", "3:7"},
        {"1:10002:3:9", "1:10002:3"},
        {"3:0", "3:0"},
        {"1:10002", "-"},
        {"2:1", "-"},
        {"3", "-"},
        {"4:1", "-"},
        {"9:1:1", "-"},
        {"0", "-"},
        {"", "-"},
        {"1:abc:3", "-"},
        {"1:10002:", "-"},
        {"2:1:-50", "-"},
        {"4:2:60", "-"},
        {"4:1:-5", "-"},
        {"3:99999999999", "-"},
        {"3;1", "-"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(describe(Drop::createDrop(text)), expected) << '"' << text << '"';
    }
}

TEST_F(DropTest, AListKeepsTheDropsThatReadAndSkipsTheOthers) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"3:1,9:1", {"3:1"}},
        {"2:1:100,1:10002:1", {"2:1:100", "1:10002:1"}},
        {"1:10001,,3:2,", {"3:2"}},
        {"0", {}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<engine::RefPtr<Drop>> drops;
        Drop::createDropsVector(text, drops);
        std::vector<std::string> read;
        for (const auto& drop : drops) {
            read.push_back(describe(drop));
        }
        EXPECT_EQ(read, expected) << text;
    }
}

TEST_F(DropTest, EachKindGrantsThroughThePlayerEvents) {
    bringUpFromSave();
    Player* player = Player::getInstance();
    // Against the new player's 2 of each item, 80 gold and 10 energy this gives 2 + 4 = 6, 80 + 25
    // = 105 and 10 + 3 = 13; the energy drop goes past the maximum of 10.
    for (const char* text : {"1:10003:4", "2:1:25", "3:3", "4:1:60"}) {
        Drop::createDrop(text)->drop();
    }
    EXPECT_EQ(player->getItemByItemType(Item::kFreeHand)->getCount(), 6);
    EXPECT_EQ(player->getMoneyCountByType(Money::kGold), 105);
    EXPECT_EQ(player->getEnergy(), 13);
    ASSERT_NE(player->getBuff(Buff::kUnlimitedEnergy), nullptr);
    EXPECT_EQ(player->getBuff(Buff::kUnlimitedEnergy)->getDuration(), 60.0f);
}

TEST_F(DropTest, ScalingTruncatesAmountsButNeverABuffsLength) {
    const struct {
        const char* text;
        float factor;
        const char* expected;
    } cases[] = {
        {"1:10002:1", 3.0f, "1:10002:3"},
        {"2:1:5", 0.5f, "2:1:2"},
        {"3:7", 1.5f, "3:10"},
        {"4:1:60", 3.0f, "4:1:60:1"},
        {"2:1:2000000000", 2.0f, "2:1:2147483647"},
    };
    for (const auto& c : cases) {
        // Scaling changes the drop in place: 5 x 0.5 = 2.5 becomes 2, 7 x 1.5 = 10.5 becomes 10,
        // and 4000000000 stops at the int maximum. A buff keeps both its 60 s and its count of 1.
        engine::RefPtr<Drop> drop = Drop::createDrop(c.text);
        *drop *= c.factor;
        EXPECT_EQ(describe(drop), c.expected) << c.text << " x " << c.factor;
    }
}

TEST(MoneyTest, TextsAndArithmetic) {
    const struct {
        const char* text;
        int type, count;
    } texts[] = {{"1:50", 1, 50}, {"1:2:30", 1, 30}, {"50", 0, 0}, {"", 0, 0}, {"1:x", 0, 0}};
    // In a three-part text the type is the first part and the count the last. Without a type, or
    // with an unreadable count, both values are 0 and the Money is invalid.
    for (const auto& t : texts) {
        Money money{std::string(t.text)};
        EXPECT_EQ(money.getType(), t.type) << t.text;
        EXPECT_EQ(money.getCount(), t.count) << t.text;
        EXPECT_EQ(money.isValid(), t.type != 0) << t.text;
    }
    Money gold(1, 50);
    EXPECT_EQ(gold + Money(2, 7), Money(1, 57)) << "the left operand's type";
    EXPECT_EQ(gold - Money(1, 70), Money(1, -20));
    EXPECT_EQ(-gold, Money(1, -50));
    EXPECT_EQ(gold * 2.5f, Money(1, 125));
    EXPECT_EQ(Money(1, -7) * 0.5f, Money(1, -3)) << "toward zero";
    EXPECT_EQ(gold / 3.0f, Money(1, 16));
    // A zero divisor, an overflowing sum and the negation of INT_MIN, whose positive value does
    // not fit an int, all end at INT_MAX instead of wrapping.
    EXPECT_EQ(gold / 0.0f, Money(1, INT_MAX));
    EXPECT_EQ(Money(1, INT_MAX) + gold, Money(1, INT_MAX));
    EXPECT_EQ(-Money(1, INT_MIN), Money(1, INT_MAX));
    Money sum = gold;
    sum += Money(1, 5);
    sum -= Money(1, 15);
    EXPECT_EQ(sum, Money(1, 40));
}

} // namespace
} // namespace economy_test
