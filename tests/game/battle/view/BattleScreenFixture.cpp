/*
 * Runs a battle on its real screen one frame at a time and plays it with touches sent through the
 * event dispatcher. A battle is seeded, created and shown by start, then moved on by frame, which
 * the waiting, dragging and playing methods all go through and which also measures how long views
 * hold up the process. The bot loop alternates waiting, a short pause and a drag until a
 * FightProcessOverEvent sets the result flags. Battle, director and event centre are shared
 * singletons, so one screen at a time can be running, and it has to be ended before the next
 * starts.
 */
#include "BattleScreenFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/flow/BattleFlow.h"
#include "game/battle/flow/BattleFlowSteps.h"
#include "game/battle/flow/BattleMoveSearch.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ProcessStepWaitForMove.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/MoveableCell.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/BugBehaviour.h"
#include "game/battle/view/EjectAnimationLayer.h"
#include "game/battle/view/FruitBehavour.h"
#include "game/battle/view/MovecellBehavour.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/battle/view/SpecialFruitBehavour.h"
#include "game/core/Constant.h"
#include "game/core/EventCenter.h"
#include "game/core/ProcessActionManager.h"
#include "game/core/ProcessStepRegistry.h"
#include "game/core/Random.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/ConsumeManager.h"
#include "game/economy/Player.h"
#include "game/flow/FightProcessOverEvent.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TutorialTeachGate.h"
#include "game/ui/Fight.h"
#include "game/ui/ItemOverlay.h"
#include "game/ui/Prompt.h"
#include "game/ui/Rearrange.h"
#include "game/ui/TipMoveLeft.h"
#include "game/ui/Tools.h"
#include "levels/LevelFixture.h"
#include "support/GameReset.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <typeinfo>

using engine::Vec2;

namespace {
// A little more than the 76 units of one grid, the distance at which a cell view asks for a swap;
// playBotMove multiplies it by the board scale.
constexpr float kDragUnits = 80.0f;
// Half a second at 60 frames a second.
constexpr int kThinkFrames = 30;

// Can be null when no battle is running, so callers test it before use.
ProcessBattle* process() {
    return ProcessBattle::current();
}

// The view class a cell must have.
bool hasKindOf(const MovecellBehavour* view, const MoveableCell* cell) {
    if (cell->isBug()) {
        // A subclass of BugBehaviour is accepted here, while the fruit cases below ask for the
        // exact class.
        return dynamic_cast<const BugBehaviour*>(view) != nullptr;
    }
    const Fruit* fruit = cell->asFruit();
    switch (fruit->getType()) {
    case Fruit::kPlain:
        // Compares the exact type, because a dynamic_cast would also accept any view derived from
        // FruitBehavour and so miss a special view shown for a plain fruit.
        return typeid(*view) == typeid(FruitBehavour);
    case Fruit::kLineH:
    case Fruit::kLineV:
        return typeid(*view) == typeid(SpecialFruitBehavourLine);
    case Fruit::kArea:
        return typeid(*view) == typeid(SpecialFruitBehavourArea);
    default:
        return typeid(*view) == typeid(SpecialFruitBehavourMultiColor);
    }
}
} // namespace

BattleScreen::BattleScreen() {
    loadFixtureLevels();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::fixturePath("levels"), testing_support::sourceDir() + "/publish"});
    BattleFlowSteps::registerSteps();
    _audio = engine::RecordingAudioEngine::install();
    // The callback captures `this`, which is why the destructor removes the watcher from the event
    // centre before the object goes.
    _watcher.watch<FightProcessOverEvent>([this](FightProcessOverEvent* e) {
        _over = true;
        _won = e->getIsWin();
    });
}

// The battle and its scene end first, while the engine can still run the frames that end() needs;
// only then is the rest of the game reset. The replay mode is a static that start switches off, so
// it is set back for whatever runs next.
BattleScreen::~BattleScreen() {
    end();
    Event_NS::EventCenter::getInstance()->removeAllObserver(&_watcher);
    testing_support::resetGame();
    ReplayManager::kMode = ReplayManager::kModeRecord;
}

// The seed is set before the battle is created, so that everything drawn from then on repeats for
// the same level and seed. When the battle can't be created this returns false with no scene, and
// scene() stays null.
bool BattleScreen::start(int levelId, long seed) {
    seedRandom(seed);
    ReplayManager::kMode = ReplayManager::kModeOff;
    if (!BattleFlow::createInstance(levelId, std::make_unique<TutorialTeachGate>())) {
        return false;
    }
    _scene = BattleScene::createScene();
    engine::SceneManager::getInstance()->runWithScene(_scene.get());
    frame();
    return true;
}

// Can be called repeatedly, as each half checks whether there is anything left to end.
void BattleScreen::end() {
    if (_scene) {
        // An empty scene takes over and one frame lets the switch happen, so the battle's views
        // are gone before the Battle they show is destroyed.
        engine::SceneManager::getInstance()->replaceScene(engine::Scene::create().get());
        frame();
        _scene = nullptr;
    }
    if (Battle::getInstance()) {
        Battle::destoryInstance();
        frame();
    }
}

BattleScene* BattleScreen::scene() const {
    return _scene ? dynamic_cast<BattleScene*>(_scene->getChildByTag(BattleScene::kSceneTag))
                  : nullptr;
}

// Counts consecutive frames that end with a callback pending. A free frame sets the count back to
// 0, so 10 held frames, a free one and 25 held ones give a longest hold of 25. The process is
// fetched after the loop has run, because that frame may have ended it.
void BattleScreen::frame() {
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    ProcessBattle* p = process();
    const bool held = p && p->getActionManager()->hasPendingCallback();
    _holdFrames = held ? _holdFrames + 1 : 0;
    _longestHold = std::max(_longestHold, _holdFrames);
}

