/*
 * Prepares the process for whole battles and cleans up after them. The constructor loads the
 * fixture levels, sets the search folders and registers the battle steps, all before a test starts
 * a battle. A test then passes options() to a SimBattle and can compare boards through
 * boardText().
 */
#include "ScenarioFixture.h"

#include "engine/io/FileUtils.h"
#include "game/battle/flow/BattleFlowSteps.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/Block.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/MoveableCell.h"
#include "game/core/Constant.h"
#include "game/core/EventCenter.h"
#include "game/core/ProcessStepRegistry.h"
#include "game/core/Random.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/ConsumeManager.h"
#include "game/economy/Player.h"
#include "game/tutorial/TeachManager.h"
#include "levels/LevelFixture.h"
#include "support/GameReset.h"

Scenario::Scenario() {
    loadFixtureLevels();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::fixturePath("levels"), testing_support::sourceDir() + "/publish"});
    BattleFlowSteps::registerSteps();
}

Scenario::~Scenario() {
    testing_support::resetGame();
    // The mode is static and tests change it, so it is set back to recording for the next one.
    ReplayManager::kMode = ReplayManager::kModeRecord;
}

SimBattle::Options Scenario::options(int levelId, long seed) const {
    SimBattle::Options options;
    options.levelId = levelId;
    options.seed = seed;
    options.recordFile = replayPath();
    // The bot moves without a pause; tests of time limits raise this.
    options.thinkSeconds = 0.0f;
    options.maxFrames = 20000;
    return options;
}

Level& Scenario::level(int levelId) {
    Level* level = LevelManager::getInstance()->getLevelByLevelId(levelId);
    EXPECT_NE(level, nullptr) << "fixture level " << levelId;
    return *level;
}

// Grids follow the order of getGridKeys(), so two boards can be compared as plain strings. A grid
// with key 12, cell 101 and blocks 201 and 202 gives "12:101/201/202 ", and one with neither gives
// "12:. ".
std::string Scenario::boardText() {
    std::string text;
    Battle* battle = Battle::getInstance();
    for (int key : battle->getGridKeys()) {
        const Grid* grid = battle->getGridByKey(key);
        text += std::to_string(key) + ":";
        text += grid->getCell() ? std::to_string(grid->getCell()->getElementId()) : ".";
        for (const auto& block : grid->getBlocks()) {
            text += "/" + std::to_string(block->getElementId());
        }
        text += " ";
    }
    return text;
}
