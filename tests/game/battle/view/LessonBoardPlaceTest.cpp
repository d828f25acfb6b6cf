// Where the battle lessons' text boards stand: every text a shipped battle lesson shows, at
// its place on a 720 x 1280 and a tall 1080 x 2340 window, over a battle with its HUD, must
// leave the score (the score box and the star bar) and the board's top row in sight.
#include "BattleScreenFixture.h"

#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/Widget.h"
#include "game/battle/view/BattleScene.h"
#include "game/core/DrawSize.h"
#include "game/ui/Fight.h"
#include "game/ui/Tutorial.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct BoardStep {
    int lesson;
    int step;
    std::string text;
    engine::Vec2 at;
    // The cells its lesson points at or waits for.
    std::vector<engine::Vec2> cells;
};

const char* const kGridKeys[] = {"fromGrid", "toGrid", "grid", "grid1", "grid2"};

void addCell(std::vector<engine::Vec2>& cells, const char* text) {
    float x = 0;
    float y = 0;
    if (std::sscanf(text, "%f,%f", &x, &y) == 2) {
        cells.emplace_back(x, y);
    }
}

std::vector<engine::Vec2> lessonCells(const rapidjson::Value& rows, const std::string& list) {
    std::vector<engine::Vec2> cells;
    std::stringstream keys(list);
    std::string stepKey;
    while (std::getline(keys, stepKey, ',')) {
        rapidjson::Document param;
        param.Parse(rows[stepKey.c_str()][2].GetString());
        if (!param.IsObject()) {
            continue;
        }
        for (const char* key : kGridKeys) {
            if (param.HasMember(key)) {
                addCell(cells, param[key].GetString());
            }
        }
        if (param.HasMember("grids")) {
            for (const auto& grid : param["grids"].GetArray()) {
                addCell(cells, grid.GetString());
            }
        }
    }
    return cells;
}

// The text steps of the shipped battle lessons (the lesson list keys ending in 2).
std::vector<BoardStep> shippedBoardSteps() {
    auto json = engine::FileUtils::readFile(testing_support::sourceDir() +
                                            "/assets-src/data/Prototype.json");
    rapidjson::Document data;
    data.Parse(json.value_or("").c_str());
    std::vector<BoardStep> steps;
    if (!data.IsObject() || !data.HasMember("TutorialList") || !data.HasMember("Tutorial")) {
        return steps;
    }
    const rapidjson::Value& rows = data["Tutorial"];
    for (const auto& list : data["TutorialList"].GetObject()) {
        const std::string key = list.name.GetString();
        if (key == "columnNames" || key.back() != '2') {
            continue;
        }
        const std::vector<engine::Vec2> cells = lessonCells(rows, list.value[1].GetString());
        std::stringstream keys(list.value[1].GetString());
        std::string stepKey;
        while (std::getline(keys, stepKey, ',')) {
            const rapidjson::Value& row = rows[stepKey.c_str()];
            if (row[1].GetInt() != 1) {
                continue;
            }
            rapidjson::Document param;
            param.Parse(row[2].GetString());
            float x = 0;
            float y = 0;
            std::sscanf(param["position"].GetString(), "%f,%f", &x, &y);
            steps.push_back(
                {std::stoi(key), std::stoi(stepKey), param["text"].GetString(), {x, y}, cells});
        }
    }
    return steps;
}

engine::Rect worldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace({0, 0});
    const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                        std::abs(b.y - a.y));
}

engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
    const float minX = std::min(a.getMinX(), b.getMinX());
    const float minY = std::min(a.getMinY(), b.getMinY());
    return engine::Rect(minX, minY, std::max(a.getMaxX(), b.getMaxX()) - minX,
                        std::max(a.getMaxY(), b.getMaxY()) - minY);
}

// Touching edges do not cover.
bool covers(const engine::Rect& a, const engine::Rect& b) {
    return a.getMaxX() > b.getMinX() && a.getMinX() < b.getMaxX() && a.getMaxY() > b.getMinY() &&
           a.getMinY() < b.getMaxY();
}

