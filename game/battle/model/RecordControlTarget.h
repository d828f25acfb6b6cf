#pragma once

#include "engine/base/Variant.h"
#include "game/battle/model/BattleModelTypes.h"

// A player's control that the replay recorder writes down and plays back: the control fills
// a record, reads itself back from one, and posts itself.
class RecordControlTarget {
public:
    virtual ~RecordControlTarget() = default;
    virtual void recordData(engine::VariantMap& record) = 0;
    // Answers false (and logs) when the record does not name grids of the board.
    virtual bool decodeRecord(const engine::VariantMap& record) = 0;
    virtual void excuteControl() = 0;

protected:
    static void writePosition(engine::VariantMap& record, const char* xKey, const char* yKey,
                              const Grid* grid);
    // The grid at the recorded position, or none when a member is missing or names no grid.
    static Grid* readGrid(const engine::VariantMap& record, const char* xKey, const char* yKey);
};
