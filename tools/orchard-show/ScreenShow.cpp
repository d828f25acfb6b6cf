/*
 * Boots the game far enough to put a single screen on the window. The launch callback runs the
 * wrapped delegate, loads data and save, checks the level, rewrites the player's progress and only
 * then starts a scene, so each step relies on the ones before it. Panels live in one table that
 * maps a name to an opening function, and both the name check and the opening read that table.
 * Panels about a running battle first get one from a shared helper, which sets its score and
 * state. The object also owns a temporary save folder and a scheduled callback, and its destructor
 * removes both.
 */
#include "ScreenShow.h"
#include "app/composition/CompositionRoot.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/flow/BattleFlow.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleHost.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/core/AppDelegate.h"
#include "game/core/ui/UtilScrollView.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveDocumentManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerEnergyChangeEvent.h"
#include "game/flow/CGAnimationScene.h"
#include "game/flow/GameStartup.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TutorialTeachGate.h"
#include "game/ui/BuyGold.h"
#include "game/ui/BuyHealth.h"
#include "game/ui/BuyItemShop.h"
#include "game/ui/BuyMove.h"
#include "game/ui/BuyTime.h"
#include "game/ui/Failed.h"
#include "game/ui/GiftBox.h"
#include "game/ui/GiftBoxFree.h"
#include "game/ui/Help.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/Loading.h"
#include "game/ui/Main.h"
#include "game/ui/NoEnoughGold.h"
#include "game/ui/Options.h"
#include "game/ui/Pause.h"
#include "game/ui/ScreenHooks.h"
#include "game/ui/SelectButton.h"
#include "game/ui/SelectLevel.h"
#include "game/ui/Success.h"
#include "game/ui/UnlockPanel.h"
#include "game/ui/UnlockSucceed.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

namespace {

constexpr const char* TAG = "show";

struct PanelEntry {
    const char* name;
    std::function<void(const ScreenShow::Request&)> open;
};

// Puts a battle in place for the panels that report on one. The score is set before the state
// event fires, so whatever reacts to the event already finds it. When no battle can be created
// nothing happens here, and the caller still opens its panel. The state is cast from a plain
// number without a range check, so a new entry must pass a valid BattleState.
void inBattle(int levelId, int score, int state) {
    if (Battle* battle =
            BattleFlow::createInstance(levelId, std::make_unique<TutorialTeachGate>())) {
        battle->setScore(score);
        BattleStateChangeEvent::create(static_cast<Battle::BattleState>(state))->happen();
    }
}

// The table is built on the first call and shared from then on. Lookups compare the name and stop
// at the first match, so names must be unique. A new entry also has to be written into the text of
// panelNames(), which is kept by hand.
const std::vector<PanelEntry>& panels() {
    static const std::vector<PanelEntry> entries = {
        {"LevelInfo", [](const ScreenShow::Request& r) { LevelInfo::show(r.level); }},
        {"Success",
         [](const ScreenShow::Request& r) {
             Level* level = LevelManager::getInstance()->getLevelByLevelId(r.level);
             inBattle(r.level, level ? level->getStarScore(3) : 0, 4);
             // The battle's end counts the win before the panel opens: its best score and
             // stars are the level's with this win.
             if (Battle* battle = Battle::getInstance()) {
                 // The battle is fetched again because inBattle() returns nothing and may have
                 // created none. In that case no win is counted and the panel opens all the same.
                 battle->getHost().levelWin(battle->getScore());
                 ORCHARD_LOGI(TAG, "level %d won with %d points, best %d", r.level,
                              battle->getScore(), level ? level->getMaxScore() : 0);
             }
             Success::show();
         }},
        {"Failed", [](const ScreenShow::Request& r) { inBattle(r.level, 0, 3), Failed::show(); }},
        {"BuyMove", [](const ScreenShow::Request& r) { inBattle(r.level, 0, 3), BuyMove::show(); }},
        {"BuyTime", [](const ScreenShow::Request& r) { inBattle(r.level, 0, 3), BuyTime::show(); }},
        {"GiftBoxFree", [](const ScreenShow::Request& r) { GiftBoxFree::show(false, r.level); }},
        // The paid offer after a loss: the one-time pack.
        {"GiftBox",
         [](const ScreenShow::Request& r) {
             GiftBox::show(GiftBox::kOneTimePack, r.level, false, false);
         }},
        {"BuyHealth", [](const ScreenShow::Request&) { BuyHealth::show(10); }},
        {"BuyGold", [](const ScreenShow::Request&) { BuyGold::show(); }},
        {"BuyHand", [](const ScreenShow::Request&) { BuyItemShop::showForItem(10003); }},
        {"BuyScoop", [](const ScreenShow::Request&) { BuyItemShop::showForItem(10002); }},
        {"BuyPineapple", [](const ScreenShow::Request&) { BuyItemShop::showForItem(10001); }},
        {"NoEnoughGold", [](const ScreenShow::Request&) { NoEnoughGold::show(); }},
        {"Loading", [](const ScreenShow::Request&) { Loading::show(); }},
        {"Pause", [](const ScreenShow::Request& r) { inBattle(r.level, 0, 1), Pause::show(); }},
        {"Help", [](const ScreenShow::Request&) { Help::show(); }},
        // The map's option bar, opened out.
        {"Options",
         [](const ScreenShow::Request&) {
             if (Options* options = Options::getInstanceIfAny()) {
                 options->toggle();
             }
         }},
        {"Unlock",
         [](const ScreenShow::Request& r) {
             // The player's stars against the level's gate, as its map button shows them.
             Level* level = LevelManager::getInstance()->getLevelByLevelId(r.level);
             // The total includes the stars that prepareProgress() has just set, which is why
             // --stars changes what this panel shows. Reaching the gate exactly already counts as
             // open, and the warning does not keep the panel from being shown.
             const int total = LevelManager::getInstance()->getTotalStar();
             const int needed = level ? level->getUnlockStars() : 0;
             if (total >= needed) {
                 ORCHARD_LOGW(TAG,
                              "with %d of the %d stars level %d opens at a tap (the game shows "
                              "UnlockSucceed); fewer --stars show the lock as a player meets it",
                              total, needed, r.level);
             }
             UnlockPanel::show(total, needed);
         }},
        {"UnlockSucceed", [](const ScreenShow::Request& r) { UnlockSucceed::show(r.level); }},
    };
    return entries;
}

} // namespace

