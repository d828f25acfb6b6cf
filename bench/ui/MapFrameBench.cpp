// One frame of the level map scrolled half-way through 120 levels, on the null back end.
// Counters: draw calls and quads per frame; the time per iteration is one whole frame (input,
// scheduler, actions, drawing, pool). The map's pictures come from publish/ where they exist;
// a picture that is missing there is stood in for by a plain one of about its size, so that
// every part of the map still costs what a real picture costs.
#include "engine/anim/Armature.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/flow/BattleFlowSteps.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/core/ResPath.h"
#include "game/core/ui/UtilScrollView.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveDocumentManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/ActivityManager.h"
#include "game/economy/EconomyRegistration.h"
#include "game/economy/Player.h"
#include "game/ui/Main.h"
#include "game/ui/ScreenHooks.h"
#include "game/ui/SelectButton.h"
#include "game/ui/SelectLevel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kLevels = 120;

std::string levelTable() {
    std::string rows =
        R"({"Level": {"columnNames": ["keyId", "levelType", "unlockStar", "starScore",
        "targetType", "targetList", "levelLimit", "refreshList"])";
    for (int i = 0; i < kLevels; ++i) {
        const std::string id = std::to_string(10001 + i);
        rows += ",\n \"" + id + "\": [" + id +
                R"(, 0, 0, "1000,2000,3000", 0, "3000", "0,20", "0:10,1:10,2:10"])";
    }
    return rows + "}}";
}

std::string positions() {
    std::string plist = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)";
    for (int n = 1; n <= kLevels + 1; ++n) {
        const int x = 180 + (n % 4) * 110;
        plist += "<key>" + std::to_string(n) + "</key><string>" + std::to_string(x) + "," +
                 std::to_string(100 * n) + "</string>";
    }
    return plist + "</dict></plist>";
}

std::string s_scratch;

void standIn(const std::string& name, int width, int height) {
    auto* files = engine::FileUtils::getInstance();
    if (files->isFileExist(name)) {
        return;
    }
    const std::string path = s_scratch + "/standin.png";
    engine::Image::filled(width, height, 0x66aa44ff).savePNG(path);
    if (auto bytes = engine::FileUtils::readFile(path)) {
        files->addMemoryFile(name, *bytes);
    }
}

void standInPictures() {
    for (const char* state : {"-2", "0", "1", "2", "3"}) {
        standIn(std::string("publish/ui/button_LevelPoint") + state + ".png", 76, 90);
    }
    for (const char* font : {"-2", "0", "1", "2", "3"}) {
        standIn(std::string("publish/ui/number_LevelPoint") + font + ".png", 26 * 12, 29);
    }
    standIn("publish/ui/pic_LevelSelectLock.png", 76, 90);
    for (int k = 1; k <= 3; ++k) {
        standIn("publish/ui/pic_LevelSelectStar" + std::to_string(k) + ".png", 80, 36);
    }
    standIn("publish/ui/circle.png", 80, 80);
    standIn("publish/ui/pic_LevelSelectCloud.png", 720, 420);
    for (int tile = 0; tile <= 8; ++tile) {
        standIn("publish/ui/bg_LevelSelect" + std::to_string(tile) + ".png", 720, 640);
    }
}

void buildMap() {
    static bool built = false;
    if (built) {
        return;
    }
    built = true;
    engine::Director::getInstance()->setDesignResolutionSize(engine::Size(720, 1280));
    ResPath::setResFindPath();
    char folder[] = "/tmp/orchard-mapbench-XXXXXX";
    if (mkdtemp(folder)) {
        s_scratch = folder;
        engine::FileUtils::getInstance()->setWritablePath(s_scratch + "/");
    }
    standInPictures();
    engine::FileUtils::getInstance()->addMemoryFile("levelifo.plist", positions());
    PrototypeDataManager::getInstance()->loadFromJsonString(levelTable());
    EconomyRegistration::install();
    LevelManager::registerWithSaveSystem();
    // The game's launch steps without the sound.
    SaveDocumentManager::setLaunchSteps({
        {"Player", [] { Player::getInstance(); }},
        {"LevelManager", [] { LevelManager::getInstance(); }},
        {"Items", [] { Player::getInstance()->initItems(); }},
        {"Buffs", [] { Player::getInstance()->initBuffs(); }},
        {"Activities", [] { ActivityManager::getInstance(); }},
    });
    SaveDocumentManager::getInstance();
    SaveManager::getInstance()->loadSaveData();
    SaveDocumentManager::initSaveDocument();
    ScreenHooks::install();
    // The first 60 levels won with every kind of star count, the 61st open.
    for (int i = 0; i < kLevels; ++i) {
        LevelManager::getInstance()->getLevelByLevelId(10001 + i)->setStar(i < 60    ? 1 + i % 3
                                                                           : i == 60 ? 0
                                                                                     : -2);
    }
    engine::Scene* map = Main::getInstance()->createScene(Main::kLayout);
    engine::SceneManager::getInstance()->runWithScene(map);
    SelectLevel::getInstance()->refreshButtons();
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < 90; ++i) {
        director->mainLoop(1.0f / 60); // The opening scroll ends.
    }
    Main::getInstance()->getScrollView()->jumpToPoint(
        SelectLevel::getInstance()->getPointOfLevel(58).y);
}

// The draw calls of one frame with only the named parts of the map scene shown.
int drawCallsWith(const std::vector<engine::Node*>& hidden) {
    for (engine::Node* node : hidden) {
        node->setVisible(false);
    }
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    for (engine::Node* node : hidden) {
        node->setVisible(true);
    }
    return engine::SceneManager::getInstance()->getRenderer().getLastFrameStats().drawCalls;
}

void BM_MapFrame_Null(benchmark::State& state) {
    buildMap();
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(1.0f / 60);
    engine::FrameStats stats;
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
        stats = engine::SceneManager::getInstance()->getRenderer().getLastFrameStats();
    }
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
    state.counters["buttons"] = SelectLevel::getInstance()->getButtonCount();
    // Where the draw calls go: the scrolled map alone, without the header, the option bar,
    // the leaves and the scarecrow.
    std::vector<engine::Node*> around;
    for (const auto& child : Main::getInstance()->getScene()->getChildren()) {
        if (child.get() != Main::getInstance()->getScrollView()) {
            around.push_back(child.get());
        }
    }
    if (SelectLevel::getInstance()->getScarecrow()) {
        around.push_back(SelectLevel::getInstance()->getScarecrow());
    }
    state.counters["map_only_draw_calls"] = drawCallsWith(around);
    if (Main::getInstance()->getHeader()) {
        state.counters["header_draw_calls"] =
            stats.drawCalls - drawCallsWith({Main::getInstance()->getHeader()});
    }
    engine::PoolManager::getInstance().getCurrentPool().clear();
}
BENCHMARK(BM_MapFrame_Null)->Unit(benchmark::kMicrosecond);

} // namespace
