#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

// The energy refill for gold (commodity 1). Whatever the result it is reported to analytics
// and remembered as the first refill ("firstBuyHealth"); a success counts for the activities.
class BuyEnergyEvent : public Event_NS::Event {
public:
    static constexpr int kCommodityId = 1;
    // The same refill sold for real money.
    static constexpr int kPaymentCommodityId = 4013;
    static constexpr const char* kFirstBuyHealthKey = "firstBuyHealth";

    static engine::RefPtr<BuyEnergyEvent> create();

    bool getIsComsumeSuccess() const { return _isComsumeSuccess; }
    void handle() override;

private:
    void report() const;

    bool _isComsumeSuccess = false;
};
