/*
 * Builds the battle HUD for one level and then keeps it current from battle events. getUI stores
 * the level and loads the layout; getUIChildren binds the widgets, hides the panels, shows those
 * that fit the level's type, subscribes to the events and starts the entrance. From then on each
 * update method turns one event into text, bar, star or warning changes. The numeric level type is
 * tested separately in showLimitPlate, fillTargetPanel and targetNumber, so a new type has to be
 * added to each of them that concerns it. Widgets missing from the layout are null and are
 * skipped.
 */
#include "game/ui/Fight.h"

#include "engine/action/ActionEase.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRef.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/PercentProtocol.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "engine/ui/Widget.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleBugExpeledEvent.h"
#include "game/battle/model/BattleEffectiveExchangeCellEvent.h"
#include "game/battle/model/BattleRemainderTargetChangeEvent.h"
#include "game/battle/model/BattleRemainderTimeChangeEvent.h"
#include "game/battle/model/BattleScoreChangeEvent.h"
#include "game/battle/model/LevelLimit.h"
#include "game/battle/model/LevelLimitMovement.h"
#include "game/battle/model/LevelLimitTime.h"
#include "game/battle/model/LevelTargetKillBug.h"
#include "game/battle/model/LevelTargetRemove.h"
#include "game/battle/model/LevelTargetScore.h"
#include "game/battle/view/RoleByElementId.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/core/EventCenter.h"
#include "game/core/ui/LabelScrollHelper.h"
#include "game/core/ui/LayoutUtil.h"
#include "game/core/ui/LoadingBarScrollHelper.h"
#include "game/tutorial/TeachManager.h"
#include "game/ui/Prompt.h"
#include "game/ui/TipMoveLeft.h"

#include <algorithm>
#include <cstdio>

using engine::RefPtr;
using engine::Vec2;
using engine::Widget;

namespace {
constexpr const char* TAG = "Fight";
constexpr float kPromptDelay = 0.05f;
// Comes to 684 a side; only the frame of makeBareBoard uses it.
constexpr float kBoardSide = 9 * 76.0f;
constexpr float kBareBoardHeight = 0.45f;

// Not released at exit: the textures and scenes it reaches are gone by then (see
// CompositionRoot::shutdown).
engine::SingletonRef<Fight>& instance() {
    static engine::SingletonRef<Fight> fight;
    return fight;
}

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

void setText(Widget* widget, const std::string& text) {
    // The cast of a null widget gives null too, so callers can pass the result of a failed lookup.
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(widget)) {
        label->setString(text);
    }
}

void show(Widget* widget, bool visible) {
    if (widget) {
        widget->setVisible(visible);
    }
}

std::string twoDigits(int value) {
    char text[16];
    // Two is the least width, not the most: 7 gives "07" and 125 gives "125".
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}
} // namespace

Fight* Fight::getInstance() {
    return instance().getOrCreate([] { return new Fight; });
}

void Fight::deleteInstance() {
    // Looks at the holder without creating anything. Both removals come before the reset, since
    // they need the object, and removeFromTeach also needs _root to look its widgets up.
    if (instance().get()) {
        instance().get()->removeListener();
        instance().get()->removeFromTeach();
        instance().reset();
    }
}

Fight::Fight() {
    setName("Fight");
}

Fight::~Fight() = default;

int Fight::starMarkOffset(int threshold, int topThreshold) {
    // Keeps the division below from dividing by zero and gives the clamp a valid range. With a top
    // of 20000, a threshold of 5000 lands at 5000 * 473 / 20000 = 118, and one above the top is
    // held at 473.
    if (topThreshold <= 0) {
        return 0;
    }
    // Thresholds that do not parse stand at INT_MAX: the product needs 64 bits.
    const long long share = std::clamp(threshold, 0, topThreshold);
    return static_cast<int>(share * kBarWidth / topThreshold);
}

