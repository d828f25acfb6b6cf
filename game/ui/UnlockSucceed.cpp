#include "game/ui/UnlockSucceed.h"

#include "game/economy/PlayerLevelChangeEvent.h"
#include "game/ui/PanelHost.h"

void UnlockSucceed::show(int levelId) {
    UnlockSucceed* panel = getInstance();
    if (panel->isBuilt()) {
        return;
    }
    panel->_levelId = levelId;
    PanelHost::open(*panel, kLayout);
}

void UnlockSucceed::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    bindButton("node/continue", [this] {
        PanelHost::playEffect(kUnlockSound);
        windowOutAction();
    });
    bindButton("node/close", [this] { windowOutAction(); });
    doInAction();
}

void UnlockSucceed::windowOutActionDoneExecute() {
    PlayerLevelChangeEvent::create(_levelId, 0, 0)->happen();
}
