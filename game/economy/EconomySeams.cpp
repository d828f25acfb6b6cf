/*
 * Forwards the economy's calls to hooks filled in by other subsystems. An empty hook logs its name
 * and the caller carries on. The hooks and the level source are shared static state, which
 * resetHooks() clears together.
 */
#include "game/economy/EconomySeams.h"

#include "engine/base/Log.h"

#include <climits>

namespace {

constexpr const char* TAG = "EconomySeams";
PlayerLevelDataSource* s_levels = nullptr;

void logEmpty(const char* hook) {
    ORCHARD_LOGW(TAG, "%s is not connected yet", hook);
}

// Serves the hooks without argument or result; the other two make the same test themselves.
void callOrLog(const std::function<void()>& hook, const char* name) {
    if (hook) {
        hook();
    } else {
        logEmpty(name);
    }
}

} // namespace

EconomySeams::Hooks& EconomySeams::hooks() {
    // Built on first use, so a subsystem may fill its hooks however early it starts.
    static Hooks instance;
    return instance;
}

void EconomySeams::resetHooks() {
    hooks() = Hooks();
    s_levels = nullptr;
}

void EconomySeams::showNoEnoughGold() {
    callOrLog(hooks().showNoEnoughGold, "showNoEnoughGold");
}

void EconomySeams::showLoading() {
    callOrLog(hooks().showLoading, "showLoading");
}

void EconomySeams::exitLoading() {
    callOrLog(hooks().exitLoading, "exitLoading");
}

void EconomySeams::updateCloud() {
    callOrLog(hooks().updateCloud, "updateCloud");
}

int EconomySeams::currentLevelId() {
    if (hooks().currentLevelId) {
        return hooks().currentLevelId();
    }
    logEmpty("currentLevelId");
    // No unlock level can be greater than INT_MAX, so a test for "unlock level above current"
    // finds nothing locked.
    return INT_MAX;
}

void EconomySeams::reliveLevelLimit(int limitType) {
    if (hooks().reliveLevelLimit) {
        hooks().reliveLevelLimit(limitType);
    } else {
        logEmpty("reliveLevelLimit");
    }
}

void EconomySeams::setLevelDataSource(PlayerLevelDataSource* source) {
    s_levels = source;
}

PlayerLevelDataSource* EconomySeams::getLevelDataSource() {
    return s_levels;
}