std::string Fight::countText(int remaining) {
    return remaining <= 0 ? kDoneGlyphs : std::to_string(remaining);
}

Widget* Fight::child(const std::string& path) const {
    // Before a root is bound each lookup comes back null, which the callers here have to expect.
    return _root ? _root->getWidgetByPath(path) : nullptr;
}

Widget* Fight::getUI(const std::string& layoutFile, Level* level) {
    // Set before anything is built, because getUIChildren reads the level for the star marks, the
    // limit plate and the target panel.
    _level = level;
    // The singleton can be built again for another level, and addObservers runs with each build.
    // Without this the earlier subscriptions would still be in place.
    removeListener();
    Widget* root = BaseUI::getUI(layoutFile);
    if (!root) {
        // Without the layout the HUD shows nothing, but the board still has its frame.
        RefPtr<Widget> bare = makeBareBoard();
        // The local reference ends with this block, so the raw pointer returned relies on the base
        // holding the widget from here on.
        setWidget(bare.get());
        getUIChildren(bare.get());
        root = bare.get();
    }
    return root;
}

RefPtr<Widget> Fight::makeBareBoard() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    RefPtr<Widget> root = Widget::create();
    root->setAnchorPoint(Vec2(0, 0));
    root->setContentSize(win);
    RefPtr<Widget> scene = Widget::create();
    scene->setAnchorPoint(Vec2(0, 0));
    // This name and "gameboard" below form the path that bindWidgets looks up. Renaming either
    // would leave the battle without its board.
    scene->setName("fightscene");
    scene->setPosition(win.width * 0.5f, win.height * kBareBoardHeight);
    root->addChild(scene.get());
    RefPtr<Widget> board = Widget::create();
    board->setName("gameboard");
    board->setContentSize(engine::Size(kBoardSide, kBoardSide));
    // Anchored at its middle on the scene's origin, the frame is centred on the scene's position:
    // in a 640 by 960 window that is (320, 432).
    board->setAnchorPoint(Vec2(0.5f, 0.5f));
    scene->addChild(board.get());
    return root;
}

void Fight::getUIChildren(Widget* root) {
    // The order matters. child() needs _root, the bar helper needs the _progress found by
    // bindWidgets, and hiding must come before the two steps that show panels, or it would undo
    // them.
    _root = root;
    bindWidgets();
    hidePanels();
    if (Widget* score = child("imagetop/Image_8/nowscore")) {
        _scoreRoller = LabelScrollHelper::create(score, this);
    }
    if (_progress) {
        _barHelper = LoadingBarScrollHelper::create(_progress, nullptr);
    }
    placeStarMarks();
    showLimitPlate();
    fillTargetPanel();
    addObservers();
    addToTeach();
    enter();
}

void Fight::bindWidgets() {
    _board = child("fightscene/gameboard");
    _moves = child("limitpanel/move/moves");
    _minute = child("limitpanel/time/minute");
    _second = child("limitpanel/time/second");
    _progressBackground = child("imagetop/progressbg");
    _progress = child("imagetop/progressbg/scoreprogress");
    for (size_t k = 0; k < _stars.size(); ++k) {
        _stars[k] = child("imagetop/star" + std::to_string(k + 1));
        if (!_stars[k]) {
            continue;
        }
        // The visibility of "stargot" is also the record of whether a star has been lit. Hiding it
        // here lets onExecutePerRound light it again in a new battle.
        show(_stars[k]->getChildWidget("stargot"), false);
    }
    for (const char* plate : {"limitpanel/move/Image_4", "limitpanel/time/Image_55"}) {
        if (Widget* touch = child(plate)) {
            touch->setTouchEnabled(true);
            touch->addClickEventListener([this](engine::Ref*) {
                if (_root && _root->getLayoutAnimations()) {
                    _root->getLayoutAnimations()->play("limitpanel_pressed");
                }
            });
        }
    }
    if (!_board) {
        ORCHARD_LOGW(TAG, "the HUD has no board frame fightscene/gameboard");
    }
}

