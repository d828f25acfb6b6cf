#include "game/ui/TipMoveLeft.h"

#include "engine/base/SingletonRef.h"

namespace {
// Not released at exit: the textures and scenes it reaches are gone by then (see
// CompositionRoot::shutdown).
engine::SingletonRef<TipMoveLeft>& instance() {
    static engine::SingletonRef<TipMoveLeft> tip;
    return tip;
}
} // namespace

TipMoveLeft* TipMoveLeft::getInstance() {
    return instance().getOrCreate([] { return new TipMoveLeft; });
}

void TipMoveLeft::deleteInstance() {
    instance().reset();
}

void TipMoveLeft::windowInActionDoneExecute() {
    playnormal();
    closeAfter(kShowSeconds);
}
