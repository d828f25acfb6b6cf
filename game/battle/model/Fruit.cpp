/*
 * Builds fruits from element ids and keeps the type, colour and removed flag that the rest of the
 * battle reads. Type and colour are fixed at construction, which is what lets the casts to a
 * special fruit rely on the type alone.
 */
#include "game/battle/model/Fruit.h"

#include "engine/base/Log.h"
#include "game/battle/model/SpecialFruitArea.h"
#include "game/battle/model/SpecialFruitLineH.h"
#include "game/battle/model/SpecialFruitLineV.h"
#include "game/battle/model/SpecialFruitMultiColor.h"

Fruit::Fruit(FruitColor colour) : Fruit(kFruitIdBase + colour, colour, kPlain) {}

Fruit::Fruit(unsigned id, FruitColor colour, int type)
    : MoveableCell(id, true), _color(colour), _type(type) {}

Fruit::~Fruit() = default;

RefPtr<Fruit> Fruit::createFruit(unsigned id) {
    const int kind = static_cast<int>(elementIdDigit(id, 2));
    const int colour = static_cast<int>(elementIdDigit(id, 1));
    // Decided before the colour check, which would refuse this fruit's colour 7. Id 1123 goes on
    // to the switch as kind 2, colour 3: a vertical line fruit. Id 1107 is logged and refused.
    if (kind == kMultiColorType) {
        return engine::makeAutoreleased<SpecialFruitMultiColor>(nullptr);
    }
    if (colour >= kColorCount) {
        ORCHARD_LOGW("Battle", "fruit id %u names no colour; skipped", id);
        return nullptr;
    }
    switch (kind) {
    case kPlain:
        return engine::makeAutoreleased<Fruit>(colour);
    case kLineH:
        return engine::makeAutoreleased<SpecialFruitLineH>(colour, nullptr);
    case kLineV:
        return engine::makeAutoreleased<SpecialFruitLineV>(colour, nullptr);
    case kArea:
        return engine::makeAutoreleased<SpecialFruitArea>(colour, nullptr);
    default:
        return nullptr;
    }
}

void Fruit::playRemoveEffect() {
    _isRemoved = true;
}

SpecialFruit* Fruit::asSpecialFruit() {
    return _type == kPlain ? nullptr : static_cast<SpecialFruit*>(this);
}

const SpecialFruit* Fruit::asSpecialFruit() const {
    return _type == kPlain ? nullptr : static_cast<const SpecialFruit*>(this);
}
