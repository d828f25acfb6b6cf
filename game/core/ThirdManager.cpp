#include "game/core/ThirdManager.h"

#include "engine/base/Log.h"

#include <utility>

namespace {

constexpr const char* TAG = "third";
ThirdManager* s_manager = nullptr;

std::string describe(const ThirdManager::Attributes& attributes) {
    std::string text;
    for (const auto& [key, value] : attributes) {
        text += (text.empty() ? "" : ", ") + key + "=" + value;
    }
    return text;
}

} // namespace

ThirdManager* ThirdManager::getInstance() {
    if (!s_manager) {
        s_manager = new ThirdManager;
    }
    return s_manager;
}

void ThirdManager::destroyInstance() {
    if (ThirdManager* manager = std::exchange(s_manager, nullptr)) {
        manager->release();
    }
}

ThirdManager::ThirdManager() {
    ORCHARD_LOGD(TAG, "analytics and sharing services not connected: records are only logged");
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
        listener(record);
    }
}
