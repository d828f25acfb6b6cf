/*
 * Builds the grid-filling block that an element id names.
 */
#include "game/battle/model/NonContainer.h"

#include "game/battle/model/Mud.h"
#include "game/battle/model/Snow.h"

NonContainer::NonContainer(unsigned id) : Block(id) {}

NonContainer::~NonContainer() = default;

RefPtr<Block> NonContainer::createNonContainer(unsigned id) {
    // Id 2213 has tens digit 1 and units digit 3, giving snow of level 3; 2220 gives mud.
    switch (elementIdDigit(id, 2)) {
    case 1:
        return engine::makeAutoreleased<Snow>(static_cast<int>(elementIdDigit(id, 1)));
    case 2:
        return engine::makeAutoreleased<Mud>();
    default:
        return nullptr;
    }
}