// The view hook is replaced by one that does nothing, so the delegate's launch creates no view
// through it. This has to happen before applicationDidFinishLaunching() hands control to the
// delegate.
ScreenShow::ScreenShow(Request request)
    : _request(std::move(request)), _delegate(AppDelegate::createApplication()) {
    AppDelegate::StartupParts parts;
    parts.ensureView = [](const std::string&) {};
    _delegate->setStartupParts(std::move(parts));
}

// The scheduler knows the lesson check by this object's address, so the entry must go before the
// object does. That needs the Director, which main() destroys only after this object.
ScreenShow::~ScreenShow() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    // An empty path means that no temporary folder was made, so there is nothing to delete. The
    // error code overload reports a failed removal without throwing out of the destructor.
    if (!_scratch.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_scratch, ignored);
    }
}

// Lists the panels only. "map" and "story" are scenes, not table entries, and the usage text names
// them itself.
const char* ScreenShow::panelNames() {
    return "LevelInfo Success Failed BuyMove BuyTime GiftBoxFree GiftBox BuyHealth BuyGold BuyHand "
           "BuyScoop BuyPineapple NoEnoughGold Loading Pause Help Options Unlock UnlockSucceed";
}

// The match is exact and case-sensitive. The two scenes are tested by hand because
// applicationDidFinishLaunching() handles them without the table.
bool ScreenShow::isKnownScreen(const std::string& screen) {
    if (screen == "map" || screen == "story") {
        return true;
    }
    for (const PanelEntry& entry : panels()) {
        if (screen == entry.name) {
            return true;
        }
    }
    return false;
}

// Returns false before any scene is started when the level does not exist or does not suit the
// screen. Levels can be looked up only once loadGame() has read the data, so the checks cannot
// move ahead of it.
bool ScreenShow::applicationDidFinishLaunching() {
    _delegate->applicationDidFinishLaunching();
    loadGame();
    // This check must stay ahead of fitsTheLevel(), which uses the level without testing for null.
    if (!LevelManager::getInstance()->getLevelByLevelId(_request.level)) {
        ORCHARD_LOGE(TAG, "no level %d in the data", _request.level);
        return false;
    }
    if (!fitsTheLevel()) {
        return false;
    }
    prepareProgress();
    if (_request.screen == "story") {
        // The new player's picture book, from its first page (after about 200 frames it
        // waits for a tap on "Tap to go on").
        engine::SceneManager::getInstance()->runWithScene(CGAnimationScene::scene().get());
        return true;
    }
    // The map runs for each panel too, since panels are drawn over it and "Options" works on a bar
    // that has to exist already.
    engine::Scene* map = Main::getInstance()->createScene(Main::kLayout);
    engine::SceneManager::getInstance()->runWithScene(map);
    Main::getInstance()->setNextLevelId(_request.level);
    if (_request.screen != "map") {
        showPanel();
    }
    return true;
}

