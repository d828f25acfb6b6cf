/*
 * Replaces what a grid holds with a given fruit and remembers the fruit that was there. Since it
 * may be handled after a delay, it checks the grid's state at that moment rather than relying on
 * the state at creation.
 */
#include "game/battle/model/BattleFruitConvertionEvent.h"

#include "engine/base/Log.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"

BattleFruitConvertionEvent::BattleFruitConvertionEvent(Grid* convertGrid, Fruit* convertToFruit)
    : _convertGrid(convertGrid), _convertToFruit(convertToFruit) {}

BattleFruitConvertionEvent::~BattleFruitConvertionEvent() = default;

RefPtr<BattleFruitConvertionEvent> BattleFruitConvertionEvent::create(Grid* convertGrid,
                                                                      Fruit* convertToFruit) {
    return engine::makeAutoreleased<BattleFruitConvertionEvent>(convertGrid, convertToFruit);
}

void BattleFruitConvertionEvent::handle() {
    if (!_convertGrid || !_convertToFruit) {
        return;
    }
    if (!_convertGrid->getBattle()) {
        ORCHARD_LOGW("BattleEvents", "conversion at grid %d after its battle ended; dropped",
                     _convertGrid->getGridKey());
        return;
    }
    // Null for an empty grid, which passes the bug test and is refused only if the grid cannot
    // take a cell.
    MoveableCell* current = _convertGrid->getCell();
    // A bug, or a grid that was filled by a block meanwhile, must not lose what it holds.
    if ((current && current->isBug()) || !_convertGrid->getCellSettableAndReserable()) {
        ORCHARD_LOGW("BattleEvents", "conversion at grid %d refused: it holds no fruit place",
                     _convertGrid->getGridKey());
        return;
    }
    // Must be read before setCell(), which puts the new fruit in its place; the reference keeps
    // the old one available to readers.
    _previoursFruit = _convertGrid->getFruit();
    _convertGrid->setCell(_convertToFruit);
}
