/*
 * Shows a cover that starts its waiting animation once it has come in and leaves on exit(), which
 * may be called before the cover is in or while it is already leaving.
 */
#include "game/ui/Loading.h"

#include "engine/base/Director.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "game/ui/PanelStage.h"

void Loading::show() {
    PanelStage::open(*getInstance(), kLayout, kZOrder);
}

void Loading::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    doInAction();
}

void Loading::windowInActionDoneExecute() {
    if (auto* animations = root()->getLayoutAnimations()) {
        animations->play(kLoopAnimation);
    }
}

void Loading::exit() {
    if (!root()) {
        return;
    }
    // Gone before it came in: it never shows.
    engine::Director::getInstance()->getScheduler()->unschedule("windowInAction", this);
    if (auto* animations = root()->getLayoutAnimations()) {
        animations->stop(kLoopAnimation);
        // Already on its way out: a second exit() must not start the closing animation again.
        if (animations->isPlaying(kWindowOut)) {
            return;
        }
    }
    windowOutAction();
}
