#include "game/ui/BattlePanel.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "engine/ui/Widget.h"

void BattlePanel::open(engine::Node* parent, int zOrder) {
    if (!parent) {
        parent = engine::SceneManager::getInstance()->getRunningScene();
    }
    if (isOpen() && getWidget()->isRunning()) {
        return; // Still showing (or leaving): one root per panel.
    }
    if (isOpen()) {
        remove(); // Left behind by a screen that has gone.
    }
    engine::Widget* root = getUI(layoutFile());
    engine::LayoutAnimationSet* set = root ? root->getLayoutAnimations() : nullptr;
    if (!root || !parent || !set || !set->has(kWindowIn)) {
        ORCHARD_LOGW("ui", "panel %s cannot be shown; it is over at once", layoutFile());
        if (root) {
            remove();
        }
        // Holds a reference for the delayed call, so the panel outlives the wait even if its other
        // owners let go.
        engine::RefPtr<BattlePanel> self(this);
        const float standIn = getStandInSeconds();
        if (standIn <= 0) {
            onClosed();
            return;
        }
        engine::Director::getInstance()->getScheduler()->scheduleOnce(
            [self](float) { self->onClosed(); }, this, standIn, "standIn");
        return;
    }
    parent->addChild(root, zOrder);
    // Counted only here, so a panel that could not be shown leaves the count unchanged.
    ++_openCount;
    doInAction();
}

void BattlePanel::closeAfter(float seconds) {
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [this](float) { windowOutAction(); }, this, seconds, "closeAfter");
}
