#pragma once

#include "engine/base/RefPtr.h"
#include "game/data/Conditional.h"

// A commodity was bought. Matches the parameter text "1,<commodity id>".
class ConditionalBuyCommodity : public Conditional {
public:
    static constexpr Type kType = 1;

    static engine::RefPtr<ConditionalBuyCommodity> create(int commodityId, int count);
    ConditionalBuyCommodity(int commodityId, int count)
        : Conditional(kType, count), _commodityId(commodityId) {}

    int getCommodityId() const { return _commodityId; }
    // Exactly two integers joined by ',': this type and this commodity.
    bool isTypeEqual(const std::string& param) const override;

private:
    int _commodityId;
};