std::string describe(const engine::Rect& r) {
    std::ostringstream out;
    out << "[" << r.getMinX() << ".." << r.getMaxX() << " x " << r.getMinY() << ".." << r.getMaxY()
        << "]";
    return out.str();
}

// A stretch of one row of the board, from column `first` to `last`, holes or not.
engine::Rect cellsBox(BattleScene& scene, float first, float last, float row) {
    engine::Node* cells = scene.getCellLayer();
    auto at = [&](float x) {
        return cells->convertToWorldSpace(BattleScene::convertGridPositionToGLPosition({x, row}));
    };
    const float half = (at(1).x - at(0).x) / 2;
    return engine::Rect(at(first).x - half, at(first).y - half, at(last).x - at(first).x + 2 * half,
                        2 * half);
}

engine::Rect widgetBox(const std::string& name) {
    engine::Widget* root = Fight::getInstance()->getWidget();
    engine::Widget* widget = root ? root->seekWidgetByName(name) : nullptr;
    EXPECT_NE(widget, nullptr) << name;
    return widget ? worldBox(widget) : engine::Rect();
}

void runFor(BattleScreen& screen, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        screen.frame();
    }
}

TEST(LessonBoardPlaceTest, EveryBattleLessonsTextLeavesTheScoreAndTheTopRowInSight) {
    const std::vector<BoardStep> steps = shippedBoardSteps();
    ASSERT_FALSE(steps.empty());
    for (const engine::Size window : {engine::Size(720, 1280), engine::Size(1080, 2340)}) {
        SCOPED_TRACE(std::to_string(int(window.width)) + "x" + std::to_string(int(window.height)));
        engine::Director::getInstance()->setFrameSize(window);
        engine::Director::getInstance()->setDesignResolutionSize(
            getDrawSizeByDesignSize(engine::Size(720, 1280)));
        {
            BattleScreen screen;
            ASSERT_TRUE(screen.start(10001));
            ASSERT_TRUE(screen.runUntilWaiting());
            runFor(screen, 3.0f);
            const engine::Rect score = widgetBox("Image_8");
            const engine::Rect bar = widgetBox("progressbg");
            const engine::Rect row = cellsBox(*screen.scene(), 0, 8, 8);
            const engine::Size win = engine::Director::getInstance()->getWinSize();
            Tutorial* text = Tutorial::getInstance();
            for (const BoardStep& step : steps) {
                text->showTextBoard(step.text, step.at);
                runFor(screen, 1.0f);
                engine::Widget* root = text->getWidget();
                ASSERT_NE(root, nullptr);
                const engine::Rect board = unite(worldBox(root->seekWidgetByName("board")),
                                                 worldBox(root->seekWidgetByName("helper")));
                const std::string where = "lesson " + std::to_string(step.lesson) + " step " +
                                          std::to_string(step.step) + " at (" +
                                          std::to_string(step.at.x) + ", " +
                                          std::to_string(step.at.y) + "): board " + describe(board);
                EXPECT_FALSE(covers(board, score))
                    << where << " over the score " << describe(score);
                EXPECT_FALSE(covers(board, bar)) << where << " over the star bar " << describe(bar);
                EXPECT_FALSE(covers(board, row)) << where << " over the top row " << describe(row);
                EXPECT_TRUE(board.getMinX() >= 0 && board.getMaxX() <= win.width &&
                            board.getMinY() >= 0 && board.getMaxY() <= win.height)
                    << where << " leaves the window";
                for (const engine::Vec2& cell : step.cells) {
                    const engine::Rect box = cellsBox(*screen.scene(), cell.x, cell.x, cell.y);
                    EXPECT_FALSE(covers(board, box))
                        << where << " over the lesson's cell " << cell.x << "," << cell.y;
                }
                text->close();
                runFor(screen, 0.5f);
            }
            Tutorial::deleteInstance();
            screen.end();
        }
        engine::Director::destroyInstance();
    }
}

} // namespace
