/*
 * Makes the autoreleased event, handing the win flag to its constructor.
 */
#include "game/battle/flow/FightProcessOverEvent.h"

engine::RefPtr<FightProcessOverEvent> FightProcessOverEvent::create(bool isWin) {
    return engine::makeAutoreleased<FightProcessOverEvent>(isWin);
}
