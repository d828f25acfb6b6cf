/*
 * Keeps the one effects object that the board code calls, made on first request as the plain base
 * class unless another was installed, and gives every drawing hook an empty body or a null result,
 * so that a subclass overrides just the hooks it draws.
 */
#include "game/battle/view/BattleEffects.h"

#include "engine/base/SingletonRef.h"
#include "engine/scene/Node.h"

namespace {
// Not released at exit (see CompositionRoot::shutdown).
engine::SingletonRef<BattleEffects>& installed() {
    static engine::SingletonRef<BattleEffects> effects;
    return effects;
}
} // namespace

BattleEffects* BattleEffects::getInstance() {
    return installed().getOrCreate([] { return new BattleEffects; });
}

void BattleEffects::install(engine::RefPtr<BattleEffects> effects) {
    // Later getInstance() calls see the new object; a caller that kept the earlier pointer goes on
    // using that one.
    installed().replace(effects.get());
}

engine::RefPtr<engine::Node> BattleEffects::getParticalSystemByFileName(const std::string&) {
    return nullptr;
}

void BattleEffects::playFruitConvertion(BattleScene&, Grid*, const engine::Vec2&) {}
void BattleEffects::playFruitGroupLine(BattleScene&, FruitGroupLine*) {}
void BattleEffects::playGridGroup(BattleScene&, GridGroup*) {}
void BattleEffects::playGateway(BattleScene&, Gate*) {}
void BattleEffects::playPlusTime(BattleScene&, const engine::Vec2&, const engine::Vec2&) {}
void BattleEffects::playScoreStars(BattleScene&, const engine::Vec2&) {}
void BattleEffects::playUseScoop(BattleScene&, Fruit*, MovecellBehavour*) {}
void BattleEffects::playUsePineapple(BattleScene&, SpecialFruitMultiColor*) {}

engine::RefPtr<BattleFreeHand> BattleEffects::playUseFreeHand(BattleScene&, Fruit*) {
    return nullptr;
}
