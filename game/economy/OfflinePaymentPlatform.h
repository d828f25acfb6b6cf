#pragma once

#include "engine/base/RefPtr.h"
#include "game/economy/PaymentPlatform.h"

// The payment service of a build that has none (the desktop, the browser): it answers as a
// service would, on a later frame: ready at once, every payment failed, so the launch goes on
// and no purchase waits forever. One-time purchases are remembered in the settings store
// under the commodity's decimal key.
class OfflinePaymentPlatform : public PaymentPlatform {
public:
    // Shown when a purchase is asked for where no payment service answers.
    static constexpr const char* kUnavailableNotice = "Purchases are not available on this device";

    static engine::RefPtr<OfflinePaymentPlatform> create();

    void init() override;
    void pay(const std::string& code) override;
    // Reports the settings flag of the code's commodity (false when absent) to the payment
    // manager at once.
    void queryBoughtResult(const std::string& code) override;
    void onDisposableBought(int key) override;
};
