#pragma once

#include "engine/base/Ref.h"
#include "game/battle/model/BattleModelTypes.h"

// Anything on the board that level data names by an element id: moveable cells and blocks.
// The thousands digit of the id tells the family (1 cell, 2 block).
class BattleElement : public engine::Ref {
public:
    static RefPtr<BattleElement> createBattleElement(unsigned id);

    unsigned getElementId() const { return _elementId; }

protected:
    explicit BattleElement(unsigned id) : _elementId(id) {}
    ~BattleElement() override;

private:
    const unsigned _elementId;
};

// The decimal digit of `id` at `position` (1 = units, 2 = tens, ...).
inline unsigned elementIdDigit(unsigned id, int position) {
    for (int i = 1; i < position; ++i) {
        id /= 10;
    }
    return id % 10;
}
