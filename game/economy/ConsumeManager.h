#pragma once

#include "engine/base/Ref.h"
#include "game/economy/Item.h"
#include "game/economy/Money.h"

class EconomyScreens;

// Charges gold for the commodities of the "Commodity" table and grants what they give.
// Spending never takes a balance below 0: without enough gold nothing is taken, the
// not-enough-gold panel opens on the screens it was handed and the caller sees false.
class ConsumeManager : public engine::Ref {
public:
    static ConsumeManager* getInstance();
    static void destroyInstance();
    // Where the not-enough-gold panel opens (not owned; null: nowhere). The composition root
    // hands in the game's screens once.
    void setScreens(EconomyScreens* screens) { _screens = screens; }

    // False for a currency the player does not hold.
    bool isMoneyEnongh(const Money& money) const;
    bool consume(const Money& money);
    // True at once, taking nothing, when the platform sells the commodity for real money.
    // False without a panel for a commodity missing from the data, an unreadable or negative
    // price, or a count below 1.
    bool consume(int commodityId, int count);
    // Items are the commodities 3, 4 and 5.
    bool consumeItem(Item::ItemType itemType, int count);

private:
    ConsumeManager() = default;

    EconomyScreens* _screens = nullptr;
};
