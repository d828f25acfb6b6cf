#include "game/ui/Rearrange.h"

#include "game/battle/flow/BattleRerangeFruitsEvent.h"

namespace {
engine::RefPtr<Rearrange>& instance() {
    static engine::RefPtr<Rearrange> panel;
    return panel;
}
} // namespace

Rearrange* Rearrange::getInstance() {
    if (!instance()) {
        instance() = engine::makeAutoreleased<Rearrange>();
    }
    return instance().get();
}

void Rearrange::deleteInstance() {
    instance() = nullptr;
}

void Rearrange::onClosed() {
    BattleRerangeFruitsEvent::create()->happen();
}
