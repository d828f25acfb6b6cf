#include "game/flow/FlowScreens.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* TAG = "flow";

// Keeps the flow going without screens: every scene is empty and every panel is a log line,
// so a build without the screen layer still runs the launch up to the first wait for a player.
class MissingScreens : public FlowScreens {
public:
    engine::RefPtr<engine::Scene> createCoverScene() override { return empty("cover"); }
    void showLoading() override { missing("loading panel"); }
    void exitLoading() override {}
    engine::RefPtr<engine::Scene> createMainScene() override { return empty("map"); }
    void setMainNextLevel(bool) override {}
    void showGetHealthyAndGold() override {}
    engine::RefPtr<engine::Scene> createBattleScene() override { return empty("battle scene"); }
    void showResult(bool isWin) override { missing(isWin ? "success panel" : "failed panel"); }
    void createEffectManager() override { missing("effect manager"); }

private:
    static void missing(const char* what) {
        ORCHARD_LOGW(TAG, "no %s: the screens are not installed", what);
    }
    static engine::RefPtr<engine::Scene> empty(const char* what) {
        missing(what);
        return engine::Scene::create();
    }
};

FlowScreens* s_installed = nullptr;

} // namespace

FlowScreens& FlowScreens::get() {
    if (s_installed) {
        return *s_installed;
    }
    static MissingScreens missing;
    return missing;
}

void FlowScreens::install(FlowScreens* screens) {
    s_installed = screens;
}

bool FlowScreens::isInstalled() {
    return s_installed != nullptr;
}
