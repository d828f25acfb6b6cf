/*
 * Passes start-up and payment requests to the Java payment class and, when a call cannot be made,
 * gives the answer itself through NativeBridge. After a successful call nothing is reported here,
 * because the answer comes later from the Java side. One-time purchases do not involve Java: they
 * are written to and read from the settings store.
 */
#include "game/economy/PaymentPlaformMM.h"

#include "engine/base/Log.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/android/JavaStaticCall.h"
#include "game/core/NativeBridge.h"
#include "game/economy/EconomyScreens.h"
#include "game/economy/PaymentManager.h"

#include <string>

namespace {
constexpr const char* TAG = "payment";
}

engine::RefPtr<PaymentPlaformMM> PaymentPlaformMM::create() {
    return engine::makeAutoreleased<PaymentPlaformMM>();
}

void PaymentPlaformMM::init() {
    if (!engine::JavaStaticCall::voidMethod(kJavaClassName, "init")) {
        ORCHARD_LOGW(TAG, "payment service unreachable: it counts as ready, nothing is sold");
        NativeBridge::onSDKInitFinish();
    }
}

void PaymentPlaformMM::pay(const std::string& code) {
    // Exactly one side answers a request: Java when the call went through, this branch when it did
    // not.
    if (!engine::JavaStaticCall::voidMethod(kJavaClassName, "pay", code)) {
        ORCHARD_LOGW(TAG, "payment service unreachable: payment of \"%s\" failed", code.c_str());
        EconomyScreens::get().showNotice(kUnavailableNotice);
        NativeBridge::onPaymentFinish(false, code, "");
    }
}

void PaymentPlaformMM::queryBoughtResult(const std::string& code) {
    // A code no commodity has gives key 0, so the flag "0" is read; the manager looks the code up
    // again itself.
    std::string key = std::to_string(getKeyIdByCode(code));
    bool bought = engine::SettingsStore::getInstance()->getBoolForKey(key, false);
    PaymentManager::getInstance()->onBoughtResultCallBack(bought, code);
}

void PaymentPlaformMM::onDisposableBought(int key) {
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    settings->setBoolForKey(std::to_string(key), true);
    if (!settings->flush()) {
        ORCHARD_LOGE(TAG, "one-time purchase %d could not be written to the settings", key);
    }
}
