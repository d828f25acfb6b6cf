/*
 * Makes the autoreleased count-down event, which carries no data.
 */
#include "game/battle/flow/CountDownEvent.h"

engine::RefPtr<CountDownEvent> CountDownEvent::create() {
    return engine::makeAutoreleased<CountDownEvent>();
}
