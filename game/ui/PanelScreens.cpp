/*
 * Passes the flow's requests on to the panels' single instances and static show calls. The cover
 * and map scenes come from their own panels, while the battle scene and the effects come from
 * functions given to the constructor. Either function may be empty and is tested before the call,
 * since calling an empty std::function throws.
 */
#include "game/ui/PanelScreens.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "game/ui/Cover.h"
#include "game/ui/Failed.h"
#include "game/ui/Loading.h"
#include "game/ui/Main.h"
#include "game/ui/Notice.h"
#include "game/ui/Success.h"

engine::RefPtr<engine::Scene> PanelScreens::createCoverScene() {
    return Cover::getInstance()->createScene(Cover::kLayout);
}

void PanelScreens::showLoading() {
    Loading::show();
}

void PanelScreens::exitLoading() {
    Loading::getInstance()->exit();
}

engine::RefPtr<engine::Scene> PanelScreens::createMainScene() {
    return Main::getInstance()->createScene(Main::kLayout);
}

void PanelScreens::setMainNextLevel(bool next) {
    Main::getInstance()->setNextLevel(next);
}

void PanelScreens::showGetHealthyAndGold() {
    Main::getInstance()->showGetHealthyAndGold();
}

engine::RefPtr<engine::Scene> PanelScreens::createBattleScene() {
    if (_battleScene) {
        return _battleScene();
    }
    // The flow still gets a real scene to show, and the log tells why it is blank.
    ORCHARD_LOGW("ui", "no battle scene is handed in; the battle shows an empty scene");
    return engine::Scene::create();
}

void PanelScreens::showResult(bool isWin) {
    if (isWin) {
        Success::show();
    } else {
        Failed::show();
    }
}

void PanelScreens::createEffectManager() {
    if (_effectManager) {
        _effectManager();
    }
}

void PanelScreens::showStartupFailure(const std::string& what) {
    // The details are in the log; the player needs to know what to do.
    (void)what;
    // The same fixed line is shown for every failure; `what` is dropped here.
    Notice::show("The game's files are damaged: please install it again.");
}

void PanelScreens::showNotice(const std::string& line) {
    Notice::show(line);
}
