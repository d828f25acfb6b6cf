/*
 * Gives the currency by raising a PlayerMoneyChangeEvent with a positive amount of it.
 */
#include "game/economy/DropMoney.h"

#include "game/economy/PlayerMoneyChangeEvent.h"

engine::RefPtr<DropMoney> DropMoney::create(Money::MoneyType moneyType, int count) {
    return engine::makeAutoreleased<DropMoney>(moneyType, count);
}

void DropMoney::drop() {
    PlayerMoneyChangeEvent::create(Money(_moneyType, getCount()))->happen();
}
