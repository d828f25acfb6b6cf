/*
 * Plays the game by itself: every 0.05 seconds a tick either sends one queued mouse step or, once
 * the queue is empty and the thinking time has passed, chooses the next action. The choice runs
 * through a fixed chain of attempts, which read the tour, lesson, battle or panel state and queue
 * taps and drags in design units. Steps become window points only when they are sent, to SDL's
 * event queue or, in advise mode, out as advice. Reaching the map with enough battles won ends the
 * game.
 */
#include "app/desktop/Autopilot.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/GLView.h"
#include "engine/platform/desktop/DesktopShell.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TeachWidget.h"
#include "game/battle/flow/BattleFlow.h"
#include "game/battle/flow/BattleMoveSearch.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/Grid.h"
#include "game/core/EventCenter.h"
#include "game/flow/FightProcessOverEvent.h"
#include "game/tutorial/EnterMainSceneEvent.h"
#include "game/tutorial/TeachBoardSpace.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachProcess.h"
#include "game/ui/Main.h"
#include "game/ui/Options.h"
#include "game/ui/Pause.h"
#include "game/ui/Quit.h"
#include "game/ui/SelectButton.h"
#include "game/ui/SelectLevel.h"

#include <SDL.h>

#include <algorithm>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <array>
#include <cctype>
#include <cmath>

