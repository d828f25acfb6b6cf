/*
 * Keeps at most one lesson current and decides what the player may do while it runs. Scene and
 * battle events work out a lesson key, runTeachProcess makes that lesson current, and the control
 * or widget it waits for is recorded here. checkControl and checkWidget use up the wait on a match
 * and leave it alone otherwise. A lesson leaves through onProcessFinished or endTeachProcess; both
 * drop the waits and let a held battle go on, but only endTeachProcess also clears the fingers,
 * shade and text.
 */
#include "game/tutorial/TeachManager.h"

#include "engine/base/Log.h"
#include "engine/base/SingletonRef.h"

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TeachWidget.h"
#include "game/battle/flow/BattleFlow.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattlePauseEvent.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/core/EventCenter.h"
#include "game/data/ItemData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/economy/Item.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerItemCountChangeEvent.h"
#include "game/tutorial/EnterMainSceneEvent.h"
#include "game/tutorial/TeachBoardSpace.h"
#include "game/tutorial/TeachProcess.h"
#include "game/tutorial/TeachSteps.h"
#include "game/tutorial/TeachTextBoard.h"

#include <utility>

namespace {
engine::SingletonRef<TeachManager> instance;
} // namespace

void TeachManager::init(const Screens& screens) {
    _screens = screens;
}

TeachBoardSpace* TeachManager::getBoardSpace() const {
    TeachBoardSpace* board = _screens.boardSpace;
    return board && board->isShown() ? board : nullptr;
}

TeachManager* TeachManager::getInstance() {
    // The lambda is written inside a member because the constructor is protected.
    return instance.getOrCreate([] { return new TeachManager; });
}

void TeachManager::destoryInstance() {
    instance.reset();
}

TeachManager* TeachManager::getExistingInstance() {
    return instance.get();
}

bool TeachManager::isLessonRunning() {
    return instance.get() && instance.get()->getIsTeachProcessRunning();
}

TeachManager::TeachManager() {
    auto* events = Event_NS::EventCenter::getInstance();
    events->addObserver(this, &TeachManager::onEnterMainScene);
    events->addObserver(this, &TeachManager::onBattleStateChange);
}

TeachManager::~TeachManager() {
    if (_current) {
        // Other references may keep the lesson alive longer than this manager, so it must not go
        // on pointing here.
        _current->setDelegate(nullptr);
        _current = nullptr;
    }
    removeWidgetArrow();
    // Whoever handed this gate to the dispatcher may no longer be around to take it back.
    engine::EventDispatcher* dispatcher = engine::EventDispatcher::getInstanceIfAny();
    // Only this manager's own gate is withdrawn; one that has replaced it stays.
    if (dispatcher && dispatcher->getTeachGate() == this) {
        dispatcher->setTeachGate(nullptr);
    }
}

void TeachManager::setWaitingControl(const engine::Vec2& position1, const engine::Vec2& position2,
                                     int controlType) {
    _waitingControl.emplace(position1, position2, controlType);
}

bool TeachManager::checkControl(const TeachControl& control) {
    // A mismatch keeps the wait, so the player can try again. While (2,3), (2,4), type 0 is
    // awaited, that swap passes once and a repeat is refused until a new wait is set.
    if (!_waitingControl || !(*_waitingControl == control)) {
        return false;
    }
    _waitingControl.reset();
    return true;
}

// This only looks and does not use up the wait. During a lesson that awaits no control, no cell
// may be selected.
bool TeachManager::checkWaitingControlContainsPoint(const engine::Vec2& position) const {
    if (!getIsTeachProcessRunning()) {
        return true;
    }
    return _waitingControl && _waitingControl->containsPoint(position);
}

void TeachManager::addTeachWidget(engine::TeachWidget* widget, const std::string& name) {
    if (!widget) {
        return;
    }
    // The name is stored on the widget too: removeTeachWidget finds the entry by it, and
    // getTeachEnable refuses a widget without a key during a lesson.
    widget->setKey(name);
    _widgets[name] = widget;
}

