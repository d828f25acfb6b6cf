/*
 * Tells the player that a level can be unlocked: both buttons start the out action, and its end
 * raises the level change event for the stored level.
 */
#include "game/ui/UnlockSucceed.h"

#include "game/battle/flow/LevelManager.h"
#include "game/economy/PlayerLevelChangeEvent.h"
#include "game/ui/PanelStage.h"

void UnlockSucceed::show(int levelId) {
    UnlockSucceed* panel = getInstance();
    if (panel->isBuilt()) {
        return;
    }
    // Stored before opening, because the event raised after closing reads it.
    panel->_levelId = levelId;
    PanelStage::open(*panel, kLayout);
}

void UnlockSucceed::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    bindButton("node/continue", [this] {
        PanelStage::playEffect(kUnlockSound);
        windowOutAction();
    });
    bindButton("node/close", [this] { windowOutAction(); });
    doInAction();
}

void UnlockSucceed::windowOutActionDoneExecute() {
    PlayerLevelChangeEvent::create(*LevelManager::getInstance(), _levelId, 0, 0)->happen();
}