namespace {

// Buttons of the panels in the order a player heading for the next battle would press them.
constexpr std::array<const char*, 9> kButtonWords = {"start", "next",  "continue", "again", "ok",
                                                     "get",   "close", "back",     "gift"};

// Searches depth first: the node itself, then its children from last to first, so of two matching
// siblings the later one wins. A hidden node cuts off its whole subtree, even where the children
// are marked visible.
engine::Widget* findWidget(engine::Node* node, const std::function<bool(engine::Widget&)>& want) {
    if (!node || !node->isVisible()) {
        return nullptr;
    }
    auto* widget = dynamic_cast<engine::Widget*>(node);
    if (widget && want(*widget)) {
        return widget;
    }
    for (auto it = node->getChildren().rbegin(); it != node->getChildren().rend(); ++it) {
        if (engine::Widget* found = findWidget(it->get(), want)) {
            return found;
        }
    }
    return nullptr;
}

engine::Vec2 centreOf(engine::Node& node) {
    engine::Size size = node.getContentSize();
    return node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

bool pressable(engine::Widget& widget) {
    return widget.isTouchEnabled() && widget.isEnabled() && dynamic_cast<engine::Button*>(&widget);
}

// Design units to window points, by inverting the view's conversion (an axis-aligned map).
engine::Vec2 toWindowPoints(const engine::Vec2& design) {
    engine::GLView* view = engine::GLView::getCurrent();
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    // Without a view or a current window there is nothing to convert with, and the point goes back
    // as it came.
    if (!view || !window) {
        return design;
    }
    // Two sample pixels give the offset and the size of one pixel in design units. If pixel (0,0)
    // is design (0,640) and pixel (1,1) is (0.5,639.5), a pixel measures (0.5,-0.5), and design
    // (100,600) is pixel (200,80).
    engine::Vec2 origin = view->convertToDesign(0, 0);
    engine::Vec2 unit = view->convertToDesign(1, 1) - origin;
    // A zero unit cannot be divided by; that axis keeps its design value.
    float px = unit.x != 0 ? (design.x - origin.x) / unit.x : design.x;
    float py = unit.y != 0 ? (design.y - origin.y) / unit.y : design.y;
    int w = 0, h = 0, dw = 0, dh = 0;
    // The view works in drawable pixels, SDL's mouse events in window points, and the two differ
    // on high-density displays. With a drawable twice as wide as the window, pixel 200 becomes
    // point 100.
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    return engine::Vec2(dw > 0 ? px * float(w) / float(dw) : px,
                        dh > 0 ? py * float(h) / float(dh) : py);
}

} // namespace

Autopilot::Autopilot(Options options, const TeachBoardSpace& board)
    : _options(std::move(options)), _board(board) {}

// Null stands for no battle scene on the stage, so callers get the test and the board in one call.
const TeachBoardSpace* Autopilot::shownBoard() const {
    return _board.isShown() ? &_board : nullptr;
}

Autopilot::~Autopilot() {
    // The tick captures this object, so it must not run after it. The delayed screenshots and the
    // delayed end have the same target and are cancelled with it.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void Autopilot::start() {
    Event_NS::EventCenter* centre = Event_NS::EventCenter::getInstance();
    centre->addObserver<FightProcessOverEvent>(this, [this](FightProcessOverEvent* event) {
        _wins += event->getIsWin() ? 1 : 0;
        ORCHARD_LOGI(kTag, "battle over: %s (%d won)", event->getIsWin() ? "won" : "lost", _wins);
    });
    centre->addObserver<EnterMainSceneEvent>(this, [this](EnterMainSceneEvent*) { onMap(); });
    engine::Director::getInstance()->getScheduler()->schedule([this](float delta) { tick(delta); },
                                                              this, 0.05f, false, "autopilot");
}

void Autopilot::onMap() {
    ORCHARD_LOGI(kTag, "on the map (%d won)", _wins);
    // A negative target means that no number of wins ends the game. With a target of 3, arrivals
    // after one or two won battles play on and the next one with three ends it; with 0 the first
    // arrival does.
    if (_ending || _options.wins < 0 || _wins < _options.wins) {
        return;
    }
    _ending = true;
    _steps.clear();
    ORCHARD_LOGI(kTag, "on the map after %d won battles: the pilot ends the game", _wins);
    // Late enough for the map's own screenshot, and for the map's save to be written.
    engine::Director* director = engine::Director::getInstance();
    // With this object as its target, the delayed end is dropped if the pilot is destroyed first.
    director->getScheduler()->scheduleOnce([director](float) { director->end(); }, this,
                                           kShotDelay + 1.0f, "autopilotEnd");
}

void Autopilot::tick(float delta) {
    // Runs before the check for the end, so a stage that changes while the game is ending is still
    // logged and photographed.
    noteStage();
    if (_ending) {
        return;
    }
    // One step goes out per tick, so the press and the release of a tap reach the game at
    // different times. Nothing new is decided until the whole gesture has been sent.
    if (!_steps.empty()) {
        push(_steps.front());
        _steps.pop_front();
        return;
    }
    // Time counts only while the queue is empty, so the thinking time starts after the last step
    // of a gesture, not at the decision that queued it.
    _sinceDecision += delta;
    // Holds the timer at zero until the page has taken the earlier advice, so that advice does not
    // pile up from one decision to the next.
    if (_options.advise && adviceWaiting()) {
        _sinceDecision = 0.0f;
    }
    if (_sinceDecision >= _options.thinkSeconds) {
        _sinceDecision = 0.0f;
        decide();
    }
}

// The first attempt that answers true ends the chain, so its order is the priority: the tour, the
// lesson's wishes, the story, a battle move, then panels. True can also mean that an attempt chose
// to wait and queued nothing.
void Autopilot::decide() {
    if (_ending) {
        return;
    }
    (_options.tour && tourStep()) || tapAwaitedWidget() || swapAwaitedCells() || tapStory() ||
        playBattleMove() || pressPanelButton();
}

namespace {
// A button of a panel that is on the stage and answers touches now, or null.
engine::Widget* readyButton(ButtonPanel* panel, const std::string& path) {
    // A panel that is missing or not built is not asked for its child; both cases read as no
    // button.
    engine::Widget* button = panel && panel->isBuilt() ? panel->child(path) : nullptr;
    return button && button->isRunning() && button->isVisible() && pressable(*button) ? button
                                                                                      : nullptr;
}
} // namespace

// Enters a stage and gives it a fresh allowance of waits. The picture is named after the new
// stage's number.
void Autopilot::tourTo(int stage, const char* what) {
    ORCHARD_LOGI(kTag, "tour: %s", what);
    _tourStage = stage;
    _tourWaits = 0;
    if (!_options.shotsFolder.empty()) {
        // What the step brought, once it has come in.
        const std::string path = _options.shotsFolder + "/tour-" + std::to_string(stage) + ".png";
        engine::Director::getInstance()->getScheduler()->scheduleOnce(
            [path](float) { engine::DesktopShell::requestScreenshot(path); }, this, kShotDelay,
            "tourShot" + std::to_string(stage));
    }
}

// Advances the tour by at most one stage per decision. True keeps the rest of the chain from
// acting.
bool Autopilot::tourStep() {
    if (_tourStage == kTourDone) {
        return false;
    }
    // The stages' numeric order matters here: those below kTourLeaving belong to the battle, the
    // rest to the map.
    const bool acted = _tourStage < kTourLeaving ? tourInBattle() : tourOnMap();
    // At the start, false lets the pilot play normally until a battle offers the option bar; those
    // decisions do not count as waits.
    if (acted || _tourStage == kTourStart) {
        return acted;
    }
    // Waiting for the screen to answer; a tour that cannot go on lets the pilot play on.
    if (++_tourWaits > kTourWaitsPerStage) {
        ORCHARD_LOGW(kTag, "tour: stuck at stage %d; the pilot plays on", _tourStage);
        _tourStage = kTourDone;
        return false;
    }
    // Answers true without having acted, so that no other attempt presses something on the screen
    // the tour is waiting for.
    return true;
}

// Goes through the option bar twice: the first pause is continued, the second leaves the level.
// Each case acts only once the button it needs is ready, and otherwise leaves the stage as it is.
bool Autopilot::tourInBattle() {
    Battle* battle = Battle::getInstance();
    TeachManager* teach = TeachManager::getExistingInstance();
    // A lesson in progress rules the tour out, since it may be waiting for a touch of its own.
    const bool freePlay = battle && BattleFlow::getBattleState(battle) == Battle::kPlaying &&
                          battle->getControl() && battle->getControl()->getIsControlOpenning() &&
                          !(teach && teach->getCurrentTeachProcess());
    ::Options* bar = ::Options::getInstanceIfAny();
    // The leading colons pick the option bar's class; plain Options inside a member function is
    // the pilot's own settings.
    engine::Widget* toggle = readyButton(bar, ::Options::kToggle);
    switch (_tourStage) {
    case kTourStart:
    case kTourResumed:
        // The pause panel must be gone as well: in kTourResumed it may still be there from the tap
        // on its continue button.
        if (!freePlay || !toggle || Pause::getInstance()->isBuilt()) {
            return false;
        }
        tap(centreOf(*toggle));
        tourTo(_tourStage == kTourStart ? kTourBarOpen : kTourBarOpenAgain,
               "the battle's option bar opens");
        return true;
    case kTourBarOpen:
    case kTourBarOpenAgain:
        // The exit counts only once the bar reports itself expanded.
        if (engine::Widget* exit =
                bar && bar->getIsExpanded() ? readyButton(bar, ::Options::kExit) : nullptr) {
            tap(centreOf(*exit));
            tourTo(_tourStage == kTourBarOpen ? kTourPauseAsked : kTourLeaveAsked,
                   "its exit asks for the pause");
            return true;
        }
        return false;
    case kTourPauseAsked:
        if (engine::Widget* go = readyButton(Pause::getInstance(), "continue")) {
            tap(centreOf(*go));
            tourTo(kTourResumed, "paused; the battle goes on");
            return true;
        }
        return false;
    case kTourLeaveAsked:
        if (engine::Widget* leave = readyButton(Pause::getInstance(), "exit")) {
            tap(centreOf(*leave));
            tourTo(kTourLeaving, "paused again; the player leaves the level");
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Asks to quit twice, staying the first time and leaving the second.
bool Autopilot::tourOnMap() {
    Main* main = Main::getInstanceIfAny();
    engine::Scene* running = engine::SceneManager::getInstance()->getRunningScene();
    // A map object can exist while another scene runs, so its scene is compared with the running
    // one.
    const bool onMap = main && main->getScene() == running && !Battle::getInstance();
    Quit* quit = Quit::getInstance();
    switch (_tourStage) {
    case kTourLeaving:
        if (!onMap || !SelectLevel::getInstanceIfAny() || Pause::getInstance()->isBuilt()) {
            return false;
        }
        pressEscape();
        tourTo(kTourQuitAsked, "back on the map; Escape");
        return true;
    case kTourQuitAsked:
        if (engine::Widget* stay = readyButton(quit, "no")) {
            tap(centreOf(*stay));
            tourTo(kTourStayed, "the map asks before the game ends; the player stays");
            return true;
        }
        return false;
    case kTourStayed:
        // The second Escape waits until the quit panel from the first one is gone.
        if (quit->isBuilt()) {
            return false;
        }
        pressEscape();
        tourTo(kTourQuitAskedAgain, "Escape again");
        return true;
    case kTourQuitAskedAgain:
        if (engine::Widget* leave = readyButton(quit, "yes")) {
            tap(centreOf(*leave));
            tourTo(kTourDone, "the player leaves the game");
            return true;
        }
        return false;
    default:
        return false;
    }
}

// The key goes straight to SDL's queue, press and release together, without passing through the
// mouse steps.
void Autopilot::pressEscape() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = SDLK_ESCAPE;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
}

bool Autopilot::tapAwaitedWidget() {
    TeachManager* teach = TeachManager::getExistingInstance();
    engine::TeachWidget* awaited = teach ? teach->getWaitingWidget() : nullptr;
    // A cross-cast from the lesson's interface to the scene node; it gives null for null, so one
    // test covers no lesson, no awaited widget and a widget that is not a node.
    auto* node = dynamic_cast<engine::Node*>(awaited);
    if (!node || !node->isRunning()) {
        return false;
    }
    tap(centreOf(*node));
    return true;
}

bool Autopilot::swapAwaitedCells() {
    TeachManager* teach = TeachManager::getExistingInstance();
    const TeachControl* awaited = teach ? teach->getWaitingControl() : nullptr;
    const TeachBoardSpace* board = shownBoard();
    if (!awaited || !board) {
        return false;
    }
    engine::Vec2 from = board->convertGridPositionToWorld(awaited->getPosition1());
    // A negative x in the second position marks a request for a single cell. Otherwise an exchange
    // is dragged from the first cell to the second, and other kinds are two separate taps.
    if (awaited->getPosition2().x < 0) {
        tap(from);
    } else if (awaited->getControlType() == BattleControl::kExchange) {
        drag(from, board->convertGridPositionToWorld(awaited->getPosition2()));
    } else {
        tap(from);
        tap(board->convertGridPositionToWorld(awaited->getPosition2()));
    }
    return true;
}

bool Autopilot::tapStory() {
    engine::Scene* scene = engine::SceneManager::getInstance()->getRunningScene();
    if (!scene || scene->getName() != "story") {
        return false;
    }
    engine::Size win = engine::Director::getInstance()->getWinSize();
    tap(engine::Vec2(win.width / 2, win.height / 2));
    return true;
}

bool Autopilot::playBattleMove() {
    Battle* battle = Battle::getInstance();
    const TeachBoardSpace* board = shownBoard();
    // A move is tried only while the battle is in play and its control is open; at other times the
    // chain goes on to the panels.
    if (!battle || !board || BattleFlow::getBattleState(battle) != Battle::kPlaying ||
        !battle->getControl() || !battle->getControl()->getIsControlOpenning()) {
        return false;
    }
    std::vector<BattleMoveSearch::Move> moves = BattleMoveSearch::findMoves(*battle);
    // Also keeps the dereference of the best move below valid. With the board shown and the battle
    // in play, the panel attempt declines too, so the pilot simply tries again later.
    if (moves.empty()) {
        return false;
    }
    // On a tie the earliest move wins: scores 3, 7, 7 pick the second.
    auto best = std::max_element(moves.begin(), moves.end(),
                                 [](const auto& a, const auto& b) { return a.score < b.score; });
    ORCHARD_LOGD(kTag, "swap %g,%g with %g,%g", best->grid1->getPosition().x,
                 best->grid1->getPosition().y, best->grid2->getPosition().x,
                 best->grid2->getPosition().y);
    drag(board->convertGridPositionToWorld(best->grid1->getPosition()),
         board->convertGridPositionToWorld(best->grid2->getPosition()));
    return true;
}

// Tries the button words in order over the whole scene, then the map's open level, then a tap on
// the bare screen. It declines while a board is shown whose battle is neither won nor lost.
bool Autopilot::pressPanelButton() {
    engine::Scene* scene = engine::SceneManager::getInstance()->getRunningScene();
    Battle* battle = Battle::getInstance();
    Battle::BattleState state = battle ? BattleFlow::getBattleState(battle) : Battle::kNotStarted;
    // While a battle plays, its board is the player's business; its panels come at its end.
    if (!scene || (shownBoard() && state != Battle::kWon && state != Battle::kLost)) {
        return false;
    }
    for (const char* word : kButtonWords) {
        // The word may stand anywhere in the name and case is ignored, so a button named
        // "BtnStart" answers to "start".
        engine::Widget* button = findWidget(scene, [this, word](engine::Widget& widget) {
            std::string name = widget.getName();
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            // The count is kept by name: an unseen name starts at zero, and buttons of the same
            // name share one count. A button that has used up its presses stops matching, and the
            // search goes on past it.
            return dynamic_cast<engine::Button*>(&widget) && name.find(word) != std::string::npos &&
                   _presses[widget.getName()] < kPressesPerButton;
        });
        if (!button) {
            continue;
        }
        // A panel still coming in answers no touch yet: its better button is waited for
        // rather than pressing a worse one ("close" beside "start") that already answers.
        if (!pressable(*button)) {
            // Each decision spent here uses up one wait; once they are gone, the next word gets
            // its turn.
            if (++_waits[button->getName()] <= kWaitsPerButton) {
                return true;
            }
            continue;
        }
        // A button that does nothing (a gift draw the player cannot pay for) must not hold
        // the pilot: after a few presses in one stage the next word is tried.
        ++_presses[button->getName()];
        ORCHARD_LOGD(kTag, "press '%s'", button->getName().c_str());
        tap(centreOf(*button));
        return true;
    }
    if (tapOpenLevel()) {
        return true;
    }
    // A screen without buttons (the cover) takes a tap anywhere.
    engine::Size win = engine::Director::getInstance()->getWinSize();
    tap(engine::Vec2(win.width / 2, win.height * 0.3f));
    return true;
}

bool Autopilot::tapOpenLevel() {
    // On the bare map the first open level that is not won yet is played next.
    SelectLevel* map = SelectLevel::getInstanceIfAny();
    if (!map || !map->isRunning()) {
        return false;
    }
    // The map may have no button for this level, or a hidden one; the caller then falls back to
    // its tap on the screen.
    SelectButton* button = map->getButtonOfLevel(LevelManager::getInstance()->getTeachLevelId());
    if (!button || !button->isVisible()) {
        return false;
    }
    ORCHARD_LOGD(kTag, "tap level %d on the map", button->getLevelId());
    tap(centreOf(*button));
    return true;
}

// The stage is a text made of the scene's name, the lesson and the battle's state, so a change in
// one of them counts as a new stage. A scene named "map" with a battle in state 1 gives
// "map+battle1".
void Autopilot::noteStage() {
    engine::Scene* scene = engine::SceneManager::getInstance()->getRunningScene();
    TeachManager* teach = TeachManager::getExistingInstance();
    std::string stage = scene ? scene->getName() : "";
    if (teach && teach->getCurrentTeachProcess()) {
        stage += "+lesson" + teach->getCurrentTeachProcess()->getProcessName();
    }
    if (Battle* battle = Battle::getInstance()) {
        stage += "+battle" + std::to_string(int(BattleFlow::getBattleState(battle)));
    }
    if (stage == _stage) {
        return;
    }
    _stage = stage;
    // A new stage makes every button eligible again, including those given up on before.
    _presses.clear();
    _waits.clear();
    ORCHARD_LOGI(kTag, "stage %s", stage.c_str());
    if (!_options.shotsFolder.empty()) {
        char number[16];
        // Padding to three digits keeps the pictures in order by name: shot 7 of stage "map" is
        // saved as "007-map.png".
        std::snprintf(number, sizeof number, "%03d", ++_shots);
        std::string path = _options.shotsFolder + "/" + number + "-" + stage + ".png";
        // A moment later, once what the stage brings has come in.
        engine::Director::getInstance()->getScheduler()->scheduleOnce(
            [path](float) { engine::DesktopShell::requestScreenshot(path); }, this, kShotDelay,
            "shot" + std::to_string(_shots));
    }
}

// Only queues the gesture; tick sends it later, one step at a time.
void Autopilot::tap(const engine::Vec2& design) {
    _steps.push_back({SDL_MOUSEBUTTONDOWN, design});
    _steps.push_back({SDL_MOUSEBUTTONUP, design});
}

void Autopilot::drag(const engine::Vec2& from, const engine::Vec2& to) {
    // A little past the neighbour's centre: a swap needs the whole distance, and window
    // points are coarser than design units.
    _steps.push_back({SDL_MOUSEBUTTONDOWN, from});
    // The factors are shares of the distance. From x 100 to x 180 the moves reach 132, 164, 192
    // and 204.
    for (float t : {0.4f, 0.8f, 1.15f, 1.3f}) {
        _steps.push_back({SDL_MOUSEMOTION, from + (to - from) * t});
    }
    // Released where the last move ended, so the pointer does not jump on release.
    _steps.push_back({SDL_MOUSEBUTTONUP, from + (to - from) * 1.3f});
}

void Autopilot::advise(int type, const engine::Vec2& windowPoint) {
    const char* kind = type == SDL_MOUSEBUTTONDOWN ? "down"
                       : type == SDL_MOUSEBUTTONUP ? "up"
                                                   : "move";
#ifdef __EMSCRIPTEN__
    // The page reads the advice from this array as [kind, x, y], and has to remove the entries it
    // has handled, because a non-empty array holds back the next decision.
    EM_ASM(
        {
            (Module.orchardAdvice = Module.orchardAdvice || []).push([ UTF8ToString($0), $1, $2 ]);
        },
        kind, windowPoint.x, windowPoint.y);
#else
    ORCHARD_LOGI(kTag, "advice: %s at %.0f,%.0f", kind, windowPoint.x, windowPoint.y);
#endif
}

bool Autopilot::adviceWaiting() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return Module.orchardAdvice && Module.orchardAdvice.length > 0 ? 1 : 0; });
#else
    // Outside the browser advice is only logged, so there is nothing to wait for.
    return false;
#endif
}

void Autopilot::push(const MouseStep& step) {
    // Converted at the moment of sending, so a window resized since the step was queued is taken
    // into account.
    engine::Vec2 at = toWindowPoints(step.design);
    if (_options.advise) {
        advise(step.type, at);
        return;
    }
    SDL_Event event{};
    event.type = static_cast<Uint32>(step.type);
    // Motion and button events use different members of SDL's event union, so each kind fills its
    // own.
    if (step.type == SDL_MOUSEMOTION) {
        event.motion.x = int(std::lround(at.x));
        event.motion.y = int(std::lround(at.y));
        // Marks the left button as held, which makes the motion part of a drag.
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = step.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = int(std::lround(at.x));
        event.button.y = int(std::lround(at.y));
    }
    // SDL copies the event into its queue, so the local one may go out of scope.
    SDL_PushEvent(&event);
}
