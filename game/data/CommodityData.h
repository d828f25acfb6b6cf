#pragma once

#include "game/data/PrototypeData.h"

#include <string>

// The "Commodity" table. Something sold for gold: its price and what it gives.
class CommodityData : public PrototypeData {
public:
    static engine::RefPtr<CommodityData> createData(const engine::VariantMap& rowValues);
    static const RecordFieldList<CommodityData>& fields();

    void logDescription() override {}
    virtual const std::string& getPrice() const { return _price; }
    virtual const std::string& getDrop() const { return _drop; }
    virtual const std::string& getDescription() const { return _description; }

private:
    CommodityData() = default;

    std::string _price;
    std::string _drop;
    std::string _description;
};
