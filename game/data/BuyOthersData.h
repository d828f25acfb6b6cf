/*
 * Keeps one row of the mixed shop table and offers it to payment code as a commodity. No member
 * tells a refill from an item pack or a second chance; the row differs only in its key and column
 * values.
 */
#pragma once

#include "game/data/PaymentCommodity.h"
#include "game/data/PrototypeRecord.h"

#include <string>

// The "BuyOthers" table. An energy refill, item pack or second chance sold for money.
class BuyOthersData : public PrototypeRecord<BuyOthersData>, public PaymentCommodity {
public:
    static const RecordFieldList<BuyOthersData>& fields();

    virtual int getPlatform() const { return _platform; }
    virtual int getRmb() const { return _rmb; }
    virtual const std::string& getDrop() const { return _drop; }
    virtual const std::string& getName() const { return _name; }
    virtual const std::string& getCode() const { return _code; }

    int getCommodityId() const override { return getKeyId(); }
    float getCommodityPrice() const override { return static_cast<float>(_rmb); }
    int getCommodityPlatform() const override { return _platform; }
    // Returns a copy, unlike the column getter above, because the interface returns by value.
    std::string getCommodityCode() const override { return _code; }
    void sendCommodityBuyEvent() override;

private:
    friend class PrototypeRecord<BuyOthersData>;
    BuyOthersData() = default;

    int _platform = 0;
    int _rmb = 0;
    std::string _drop;
    std::string _name;
    std::string _code;
};
