/*
 * Completes the target when a fruit removal leaves no fruit on the board. refreshMovecell()
 * supplies bugs in place of fruits, and the handler subscribed in onLevelStart() rescans the board
 * after every fruit removal event until onLevelFinish() unsubscribes it.
 */
#include "game/battle/model/LevelTargetRemoveAll.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleRemoveFruitEvent.h"
#include "game/battle/model/Bug.h"
#include "game/battle/model/Grid.h"
#include "game/core/EventCenter.h"

#include <algorithm>

namespace {

bool boardHoldsAFruit(const Battle& battle) {
    const std::vector<int>& keys = battle.getGridKeys();
    // Stops at the first fruit found. Every key must name an existing grid, since the result is
    // used without a test.
    return std::any_of(keys.begin(), keys.end(),
                       [&battle](int key) { return battle.getGridByKey(key)->getFruit(); });
}

} // namespace

LevelTargetRemoveAll::LevelTargetRemoveAll() : LevelTarget(kRemoveAll) {}

LevelTargetRemoveAll::~LevelTargetRemoveAll() = default;

RefPtr<MoveableCell> LevelTargetRemoveAll::refreshMovecell() {
    return engine::makeAutoreleased<Bug>();
}

void LevelTargetRemoveAll::onLevelStart() {
    setIsTargetComplete(false);
    Event_NS::EventCenter::getInstance()->addObserver(
        this, &LevelTargetRemoveAll::onBattleRemoveFruitEventHappened);
}

void LevelTargetRemoveAll::onLevelFinish() {
    Event_NS::EventCenter::getInstance()->removeAllObserver(this);
    setIsTargetComplete(false);
}

void LevelTargetRemoveAll::onBattleRemoveFruitEventHappened(BattleRemoveFruitEvent*) {
    Battle* battle = Battle::getInstance();
    // The board itself is examined, not the removed fruit, so no running count has to be kept.
    if (battle && !boardHoldsAFruit(*battle)) {
        setIsTargetComplete(true);
    }
}
