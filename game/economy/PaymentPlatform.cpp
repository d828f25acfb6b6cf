/*
 * Holds the commodities in a map ordered by key, which serves the lookups by key and by billing
 * code.
 */
#include "game/economy/PaymentPlatform.h"

#include "engine/base/Log.h"
#include "game/data/PaymentCommodity.h"

void PaymentPlatform::addCommodity(PaymentCommodity* commodity) {
    if (!commodity) {
        ORCHARD_LOGW("payment", "no commodity to add");
        return;
    }
    // The cast finds the counted object behind the commodity. When there is none the owner is
    // null, and whoever supplied the commodity must keep it alive.
    _commodities.try_emplace(commodity->getCommodityId(),
                             Entry{commodity, dynamic_cast<engine::Ref*>(commodity)});
}

PaymentCommodity* PaymentPlatform::getCommodityByKeyId(int key) const {
    auto found = _commodities.find(key);
    return found == _commodities.end() ? nullptr : found->second.commodity;
}

int PaymentPlatform::getKeyIdByCode(const std::string& code) const {
    for (const auto& [key, entry] : _commodities) {
        if (entry.commodity->getCommodityCode() == code) {
            return key;
        }
    }
    // Since 0 means not found, it cannot serve as a real commodity key.
    return 0;
}

std::vector<int> PaymentPlatform::getAllCommodityKeyIds() const {
    std::vector<int> keys;
    for (const auto& [key, entry] : _commodities) {
        keys.push_back(key);
    }
    return keys;
}
