#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "game/flow/FlowScreens.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace flow_testing {

// Screens that write each call into a trace and answer with plain scenes named after them.
class ScreensDouble : public FlowScreens {
public:
    engine::RefPtr<engine::Scene> createCoverScene() override { return scene("cover"); }
    void showLoading() override { calls.push_back("loading"); }
    void exitLoading() override { calls.push_back("exitLoading"); }
    engine::RefPtr<engine::Scene> createMainScene() override;
    void setMainNextLevel(bool next) override { calls.push_back(next ? "nextLevel" : "sameLevel"); }
    void showGetHealthyAndGold() override { calls.push_back("healthyAndGold"); }
    engine::RefPtr<engine::Scene> createBattleScene() override { return scene("battle"); }
    void showResult(bool isWin) override { calls.push_back(isWin ? "success" : "failed"); }
    void createEffectManager() override { calls.push_back("effects"); }
    void showNotice(const std::string& line) override { calls.push_back("notice: " + line); }

    bool called(const std::string& call) const;
    std::vector<std::string> calls;

private:
    engine::RefPtr<engine::Scene> scene(const std::string& name);
    engine::RefPtr<engine::Scene> _main;
};

// A whole game session headless: the shipped data and process definitions, the fixture level
// maps, a save folder of its own, the screens double installed. Everything is torn down after.
class FlowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames until `done` holds (false when it never did within `maxFrames` and
    // `wallSeconds`); worker threads get a moment between frames.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 600, int wallSeconds = 20);
    // The running scene's name ("" when none runs).
    std::string runningScene() const;
    // Starts the launch through the process controller as start-up does.
    void startLaunch();
    // Logos, cover and loading up to the point where the player may start.
    void launchToStart();
    // A session ends and a new one starts on the same save folder (a restart).
    void restart();
    std::string savePath() const;

    testing_support::TempDir dir;
    ScreensDouble screens;

private:
    void setUpSession();
    void tearDownSession();
};

} // namespace flow_testing
