#include "game/battle/view/BattleEffects.h"

#include "engine/scene/Node.h"

namespace {
engine::RefPtr<BattleEffects>& installed() {
    static engine::RefPtr<BattleEffects> effects;
    return effects;
}
} // namespace

BattleEffects* BattleEffects::getInstance() {
    if (!installed()) {
        installed() = engine::makeAutoreleased<BattleEffects>();
    }
    return installed().get();
}

void BattleEffects::install(engine::RefPtr<BattleEffects> effects) {
    installed() = std::move(effects);
}

engine::RefPtr<engine::Node> BattleEffects::getParticalSystemByFileName(const std::string&) {
    return nullptr;
}

void BattleEffects::playFruitConvertion(BattleScene&, Grid*, const engine::Vec2&) {}
void BattleEffects::playFruitGroupLine(BattleScene&, FruitGroupLine*) {}
void BattleEffects::playGridGroup(BattleScene&, GridGroup*) {}
void BattleEffects::playGateway(BattleScene&, Gate*) {}
void BattleEffects::playPlusTime(BattleScene&, const engine::Vec2&, const engine::Vec2&) {}
void BattleEffects::playUseScoop(BattleScene&, Fruit*, MovecellBehavour*) {}
void BattleEffects::playUsePineapple(BattleScene&, SpecialFruitMultiColor*) {}

engine::RefPtr<BattleFreeHand> BattleEffects::playUseFreeHand(BattleScene&, Fruit*) {
    return nullptr;
}
