/*
 * Forwards init and pay to static Java methods and falls back to the offline base class when a
 * call cannot be made.
 */
#include "game/economy/android/PaymentPlaformMM.h"

#include "engine/base/Log.h"
#include "engine/platform/android/JavaStaticCall.h"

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
        OfflinePaymentPlatform::init();
    }
}

void PaymentPlaformMM::pay(const std::string& code) {
    // False means the call itself did not go through. True says nothing about the payment's
    // outcome, which comes back through the native callbacks.
    if (!engine::JavaStaticCall::voidMethod(kJavaClassName, "pay", code)) {
        ORCHARD_LOGW(TAG, "payment service unreachable: payment of \"%s\" failed", code.c_str());
        OfflinePaymentPlatform::pay(code);
    }
}
