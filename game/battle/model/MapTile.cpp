/*
 * Packs a board position into one integer key and unpacks it again.
 */
#include "game/battle/model/MapTile.h"

MapTile::MapTile(const Vec2& position)
    : _position(position), _gridKey(getGridKeyByPosition(position)) {}

MapTile::~MapTile() = default;

// y must stay within 0 to 9: (3, 4) gives 34, but (3, 12) gives 42, which unpacks to (4, 2).
int MapTile::getGridKeyByPosition(const Vec2& position) {
    return static_cast<int>(position.x) * 10 + static_cast<int>(position.y);
}

Vec2 MapTile::getGridPositionByKey(int key) {
    return Vec2(static_cast<float>(key / 10), static_cast<float>(key % 10));
}
