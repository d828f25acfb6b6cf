/*
 * Shows a bug as the armature named after its element id and, once the model reports that bug
 * expelled, sets the expelled flag and queues a walk down, a sound and the view's removal, in that
 * order. Nothing in the queue runs before startActionSequence().
 */
#include "game/battle/view/BugBehaviour.h"

#include "engine/action/CallFunc.h"
#include "engine/action/MoveBy.h"
#include "engine/anim/Armature.h"
#include "game/battle/model/BattleBugExpeledEvent.h"
#include "game/battle/model/Bug.h"
#include "game/battle/view/BoardGeometry.h"
#include "game/battle/view/FruitBehavour.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/core/EventCenter.h"

engine::RefPtr<BugBehaviour> BugBehaviour::create(Bug* bug) {
    if (!bug) {
        return nullptr;
    }
    auto view = engine::makeAutoreleased<BugBehaviour>(bug);
    view->init();
    return view;
}

BugBehaviour::BugBehaviour(Bug* bug) : MovecellBehavour(bug) {
    Event_NS::EventCenter::getInstance()->addObserver(this, &BugBehaviour::onExpeled);
}

void BugBehaviour::initCellSprite() {
    const std::string id = std::to_string(getCell()->getElementId());
    _armature = FruitBehavour::createArmature(id, id);
    _armature->getAnimation()->play("normal");
    setCellSprite(_armature.get());
}

void BugBehaviour::onExpeled(BattleBugExpeledEvent* event) {
    // The event carries one bug, so the views of the others ignore it.
    if (event->getBug() == getCell()) {
        _isExpeled = true;
        runExpeloedAction();
    }
}

void BugBehaviour::runExpeloedAction() {
    // y grows upward, so the minus sign takes the bug down one pitch of 76.
    queueAction(engine::MoveBy::create(0.2f, engine::Vec2(0, -BoardGeometry::getGridWidth())));
    queueAction(engine::CallFunc::create(
        [] { SoundAndMusicManager::getInstance()->playEffect("406_bug_removed.mp3"); }));
    queueRemoval();
    startActionSequence();
}