void Fight::hidePanels() {
    // Everything is switched off first, since showLimitPlate and fillTargetPanel switch on only
    // what the level needs. A panel added to the layout for a level type belongs in this list too.
    for (const char* panel : {"limitpanel/move", "limitpanel/time", "steppanel", "cancelicepanel",
                              "collectpanel", "killbugs", "timepanel", "cancelallpanel"}) {
        show(child(panel), false);
    }
    for (int n = 1; n <= 4; ++n) {
        show(child("collectpanel/collect" + std::to_string(n) + "panel"), false);
    }
}

void Fight::placeStarMarks() {
    if (!_level || !_progressBackground) {
        return;
    }
    const Vec2 bar = _progressBackground->getPosition();
    // The third star's score stands for the full width of the bar, so that star sits at its right
    // end.
    const int top = _level->getStarScore(3);
    for (size_t k = 0; k < _stars.size(); ++k) {
        if (_stars[k]) {
            const int offset = starMarkOffset(_level->getStarScore(static_cast<int>(k) + 1), top);
            // Shifts from the bar's position to its left end, then adds the offset. With the bar
            // at x = 300, an offset of 0 gives 64 and the full 473 gives 537.
            _stars[k]->setPosition(bar.x - 236 + static_cast<float>(offset), bar.y);
        }
    }
}

void Fight::showLimitPlate() {
    const int kind = _level ? _level->getLevelType() : -1;
    // The flags outlive this call: _movesPlate lets updateCurrentMove through and _timePlate picks
    // the plate in getLevelLimitBarPosition. Type 5, or no level at all, leaves both false and
    // shows neither plate.
    _movesPlate = kind == 0 || kind == 1 || kind == 2 || kind == 4;
    _timePlate = kind == 3;
    show(child("limitpanel/move"), _movesPlate);
    show(child("limitpanel/time"), _timePlate);
    LevelLimit* limit = _level ? _level->getLevelLimit() : nullptr;
    // The number is written only if the limit's class fits the plate as well; otherwise the label
    // keeps the layout's text.
    if (auto* moves = dynamic_cast<LevelLimitMovement*>(limit); moves && _movesPlate) {
        setText(_moves, std::to_string(moves->getReminderStep()));
    }
    if (auto* time = dynamic_cast<LevelLimitTime*>(limit); time && _timePlate) {
        showTime(static_cast<float>(time->getTime()));
    }
}

void Fight::setCount(Widget* label, int remaining) {
    setText(label, countText(remaining));
}

void Fight::fillFrame(Widget* frame, int elementId) {
    if (!frame) {
        return;
    }
    // An id that yields no node leaves the frame empty. The node is added to the frame, not
    // swapped with an earlier one, so this is meant for a frame that has just been built.
    if (RefPtr<engine::Node> role = createRoleByElementId(elementId)) {
        const engine::Size size = frame->getContentSize();
        role->setPosition(size.width * 0.5f, size.height * 0.5f);
        frame->addChild(role.get());
    }
}

Widget* Fight::collectPanel() const {
    auto* target = _level ? dynamic_cast<LevelTargetRemove*>(_level->getLevelTarget()) : nullptr;
    const size_t n = target ? target->getRemoveTargetDatas().size() : 0;
    // The layout names one panel for each count from 1 to 4. For any other count null is returned,
    // and both the filling and the later count updates do nothing.
    if (n < 1 || n > 4) {
        return nullptr;
    }
    return child("collectpanel/collect" + std::to_string(n) + "panel");
}