// Goes through the cell layer's own transform, so the point is right at any board scale or offset.
// Needs a started screen, as scene() is not tested for null.
Vec2 BattleScreen::worldPointOf(const Grid* grid) const {
    return scene()->getCellLayer()->convertToWorldSpace(
        BattleScene::convertGridPositionToGLPosition(grid->getPosition()));
}

void BattleScreen::touchDown(const Vec2& world) {
    engine::EventDispatcher::getInstance()->dispatchTouch(engine::TouchPhase::Began, 0, world);
}

void BattleScreen::touchMove(const Vec2& world) {
    engine::EventDispatcher::getInstance()->dispatchTouch(engine::TouchPhase::Moved, 0, world);
}

void BattleScreen::touchUp(const Vec2& world) {
    engine::EventDispatcher::getInstance()->dispatchTouch(engine::TouchPhase::Ended, 0, world);
}

// Press and move each get a frame of their own; after the lift no frame is run, so its effects
// show with the caller's next one. The start point is taken once, before anything on the board can
// move.
void BattleScreen::drag(const Grid* grid, const Vec2& delta) {
    const Vec2 from = worldPointOf(grid);
    touchDown(from);
    frame();
    touchMove(from + delta);
    frame();
    touchUp(from + delta);
}

bool BattleScreen::isWaitingForPlayer() const {
    ProcessBattle* p = process();
    BattleControl* control = Battle::getInstance() ? Battle::getInstance()->getControl() : nullptr;
    return p && p->getState() == ProcessBattle::kPlaying &&
           dynamic_cast<ProcessStepWaitForMove*>(p->getCurrentStep()) && control &&
           control->getIsControlOpenning();
}

// Checks before each frame, so no frame passes when the battle is already waiting.
bool BattleScreen::runUntilWaiting(int maxFrames) {
    for (int i = 0; i < maxFrames && !_over; ++i) {
        if (isWaitingForPlayer()) {
            return true;
        }
        frame();
    }
    // Catches a wait reached on the very last frame allowed.
    return isWaitingForPlayer();
}

bool BattleScreen::playBotMove() {
    std::vector<BattleMoveSearch::Move> moves = BattleMoveSearch::findMoves(*Battle::getInstance());
    if (moves.empty()) {
        return false;
    }
    // Among moves of equal score max_element gives the first, so the choice is repeatable.
    const auto best = std::max_element(
        moves.begin(), moves.end(), [](const auto& a, const auto& b) { return a.score < b.score; });
    // Neighbours differ by one grid, so (4, 4) to (5, 4) gives (1, 0); on a board scaled by 1.25
    // the finger then travels 100 world units, past the scaled grid of 95.
    const Vec2 step = best->grid2->getPosition() - best->grid1->getPosition();
    drag(best->grid1, Vec2(step.x, step.y) * (kDragUnits * BattleScene::getGridScale()));
    return true;
}

bool BattleScreen::playToEnd(const std::function<void()>& onSettle, int maxMoves) {
    for (int move = 0; move < maxMoves && !_over; ++move) {
        if (!runUntilWaiting()) {
            // Breaks instead of returning, since a battle that ended, or is about to, gets its
            // last frames below.
            break;
        }
        // Time for the landing bounces before the finger comes.
        for (int i = 0; i < kThinkFrames; ++i) {
            frame();
        }
        if (onSettle) {
            onSettle();
        }
        if (!playBotMove()) {
            return false;
        }
    }
    // After the last move the battle may still have harvest time and its ending to run, for which
    // 3000 frames (50 s) are allowed.
    for (int i = 0; i < 3000 && !_over; ++i) {
        frame();
    }
    return _over;
}

// Checks both ways: every cell view must belong to a cell still on the board, and every cell on
// the board must have exactly one view. Meant for a board at rest, since a falling cell is away
// from its grid.
std::string BattleScreen::checkViewsAgreeWithModel() const {
    std::ostringstream problems;
    Battle* battle = Battle::getInstance();
    BattleScene* board = scene();
    std::map<const MoveableCell*, int> seen;
    for (const auto& child : board->getCellLayer()->getChildren()) {
        auto* view = dynamic_cast<MovecellBehavour*>(child.get());
        if (!view) {
            continue;
        }
        const MoveableCell* cell = view->getCell();
        ++seen[cell];
        Grid* grid = cell->getGrid();
        // The links have to agree all round: the cell names a grid, that grid holds this cell, and
        // the battle knows that grid under its key.
        if (!grid || grid->getCell() != cell || battle->getGridByKey(grid->getGridKey()) != grid) {
            problems << "view " << cell->getCellId() << " left for a removed cell\n";
            continue;
        }
        const Vec2 point = BattleScene::convertGridPositionToGLPosition(grid->getPosition());
        const Vec2 at = view->getPosition();
        if (std::fabs(at.x - point.x) > 0.5f || std::fabs(at.y - point.y) > 0.5f ||
            !view->isVisible()) {
            problems << "view " << cell->getCellId() << " at (" << at.x << "," << at.y
                     << ") not at its grid " << grid->getGridKey() << "\n";
        }
        if (!hasKindOf(view, cell) || view->getTag() != cell->getCellId()) {
            problems << "view " << cell->getCellId() << " of the wrong kind or tag\n";
        }
    }
    for (int key : battle->getGridKeys()) {
        const MoveableCell* cell = battle->getGridByKey(key)->getCell();
        // Indexing `seen` gives 0 for a cell without a view, so missing and doubled views are both
        // reported.
        if (cell && seen[cell] != 1) {
            problems << "cell " << cell->getCellId() << " on grid " << key << " has " << seen[cell]
                     << " views\n";
        }
    }
    return problems.str();
}
