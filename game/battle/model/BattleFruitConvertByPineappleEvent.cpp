/*
 * Schedules the change of one grid's fruit into a given special fruit. Handling only records the
 * present fruit and queues a BattleFruitConvertionEvent, which does the replacement and makes its
 * own checks when it lands. The pineapple grid is merely carried for readers of the event.
 */
#include "game/battle/model/BattleFruitConvertByPineappleEvent.h"

#include "engine/base/Log.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleFruitConvertionEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/SpecialFruit.h"

BattleFruitConvertByPineappleEvent::BattleFruitConvertByPineappleEvent(Grid* convertGrid,
                                                                       Grid* pineappleGrid,
                                                                       SpecialFruit* convertToFruit)
    : _convertGrid(convertGrid), _pineappleGrid(pineappleGrid), _convertToFruit(convertToFruit) {}

BattleFruitConvertByPineappleEvent::~BattleFruitConvertByPineappleEvent() = default;

RefPtr<BattleFruitConvertByPineappleEvent>
BattleFruitConvertByPineappleEvent::create(Grid* convertGrid, Grid* pineappleGrid,
                                           SpecialFruit* convertToFruit) {
    return engine::makeAutoreleased<BattleFruitConvertByPineappleEvent>(convertGrid, pineappleGrid,
                                                                        convertToFruit);
}

void BattleFruitConvertByPineappleEvent::handle() {
    if (!_convertGrid) {
        return;
    }
    // The retained grid can outlive its battle; without one there is nothing to convert on.
    if (!_convertGrid->getBattle()) {
        ORCHARD_LOGW("BattleEvents", "colour conversion at grid %d after its battle ended; dropped",
                     _convertGrid->getGridKey());
        return;
    }
    // Taken before the delay, so it is the fruit at the start of the conversion; it may be null,
    // and the conversion is still queued.
    _preFruit = _convertGrid->getFruit();
    auto convertion = BattleFruitConvertionEvent::create(_convertGrid, _convertToFruit);
    Battle::happenLater(convertion, kConvertionDelay);
}
