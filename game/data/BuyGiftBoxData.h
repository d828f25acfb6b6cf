/*
 * Keeps one gift box row and answers both the column getters and the payment interface from the
 * same members. The commodity id is the row key, so the event sent after a purchase leads back to
 * this record.
 */
#pragma once

#include "game/data/PaymentCommodity.h"
#include "game/data/PrototypeRecord.h"

#include <string>

// The "BuyGiftBox" table. A gift box sold for money, with its weight in the paid draw.
class BuyGiftBoxData : public PrototypeRecord<BuyGiftBoxData>, public PaymentCommodity {
public:
    static const RecordFieldList<BuyGiftBoxData>& fields();

    virtual int getPlatform() const { return _platform; }
    virtual int getRate() const { return _rate; }
    virtual int getRmb() const { return _rmb; }
    virtual const std::string& getDrop() const { return _drop; }
    virtual const std::string& getName() const { return _name; }
    virtual const std::string& getCode() const { return _code; }
    virtual const std::string& getPicName() const { return _picName; }

    int getCommodityId() const override { return getKeyId(); }
    // The column is a whole number; the cast fits it to the interface, which also serves
    // fractional prices.
    float getCommodityPrice() const override { return static_cast<float>(_rmb); }
    int getCommodityPlatform() const override { return _platform; }
    std::string getCommodityCode() const override { return _code; }
    void sendCommodityBuyEvent() override;

private:
    // Lets the record base reach the private constructor.
    friend class PrototypeRecord<BuyGiftBoxData>;
    BuyGiftBoxData() = default;

    int _platform = 0;
    int _rate = 0;
    int _rmb = 0;
    std::string _drop;
    std::string _name;
    std::string _code;
    std::string _picName;
};