Widget* Fight::targetNumber(int index) const {
    const int kind = _level ? _level->getLevelType() : -1;
    // This panel shows only the first removal entry, so the index is ignored.
    if (kind == 1) {
        return child("cancelicepanel/targetnumber1");
    }
    if (kind == 4) {
        Widget* panel = collectPanel();
        // The index counts from 0 and the widget names from 1: index 0 finds "targetnumber1".
        return panel ? panel->getChildWidget("targetnumber" + std::to_string(index + 1)) : nullptr;
    }
    return nullptr;
}

void Fight::fillTargetPanel() {
    const int kind = _level ? _level->getLevelType() : -1;
    LevelTarget* target = _level ? _level->getLevelTarget() : nullptr;
    auto* removal = dynamic_cast<LevelTargetRemove*>(target);
    // The type picks the panel and the target's class supplies the numbers. If the two do not
    // match, the panel is still shown but its numbers stay as the layout has them.
    switch (kind) {
    case 0:
    case 3: {
        const char* panel = kind == 0 ? "steppanel" : "timepanel";
        show(child(panel), true);
        if (auto* score = dynamic_cast<LevelTargetScore*>(target)) {
            setText(child(std::string(panel) + "/targetscore"), std::to_string(score->getScore()));
        }
        break;
    }
    case 1:
        show(child("cancelicepanel"), true);
        if (removal && !removal->getRemoveTargetDatas().empty()) {
            const auto& first = removal->getRemoveTargetDatas().front();
            fillFrame(child("cancelicepanel/targetframe"), first.targetId);
            setCount(child("cancelicepanel/targetnumber1"), first.remaining);
        }
        break;
    case 2:
        show(child("killbugs"), true);
        fillFrame(child("killbugs/targetframe"), 1200);
        if (auto* bugs = dynamic_cast<LevelTargetKillBug*>(target)) {
            setCount(child("killbugs/bugcount"), bugs->getRemaindBugCount());
        }
        break;
    case 4:
        show(child("collectpanel"), true);
        if (Widget* panel = collectPanel(); panel && removal) {
            show(panel, true);
            const auto& entries = removal->getRemoveTargetDatas();
            for (size_t k = 0; k < entries.size(); ++k) {
                // The same numbering as in targetNumber. It has to stay in step, so that an event
                // for entry k changes the label filled here for entry k.
                const std::string n = std::to_string(k + 1);
                fillFrame(panel->getChildWidget("targetframe" + n), entries[k].targetId);
                setCount(panel->getChildWidget("targetnumber" + n), entries[k].remaining);
            }
        }
        break;
    case 5:
        show(child("cancelallpanel"), true);
        break;
    default:
        break;
    }
}

void Fight::addObservers() {
    Event_NS::EventCenter* centre = Event_NS::EventCenter::getInstance();
    // No event is named in these calls; the parameter type of each handler tells which one it
    // receives.
    centre->addObserver(this, &Fight::updateScore);
    centre->addObserver(this, &Fight::updateCurrentMove);
    centre->addObserver(this, &Fight::updateCurrentTime);
    centre->addObserver(this, &Fight::updateTargetCount);
    centre->addObserver(this, &Fight::updateBugCount);
}

void Fight::removeListener() {
    // Asks only for an existing centre, so that a late teardown does not bring a new one to life.
    if (Event_NS::EventCenter* centre = Event_NS::EventCenter::getExistingInstance()) {
        centre->removeAllObserver(this);
    }
}

void Fight::addToTeach() {
    TeachManager* teach = TeachManager::getInstance();
    if (Widget* time = child("limitpanel/time/Image_57")) {
        teach->addTeachWidget(time, "fight_limitpanel_time_image_57");
    }
    if (Widget* score = child("steppanel/targetscore")) {
        teach->addTeachWidget(score, "fight_steppanel_backimage");
    }
}

void Fight::removeFromTeach() {
    TeachManager* teach = TeachManager::getInstance();
    // The same two paths as in addToTeach. A widget registered there but left out here would stay
    // with the TeachManager after the HUD is gone.
    for (const char* path : {"limitpanel/time/Image_57", "steppanel/targetscore"}) {
        if (Widget* widget = child(path)) {
            teach->removeTeachWidget(widget);
        }
    }
}

