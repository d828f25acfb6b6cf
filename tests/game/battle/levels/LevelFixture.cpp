/*
 * Builds a playable level battle for tests out of fixture records and tile maps. The helpers load
 * the level records and write map XML into memory, and the fixture then joins a level to a battle
 * board. Starting a level begins with a board of holes, lets the level prepare its battle data,
 * and then fills the board with the level's own grids, gates, blocks and cells. Teardown goes the
 * other way: the battle data is ended while the level is still held, then the singletons are
 * destroyed.
 */
#include "LevelFixture.h"

#include "engine/io/FileUtils.h"
#include "game/battle/flow/LevelBattleHost.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/Grid.h"
#include "game/core/ThirdManager.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveManager.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TutorialTeachGate.h"
#include "support/TestSupport.h"

#include <sstream>

namespace {

// Nine copies of a nine-hole row. startLevel lays this board down first, so a position for which
// the level has no grid stays a hole.
const Picture kAllHoles(9, "# # # # # # # # #");

} // namespace

void loadFixtureLevels() {
    const std::string folder = testing_support::fixturePath("levels");
    auto text = engine::FileUtils::readFile(folder + "/levels.json");
    // A failed ASSERT returns from this helper only. The resource root is then left unset and the
    // constructor that called it carries on.
    ASSERT_TRUE(text) << "fixture levels missing in " << folder;
    PrototypeDataManager::getInstance()->loadFromJsonString(*text);
    engine::FileUtils::getInstance()->setResourceRoot(folder);
}

std::string csvLayer(const std::string& name, int size, const Picture& rows,
                     const std::string& properties) {
    // The 9 x 9 picture is centred in the layer. With size 13 the margin is (13 - 9) / 2 = 2, so
    // the first token of the first row lands in tiles[2][2]. The indexes below are not checked, so
    // margin plus picture must fit within size.
    const size_t margin = static_cast<size_t>((size - 9) / 2);
    const size_t side = static_cast<size_t>(size);
    std::vector<std::vector<std::string>> tiles(side, std::vector<std::string>(side, "0"));
    for (size_t r = 0; r < rows.size(); ++r) {
        std::istringstream tokens(rows[r]);
        std::string token;
        for (size_t c = 0; tokens >> token; ++c) {
            tiles[margin + r][margin + c] = token == "." ? "0" : token;
        }
    }
    std::string csv;
    for (size_t r = 0; r < side; ++r) {
        for (size_t c = 0; c < side; ++c) {
            // A comma follows each tile, also at the end of a row; the very last tile gets the
            // line break instead.
            csv += tiles[r][c] + (r + 1 == side && c + 1 == side ? "\n" : ",");
        }
    }
    return "<layer name=\"" + name + "\" width=\"" + std::to_string(size) + "\" height=\"" +
           std::to_string(size) + "\">" + properties + "<data encoding=\"csv\">\n" + csv +
           "</data></layer>\n";
}

void addMemoryMap(int levelId, int size, const std::string& layers) {
    const std::string side = std::to_string(size);
    engine::FileUtils::getInstance()->addMemoryFile(
        "map/" + std::to_string(levelId) + ".tmx",
        "<?xml version=\"1.0\"?>\n<map version=\"1.8\" orientation=\"orthogonal\" width=\"" + side +
            "\" height=\"" + side +
            "\" tilewidth=\"64\" tileheight=\"64\">\n<tileset firstgid=\"1\" name=\"t\" "
            "tilewidth=\"64\" tileheight=\"64\" tilecount=\"100\" columns=\"10\"/>\n" +
            layers + "</map>\n");
}

LevelBattleTest::LevelBattleTest() {
    loadFixtureLevels();
}

// finishLevel needs _level, so it runs before the reference is dropped, and both come before the
// managers go.
LevelBattleTest::~LevelBattleTest() {
    finishLevel();
    _level = nullptr;
    LevelManager::destoryInstance();
    SaveManager::destroyInstance();
    TeachManager::destoryInstance();
    ThirdManager::destroyInstance();
}

Level& LevelBattleTest::startLevel(int levelId, int colorOffset) {
    // The level of the level manager, as a battle plays it; one the data lacks stands alone.
    _level = LevelManager::getInstance()->getLevelByLevelId(levelId);
    if (!_level) {
        _level = Level::create(levelId);
    }
    // The game's host answers for the level; the board is built here instead of by a process.
    makeBoard(kAllHoles, LevelBattleHost::create(_level, std::make_unique<TutorialTeachGate>()));
    Battle* battle = Battle::getInstance();
    battle->setLevel(_level);
    // The draw is scripted before initBattleData, so that the level finds colorOffset waiting when
    // it draws its offset.
    random.push({colorOffset});
    _level->initBattleData();
    _isStarted = true;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const Vec2 position(static_cast<float>(x), static_cast<float>(y));
            RefPtr<Grid> g = _level->getGrid(position);
            if (!g) {
                continue;
            }
            battle->insertGrid(g);
            _level->getGate(g);
            _level->getBlocks(g);
            // Grids that fail this test keep whatever the level's gates and blocks left there and
            // get no starting cell.
            if (g->getCellSettableAndReserable()) {
                g->setCell(_level->getInitalMoveCell(position));
            }
        }
    }
    return *_level;
}

void LevelBattleTest::finishLevel() {
    // The flag lets a test finish the level itself and the destructor call this again. It also
    // keeps the null _level of a test that never started one from being used.
    if (_isStarted) {
        _level->clearBattleData();
        _isStarted = false;
    }
}

Grid* LevelBattleTest::grid(int x, int y) const {
    return Battle::getInstance()->getGridAt(x, y);
}
