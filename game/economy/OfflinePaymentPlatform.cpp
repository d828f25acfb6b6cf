/*
 * Answers in place of a payment service: start-up and payment results go through NativeBridge, the
 * route by which PaymentManager hears from a service, while questions about one-time purchases are
 * answered directly from the settings store.
 */
#include "game/economy/OfflinePaymentPlatform.h"

#include "engine/base/Log.h"
#include "engine/io/SettingsStore.h"
#include "game/core/NativeBridge.h"
#include "game/economy/EconomyScreens.h"
#include "game/economy/PaymentManager.h"

#include <string>

namespace {
constexpr const char* TAG = "payment";
}

engine::RefPtr<OfflinePaymentPlatform> OfflinePaymentPlatform::create() {
    return engine::makeAutoreleased<OfflinePaymentPlatform>();
}

void OfflinePaymentPlatform::init() {
    NativeBridge::onSDKInitFinish();
}

void OfflinePaymentPlatform::pay(const std::string& code) {
    PaymentManager::getInstance()->getScreens().showNotice(kUnavailableNotice);
    // PaymentManager::pay has already opened the loading panel; this failure answer is what leads
    // to its exitLoading, so leaving it out would keep the screen covered.
    NativeBridge::onPaymentFinish(false, code, "");
}

void OfflinePaymentPlatform::queryBoughtResult(const std::string& code) {
    std::string key = std::to_string(getKeyIdByCode(code));
    bool bought = engine::SettingsStore::getInstance()->getBoolForKey(key, false);
    PaymentManager::getInstance()->onBoughtResultCallBack(bought, code);
}

void OfflinePaymentPlatform::onDisposableBought(int key) {
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    settings->setBoolForKey(std::to_string(key), true);
    if (!settings->flush()) {
        ORCHARD_LOGE(TAG, "one-time purchase %d could not be written to the settings", key);
    }
}
