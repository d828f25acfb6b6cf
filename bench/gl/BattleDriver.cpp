/*
 * Plays one battle after another on the battle scene and stops at the point where action nodes are
 * running, so that the caller's next frame shows a cascade. untilCascade() drives the rest: it
 * restarts a finished battle, makes a move when the board waits, and otherwise lets a frame pass.
 * The end-of-fight event merely sets _over; the teardown follows on a later pass of that loop, not
 * inside the event.
 */
#include "bench/gl/BattleDriver.h"

#include "engine/base/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/flow/BattleFlow.h"
#include "game/battle/flow/BattleMoveSearch.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ProcessStepWaitForMove.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/Grid.h"
#include "game/battle/view/BattleScene.h"
#include "game/core/ProcessActionManager.h"
#include "game/core/Random.h"
#include "game/flow/FightProcessOverEvent.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TutorialTeachGate.h"

#include <algorithm>
#include <memory>

BattleDriver::BattleDriver(int levelId) : _levelId(levelId) {
    ReplayManager::kMode = ReplayManager::kModeOff;
    Event_NS::EventCenter::getInstance()->addObserver<FightProcessOverEvent>(
        this, [this](FightProcessOverEvent*) { _over = true; });
}

BattleDriver::~BattleDriver() {
    // Unsubscribed first, because stop() may still run two frames and an event raised in them must
    // not reach this object.
    Event_NS::EventCenter::getInstance()->removeAllObserver(this);
    stop();
}

void BattleDriver::frame() {
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
}

bool BattleDriver::start() {
    // The driver's battles get seeds 1, 2, 3 and so on, so they are seeded differently while a new
    // driver repeats the same series.
    seedRandom(_seed++);
    _over = false;
    if (!BattleFlow::createInstance(_levelId, std::make_unique<TutorialTeachGate>())) {
        return false;
    }
    engine::SceneManager::getInstance()->replaceScene(BattleScene::createScene().get());
    _running = true;
    return true;
}

void BattleDriver::stop() {
    if (!_running) {
        return;
    }
    // The empty scene gets a frame of its own before the battle model is destroyed, and the
    // destruction is followed by another.
    engine::SceneManager::getInstance()->replaceScene(engine::Scene::create().get());
    frame();
    Battle::destoryInstance();
    frame();
    _running = false;
}

bool BattleDriver::waiting() const {
    ProcessBattle* process = ProcessBattle::current();
    BattleControl* control = Battle::getInstance() ? Battle::getInstance()->getControl() : nullptr;
    // The cast also gives null for a missing step. Being in the waiting step is not enough:
    // control must be open too.
    return process && process->getState() == ProcessBattle::kPlaying &&
           dynamic_cast<ProcessStepWaitForMove*>(process->getCurrentStep()) && control &&
           control->getIsControlOpenning();
}

bool BattleDriver::held() const {
    ProcessBattle* process = ProcessBattle::current();
    return process && process->getActionManager()->getActionNodeCount() > 0;
}

// The greedy move, dragged from the first cell toward the second.
bool BattleDriver::move() {
    // Dereferences the battle, so this may be called only once waiting() has returned true, which
    // proves that the instance exists.
    auto moves = BattleMoveSearch::findMoves(*Battle::getInstance());
    BattleScene* scene =
        BattleScene::ofScene(engine::SceneManager::getInstance()->getRunningScene());
    if (moves.empty() || !scene) {
        return false;
    }
    auto best = std::max_element(moves.begin(), moves.end(),
                                 [](const auto& a, const auto& b) { return a.score < b.score; });
    const engine::Vec2 from = scene->getCellLayer()->convertToWorldSpace(
        BattleScene::convertGridPositionToGLPosition(best->grid1->getPosition()));
    // Scales the cell offset to a drag: a second cell one column to the right gives (80, 0).
    const engine::Vec2 step = (best->grid2->getPosition() - best->grid1->getPosition()) * 80.0f;
    auto* input = engine::EventDispatcher::getInstance();
    input->dispatchTouch(engine::TouchPhase::Began, 0, from);
    input->dispatchTouch(engine::TouchPhase::Moved, 0, from + step);
    input->dispatchTouch(engine::TouchPhase::Ended, 0, from + step);
    return true;
}

bool BattleDriver::untilCascade() {
    // Bounds the search: 20000 passes of one 1/60 s frame are about 333 seconds of play.
    for (int guard = 0; guard < 20000; ++guard) {
        if (TeachManager::isLessonRunning()) {
            TeachManager::getInstance()->endTeachProcess(); // The board plays freely.
        }
        if (!_running || _over) {
            stop();
            if (!start()) {
                return false;
            }
        } else if (held()) {
            return true;
        } else if (waiting() && !move()) {
            // With no move to make the battle counts as over, and the next pass starts another.
            _over = true;
            continue;
        }
        frame();
    }
    return false;
}
