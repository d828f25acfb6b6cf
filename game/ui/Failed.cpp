/*
 * Decides what follows a lost battle. The two buttons settle _again and a purchase leaves it as it
 * is, but each of them only starts the closing animation. The routing waits for
 * windowOutActionDoneExecute, which reads _again and _levelId. An offered GiftBox takes both
 * values along and goes on from there when it closes; otherwise the fight or map event fires here.
 */
#include "game/ui/Failed.h"

#include "game/ui/BattleHud.h"

#include "game/battle/flow/Level.h"
#include "game/battle/model/Battle.h"
#include "game/core/EventCenter.h"
#include "game/data/BuyDisposableEvent.h"
#include "game/economy/GiftBoxRechargableEvent.h"
#include "game/economy/Player.h"
#include "game/flow/EnterFightEvent.h"
#include "game/flow/GoMainEvent.h"
#include "game/ui/BuyHealth.h"
#include "game/ui/GiftBox.h"
#include "game/ui/PanelStage.h"
#include "game/ui/ScreenHooks.h"
#include "game/ui/TargetProgress.h"

namespace {

// "So close!" is a promise: only for a battle that came most of the way.
bool wasClose() {
    Battle* battle = Battle::getInstance();
    Level* level = battle ? battle->getLevel() : nullptr;
    // Without a battle or a level this is false, so the plain kTip is shown.
    return level && TargetProgress::isClose(level->getLevelTarget(), battle->getScore());
}

} // namespace

void Failed::show() {
    PanelStage::open(*getInstance(), kLayout);
}

void Failed::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    _again = 0;
    _levelId = ScreenHooks::runningLevelId();
    bindButton("node/close", [this] {
        _again = 0;
        windowOutAction();
    });
    bindButton("node/background/again", [this] { again(); });
    PanelStage::setText(child("node/background/tip"), wasClose() ? kCloseTip : kTip);
    Event_NS::EventCenter::getInstance()->addObserver<BuyDisposableEvent>(
        this, [this](BuyDisposableEvent*) { windowOutAction(); });
    doInAction();
}

void Failed::windowInActionExecute() {
    PanelStage::playEffect(kSound);
}

void Failed::again() {
    if (Player::getInstance()->getEnergy() <= 0) {
        BuyHealth::show(kShopZOrder, BuyHealth::kFailedTag);
        return;
    }
    // Has to be set before the closing starts, because the choice is read back when the animation
    // is done.
    _again = 1;
    windowOutAction();
}

void Failed::windowOutActionDoneExecute() {
    stopObserving();
    battleHud().removeHudFromTeach();
    const bool again = _again == 1;
    // The pack goes first: when it is offered, no gift box is drawn.
    if (GiftBox::shouldOfferOneTimePack(_levelId)) {
        GiftBox::show(GiftBox::kOneTimePack, _levelId, again, false);
        return;
    }
    auto draw = GiftBoxRechargableEvent::create();
    draw->happen();
    // A key of -1 means that nothing was drawn, and the player's own choice decides.
    if (draw->getGiftKeyId() != -1) {
        GiftBox::show(draw->getGiftKeyId(), _levelId, again, false);
    } else if (again) {
        EnterFightEvent::create(_levelId)->happen();
    } else {
        GoMainEvent::create()->happen();
    }
}
