#pragma once

#include "game/data/PaymentCommodity.h"

// A commodity that can be bought only once.
class DisposablePaymentCommodity : public PaymentCommodity {
public:
    virtual bool getIsAlreadyBought() const { return _isAlreadyBought; }
    virtual void setIsAlreadyBought(bool bought) { _isAlreadyBought = bought; }

private:
    bool _isAlreadyBought = false;
};
