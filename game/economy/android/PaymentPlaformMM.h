#pragma once

#include "engine/base/RefPtr.h"
#include "game/economy/OfflinePaymentPlatform.h"

// The carrier payment service, reached through the application's Java class
// QuincellaMMActivity: its static "init" ("()V") and "pay" ("(Ljava/lang/String;)V"). The
// service answers through the native methods of NativeCallBacks.
//
// Without a Java virtual machine the service cannot be reached; the platform then answers for
// it as the offline platform does.
class PaymentPlaformMM : public OfflinePaymentPlatform {
public:
    static constexpr const char* kJavaClassName = "org/orchard/QuincellaMMActivity";

    static engine::RefPtr<PaymentPlaformMM> create();

    void init() override;
    void pay(const std::string& code) override;
};
