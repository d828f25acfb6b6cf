#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

#include <vector>

// Names shared by the board's classes: forward declarations, the list types they pass around
// and the board's fixed numbers.

class Battle;
class BattleElement;
class MapTile;
class Grid;
class GridNormal;
class GridNewCellGenerator;
class Gate;
class MoveableCell;
class Bug;
class Fruit;
class SpecialFruit;
class Block;
class BlockRemoveHandler;
class FruitGroup;
class FruitGroupLine;
class FruitGroupRightAngle;
class FruitGroupSeveralLines;
class GridGroup;

using engine::RefPtr;
using engine::Vec2;

using GridList = std::vector<RefPtr<Grid>>;
using FruitList = std::vector<RefPtr<Fruit>>;
using FruitGroupList = std::vector<RefPtr<FruitGroup>>;
using FruitGroupLineList = std::vector<RefPtr<FruitGroupLine>>;
using BlockList = std::vector<RefPtr<Block>>;
// Borrowed grids, for lists that only live during one computation.
using GridPtrList = std::vector<Grid*>;

namespace BoardSize {
// The board is always 9 x 9; levels shape it with holes.
inline constexpr int kColumns = 9;
inline constexpr int kRows = 9;
// Grid keys are x * 10 + y, so they run from 0 to 88.
inline constexpr int kKeyCount = 89;

// The one grid-key rule: the key of a board position and the position of a key.
constexpr int gridKey(int x, int y) {
    return x * 10 + y;
}
constexpr int keyColumn(int key) {
    return key / 10;
}
constexpr int keyRow(int key) {
    return key % 10;
}

// The four neighbour offsets (x, y) of a grid in the one order every walk over neighbours
// uses: up, down, right, left (Grid::gridPosAtDirections holds them as points).
inline constexpr int kNeighbourOffsets[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
} // namespace BoardSize

// A board position in whole columns and rows: what a touch hands the controls, so that no
// one on the way has to ask whether a point lies on a grid.
struct GridPos {
    int x = 0;
    int y = 0;

    GridPos operator+(const GridPos& offset) const { return {x + offset.x, y + offset.y}; }
    friend bool operator==(const GridPos&, const GridPos&) = default;
};