void TeachManager::removeTeachWidget(engine::TeachWidget* widget) {
    if (!widget) {
        return;
    }
    auto it = _widgets.find(widget->getKey());
    // A newer widget may have been registered under the same name; the entry is then its own and
    // must survive the old widget's removal.
    if (it != _widgets.end() && it->second == widget) {
        _widgets.erase(it);
    }
    // The pointer is not owned, so the wait on a departing widget is dropped rather than left
    // dangling.
    if (_waitingWidget == widget) {
        _waitingWidget = nullptr;
        _waitingCallback = nullptr;
    }
}

engine::TeachWidget* TeachManager::getTeachWidget(const std::string& name) const {
    auto it = _widgets.find(name);
    return it == _widgets.end() ? nullptr : it->second;
}

void TeachManager::setWaitingWidget(const std::string& name, WaitingCallback callback) {
    // An unregistered name changes nothing, so an earlier wait stays in force.
    if (engine::TeachWidget* widget = getTeachWidget(name)) {
        _waitingWidget = widget;
        _waitingCallback = std::move(callback);
    }
}

bool TeachManager::checkWidget(engine::TeachWidget* widget) {
    if (!widget || widget != _waitingWidget) {
        return false;
    }
    // The wait is cleared before the callback runs, because the callback may set the next one;
    // clearing afterwards would wipe it out.
    WaitingCallback callback = std::move(_waitingCallback);
    _waitingWidget = nullptr;
    _waitingCallback = nullptr;
    if (callback) {
        callback(widget->getKey());
    }
    return true;
}

engine::RefPtr<engine::Node> TeachManager::createArrow() {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kFingerFile);
    engine::RefPtr<engine::Node> arrow = engine::Armature::create(kFingerArmature);
    _arrows.push_back(arrow);
    return arrow;
}

void TeachManager::removeWidgetArrow() {
    // The local list holds the fingers while they leave their parents, and _arrows is already
    // empty if that leads back here.
    std::vector<engine::RefPtr<engine::Node>> arrows = std::move(_arrows);
    _arrows.clear();
    for (const auto& arrow : arrows) {
        arrow->removeFromParent();
    }
}

void TeachManager::showWidgetArrow(const std::string& name, float rotation,
                                   const engine::Vec2& position, bool flip) {
    if (engine::TeachWidget* widget = getTeachWidget(name)) {
        widget->showTeachArrow(createArrow(), rotation, position.x, position.y, flip);
    }
}

bool TeachManager::getTeachEnable(engine::TeachWidget& widget) {
    if (!getIsTeachProcessRunning()) {
        return true;
    }
    return !widget.getKey().empty() && checkWidget(&widget);
}

bool TeachManager::runTeachProcess(int key) {
    return runTeachProcess(TeachProcess::create(key));
}

bool TeachManager::runTeachProcess(engine::RefPtr<TeachProcess> lesson) {
    if (!lesson) {
        return false;
    }
    // Detached first, so late reports from the replaced lesson do not reach this manager.
    if (_current) {
        _current->setDelegate(nullptr);
    }
    clearWaits();
    releaseBattle();
    ORCHARD_LOGD("tutorial", "lesson %d starts", lesson->getKey());
    // The delegate and _current are set before run(), so a step executed during it finds this
    // lesson current and onProcessFinished recognises its report.
    lesson->setDelegate(this);
    _current = lesson;
    lesson->run();
    onProcessRun(lesson.get());
    return true;
}

void TeachManager::onEnterMainScene(EnterMainSceneEvent*) {
    // A battle lesson left unfinished goes with its battle.
    if (_current && _current->getKey() % 10 == kBattleLesson) {
        endTeachProcess();
    }
    LevelManager* levels = LevelManager::getInstance();
    int levelId = levels->getFirstOpenAndUnlockedLevelId();
    // Level 7 gives key 7 * 10 + 1 = 71. Without a row for that key runTeachProcess changes
    // nothing.
    if (levels->getLevelByLevelId(levelId)) {
        runTeachProcess(levelId * 10 + kMapLesson);
    }
}

