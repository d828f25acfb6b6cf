/*
 * Maps the tens digit of an id to a new container, or to none for an unknown digit.
 */
#include "game/battle/model/Container.h"

#include "game/battle/model/Cirrus.h"
#include "game/battle/model/Ice.h"
#include "game/battle/model/PurpleCirrus.h"
#include "game/battle/model/Roach.h"

Container::Container(unsigned id) : Block(id) {}

Container::~Container() = default;

RefPtr<Block> Container::createContainer(unsigned id) {
    switch (elementIdDigit(id, 2)) {
    case 1:
        return engine::makeAutoreleased<Cirrus>();
    case 2:
        return engine::makeAutoreleased<Roach>();
    case 3:
        // Id 2132, for example, has tens digit 3 and units digit 2, so it makes ice of level 2.
        return engine::makeAutoreleased<Ice>(static_cast<int>(elementIdDigit(id, 1)));
    case 4:
        return engine::makeAutoreleased<PurpleCirrus>();
    default:
        return nullptr;
    }
}
