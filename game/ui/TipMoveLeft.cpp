#include "game/ui/TipMoveLeft.h"

namespace {
engine::RefPtr<TipMoveLeft>& instance() {
    static engine::RefPtr<TipMoveLeft> tip;
    return tip;
}
} // namespace

TipMoveLeft* TipMoveLeft::getInstance() {
    if (!instance()) {
        instance() = engine::makeAutoreleased<TipMoveLeft>();
    }
    return instance().get();
}

void TipMoveLeft::deleteInstance() {
    instance() = nullptr;
}

void TipMoveLeft::windowInActionDoneExecute() {
    playnormal();
    closeAfter(kShowSeconds);
}
