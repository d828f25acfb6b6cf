#pragma once

#include <string>

// Something the outside payment service sells. The shop records implement it; the payment
// manager registers them by key and lets the purchase event happen when a payment succeeds.
class PaymentCommodity {
public:
    virtual ~PaymentCommodity() = default;

    // The record's key.
    virtual int getCommodityId() const = 0;
    // The price in yuan.
    virtual float getCommodityPrice() const = 0;
    // 1 when the commodity is sold for money on this platform.
    virtual int getCommodityPlatform() const = 0;
    // The identifier that the payment service knows the offer by.
    virtual std::string getCommodityCode() const = 0;
    // Lets the purchase event of the record's kind happen, with the record's key.
    virtual void sendCommodityBuyEvent() = 0;
};
