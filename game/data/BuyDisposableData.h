/*
 * Holds one row of the table and presents it in three ways: as a record filled through the field
 * list, as a commodity for payment code, and as a judge of conditions. Whether the pack was bought
 * is kept in the commodity base and has no column, so it starts as false in a new record.
 */
#pragma once

#include "game/data/ConditionalJudger.h"
#include "game/data/DisposablePaymentCommodity.h"
#include "game/data/PrototypeRecord.h"

#include <string>

// The "BuyDisposable" table. A pack that can be bought once, offered when its condition applies.
class BuyDisposableData : public PrototypeRecord<BuyDisposableData>,
                          public DisposablePaymentCommodity,
                          public ConditionalJudger {
public:
    static const RecordFieldList<BuyDisposableData>& fields();

    virtual int getPlatform() const { return _platform; }
    virtual const std::string& getParam() const { return _param; }
    virtual float getRmb() const { return _rmb; }
    virtual const std::string& getDrop() const { return _drop; }
    virtual const std::string& getName() const { return _name; }
    virtual const std::string& getCode() const { return _code; }

    int getCommodityId() const override { return getKeyId(); }
    float getCommodityPrice() const override { return static_cast<float>(_rmb); }
    int getCommodityPlatform() const override { return _platform; }
    std::string getCommodityCode() const override { return _code; }
    void sendCommodityBuyEvent() override;

    // Whether the pack's condition text matches the condition.
    bool judge(Conditional* conditional) override;

private:
    // The constructor is private, so the record base needs friendship to create a record.
    friend class PrototypeRecord<BuyDisposableData>;
    BuyDisposableData() = default;

    int _platform = 0;
    std::string _param;
    // The price is a float here, while the other shop records keep a whole number.
    float _rmb = 0.0f;
    std::string _drop;
    std::string _name;
    std::string _code;
};
