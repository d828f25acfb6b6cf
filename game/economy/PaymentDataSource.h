#pragma once

class PaymentCommodity;

// Supplies the commodities sold for money and is told when the payment service is ready.
// The launch flow's load step is the source.
class PaymentDataSource {
public:
    virtual ~PaymentDataSource() = default;
    virtual int getPaymentCommodityCount() = 0;
    virtual void onInitFinish() = 0;
    // Null past the end.
    virtual PaymentCommodity* getPaymentCommodity(int index) = 0;
};
