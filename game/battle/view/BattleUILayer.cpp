/*
 * Puts the battle's panels together from the shared Fight, Tools and Options objects and answers
 * battle events with panel calls. A win, or a loss under limit type 2, goes out as a
 * FightProcessOverEvent, while limit types 0 and 1 open a purchase panel instead. The place
 * getters pass straight through to Fight, so they hold no state of this layer.
 */
#include "game/battle/view/BattleUILayer.h"

#include "engine/ui/Widget.h"
#include "game/battle/flow/BattleOverEvent.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleNoMoveableCellEvent.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/LevelLimit.h"
#include "game/core/EventCenter.h"
#include "game/flow/FightProcessOverEvent.h"
#include "game/ui/BattlePanels.h"
#include "game/ui/Fight.h"
#include "game/ui/Options.h"
#include "game/ui/Tools.h"

engine::RefPtr<BattleUILayer> BattleUILayer::create(BattlePanels* panels) {
    auto layer = engine::makeAutoreleased<BattleUILayer>();
    // Must be set before build(), which hands the panels to Tools; the event handlers later call
    // them without a null check.
    layer->_panels = BattlePanels::orFallback(panels);
    layer->build();
    return layer;
}

BattleUILayer::BattleUILayer() = default;

BattleUILayer::~BattleUILayer() = default;

void BattleUILayer::build() {
    Battle* battle = Battle::getInstance();
    _level = battle ? battle->getLevel() : nullptr;
    if (engine::Widget* hud = Fight::getInstance()->getUI("Fight.json", _level)) {
        addChild(hud);
    }
    Tools::getInstance()->setBattlePanels(_panels);
    if (engine::Widget* tools = Tools::getInstance()->getUI("Tools.json")) {
        addChild(tools);
    }
    Event_NS::EventCenter* centre = Event_NS::EventCenter::getInstance();
    centre->addObserver(this, &BattleUILayer::onOver);
    centre->addObserver(this, &BattleUILayer::onStateChange);
}

void BattleUILayer::onEnter() {
    engine::Layer::onEnter();
    Options::open(this, true, kOptionsZOrder, kOptionsTag);
}

void BattleUILayer::onExit() {
    // The shared bar is let go only while it is still a child here, so a bar this layer no longer
    // holds is left alone.
    if (getChildByTag(kOptionsTag)) {
        removeChildByTag(kOptionsTag);
        Options::getInstance()->remove();
    }
    engine::Layer::onExit();
}

engine::Node* BattleUILayer::getBoard() const {
    return Fight::getInstance()->getBoard();
}

engine::Vec2 BattleUILayer::getLevelLimitBarPosition() const {
    return Fight::getInstance()->getLevelLimitBarPosition();
}

engine::Vec2 BattleUILayer::getLevelTargetBarPosition(int index) const {
    return Fight::getInstance()->getLevelTargetBarPosition(index);
}

engine::Vec2 BattleUILayer::getScoreBarProgressPosition() const {
    return Fight::getInstance()->getScoreBarProgressPosition();
}

void BattleUILayer::onStateChange(BattleStateChangeEvent* event) {
    ProcessBattle* process = ProcessBattle::current();
    // The event gives the state left behind, so the state reached is read from the process. A
    // change from any other state adds no observer.
    if (event->getPreState() == ProcessBattle::kNotStarted && process &&
        process->getState() == ProcessBattle::kPlaying) {
        Event_NS::EventCenter::getInstance()->addObserver(this, &BattleUILayer::onNoMoveableCell);
    }
}

// In playback mode the event is ignored, so a replay opens no rearrange panel.
void BattleUILayer::onNoMoveableCell(BattleNoMoveableCellEvent*) {
    if (ReplayManager::kMode != ReplayManager::kModePlayBack) {
        _panels->popRearrange();
    }
}

void BattleUILayer::onOver(BattleOverEvent* event) {
    if (event->getIsWin()) {
        FightProcessOverEvent::create(true)->happen();
        return;
    }
    LevelLimit* limit = _level ? _level->getLevelLimit() : nullptr;
    // A missing level or limit becomes -1, which matches no case, so nothing opens and no over
    // event is sent.
    switch (limit ? limit->getType() : -1) {
    case 0:
        popBuyMove();
        break;
    case 1:
        popBuyTime();
        break;
    case 2:
        FightProcessOverEvent::create(false)->happen();
        break;
    default:
        break;
    }
}

void BattleUILayer::popBuyMove() {
    _panels->popBuyMove();
}

void BattleUILayer::popBuyTime() {
    _panels->popBuyTime();
}
