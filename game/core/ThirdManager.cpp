/*
 * Logs each event or payment, then packs it into a Record that deliver() hands to the listener, if
 * one is set.
 */
#include "game/core/ThirdManager.h"

#include "engine/base/SingletonRef.h"

#include "engine/base/Log.h"

#include <utility>

namespace {

constexpr const char* TAG = "third";
engine::SingletonRef<ThirdManager> s_manager;

// With a=1 and b=2 this gives "a=1, b=2", in key order because the map is sorted; an empty map
// gives an empty string.
std::string describe(const ThirdManager::Attributes& attributes) {
    std::string text;
    for (const auto& [key, value] : attributes) {
        text += (text.empty() ? "" : ", ") + key + "=" + value;
    }
    return text;
}

} // namespace

ThirdManager* ThirdManager::getInstance() {
    return s_manager.getOrCreate([] { return new ThirdManager; });
}

void ThirdManager::destroyInstance() {
    s_manager.reset();
}

ThirdManager::ThirdManager() {
    ORCHARD_LOGD(TAG, "no analytics or sharing service here: records are only logged");
}

void ThirdManager::sendEvent(const std::string& eventId, const Attributes& attributes) {
    ORCHARD_LOGI(TAG, "event %s {%s}", eventId.c_str(), describe(attributes).c_str());
    deliver({Record::Kind::Event, eventId, attributes, 0.0});
}

void ThirdManager::sendPayment(double money, const std::string& item) {
    ORCHARD_LOGI(TAG, "payment %.2f for %s", money, item.c_str());
    deliver({Record::Kind::Payment, item, {}, money});
}

void ThirdManager::deliver(const Record& record) {
    if (_listener) {
        // A listener may replace itself while it runs.
        Listener listener = _listener;
        // Calling the copy matters: setListener overwrites _listener, which would otherwise
        // destroy the running function and its captures in mid-call.
        listener(record);
    }
}
