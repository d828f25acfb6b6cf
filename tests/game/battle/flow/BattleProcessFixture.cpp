/*
 * Joins a picture board to the real battle process and records what the process does. PictureRules
 * answers questions about target and limit from the battle's score and moves and hands the rest on
 * to the flow. The fixture registers the process steps first, then watches events to fill `waits`,
 * `combos`, `results` and `states`. A test sets its rules, starts the battle, runs to the first
 * wait, calls play() and then acts.
 */
#include "BattleProcessFixture.h"

#include "engine/io/FileUtils.h"
#include "game/battle/flow/BattleFlow.h"
#include "game/battle/flow/BattleFlowSteps.h"
#include "game/battle/flow/BattleMoveSearch.h"
#include "game/battle/flow/BattleOverEvent.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/BattleScoreChangeEvent.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/BattleUseExchangeEvent.h"
#include "game/battle/model/BattleWaitMoveEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/core/ProcessStepRegistry.h"
#include "support/TestSupport.h"

// A test's own condition replaces the score rule altogether. Without one, reaching the target
// score exactly is enough.
bool PictureRules::getIsTargetComplete() const {
    if (targetComplete) {
        return targetComplete();
    }
    return Battle::getInstance()->getScore() >= targetScore;
}

// The flag counts for every kind of limit, so a test can also end a level of moves before they are
// used up.
bool PictureRules::getIsOutOfLimit() const {
    if (limitType == LevelLimit::kMovement && Battle::getInstance()->getMovesUsed() >= moveLimit) {
        return true;
    }
    return outOfLimit;
}

int PictureRules::getReminderStep() const {
    return moveLimit - Battle::getInstance()->getMovesUsed();
}

void PictureRules::startBattle(Battle& battle) {
    BattleFlow::startBattle(battle, *this);
}

void PictureRules::endBattle(Battle& battle) {
    BattleFlow::endBattle(battle);
}

Battle::BattleState PictureRules::getBattleState() const {
    return BattleFlow::getBattleState(Battle::getInstance());
}

void PictureRules::setBattleState(Battle::BattleState state) {
    BattleFlow::setBattleState(Battle::getInstance(), state);
}

bool PictureRules::getNextControlRecord(engine::VariantMap& record) {
    return BattleFlow::getNextControlRecord(record);
}

int PictureRules::changeControl(int controlType) {
    return BattleControl::replaceBattleControl(*Battle::getInstance(), controlType);
}

// The replay mode is one setting shared by the whole program, so it is turned off here and put
// back in the destructor. The steps must be registered before a battle starts its process.
BattleProcessTest::BattleProcessTest() : rules(engine::makeAutoreleased<PictureRules>(*this)) {
    ReplayManager::kMode = ReplayManager::kModeOff;
    engine::FileUtils::getInstance()->setSearchPaths({testing_support::sourceDir() + "/publish"});
    BattleFlowSteps::registerSteps();
    watcher.watch<BattleWaitMoveEvent>([this](BattleWaitMoveEvent*) { ++waits; });
    // Reads the combo at the moment of each score, which gives one entry per scored wave.
    watcher.watch<BattleScoreChangeEvent>(
        [this](BattleScoreChangeEvent*) { combos.push_back(Battle::getInstance()->getCombo()); });
    watcher.watch<BattleOverEvent>(
        [this](BattleOverEvent* e) { results.push_back(e->getIsWin() ? "won" : "lost"); });
    watcher.watch<BattleStateChangeEvent>(
        [this](BattleStateChangeEvent* e) { states.push_back(e->getState()); });
}

// The battle goes first, while the rules, the registered steps and the lists written by the
// watcher still exist.
BattleProcessTest::~BattleProcessTest() {
    Battle::destoryInstance();
    clearProcessStepRegistry();
    ReplayManager::kMode = ReplayManager::kModeRecord;
}

void BattleProcessTest::startBattle(const Picture& rows) {
    makeBoard(rows, rules);
    Battle::getInstance()->init();
}

ProcessBattle* BattleProcessTest::process() const {
    return ProcessBattle::current();
}

// Counts from the waits seen so far, so a battle that is already waiting has to come to a new wait
// to return true.
bool BattleProcessTest::runUntilWaiting(int maxFrames) {
    const int before = waits;
    for (int i = 0; i < maxFrames && waits == before; ++i) {
        testing_support::runFrames(1);
    }
    return waits > before;
}

void BattleProcessTest::play() {
    BattleStateChangeEvent::create(ProcessBattle::kPlaying)->happen();
}

void BattleProcessTest::swap(int x1, int y1, int x2, int y2) {
    BattleUseExchangeEvent::create(board().grid(x1, y1), board().grid(x2, y2))->happen();
}

bool BattleProcessTest::swapAnyMove() {
    std::vector<BattleMoveSearch::Move> moves = BattleMoveSearch::findMoves(*Battle::getInstance());
    if (moves.empty()) {
        return false;
    }
    BattleUseExchangeEvent::create(moves.front().grid1, moves.front().grid2)->happen();
    return true;
}

// Needs a running process. The typeid of the object itself gives the step's actual class, not the
// base class.
std::string BattleProcessTest::currentStep() const {
    Process_NS::ProcessStep* step = process()->getCurrentStep();
    return step ? Process_NS::getStepClassName(typeid(*step)) : "none";
}
