#include "app/desktop/BattleEntry.h"
#include "app/composition/CompositionRoot.h"

#include "engine/base/CommandLine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/flow/BattleFlow.h"
#include "game/battle/flow/BattleFlowSteps.h"
#include "game/battle/flow/BattleOverEvent.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/BattleWaitMoveEvent.h"
#include "game/battle/model/LevelMap.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/EffectManager.h"
#include "game/core/EventCenter.h"
#include "game/data/PrototypeDataManager.h"
#include "game/economy/Player.h"
#include "game/flow/FightProcessOverEvent.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TutorialTeachGate.h"

#include <filesystem>

namespace {
constexpr const char* TAG = "battle";
constexpr float kEndDelay = 3.0f;

bool loadLevels(const std::string& folder) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (folder.empty()) {
        PrototypeDataManager::getInstance()->initDataMap("data/Prototype.data");
        return true;
    }
    const std::string path = folder + "/levels.json";
    auto json = engine::FileUtils::readFile(path);
    if (!json) {
        // Missing, or there but refused (a folder, over the read limit) with its own line.
        ORCHARD_LOGE(TAG, std::filesystem::exists(path) ? "%s cannot be read" : "no %s",
                     path.c_str());
        return false;
    }
    std::vector<std::string> paths = files->getSearchPaths();
    paths.insert(paths.begin(), folder);
    files->setSearchPaths(paths);
    // Its maps, and only those: a level whose map is missing there is not played on another.
    LevelMap::setMapFolder(std::filesystem::absolute(folder).string() + "/map/");
    PrototypeDataManager::getInstance()->loadFromJsonString(*json, path);
    return true;
}
// A fresh player has only the first level open, and a lesson starts only on an open level
// that is not won yet: a level asked for with its lesson is played as just reached, every
// level before it won (so the items that unlock on the way are on the item bar).
void openForLesson(int levelId) {
    LevelManager* levels = LevelManager::getInstance();
    std::vector<int> ids;
    levels->getSortedLevelIds(ids);
    for (int id : ids) {
        Level* level = levels->getLevelByLevelId(id);
        if (id < levelId && level->getStar() < 1) {
            level->setStar(1);
        } else if (id == levelId && level->getStar() < Level::kStarOpen) {
            level->setStar(Level::kStarOpen);
        }
    }
}
} // namespace

BattleEntryOptions BattleEntryOptions::take(int& argc, char** argv) {
    BattleEntryOptions options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--level" && value) {
            ++i;
            long long id = 0;
            if (!engine::CommandLine::parseInteger(value, 1, 99999, id)) {
                options.errors.push_back(std::string("--level wants a level id, not '") + value +
                                         "'");
            }
            options.levelId = static_cast<int>(id);
        } else if (arg == "--replay" && value) {
            options.replayFile = argv[++i];
        } else if (arg == "--lessons") {
            options.lessons = true;
        } else if (arg == "--levels" && value) {
            options.levelsFolder = argv[++i];
        } else if (arg == "--speed" && value) {
            ++i;
            double number = 0;
            if (!engine::CommandLine::parseNumber(value, 0.01, 100, number)) {
                options.errors.push_back(
                    std::string("--speed wants a factor from 0.01 to 100, not '") + value + "'");
            } else {
                options.speed = static_cast<float>(number);
            }
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return options;
}

const char* BattleEntryOptions::usage() {
    return "battle options: --level ID  --replay FILE  --speed X  --levels DIR  --lessons  --help";
}

bool BattleEntry::start(const BattleEntryOptions& options) {
    if (!loadLevels(options.levelsFolder)) {
        return false;
    }
    BattleFlowSteps::registerSteps();
    Player::getInstance();
    EffectManager::getInstance();
    int levelId = options.levelId;
    if (!options.replayFile.empty()) {
        ReplayManager::kMode = ReplayManager::kModePlayBack;
        ReplayManager::setReplayFilePath(options.replayFile);
        if (!std::filesystem::exists(options.replayFile)) {
            ORCHARD_LOGE(TAG, "no replay file %s", options.replayFile.c_str());
            return false;
        }
        levelId = ReplayManager::getInstance()->getLevelId();
        if (levelId <= 0) {
            ORCHARD_LOGE(TAG, "%s is not a recorded battle", options.replayFile.c_str());
            return false;
        }
    }
    if (!BattleFlow::canBuildBoard(levelId)) {
        return false;
    }
    if (options.lessons) {
        openForLesson(levelId);
    }
    if (!BattleFlow::createInstance(levelId, std::make_unique<TutorialTeachGate>())) {
        ORCHARD_LOGE(TAG, "level %d cannot be played", levelId);
        return false;
    }
    engine::Director::getInstance()->getScheduler()->setTimeScale(options.speed);
    Event_NS::EventCenter::getInstance()->addObserver(this, &BattleEntry::onOver);
    Event_NS::EventCenter::getInstance()->addObserver(this, &BattleEntry::onDecided);
    _playBack = !options.replayFile.empty();
    _lessons = options.lessons;
    Event_NS::EventCenter::getInstance()->addObserver(this, &BattleEntry::onStateChange);
    Event_NS::EventCenter::getInstance()->addObserver(this, &BattleEntry::onWait);
    // The game's own panels, so a battle asked for by name offers its second chances as from
    // the map.
    engine::SceneManager::getInstance()->runWithScene(
        BattleScene::createScene(CompositionRoot::battlePanels()).get());
    ORCHARD_LOGI(TAG, "level %d%s", levelId, options.replayFile.empty() ? "" : " (play-back)");
    return true;
}

// The battle's own result, before any offer of a second chance: the line a recording's
// play-back is compared by. Nobody answers the offers of a play-back, so it ends here.
void BattleEntry::onDecided(BattleOverEvent* event) {
    Battle* battle = Battle::getInstance();
    ORCHARD_LOGI(TAG, "battle decided: %s, score %d, %d moves", event->getIsWin() ? "won" : "lost",
                 battle ? battle->getScore() : 0, battle ? battle->getMovesUsed() : 0);
    if (_playBack) {
        endSoon();
    }
}

void BattleEntry::onOver(FightProcessOverEvent* event) {
    Battle* battle = Battle::getInstance();
    ORCHARD_LOGI(TAG, "battle over: %s, score %d, %d stars", event->getIsWin() ? "won" : "lost",
                 battle ? battle->getScore() : 0, battle ? battle->getBattleStar() : 0);
    endSoon();
}

void BattleEntry::endSoon() {
    engine::Director* director = engine::Director::getInstance();
    director->getScheduler()->scheduleOnce([director](float) { director->end(); }, this, kEndDelay,
                                           "battleEnd");
}

void BattleEntry::onWait(BattleWaitMoveEvent*) {
    skipLesson();
}

void BattleEntry::onStateChange(BattleStateChangeEvent*) {
    skipLesson();
}

void BattleEntry::skipLesson() {
    // The lesson of a fresh player's first battle on the level starts with play; a level
    // opened directly is played freely unless the lessons were asked for. The tutorial may
    // hear the same event after us and start its lesson then, so the look waits a frame.
    if (_lessons) {
        return;
    }
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [](float) {
            if (TeachManager::isLessonRunning()) {
                ORCHARD_LOGI(TAG, "the level's lesson is skipped (--lessons keeps it)");
                TeachManager::getInstance()->endTeachProcess();
            }
        },
        this, 0.0f, "skipLesson");
}
