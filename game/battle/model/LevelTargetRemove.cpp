/*
 * Counts removals of fruits, blocks and grid groups against the entries parsed from the level's
 * target list. Between onLevelStart() and onLevelFinish() three event handlers turn their event
 * into an id and a grid and pass both to refreshTargetData(), which lowers every matching entry,
 * announces the new count and completes the target once no entry has anything left. Finishing the
 * level restores the counts, so the same object can serve another run.
 */
#include "game/battle/model/LevelTargetRemove.h"

#include "engine/base/Log.h"
#include "game/battle/model/BattleBlockRemoveEvent.h"
#include "game/battle/model/BattleRemainderTargetChangeEvent.h"
#include "game/battle/model/BattleRemoveFruitEvent.h"
#include "game/battle/model/BattleRemoveGridsGroupEvent.h"
#include "game/battle/model/Block.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/GridGroup.h"
#include "game/battle/model/LevelText.h"
#include "game/core/EventCenter.h"

#include <algorithm>

namespace {

constexpr const char* TAG = "LevelTarget";

// Digit i (1 = units) of n, read from its absolute value so that no id matches by accident
// through a negative remainder.
int digitOf(int n, int i) {
    // Widened before negating, because the negative of the smallest int does not fit an int.
    long long value = n < 0 ? -static_cast<long long>(n) : n;
    // Drops the i - 1 lower digits: for n = 2140 and i = 3 the value goes 2140, 214, 21, and the
    // last digit, 1, is the hundreds digit.
    for (int k = 1; k < i; ++k) {
        value /= 10;
    }
    return static_cast<int>(value % 10);
}

} // namespace

RefPtr<LevelTargetRemove> LevelTargetRemove::createFromText(const std::string& targetList) {
    std::vector<RemoveTargetData> entries;
    for (const std::string& piece : splitLevelText(targetList, ",")) {
        std::vector<int> values;
        if (!readLevelIntList(piece, ":", values) || values.size() != 3) {
            ORCHARD_LOGW(TAG, "removal target entry \"%s\" is not id:digit:count; skipped",
                         piece.c_str());
            continue;
        }
        // A negative count becomes 0, so no entry begins below zero.
        const int count = std::max(values[2], 0);
        // The field order differs from the text order: "2210:1:5" has values 2210, 1, 5 and is
        // stored as target 2210, initial count 5, ignored digit 1, remaining 5.
        entries.push_back({values[0], count, values[1], count});
    }
    if (entries.empty()) {
        ORCHARD_LOGW(TAG, "removal target \"%s\" has no usable entry", targetList.c_str());
        return nullptr;
    }
    return engine::makeAutoreleased<LevelTargetRemove>(std::move(entries));
}

LevelTargetRemove::LevelTargetRemove(std::vector<RemoveTargetData> entries)
    : LevelTarget(kRemove), _entries(std::move(entries)) {}

LevelTargetRemove::~LevelTargetRemove() = default;

void LevelTargetRemove::onLevelStart() {
    auto* center = Event_NS::EventCenter::getInstance();
    center->addObserver(this, &LevelTargetRemove::onBattleRemoveFruitEventHappened);
    center->addObserver(this, &LevelTargetRemove::onBattleBlockRemoveEventHappened);
    center->addObserver(this, &LevelTargetRemove::onBattleRemoveGridsGroupEventHappened);
}

void LevelTargetRemove::onLevelFinish() {
    // Unsubscribes first, so no removal is counted against the restored numbers.
    Event_NS::EventCenter::getInstance()->removeAllObserver(this);
    for (RemoveTargetData& entry : _entries) {
        entry.remaining = entry.initialCount;
    }
    setIsTargetComplete(false);
}

bool LevelTargetRemove::isTargetIdMatched(int id, const RemoveTargetData& entry) {
    for (int digit = 1; digit <= 4; ++digit) {
        // With target 2210 and ignored digit 1, id 2213 matches, while 2140 fails at the tens
        // digit, 4 against 1.
        if (digit != entry.ignoredDigit && digitOf(id, digit) != digitOf(entry.targetId, digit)) {
            return false;
        }
    }
    return true;
}

void LevelTargetRemove::refreshTargetData(int id, Grid* grid) {
    // Keeps the target alive while the count events are dispatched.
    RefPtr<LevelTarget> keepAlive(this);
    for (size_t k = 0; k < _entries.size(); ++k) {
        if (!isTargetIdMatched(id, _entries[k])) {
            continue;
        }
        const int remaining = --_entries[k].remaining;
        // Sent before the completion check, so observers hear the last count while the target may
        // still report itself incomplete. The index k tells them which entry changed.
        BattleRemainderTargetChangeEvent::create(static_cast<int>(k), remaining, grid)->happen();
        if (remaining <= 0) {
            _entries[k].remaining = 0;
            if (areAllEntriesDone()) {
                setIsTargetComplete(true);
            }
        }
    }
}

bool LevelTargetRemove::areAllEntriesDone() const {
    return std::all_of(_entries.begin(), _entries.end(),
                       [](const RemoveTargetData& entry) { return entry.remaining <= 0; });
}

void LevelTargetRemove::onBattleRemoveFruitEventHappened(BattleRemoveFruitEvent* event) {
    if (Fruit* fruit = event->getFruit()) {
        refreshTargetData(static_cast<int>(fruit->getElementId()), fruit->getGrid());
    }
}

void LevelTargetRemove::onBattleBlockRemoveEventHappened(BattleBlockRemoveEvent* event) {
    if (Block* block = event->getBlock()) {
        refreshTargetData(static_cast<int>(block->getElementId()), event->getGrid());
    }
}

void LevelTargetRemove::onBattleRemoveGridsGroupEventHappened(BattleRemoveGridsGroupEvent* event) {
    if (GridGroup* group = event->getGridGroup()) {
        // A detonation is matched by its group's key id and reported at its centre grid.
        refreshTargetData(group->getKeyId(), group->getCenterGrid());
    }
}
