#pragma once

#include "engine/base/RefPtr.h"

#include <string>

namespace engine {
class Scene;
}

// What the game's flow needs from the screens (the cover, the loading panel, the map, the
// battle scene, the result panels) and from the battle's effects. The screen layer implements
// it; the composition root hands it to the flow's steps through their processes and the step
// registry. The flow never names a screen class, so it builds and is tested before and without
// the screens (HeadlessFlowScreens).
class FlowScreens {
public:
    virtual ~FlowScreens() = default;

    // The cover ("UICover_1.json"); it lets CoverAnimationDoneEvent happen when its opening has
    // played and GoMainEvent when the player leaves it.
    virtual engine::RefPtr<engine::Scene> createCoverScene() = 0;
    // The loading panel ("Loading.json") over the running scene, and its end.
    virtual void showLoading() = 0;
    virtual void exitLoading() = 0;
    // The map ("Main_1.json"). Built ahead once everything is loaded, shown later; both calls
    // answer the same scene.
    virtual engine::RefPtr<engine::Scene> createMainScene() = 0;
    // The map moves on to the next level when it appears.
    virtual void setMainNextLevel(bool next) = 0;
    // The map shows what the last win granted.
    virtual void showGetHealthyAndGold() = 0;
    // The scene of the battle that has just been created.
    virtual engine::RefPtr<engine::Scene> createBattleScene() = 0;
    // The result panel ("Success.json" or "Failed.json") over the running scene.
    virtual void showResult(bool isWin) = 0;
    // The battle's effect manager, made once during loading.
    virtual void createEffectManager() = 0;
    // What keeps the game from starting (its own data or flow files are damaged), shown over
    // the running scene while the program ends. Screens that show nothing leave it to the log.
    virtual void showStartupFailure(const std::string& what) { (void)what; }
    // A short line over the running scene: what the player asked for cannot be done.
    virtual void showNotice(const std::string& line) { (void)line; }
};
