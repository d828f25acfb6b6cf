#include "game/ui/Rearrange.h"

#include "engine/base/SingletonRef.h"

#include "game/battle/flow/BattleRerangeFruitsEvent.h"

namespace {
// Not released at exit: the textures and scenes it reaches are gone by then (see
// CompositionRoot::shutdown).
engine::SingletonRef<Rearrange>& instance() {
    static engine::SingletonRef<Rearrange> panel;
    return panel;
}
} // namespace

Rearrange* Rearrange::getInstance() {
    return instance().getOrCreate([] { return new Rearrange; });
}

void Rearrange::deleteInstance() {
    instance().reset();
}

void Rearrange::onClosed() {
    BattleRerangeFruitsEvent::create()->happen();
}