void Fight::enter() {
    if (!_root) {
        return;
    }
    // Hidden until the delayed step below, so the player does not see the HUD standing still
    // before its entrance.
    _root->setVisible(false);
    // The callbacks hold a reference of their own, so the object stays alive until they have run
    // even if deleteInstance comes in between.
    RefPtr<Fight> self(this);
    scheduler()->scheduleOnce(
        [self](float) {
            if (!self->_root) {
                return;
            }
            self->_root->setVisible(true);
            engine::LayoutAnimationSet* set = self->_root->getLayoutAnimations();
            // Without an animation to play, the finishing step is called directly; otherwise the
            // bar would never get its starting value.
            if (!set || !set->play(kWindowIn, [self] { self->onWindowInDone(); })) {
                self->onWindowInDone();
            }
            // Counted from the moment the HUD appears, not from the end of its animation, so the
            // prompt can open while the HUD is still coming in.
            scheduler()->scheduleOnce(
                [self](float) {
                    if (Prompt* prompt = Prompt::getInstanceWithLevel(self->_level)) {
                        prompt->open();
                    }
                },
                self.get(), kPromptDelay, "prompt");
        },
        this, kShowDelay, "enter");
}

void Fight::onWindowInDone() {
    if (_barHelper && _level && Battle::getInstance()) {
        const int top = _level->getStarScore(3);
        // Whole percents, rounded down: a score of 4500 against a top of 12000 gives 37. A top of
        // 0 gives an empty bar instead of a division by zero.
        _barHelper->scrollToPersent(top > 0 ? float(Battle::getInstance()->getScore() * 100 / top)
                                            : 0);
    }
    show(_progress, true);
    // Placed a second time, so that the marks end at their computed places whatever the entrance
    // did to them.
    placeStarMarks();
}

// The battle's reports.

void Fight::updateScore(BattleScoreChangeEvent*) {
    Battle* battle = Battle::getInstance();
    if (!battle) {
        return;
    }
    const int score = battle->getScore();
    // With a roller the stars follow the number on screen, through its onExecutePerRound callback.
    // Without one they are checked against the final score at once.
    if (_scoreRoller) {
        _scoreRoller->scrollToNum(score);
    } else {
        onExecutePerRound(score);
    }
    const int top = _level ? _level->getStarScore(3) : 0;
    const int percent = top > 0 ? score * 100 / top : 0;
    // Zero is set directly instead of being scrolled to. Because of the rounding this also covers
    // small scores: 90 of 12000 still counts as 0 percent.
    if (auto* bar = dynamic_cast<engine::PercentProtocol*>(_progress); bar && percent == 0) {
        bar->setPercent(0);
    } else if (_barHelper) {
        _barHelper->scrollToPersent(static_cast<float>(percent));
    }
}

void Fight::onExecutePerRound(int value) {
    if (!_level) {
        return;
    }
    for (size_t k = 0; k < _stars.size(); ++k) {
        Widget* got = _stars[k] ? _stars[k]->getChildWidget("stargot") : nullptr;
        // A star already visible is passed over, so its animation and sound run once. Each star is
        // tested by itself, and a score that jumps past two thresholds lights both in one call.
        if (!got || got->isVisible() || _level->getStarScore(static_cast<int>(k) + 1) > value) {
            continue;
        }
        got->setVisible(true);
        // Starts from nothing, shoots up to 2.2 times its size and then settles at its normal
        // size.
        got->setScale(0);
        got->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.1f, 2.2f),
            engine::ActionEase::backOut(engine::ScaleTo::create(0.6f, 1.0f).get())));
        SoundAndMusicManager::getInstance()->playEffect("507_progress_star.mp3");
    }
}

