/*
 * Picks the record class for a table name and creates a record from a row. A template builds one
 * map entry for each class, holding two creators, the column list and the describe function.
 * createDataByTableName looks the name up and passes the row to the creator found. A new table
 * needs its header, its own fields list and a line in the map.
 */
#include "game/data/PrototypeData.h"

#include "game/data/ActivityData.h"
#include "game/data/BlockData.h"
#include "game/data/BuyDisposableData.h"
#include "game/data/BuyGiftBoxData.h"
#include "game/data/BuyGoldData.h"
#include "game/data/BuyOthersData.h"
#include "game/data/CommodityData.h"
#include "game/data/GiftBoxFreeData.h"
#include "game/data/ItemData.h"
#include "game/data/LevelData.h"
#include "game/data/MapElementData.h"
#include "game/data/PlatformData.h"
#include "game/data/TutorialData.h"
#include "game/data/TutorialListData.h"

namespace {

template <typename R>
PrototypeData::ClassEntry entryFor() {
    // createData is overloaded, so one lambda selects each form. The lambdas also turn the result
    // into a pointer to the common base, which lets entries of different classes share one type.
    return {[](const engine::VariantMap& row) -> engine::RefPtr<PrototypeData> {
                return R::createData(row);
            },
            [](const RecordCells& cells) -> engine::RefPtr<PrototypeData> {
                return R::createData(cells);
            },
            columnsOf(R::fields()), &R::describe};
}

} // namespace

// The map is a local static, built on the first call and then shared, so it does not depend on the
// start-up order of other static objects.
const PrototypeData::ClassMap& PrototypeData::initPrototypeDataClassMap() {
    // "Constant" has no class on purpose: the game's constants are fixed in code.
    static const ClassMap classMap = {
        {"Level", entryFor<LevelData>()},
        {"Block", entryFor<BlockData>()},
        {"MapElement", entryFor<MapElementData>()},
        {"Item", entryFor<ItemData>()},
        {"Commodity", entryFor<CommodityData>()},
        {"GiftBoxFree", entryFor<GiftBoxFreeData>()},
        {"Activity", entryFor<ActivityData>()},
        {"Tutorial", entryFor<TutorialData>()},
        {"TutorialList", entryFor<TutorialListData>()},
        {"Platform", entryFor<PlatformData>()},
        {"BuyGold", entryFor<BuyGoldData>()},
        {"BuyGiftBox", entryFor<BuyGiftBoxData>()},
        {"BuyOthers", entryFor<BuyOthersData>()},
        {"BuyDisposable", entryFor<BuyDisposableData>()},
    };
    return classMap;
}

engine::RefPtr<PrototypeData>
PrototypeData::createDataByTableName(const std::string& table,
                                     const engine::VariantMap& rowValues) {
    const ClassMap& classMap = initPrototypeDataClassMap();
    auto entry = classMap.find(table);
    if (entry == classMap.end()) {
        // A table without a class, "Constant" among them, gives null instead of an error, so the
        // caller must check the result.
        return nullptr;
    }
    return entry->second.createData(rowValues);
}
