/*
 * Picks the factory by the id's thousands digit: 1203 goes to MoveableCell, 2105 to Block, and
 * 3001 gives null.
 */
#include "game/battle/model/BattleElement.h"

#include "game/battle/model/Block.h"
#include "game/battle/model/MoveableCell.h"

BattleElement::~BattleElement() = default;

RefPtr<BattleElement> BattleElement::createBattleElement(unsigned id) {
    switch (elementIdDigit(id, 4)) {
    case 1:
        return MoveableCell::createMoveableCell(id);
    case 2:
        return Block::createBlock(id);
    default:
        return nullptr;
    }
}