void Fight::updateCurrentMove(BattleEffectiveExchangeCellEvent*) {
    auto* moves = _level ? dynamic_cast<LevelLimitMovement*>(_level->getLevelLimit()) : nullptr;
    if (!_movesPlate || !moves) {
        return;
    }
    // The event is only the signal; the number comes from the limit, which must already have
    // counted the move.
    showMoves(moves->getReminderStep());
}

void Fight::showMoves(int left) {
    setText(_moves, std::to_string(left));
    engine::LayoutAnimationSet* set = _root ? _root->getLayoutAnimations() : nullptr;
    // Only exactly 5 starts the warning. From 4 down to 1 nothing is touched, so the animation
    // runs on and the tip does not open again for every move.
    if (left == kNearEndMoves) {
        if (set) {
            set->play("movenearlyout");
        }
        ProcessBattle* process = ProcessBattle::current();
        // During the harvest the tip is held back, although the label and its animation still
        // change.
        if (!process || process->getState() != ProcessBattle::kHarvest) {
            TipMoveLeft::getInstance()->open();
        }
    } else if (left == 0 || left > kNearEndMoves) {
        if (set) {
            set->stop("movenearlyout");
        }
        if (_moves) {
            _moves->setScale(1);
        }
    }
}

void Fight::updateCurrentTime(BattleRemainderTimeChangeEvent* event) {
    showTime(event->getRemainderTime());
}

void Fight::showTime(float seconds) {
    // Fractions are dropped and negative time counts as 0: 75.9 seconds show as 01 and 15.
    const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
    setText(_minute, twoDigits(whole / 60));
    setText(_second, twoDigits(whole % 60));
    engine::LayoutAnimationSet* set = _root ? _root->getLayoutAnimations() : nullptr;
    // The sound plays with every report in this range, while the isPlaying test keeps the
    // animation from starting over each time. The call from showLimitPlate counts as well.
    if (whole <= kNearEndSeconds) {
        if (set && !set->isPlaying("timenearlyout")) {
            set->play("timenearlyout");
        }
        SoundAndMusicManager::getInstance()->playEffect("506_time_near_end.mp3");
        return;
    }
    // Above the limit again, for example after extra time, the warning is taken back and the
    // labels regain their size.
    if (set) {
        set->stop("timenearlyout");
    }
    for (Widget* label : {_minute, _second}) {
        if (label) {
            label->setScale(1);
        }
    }
}

void Fight::updateTargetCount(BattleRemainderTargetChangeEvent* event) {
    setCount(targetNumber(event->getTargetIndex()), event->getRemainderCount());
}

void Fight::updateBugCount(BattleBugExpeledEvent*) {
    auto* bugs = _level ? dynamic_cast<LevelTargetKillBug*>(_level->getLevelTarget()) : nullptr;
    if (bugs) {
        // Read from the target, not from the event, so it is right however many bugs have gone
        // since the last report.
        setCount(child("killbugs/bugcount"), bugs->getRemaindBugCount());
    }
}

// HUD places.

engine::Node* Fight::getBoard() const {
    return _board;
}

namespace {
Vec2 worldCentre(const Widget* widget) {
    // Callers get a usable point even without the widget: the middle of the window's top edge.
    if (!widget) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        return Vec2(win.width * 0.5f, win.height);
    }
    const engine::Size size = widget->getContentSize();
    return widget->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f));
}
} // namespace

Vec2 Fight::getLevelLimitBarPosition() const {
    return worldCentre(child(_timePlate ? "limitpanel/time" : "limitpanel/move"));
}

Vec2 Fight::getLevelTargetBarPosition(int index) const {
    Widget* number = targetNumber(index);
    // Level types without a numbered target use the place of the bug count, whether or not its
    // panel is showing.
    if (!number) {
        number = child("killbugs/bugcount");
    }
    return worldCentre(number);
}

Vec2 Fight::getScoreBarProgressPosition() const {
    return worldCentre(_progress);
}
