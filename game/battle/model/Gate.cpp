/*
 * Turns an element id into the matching gate. For example, 1203 has hundreds digit 2 and gives a
 * GatewayExit, while 1403 gives null.
 */
#include "game/battle/model/Gate.h"

#include "game/battle/model/BattleElement.h"
#include "game/battle/model/BugGate.h"
#include "game/battle/model/GatewayEnter.h"
#include "game/battle/model/GatewayExit.h"

Gate::~Gate() = default;

RefPtr<Gate> Gate::createGate(Grid* grid, unsigned id) {
    switch (elementIdDigit(id, 3)) {
    case 1:
        return engine::makeAutoreleased<GatewayEnter>(grid);
    case 2:
        return engine::makeAutoreleased<GatewayExit>(grid);
    case 3:
        return engine::makeAutoreleased<BugGate>(grid);
    default:
        return nullptr;
    }
}
