/*
 * Makes the event through the engine's autorelease factory, fresh per call.
 */
#include "game/ui/PauseEvent.h"

engine::RefPtr<PauseEvent> PauseEvent::create() {
    return engine::makeAutoreleased<PauseEvent>();
}
