/*
 * Forwards each static call to the hook of the same name in one shared Hooks object. Callers need
 * not know whether a hook has been filled: call() and callVoid() test it first, log its name if it
 * is empty, and return the fallback or do nothing. Hooks are read at the time of the call, so
 * filling or replacing one takes effect from the next call.
 */
#include "game/battle/model/BattleSeams.h"

#include "engine/base/Log.h"
#include "game/battle/model/MoveableCell.h"

namespace {

BattleSeams::Hooks& storage() {
    static BattleSeams::Hooks hooks;
    return hooks;
}

// Params come from the hook's signature and Args from the call, as two separate packs, because
// they can differ: starByScore() passes an int lvalue to a hook taking int. R is deduced from both
// hook and fallback, so the fallback must have exactly the hook's return type.
template <typename R, typename... Params, typename... Args>
R call(const char* name, const std::function<R(Params...)>& hook, R fallback, Args&&... args) {
    if (!hook) {
        ORCHARD_LOGE("BattleSeams", "unfilled seam: %s", name);
        return fallback;
    }
    return hook(std::forward<Args>(args)...);
}

template <typename... Params, typename... Args>
void callVoid(const char* name, const std::function<void(Params...)>& hook, Args&&... args) {
    if (!hook) {
        ORCHARD_LOGE("BattleSeams", "unfilled seam: %s", name);
        return;
    }
    hook(std::forward<Args>(args)...);
}

} // namespace

BattleSeams::Hooks& BattleSeams::hooks() {
    return storage();
}

void BattleSeams::resetHooks() {
    // Assigns into the same object, so references obtained earlier from hooks() stay valid and see
    // the emptied hooks.
    storage() = Hooks();
}

RefPtr<MoveableCell> BattleSeams::nextRefreshMovecell() {
    return call("nextRefreshMovecell", storage().nextRefreshMovecell, RefPtr<MoveableCell>());
}

int BattleSeams::randomFruitColor() {
    return call("randomFruitColor", storage().randomFruitColor, 0);
}

int BattleSeams::starByScore(int score) {
    return call("starByScore", storage().starByScore, 0, score);
}

int BattleSeams::battleState() {
    // The fallback 0 means not started, so code that waits for the playing state stays idle while
    // this hook is empty.
    return call("battleState", storage().battleState, 0);
}

void BattleSeams::setBattleState(int state) {
    callVoid("setBattleState", storage().setBattleState, state);
}

void BattleSeams::bugExpeledFromTarget(Bug* bug) {
    callVoid("bugExpeledFromTarget", storage().bugExpeledFromTarget, bug);
}

bool BattleSeams::isLevelLimitReached() {
    return call("isLevelLimitReached", storage().isLevelLimitReached, false);
}

void BattleSeams::plusLevelTime(float seconds) {
    callVoid("plusLevelTime", storage().plusLevelTime, seconds);
}

int BattleSeams::changeControl(int controlType) {
    return call("changeControl", storage().changeControl, 0, controlType);
}

void BattleSeams::changePlayerItemCount(int itemId, int change) {
    callVoid("changePlayerItemCount", storage().changePlayerItemCount, itemId, change);
}

bool BattleSeams::playerHasBuff(int buffType) {
    return call("playerHasBuff", storage().playerHasBuff, false, buffType);
}

void BattleSeams::changePlayerEnergy(int change, bool isCost) {
    callVoid("changePlayerEnergy", storage().changePlayerEnergy, change, isCost);
}

void BattleSeams::levelWin(int score) {
    callVoid("levelWin", storage().levelWin, score);
}

void BattleSeams::reportItemUse(int itemId) {
    callVoid("reportItemUse", storage().reportItemUse, itemId);
}
