/*
 * Maps table names to creators so that a loaded row can become an object of the right kind again;
 * a kind must be registered before its rows are created.
 */
#include "game/data/SaveDataTarget.h"

#include "game/data/SaveDataTargetRef.h"

#include <map>

namespace {

// Touched on the main thread only: registration at start-up, creation when a load completes.
std::map<std::string, SaveDataTarget::Creator, std::less<>>& creators() {
    static std::map<std::string, SaveDataTarget::Creator, std::less<>> table;
    return table;
}

} // namespace

void SaveDataTarget::registerSaveDataTargetKind(const std::string& table, Creator creator) {
    // A second registration for the same table replaces the first.
    creators()[table] = std::move(creator);
}

void SaveDataTarget::unregisterSaveDataTargetKind(const std::string& table) {
    creators().erase(table);
}

bool SaveDataTarget::isSaveDataTargetKindRegistered(const std::string& table) {
    return creators().count(table) > 0;
}

SaveDataTargetRef SaveDataTarget::createSaveDataTarget(const std::string& table, int rowKey) {
    auto creator = creators().find(table);
    // Calling an empty std::function would throw, so an empty creator is treated like a missing
    // one.
    if (creator == creators().end() || !creator->second) {
        return {};
    }
    return creator->second(rowKey);
}
