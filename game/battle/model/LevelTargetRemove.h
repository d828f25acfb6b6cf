#pragma once

#include "game/battle/model/LevelTarget.h"

#include <vector>

class BattleBlockRemoveEvent;
class BattleRemoveFruitEvent;
class BattleRemoveGridsGroupEvent;

// Remove given numbers of fruits, blocks or detonations. Each entry counts the removals whose
// element id matches its target id in the four low digits, except the one digit it ignores
// (1 units, 2 tens, 3 hundreds, 4 thousands; 0 ignores none). One removal may count for
// several entries.
class LevelTargetRemove : public LevelTarget {
public:
    struct RemoveTargetData {
        int targetId = 0;
        int initialCount = 0;
        int ignoredDigit = 0;
        int remaining = 0;
    };

    // Entries "id:ignored digit:count" joined by ","; an entry that is not three numbers is
    // skipped, and a list without any usable entry gives none.
    static RefPtr<LevelTargetRemove> createFromText(const std::string& targetList);

    explicit LevelTargetRemove(std::vector<RemoveTargetData> entries);
    ~LevelTargetRemove() override;

    virtual const std::vector<RemoveTargetData>& getRemoveTargetDatas() const { return _entries; }
    void onLevelStart() override;
    void onLevelFinish() override;

    // Counts one removal of element `id` at `grid` for every entry it matches.
    void refreshTargetData(int id, Grid* grid);
    static bool isTargetIdMatched(int id, const RemoveTargetData& entry);

private:
    void onBattleRemoveFruitEventHappened(BattleRemoveFruitEvent* event);
    void onBattleBlockRemoveEventHappened(BattleBlockRemoveEvent* event);
    void onBattleRemoveGridsGroupEventHappened(BattleRemoveGridsGroupEvent* event);
    bool areAllEntriesDone() const;

    std::vector<RemoveTargetData> _entries;
};
