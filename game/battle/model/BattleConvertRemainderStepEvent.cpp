/*
 * Turns one leftover move into a line fruit on the given grid. Handling picks one of two line
 * fruits in the colour of the present fruit, schedules the conversion and its score, and posts the
 * used move without that delay.
 */
#include "game/battle/model/BattleConvertRemainderStepEvent.h"

#include "engine/base/Log.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleEffectiveExchangeCellEvent.h"
#include "game/battle/model/BattleFruitConvertionEvent.h"
#include "game/battle/model/BattleScoreChangeEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/SpecialFruitLineH.h"
#include "game/battle/model/SpecialFruitLineV.h"
#include "game/core/Constant.h"
#include "game/core/Random.h"

BattleConvertRemainderStepEvent::BattleConvertRemainderStepEvent(Grid* convertGrid)
    : _convertGrid(convertGrid) {}

BattleConvertRemainderStepEvent::~BattleConvertRemainderStepEvent() = default;

RefPtr<BattleConvertRemainderStepEvent> BattleConvertRemainderStepEvent::create(Grid* convertGrid) {
    return engine::makeAutoreleased<BattleConvertRemainderStepEvent>(convertGrid);
}

void BattleConvertRemainderStepEvent::handle() {
    // The event keeps its grid alive, so it can be handled after the battle is gone; the grid then
    // has no battle to act on.
    if (_convertGrid && !_convertGrid->getBattle()) {
        ORCHARD_LOGW("BattleEvents", "remaining move converted after its battle ended; dropped");
        return;
    }
    // Read now because the fruit supplies the colour below and getPreFruit() must still answer it
    // after the delayed conversion has replaced it.
    _preFruit = _convertGrid ? _convertGrid->getFruit() : nullptr;
    if (!_preFruit) {
        ORCHARD_LOGW("BattleEvents", "remaining move converted on a grid without a fruit; ignored");
        return;
    }
    RefPtr<SpecialFruit> special;
    if (getRandom(2) == 0) {
        special = engine::makeAutoreleased<SpecialFruitLineH>(_preFruit->getColor(), nullptr);
    } else {
        special = engine::makeAutoreleased<SpecialFruitLineV>(_preFruit->getColor(), nullptr);
    }
    auto convertion = BattleFruitConvertionEvent::create(_convertGrid, special);
    // The new fruit and the score share the same delay, so the points do not arrive ahead of the
    // fruit that earns them.
    Battle::happenLater(convertion, kConvertionDelay);
    BattleEffectiveExchangeCellEvent::create()->happen();
    auto score = BattleScoreChangeEvent::create(Constant::getInstance()->getMoveToSpecialFruit(),
                                                _convertGrid);
    Battle::happenLater(score, kConvertionDelay);
}
