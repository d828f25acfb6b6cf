/*
 * Describes a purchase as a condition that judges compare with their parameter text.
 */
#include "game/economy/ConditionalBuyCommodity.h"

#include "game/core/Random.h"

engine::RefPtr<ConditionalBuyCommodity> ConditionalBuyCommodity::create(int commodityId,
                                                                        int count) {
    return engine::makeAutoreleased<ConditionalBuyCommodity>(commodityId, count);
}

bool ConditionalBuyCommodity::isTypeEqual(const std::string& param) const {
    std::vector<int> values;
    getIntListSeparateFromString(values, param, ",");
    // For commodity 3, "1,3" matches but "1,4" and "1,3,5" do not. The size test guards both index
    // reads.
    return values.size() == 2 && values[0] == getType() && values[1] == _commodityId;
}
