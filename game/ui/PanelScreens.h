#pragma once

#include "game/flow/FlowScreens.h"

#include <functional>

// The screens the game's flow shows, as this layer makes them: the cover, the loading panel,
// the map and the result panels. The battle scene and the battle's effects belong to the
// battle screen, which hands them in; until it does they are an empty scene and nothing.
class PanelScreens : public FlowScreens {
public:
    using SceneFactory = std::function<engine::RefPtr<engine::Scene>()>;

    engine::RefPtr<engine::Scene> createCoverScene() override;
    void showLoading() override;
    void exitLoading() override;
    engine::RefPtr<engine::Scene> createMainScene() override;
    void setMainNextLevel(bool next) override;
    void showGetHealthyAndGold() override;
    engine::RefPtr<engine::Scene> createBattleScene() override;
    void showResult(bool isWin) override;
    void createEffectManager() override;
    void showStartupFailure(const std::string& what) override;

    void setBattleScene(SceneFactory factory) { _battleScene = std::move(factory); }
    void setEffectManager(std::function<void()> create) { _effectManager = std::move(create); }

    // The one instance, installed in the flow by ScreenHooks::install().
    static PanelScreens& get();

private:
    SceneFactory _battleScene;
    std::function<void()> _effectManager;
};