// The order matters: the writable path is moved to the temporary folder before the save is loaded,
// so saves are read from and written to that folder. The launch steps are likewise handed over
// before the first access to SaveDocumentManager.
void ScreenShow::loadGame() {
    // mkdtemp() replaces the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char folder[] = "/tmp/orchard-show-XXXXXX";
    if (mkdtemp(folder)) {
        _scratch = folder;
        engine::FileUtils::getInstance()->setWritablePath(_scratch + "/");
    }
    GameStartup::installSubsystems(CompositionRoot::flowScreens());
    SaveDocumentManager::setLaunchSteps(CompositionRoot::saveLaunchSteps());
    PrototypeDataManager::getInstance()->initDataMap("data/Prototype.data");
    SaveDocumentManager::getInstance();
    SaveManager::getInstance()->loadSaveData();
    SaveDocumentManager::initSaveDocument();
    // As the game does, so a panel shows the battle's pictures (targets, fruits) and lessons.
    CompositionRoot::installScreens();
}

// The star lock belongs to the levels that wait for stars: for any other it would show a gate
// of nothing ("33 / 0").
bool ScreenShow::fitsTheLevel() const {
    // The level is looked up only for "Unlock", because the first test ends the expression for
    // other screens.
    if (_request.screen != "Unlock" ||
        LevelManager::getInstance()->getLevelByLevelId(_request.level)->getUnlockStars() > 0) {
        return true;
    }
    std::vector<int> ids;
    LevelManager::getInstance()->getSortedLevelIds(ids);
    std::string gated;
    for (int id : ids) {
        if (LevelManager::getInstance()->getLevelByLevelId(id)->getUnlockStars() > 0) {
            // The separator goes in front of each id but the first, so 10007 and 10014 become
            // "10007, 10014".
            gated += (gated.empty() ? "" : ", ") + std::to_string(id);
        }
    }
    ORCHARD_LOGE(TAG, "level %d has no star gate; the levels that wait for stars: %s",
                 _request.level, gated.empty() ? "none" : gated.c_str());
    return false;
}

// Every level before the chosen one won, the chosen one open.
void ScreenShow::prepareProgress() {
    std::vector<int> ids;
    LevelManager::getInstance()->getSortedLevelIds(ids);
    for (int id : ids) {
        Level* level = LevelManager::getInstance()->getLevelByLevelId(id);
        // The comparison is by id, not by position in the list. With level 10005 and 3 stars,
        // 10004 gets 3, 10005 gets 0 and 10006 gets -2.
        level->setStar(id < _request.level ? _request.stars : id == _request.level ? 0 : -2);
    }
    Player* player = Player::getInstance();
    // The event takes a difference, not a new total: 10 asked for with 7 in hand sends +3, and 10
    // asked for with 30 in hand sends -20.
    PlayerEnergyChangeEvent::create(_request.energy - player->getEnergy(), false)->happen();
}

void ScreenShow::showPanel() {
    for (const PanelEntry& entry : panels()) {
        if (_request.screen == entry.name) {
            entry.open(_request);
            skipLessons();
            return;
        }
    }
    ORCHARD_LOGW(TAG, "no screen '%s'", _request.screen.c_str());
}

// A panel is shown for its own look: a lesson of the level or the map, which a player would
// have been through on the way there, would only lie over it.
void ScreenShow::skipLessons() {
    // The check is left with the scheduler instead of being made once here, so a lesson that
    // starts after the panel has opened is ended as well. It stays registered under this object
    // until the destructor removes it.
    engine::Director::getInstance()->getScheduler()->schedule(
        [](float) {
            if (TeachManager::isLessonRunning()) {
                ORCHARD_LOGI(TAG, "a lesson is skipped: the panel shows alone");
                TeachManager::getInstance()->endTeachProcess();
            }
        },
        this, 0.0f, false, "skipLessons");
}
