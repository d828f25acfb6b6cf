/*
 * Turns the battle scene's requests into effect objects: each call builds the effect for its
 * arguments and hands it the scene through play(). Grid groups and gates are sorted by their
 * runtime type, and a type with no branch here plays nothing. Score stars have no effect object of
 * their own here; they are a particle system taken from the EffectManager, set up and added to the
 * scene directly. Only the free hand is returned to the caller.
 */
#include "game/battle/view/EffectPlayer.h"

#include "engine/anim/ParticleSystem.h"
#include "game/battle/model/GatewayEnter.h"
#include "game/battle/model/GatewayExit.h"
#include "game/battle/model/GridGroupArea.h"
#include "game/battle/model/GridGroupCross.h"
#include "game/battle/model/GridGroupLineH.h"
#include "game/battle/model/GridGroupLineV.h"
#include "game/battle/model/GridGroupSameColor.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/EffectManager.h"
#include "game/battle/view/FlyingEffects.h"
#include "game/battle/view/GatewayEffects.h"
#include "game/battle/view/GroupEffects.h"
#include "game/battle/view/ItemEffects.h"
#include "game/battle/view/ScoreEffect.h"

using engine::makeAutoreleased;
using engine::RefPtr;

namespace {
constexpr int kScoreStarsZOrder = 1;
} // namespace

void EffectPlayer::install() {
    BattleEffects::install(makeAutoreleased<EffectPlayer>());
}

engine::RefPtr<engine::Node> EffectPlayer::getParticalSystemByFileName(const std::string& name) {
    return EffectManager::getInstance()->getParticalSystemByFileName(name);
}

void EffectPlayer::playFruitConvertion(BattleScene& scene, Grid* target,
                                       const engine::Vec2& start) {
    // No reference is kept here, as in most calls below: once the autorelease pool drains, the
    // effect lives only as long as something set up by play() holds it.
    makeAutoreleased<FruitConvertionEffect>(target, start)->play(scene);
}

void EffectPlayer::playFruitGroupLine(BattleScene& scene, FruitGroupLine* line) {
    makeAutoreleased<FruitGroupLineEffect>(line)->play(scene);
}

void EffectPlayer::playGridGroup(BattleScene& scene, GridGroup* group) {
    // The first cast that fits wins, so a group class derived from another one in this chain would
    // have to be tested before its base. A null group fails every cast and plays nothing.
    if (auto* row = dynamic_cast<GridGroupLineH*>(group)) {
        makeAutoreleased<GridGroupLineHEffect>(row)->play(scene);
    } else if (auto* column = dynamic_cast<GridGroupLineV*>(group)) {
        makeAutoreleased<GridGroupLineVEffect>(column)->play(scene);
    } else if (auto* cross = dynamic_cast<GridGroupCross*>(group)) {
        makeAutoreleased<GridGroupCrossEffect>(cross)->play(scene);
    } else if (auto* area = dynamic_cast<GridGroupArea*>(group)) {
        makeAutoreleased<GridGroupAreaEffect>(area)->play(scene);
    } else if (auto* colour = dynamic_cast<GridGroupSameColor*>(group)) {
        // A conversion to line or area fruits has the scene's sound only.
        if (colour->getConvertion() == GridGroupSameColor::kConvertionNone) {
            makeAutoreleased<GridGroupSameColorEffect>(colour)->play(scene);
        }
    }
}

void EffectPlayer::playGateway(BattleScene& scene, Gate* gate) {
    // The casts only choose the kind of effect; both effects are given the gate itself.
    if (dynamic_cast<GatewayExit*>(gate)) {
        makeAutoreleased<GatewayExitEffect>(gate)->play(scene);
    } else if (dynamic_cast<GatewayEnter*>(gate)) {
        makeAutoreleased<GatewayEnterEffect>(gate)->play(scene);
    }
}

void EffectPlayer::playPlusTime(BattleScene& scene, const engine::Vec2& from,
                                const engine::Vec2& to) {
    makeAutoreleased<PlusTimeEffect>(from, to)->play(scene);
}

void EffectPlayer::playScoreStars(BattleScene& scene, const engine::Vec2& at) {
    RefPtr<engine::ParticleSystem> stars =
        EffectManager::getInstance()->getParticalSystemByFileName("star.plist");
    if (!stars) {
        return;
    }
    // The pool regards a system as free once it has no parent, so removing itself at the end is
    // what makes a pooled star system available again. EffectManager::restart() clears the flag at
    // the next hand-out.
    stars->setAutoRemoveOnFinish(true);
    // The stars are handed the HUD they fly to; they forget it when they leave the stage.
    if (auto* score = dynamic_cast<ScoreEffect*>(stars.get())) {
        // The cast succeeds for systems built by createParticleSystemWithName(), which makes a
        // ScoreEffect for this name. If the name has no stored definition, a plain system comes
        // back and flies without a score bar.
        score->setScoreBar(scene.getUILayer());
    }
    stars->setPosition(at);
    // Under the score label the pop shows with them.
    scene.addChild(stars.get(), kScoreStarsZOrder);
}

void EffectPlayer::playUseScoop(BattleScene& scene, Fruit* fruit, MovecellBehavour*) {
    makeAutoreleased<UseScoopEffect>(fruit)->play(scene);
}

void EffectPlayer::playUsePineapple(BattleScene& scene, SpecialFruitMultiColor* pineapple) {
    makeAutoreleased<UsePineappleEffect>(pineapple)->play(scene);
}

engine::RefPtr<BattleFreeHand> EffectPlayer::playUseFreeHand(BattleScene& scene,
                                                             Fruit* firstFruit) {
    // Held in a local because the caller receives the very object that is playing, as a
    // BattleFreeHand.
    auto hand = makeAutoreleased<UseFreeHandEffect>(firstFruit);
    hand->play(scene);
    return hand;
}
