/*
 * Runs the pause panel, whose buttons mostly just record a choice and send the window out. The
 * choice is carried out in windowOutActionDoneExecute, so the battle is resumed, restarted or left
 * only at that point.
 */
#include "game/ui/Pause.h"

#include "game/battle/model/Battle.h"
#include "game/economy/Player.h"
#include "game/flow/EnterFightEvent.h"
#include "game/flow/GoMainEvent.h"
#include "game/ui/BuyHealth.h"
#include "game/ui/PanelStage.h"
#include "game/ui/ScreenHooks.h"

void Pause::show() {
    PanelStage::open(*getInstance(), kLayout);
}

void Pause::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    _choice = kContinue;
    // Kept now, for the restart that happens after the window has gone.
    _levelId = ScreenHooks::runningLevelId();
    bindButton("continue", [this] {
        _choice = kContinue;
        windowOutAction();
    });
    bindButton("again", [this] { again(); });
    bindButton("exit", [this] {
        _choice = kExit;
        windowOutAction();
    });
    pauseEvent(true);
    doInAction();
}

BaseUI::BackAnswer Pause::onBackKey() {
    return press("continue") ? BackAnswer::kClosed : BackAnswer::kBlocked;
}

void Pause::again() {
    // Without energy the shop opens over the pause, which stays open with its choice unchanged.
    if (Player::getInstance()->getEnergy() <= 0) {
        BuyHealth::show(kShopZOrder);
        return;
    }
    _choice = kAgain;
    windowOutAction();
}

void Pause::windowOutActionDoneExecute() {
    switch (_choice) {
    case kContinue:
        sendPauseEvent();
        break;
    case kAgain:
        EnterFightEvent::create(_levelId)->happen();
        break;
    case kExit:
        GoMainEvent::create()->happen();
        Battle::destoryInstance();
        break;
    }
}
