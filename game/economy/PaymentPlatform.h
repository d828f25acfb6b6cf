#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <map>
#include <string>
#include <vector>

class PaymentCommodity;

// A payment service's view of the commodities it sells, by key. The base sells nothing by
// itself: its service operations do nothing.
class PaymentPlatform : public engine::Ref {
public:
    // Keeps the first commodity given for a key. The commodity's record is kept alive.
    void addCommodity(PaymentCommodity* commodity);
    PaymentCommodity* getCommodityByKeyId(int key) const;
    // The first key, in key order, whose commodity has the billing code; 0 when none has.
    int getKeyIdByCode(const std::string& code) const;
    std::vector<int> getAllCommodityKeyIds() const;

    virtual void init() {}
    virtual void pay(const std::string&) {}
    virtual void queryBoughtResult(const std::string&) {}
    virtual void onDisposableBought(int) {}

protected:
    PaymentPlatform() = default;

private:
    struct Entry {
        PaymentCommodity* commodity;
        // The record behind the commodity when it is reference counted.
        engine::RefPtr<engine::Ref> owner;
    };
    std::map<int, Entry> _commodities;
};
