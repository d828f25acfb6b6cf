#pragma once

#include "engine/base/RefPtr.h"
#include "game/data/PrototypeDataManager.h"

#include <algorithm>
#include <string>
#include <vector>

// The row keys of one static table, ascending (the store keeps no order).
inline std::vector<int> prototypeKeyIdsInKeyOrder(const std::string& table) {
    std::vector<int> keys =
        PrototypeDataManager::getInstance()->getAllDataEntityKeyIdsInTable(table);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The records of one static table that are of the record class, in ascending key order.
template <typename Record>
std::vector<engine::RefPtr<Record>> prototypeRowsInKeyOrder(const std::string& table) {
    PrototypeDataManager* store = PrototypeDataManager::getInstance();
    std::vector<engine::RefPtr<Record>> rows;
    for (int key : prototypeKeyIdsInKeyOrder(table)) {
        if (auto* row = dynamic_cast<Record*>(store->getDataEntity(table, key))) {
            rows.emplace_back(row);
        }
    }
    return rows;
}
