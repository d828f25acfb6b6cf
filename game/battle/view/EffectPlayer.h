#pragma once

#include "game/battle/view/BattleEffects.h"

// The battle's effects as the scene asks for them: each call builds the effect object of its
// kind and plays it; particle systems come from the EffectManager's pool.
class EffectPlayer : public BattleEffects {
public:
    // Installs the effects for every battle scene; the manager and its pool are made when
    // first asked for.
    static void install();

    engine::RefPtr<engine::Node> getParticalSystemByFileName(const std::string& fileName) override;
    void playFruitConvertion(BattleScene& scene, Grid* target, const engine::Vec2& start) override;
    void playFruitGroupLine(BattleScene& scene, FruitGroupLine* line) override;
    void playGridGroup(BattleScene& scene, GridGroup* group) override;
    void playGateway(BattleScene& scene, Gate* gate) override;
    void playPlusTime(BattleScene& scene, const engine::Vec2& from,
                      const engine::Vec2& to) override;
    void playScoreStars(BattleScene& scene, const engine::Vec2& at) override;
    void playUseScoop(BattleScene& scene, Fruit* fruit, MovecellBehavour* view) override;
    void playUsePineapple(BattleScene& scene, SpecialFruitMultiColor* pineapple) override;
    engine::RefPtr<BattleFreeHand> playUseFreeHand(BattleScene& scene, Fruit* firstFruit) override;
};
