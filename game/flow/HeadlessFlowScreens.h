#pragma once

#include "game/flow/FlowScreens.h"

// Keeps the flow going without screens: every scene is empty and every panel is a log line,
// so a build without the screen layer still runs the launch up to the first wait for a player.
class HeadlessFlowScreens : public FlowScreens {
public:
    engine::RefPtr<engine::Scene> createCoverScene() override;
    void showLoading() override;
    void exitLoading() override {}
    engine::RefPtr<engine::Scene> createMainScene() override;
    void setMainNextLevel(bool) override {}
    void showGetHealthyAndGold() override {}
    engine::RefPtr<engine::Scene> createBattleScene() override;
    void showResult(bool isWin) override;
    void createEffectManager() override;
};
