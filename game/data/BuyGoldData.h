/*
 * Keeps one gold package row and offers it to payment code as a commodity. The gold amount is not
 * part of that interface, so code holding only a commodity pointer cannot read it there.
 */
#pragma once

#include "game/data/PaymentCommodity.h"
#include "game/data/PrototypeRecord.h"

#include <string>

// The "BuyGold" table. A gold package sold for money.
class BuyGoldData : public PrototypeRecord<BuyGoldData>, public PaymentCommodity {
public:
    static const RecordFieldList<BuyGoldData>& fields();

    virtual int getPlatform() const { return _platform; }
    virtual int getRmb() const { return _rmb; }
    virtual const std::string& getName() const { return _name; }
    virtual int getGold() const { return _gold; }
    virtual const std::string& getCode() const { return _code; }

    // The row key doubles as the commodity id, so both views name the same record.
    int getCommodityId() const override { return getKeyId(); }
    float getCommodityPrice() const override { return static_cast<float>(_rmb); }
    int getCommodityPlatform() const override { return _platform; }
    std::string getCommodityCode() const override { return _code; }
    void sendCommodityBuyEvent() override;

private:
    friend class PrototypeRecord<BuyGoldData>;
    BuyGoldData() = default;

    int _platform = 0;
    int _rmb = 0;
    std::string _name;
    int _gold = 0;
    std::string _code;
};