void TeachManager::onBattleStateChange(BattleStateChangeEvent* event) {
    Battle* battle = Battle::getInstance();
    if (!battle || !battle->getLevel()) {
        return;
    }
    // The battle's flow is asked when there is a process; otherwise the state carried by the event
    // has to do.
    int state = battle->getProcess() ? BattleFlow::getBattleState(battle) : event->getState();
    const bool battleLesson = _current && _current->getKey() % 10 == kBattleLesson;
    // A decided battle has nothing left to teach: its lesson must not wait over the result.
    if (battleLesson && (state == Battle::kWon || state == Battle::kLost)) {
        endTeachProcess();
        return;
    }
    // Only an untouched battle on a level without stars starts a lesson; level 7 then gives key
    // 72.
    if (state != Battle::kPlaying || battle->getMovesUsed() != 0 ||
        battle->getLevel()->getStar() != 0) {
        return;
    }
    // The old battle lesson is ended in full, since runTeachProcess alone would leave its fingers,
    // shade and text on the screen.
    if (battleLesson) {
        endTeachProcess();
    }
    runTeachProcess(battle->getLevel()->getLevelId() * 10 + kBattleLesson);
}

void TeachManager::endTeachProcess() {
    if (!_current) {
        return;
    }
    // The local reference keeps the lesson alive through clean(), and removing the delegate first
    // keeps clean() from reporting back here.
    engine::RefPtr<TeachProcess> ended = std::move(_current);
    ORCHARD_LOGD("tutorial", "lesson %d ends before its last step", ended->getKey());
    ended->setDelegate(nullptr);
    ended->clean();
    clearWaits();
    releaseBattle();
    removeWidgetArrow();
    if (engine::Scene* scene = engine::SceneManager::getInstance()->getRunningScene()) {
        scene->removeChildByTag(TeachSteps::kShadeTag);
    }
    if (_screens.textBoard) {
        _screens.textBoard->closeTextBoard();
    }
}

void TeachManager::onProcessRun(Process_NS::Process* process) {
    // The process name is the lesson key as text; integer division drops the last digit, so "71"
    // and "72" both give level 7.
    int levelId = std::atoi(process->getProcessName().c_str()) / 10;
    PrototypeDataManager* data = PrototypeDataManager::getInstance();
    for (Item::ItemType type : {Item::kPineapple, Item::kScoop, Item::kFreeHand}) {
        auto* row = dynamic_cast<ItemData*>(data->getDataEntity("Item", type));
        if (!row || row->getUnlockLevelId() != levelId) {
            continue;
        }
        // The first type that unlocks on this level ends the search, whether or not the player
        // needed one.
        Item* held = Player::getInstance()->getItemByItemType(type);
        if (!held || held->getCount() == 0) {
            PlayerItemCountChangeEvent::create(type, 1)->happen();
        }
        return;
    }
}

// A report from a lesson that is no longer current is ignored, so it cannot clear the waits of its
// successor.
void TeachManager::onProcessFinished(Process_NS::Process* process) {
    // The process keeps itself alive to the end of the tick that reports this.
    if (process == _current.get()) {
        ORCHARD_LOGD("tutorial", "lesson %d done", _current->getKey());
        _current->setDelegate(nullptr);
        _current = nullptr;
        clearWaits();
        releaseBattle();
    }
}

void TeachManager::onProcessStoped(Process_NS::Process*) {}

void TeachManager::releaseBattle() {
    if (!_holdingBattle) {
        return;
    }
    // The flag falls before the event goes out, so a call back into this method does not resume
    // twice. If the battle is gone, clearing the flag is enough.
    _holdingBattle = false;
    if (Battle::getInstance()) {
        BattlePauseEvent::create(false)->happen();
    }
}

void TeachManager::clearWaits() {
    _waitingControl.reset();
    _waitingWidget = nullptr;
    _waitingCallback = nullptr;
}
