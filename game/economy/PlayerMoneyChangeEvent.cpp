/*
 * Adds a signed amount to one currency's balance, stopping at the int limits: INT_MAX - 5 plus 10
 * gives INT_MAX, not a negative balance.
 */
#include "game/economy/PlayerMoneyChangeEvent.h"

#include "game/economy/Player.h"
#include "game/economy/SaturatingInt.h"

engine::RefPtr<PlayerMoneyChangeEvent> PlayerMoneyChangeEvent::create(const Money& delta) {
    return engine::makeAutoreleased<PlayerMoneyChangeEvent>(delta);
}

void PlayerMoneyChangeEvent::handle() {
    Player* player = Player::getInstance();
    Money::MoneyType type = _delta.getType();
    player->setMoneyCountByType(
        type, saturatingAdd(player->getMoneyCountByType(type), _delta.getCount()));
}
