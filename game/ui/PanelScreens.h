#pragma once

#include "game/flow/FlowScreens.h"

#include <functional>

// The screens the game's flow shows, as this layer makes them: the cover, the loading panel,
// the map and the result panels. The battle scene and the battle's effects belong to the
// battle screen above this layer: whoever makes the screens (the composition root) hands in
// their factories; without them they are an empty scene and nothing.
class PanelScreens : public FlowScreens {
public:
    using SceneFactory = std::function<engine::RefPtr<engine::Scene>()>;

    explicit PanelScreens(SceneFactory battleScene = {}, std::function<void()> effects = {})
        : _battleScene(std::move(battleScene)), _effectManager(std::move(effects)) {}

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
    void showNotice(const std::string& line) override;

private:
    SceneFactory _battleScene;
    std::function<void()> _effectManager;
};
