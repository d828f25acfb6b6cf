/*
 * Opens the leave-game question on the panel stage and binds its buttons: "yes" ends the director,
 * while "no" and "close" play the panel out.
 */
#include "game/ui/Quit.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "game/ui/PanelStage.h"

void Quit::show() {
    PanelStage::open(*getInstance(), kLayout, kZOrder);
}

void Quit::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    bindButton("yes", [] {
        ORCHARD_LOGI("ui", "the player leaves the game from the map");
        engine::Director::getInstance()->end();
    });
    bindButton("no", [this] { windowOutAction(); });
    bindButton("close", [this] { windowOutAction(); });
    doInAction();
}
