/*
 * Writes the warning for a purchase that found no handler, naming the event and the key.
 */
#include "game/data/BuyCommodityEvent.h"

#include "engine/base/Log.h"

void BuyCommodityEvent::logUnhandled(const char* eventName, int keyId) {
    ORCHARD_LOGW("data", "%s for commodity %d has no handler: nothing granted", eventName, keyId);
}
