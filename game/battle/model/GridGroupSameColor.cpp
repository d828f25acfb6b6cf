/*
 * Targets every fruit of one colour, either detonating it at once or turning it into a special
 * fruit. The grids are listed first, then setOffGrid treats each according to the convertion, with
 * conversions spaced out in time by list position.
 */
#include "game/battle/model/GridGroupSameColor.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleFruitConvertByPineappleEvent.h"
#include "game/battle/model/BattleGridDetonatedEvent.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/SpecialFruitArea.h"
#include "game/battle/model/SpecialFruitLineH.h"
#include "game/battle/model/SpecialFruitLineV.h"
#include "game/core/EventCenter.h"
#include "game/core/Random.h"

GridGroupSameColor::GridGroupSameColor(Grid* centerGrid, Grid* anotherGrid, int color,
                                       int convertion)
    : GridGroup(5100 + convertion, centerGrid, anotherGrid), _color(color),
      _convertion(convertion) {
    // Read at construction, from what the centre holds at that moment; a missing grid or another
    // type of fruit leaves the member unset.
    Fruit* fruit = centerGrid ? centerGrid->getFruit() : nullptr;
    if (fruit && fruit->getType() == Fruit::kMultiColorType) {
        _multiColorFruit = fruit;
    }
}

GridGroupSameColor::~GridGroupSameColor() = default;

RefPtr<GridGroupSameColor> GridGroupSameColor::create(Grid* centerGrid, Grid* anotherGrid,
                                                      int color, int convertion) {
    return engine::makeAutoreleased<GridGroupSameColor>(centerGrid, anotherGrid, color, convertion);
}

void GridGroupSameColor::analizeGroupGrids() {
    // addEveryGrid only appends, so without this a second call would list each grid twice.
    _grids.clear();
    addEveryGrid([](const Grid* grid, const GridGroup* group) {
        const Fruit* fruit = grid->getFruit();
        return fruit && fruit->getColor() == static_cast<const GridGroupSameColor*>(group)->_color;
    });
}

void GridGroupSameColor::detonateGrids() {
    RefPtr<GridGroup> keepAlive(this);
    analizeGroupGrids();
    const GridList grids = _grids;
    for (size_t i = 0; i < grids.size(); ++i) {
        setOffGrid(grids[i], i);
    }
    // Unlike the base class, the loop skips neither swapped grid, and the closing event is given
    // the centre without a second grid.
    if (getAnotherGrid()) {
        postIrregularConvertion(nullptr);
    }
}

void GridGroupSameColor::setOffGrid(Grid* grid, size_t index) {
    RefPtr<SpecialFruit> special;
    switch (_convertion) {
    case kConvertionNone:
        // Checked again because an earlier detonation of the same walk may have emptied this grid
        // since it was listed.
        if (grid->getFruit()) {
            Event_NS::EventCenter::post<BattleGridDetonatedEvent>(grid, this);
        }
        return;
    case kConvertionLine:
        // Drawn anew for each grid, so one group can produce both line directions.
        if (getRandom(2) == 1) {
            special = engine::makeAutoreleased<SpecialFruitLineV>(_color, nullptr);
        } else {
            special = engine::makeAutoreleased<SpecialFruitLineH>(_color, nullptr);
        }
        break;
    case kConvertionArea:
        special = engine::makeAutoreleased<SpecialFruitArea>(_color, nullptr);
        break;
    default:
        return;
    }
    auto event = BattleFruitConvertByPineappleEvent::create(grid, getCenterGrid(), special);
    // Index 0 starts without delay and index 3 waits three intervals, so the fruits change one
    // after another.
    Battle::happenLater(event, static_cast<float>(index) * kConvertionInterval);
}
