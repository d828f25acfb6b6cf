#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "game/data/SaveDataTarget.h"
#include "game/economy/Money.h"

class ItemData;

// The player's stock of one battle item; save row ("Item", item type) with the key "count".
class Item : public engine::Ref, public SaveDataTarget {
public:
    using ItemType = int;
    static constexpr ItemType kPineapple = 10001;
    static constexpr ItemType kScoop = 10002;
    static constexpr ItemType kFreeHand = 10003;
    static constexpr int kInitialCount = 2;
    static constexpr const char* kSaveTable = "Item";

    static engine::RefPtr<Item> create(ItemType type);
    // Looks up the record of the "Item" table with the same key (none when the data lacks it).
    explicit Item(ItemType type);
    ~Item() override;

    ItemType getItemType() const { return _type; }
    virtual int getCount() const { return _count; }
    virtual ItemData* getPrototype() const { return _prototype.get(); }
    // The record's gold price; an invalid Money when the record is missing or unreadable.
    virtual Money getPrice() const;

    // A missing count keeps the initial 2; a negative one becomes 0.
    void decode(const engine::VariantMap& row) override;
    void encode(engine::VariantMap& row) override;

private:
    // Counts change only through PlayerItemCountChangeEvent.
    friend class PlayerItemCountChangeEvent;
    void setCount(int count) { _count = count < 0 ? 0 : count; }

    ItemType _type;
    int _count = kInitialCount;
    engine::RefPtr<ItemData> _prototype;
};
