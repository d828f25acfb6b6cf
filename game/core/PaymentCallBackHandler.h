#pragma once

#include <string>

// Receives the payment service's results on the main thread. The payment manager implements
// it; the meaning of the strings is its business.
class PaymentCallBackHandler {
public:
    virtual void onPaymentFinishCallBack(bool success, const std::string& first,
                                         const std::string& second) = 0;
    virtual void onBoughtResultCallBack(bool success, const std::string& result) = 0;
    virtual void onInitFinishCallBack() = 0;
    virtual ~PaymentCallBackHandler() = default;
};
