/*
 * Builds the bought-commodity condition and compares it with a parameter text by parsed numbers.
 */
#include "game/economy/ConditionalBuyCommodity.h"

#include "game/economy/IntegerList.h"

engine::RefPtr<ConditionalBuyCommodity> ConditionalBuyCommodity::create(int commodityId,
                                                                        int count) {
    return engine::makeAutoreleased<ConditionalBuyCommodity>(commodityId, count);
}

bool ConditionalBuyCommodity::isTypeEqual(const std::string& param) const {
    auto values = parseIntegerList(param, ',');
    // Commodity 3 matches "1,3"; "1,3,3" fails on length, and text that does not parse never
    // matches.
    return values && *values == std::vector<int>{getType(), _commodityId};
}
