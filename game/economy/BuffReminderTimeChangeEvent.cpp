/*
 * Builds the autoreleased event that carries a running buff's seconds left.
 */
#include "game/economy/BuffReminderTimeChangeEvent.h"

engine::RefPtr<BuffReminderTimeChangeEvent>
BuffReminderTimeChangeEvent::create(float remainderSecound) {
    return engine::makeAutoreleased<BuffReminderTimeChangeEvent>(remainderSecound);
}
