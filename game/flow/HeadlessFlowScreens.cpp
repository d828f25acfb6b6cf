/*
 * Answers the flow's screen requests without drawing: scenes come back empty, and panels and the
 * effect manager become a warning in the log.
 */
#include "game/flow/HeadlessFlowScreens.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* TAG = "flow";

void missing(const char* what) {
    ORCHARD_LOGW(TAG, "no %s: the screens are not installed", what);
}

engine::RefPtr<engine::Scene> empty(const char* what) {
    missing(what);
    // An empty scene rather than null, because showScene() ignores null and would leave the
    // previous scene running.
    return engine::Scene::create();
}

} // namespace

engine::RefPtr<engine::Scene> HeadlessFlowScreens::createCoverScene() {
    return empty("cover");
}

void HeadlessFlowScreens::showLoading() {
    missing("loading panel");
}

engine::RefPtr<engine::Scene> HeadlessFlowScreens::createMainScene() {
    return empty("map");
}

engine::RefPtr<engine::Scene> HeadlessFlowScreens::createBattleScene() {
    return empty("battle scene");
}

void HeadlessFlowScreens::showResult(bool isWin) {
    // The outcome only picks the wording of the log line; no event is raised in the player's
    // place.
    missing(isWin ? "success panel" : "failed panel");
}

void HeadlessFlowScreens::createEffectManager() {
    missing("effect manager");
}
