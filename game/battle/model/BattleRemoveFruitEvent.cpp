/*
 * Takes one fruit off its grid, if the grid lets it go, and triggers what follows: the effect, the
 * extra time and the detonation score.
 */
#include "game/battle/model/BattleRemoveFruitEvent.h"

#include "game/battle/model/BattleHost.h"
#include "game/battle/model/BattlePlusTimeEvent.h"
#include "game/battle/model/BattleScoreChangeEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroup.h"
#include "game/core/Constant.h"
#include "game/core/EventCenter.h"

namespace {
// Without a battle no limit counts as reached.
bool isLevelLimitReached() {
    BattleHost* host = Battle::getRunningHost();
    return host && host->getIsOutOfLimit();
}
} // namespace

BattleRemoveFruitEvent::BattleRemoveFruitEvent(Fruit* fruit, int removeType, GridGroup* gridGroup)
    : _fruit(fruit), _removeType(removeType), _gridGroup(gridGroup) {}

BattleRemoveFruitEvent::~BattleRemoveFruitEvent() = default;

RefPtr<BattleRemoveFruitEvent> BattleRemoveFruitEvent::create(Fruit* fruit, int removeType,
                                                              GridGroup* gridGroup) {
    return engine::makeAutoreleased<BattleRemoveFruitEvent>(fruit, removeType, gridGroup);
}

void BattleRemoveFruitEvent::handle() {
    // Taken before the cell is cleared, because the score at the end still needs the grid.
    Grid* grid = _fruit ? _fruit->getGrid() : nullptr;
    if (!grid || !grid->getFruitRemoveableWhenBlockLevelDecrease()) {
        return;
    }
    if (_removeType != kRemoveByCombination) {
        _fruit->playRemoveEffect();
    }
    // The cell is emptied only while it still holds this fruit, so a cell that has taken its place
    // isn't wiped.
    if (grid->getCell() == _fruit.get()) {
        grid->setCell(nullptr);
    }
    // Once the limit is reached, a time fruit gives nothing back.
    if (_fruit->getIsAddTime() && !isLevelLimitReached()) {
        BattlePlusTimeEvent::create(_fruit)->happen();
    }
    _fruit->setIsRemoved(true);
    _isFruitRemoved = true;
    // Matched fruits score nothing here, because BattleRemoveFruitGroupEvent posts one score for
    // the whole group.
    if (_removeType == kRemoveByDetonation) {
        Event_NS::EventCenter::post<BattleScoreChangeEvent>(
            Constant::getInstance()->getFruitDetonateScore(), grid);
    }
}
