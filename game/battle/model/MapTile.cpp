/*
 * Converts between board positions and the integer grid keys that tiles store.
 */
#include "game/battle/model/MapTile.h"

MapTile::MapTile(const Vec2& position)
    : _position(position), _gridKey(getGridKeyByPosition(position)) {}

MapTile::~MapTile() = default;

int MapTile::getGridKeyByPosition(const Vec2& position) {
    // The casts drop fractions, so x = 2.9 counts as column 2.
    return BoardSize::gridKey(static_cast<int>(position.x), static_cast<int>(position.y));
}

Vec2 MapTile::getGridPositionByKey(int key) {
    return Vec2(static_cast<float>(BoardSize::keyColumn(key)),
                static_cast<float>(BoardSize::keyRow(key)));
}
