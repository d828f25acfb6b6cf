/*
 * Stores grids in replay records as a pair of coordinates and looks them up again on the current
 * battle's board.
 */
#include "game/battle/model/RecordControlTarget.h"

#include "engine/base/Log.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/Grid.h"

void RecordControlTarget::writePosition(engine::VariantMap& record, const char* xKey,
                                        const char* yKey, const Grid* grid) {
    // No grid is written as (-1, -1), so both members are present in the record even then.
    const Vec2 position = grid ? grid->getPosition() : Vec2(-1, -1);
    record[xKey] = position.x;
    record[yKey] = position.y;
}

Grid* RecordControlTarget::readGrid(const engine::VariantMap& record, const char* xKey,
                                    const char* yKey) {
    auto x = record.find(xKey);
    auto y = record.find(yKey);
    Battle* battle = Battle::getInstance();
    // The end checks come before the iterators are read; a missing or non-numeric member, or no
    // running battle, ends the lookup here.
    if (x == record.end() || y == record.end() || !x->second.isNumber() || !y->second.isNumber() ||
        !battle) {
        ORCHARD_LOGW("Replay", "control record without %s/%s; skipped", xKey, yKey);
        return nullptr;
    }
    Grid* grid = battle->getGridByPosition(Vec2(x->second.asFloat(), y->second.asFloat()));
    if (!grid) {
        ORCHARD_LOGW("Replay", "control record names no grid at (%s, %s)",
                     x->second.getDescription().c_str(), y->second.getDescription().c_str());
    }
    return grid;
}
