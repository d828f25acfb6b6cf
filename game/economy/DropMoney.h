/*
 * Adds a currency to the base drop; the amount stays in Drop and becomes a Money only when
 * dropped.
 */
#pragma once

#include "game/economy/Drop.h"
#include "game/economy/Money.h"

// Grants an amount of one currency.
class DropMoney : public Drop {
public:
    static engine::RefPtr<DropMoney> create(Money::MoneyType moneyType, int count);
    DropMoney(Money::MoneyType moneyType, int count) : Drop(kMoney, count), _moneyType(moneyType) {}

    Money::MoneyType getMoneyType() const { return _moneyType; }
    void drop() override;

private:
    Money::MoneyType _moneyType;
};
