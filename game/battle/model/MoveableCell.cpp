/*
 * Creates movable cells from element ids, numbers them, and answers position queries through the
 * grid they sit in.
 */
#include "game/battle/model/MoveableCell.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/Bug.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"

namespace {
int nextCellId() {
    // Without a running battle there is no counter to draw from, so such cells share id 0.
    Battle* battle = Battle::getInstance();
    return battle ? battle->takeNextCellId() : 0;
}
} // namespace

MoveableCell::MoveableCell(unsigned id, bool isFruit)
    : BattleElement(id), _isFruit(isFruit), _cellId(nextCellId()) {}

MoveableCell::~MoveableCell() = default;

RefPtr<MoveableCell> MoveableCell::createMoveableCell(unsigned id) {
    // Only the hundreds digit chooses the kind: 1203 has 2 there and gives a bug.
    switch (elementIdDigit(id, 3)) {
    case 1:
        return Fruit::createFruit(id);
    case 2:
        return engine::makeAutoreleased<Bug>();
    default:
        return nullptr;
    }
}

Vec2 MoveableCell::getPosition() const {
    return _grid ? _grid->getPosition() : Vec2(0, 0);
}

GridPos MoveableCell::getGridPos() const {
    return _grid ? _grid->getGridPos() : GridPos{};
}
