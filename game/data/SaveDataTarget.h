#pragma once

#include "engine/base/Variant.h"

#include <functional>
#include <string>

struct SaveDataTargetRef;

// An object that survives restarts by writing itself into a row and reading itself back.
// Every target is also an engine::Ref; SaveDataTargetRef holds both faces of one object.
class SaveDataTarget {
public:
    virtual ~SaveDataTarget() = default;

    // Restores the state from a row read from the save.
    virtual void decode(const engine::VariantMap& row) = 0;
    // Writes the state; every target of a table writes the same keys.
    virtual void encode(engine::VariantMap& row) = 0;

    // The factory that recreates targets when a save is loaded. Each subsystem registers the
    // kind it owns ("Player", "Item", "Buff", "Activity", "Level") when it starts; a creator
    // may return an empty reference to refuse a row.
    using Creator = std::function<SaveDataTargetRef(int rowKey)>;
    static void registerSaveDataTargetKind(const std::string& table, Creator creator);
    static void unregisterSaveDataTargetKind(const std::string& table);
    static bool isSaveDataTargetKindRegistered(const std::string& table);
    // A new target for the row, or an empty reference for a table without a registered kind.
    static SaveDataTargetRef createSaveDataTarget(const std::string& table, int rowKey);
};
