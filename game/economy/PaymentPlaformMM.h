#pragma once

#include "engine/base/RefPtr.h"
#include "game/economy/PaymentPlatform.h"

// The carrier payment service, reached through the application's Java class
// QuincellaMMActivity: its static "init" ("()V") and "pay" ("(Ljava/lang/String;)V"). The
// service answers through the native methods of NativeCallBacks. One-time purchases are
// remembered in the settings store under the commodity's decimal key.
//
// Without a Java virtual machine (a desktop run) the service cannot be reached; the platform
// then answers for it, on a later frame as the service would: ready at once, every payment
// failed, so the launch goes on and no purchase waits forever.
class PaymentPlaformMM : public PaymentPlatform {
public:
    static constexpr const char* kJavaClassName = "org/orchard/QuincellaMMActivity";
    // Shown when a purchase is asked for where no payment service answers (the desktop).
    static constexpr const char* kUnavailableNotice = "Purchases are not available on this device";

    static engine::RefPtr<PaymentPlaformMM> create();

    void init() override;
    void pay(const std::string& code) override;
    // Reports the settings flag of the code's commodity (false when absent) to the payment
    // manager at once.
    void queryBoughtResult(const std::string& code) override;
    void onDisposableBought(int key) override;
};
