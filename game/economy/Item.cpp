/*
 * Joins a saved count to the "Item" record of the same key: the constructor finds the record,
 * while decode and encode move the count between the save row and the object.
 */
#include "game/economy/Item.h"

#include "engine/base/Log.h"
#include "game/data/ItemData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/economy/SaveRowValue.h"

namespace {
constexpr const char* TAG = "economy";
constexpr const char* kCountKey = "count";
} // namespace

engine::RefPtr<Item> Item::create(ItemType type) {
    return engine::makeAutoreleased<Item>(type);
}

// A record of another class casts to null and counts as missing.
Item::Item(ItemType type)
    : _type(type), _prototype(dynamic_cast<ItemData*>(
                       PrototypeDataManager::getInstance()->getDataEntity("Item", type))) {}

Item::~Item() = default;

Money Item::getPrice() const {
    return _prototype ? Money(_prototype->getPrice()) : Money();
}

void Item::decode(const engine::VariantMap& row) {
    if (auto count = readSavedInt(row, kCountKey)) {
        if (*count < 0) {
            // This branch just logs; setCount turns the negative into 0.
            ORCHARD_LOGW(TAG, "item %d saved with count %d: counted as 0", _type, *count);
        }
        setCount(*count);
    }
}

void Item::encode(engine::VariantMap& row) {
    row[kCountKey] = _count;
}
