#pragma once

#include "game/data/PrototypeRecord.h"

#include <string>

// The "Commodity" table. Something sold for gold: its price and what it gives.
class CommodityData : public PrototypeRecord<CommodityData> {
public:
    static const RecordFieldList<CommodityData>& fields();

    virtual const std::string& getPrice() const { return _price; }
    virtual const std::string& getDrop() const { return _drop; }
    virtual const std::string& getDescription() const { return _description; }

private:
    friend class PrototypeRecord<CommodityData>;
    CommodityData() = default;

    std::string _price;
    std::string _drop;
    std::string _description;
};
