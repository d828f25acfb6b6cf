#include "game/battle/view/GatewayEffects.h"

#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/battle/model/Gate.h"
#include "game/battle/model/Grid.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/EffectManager.h"
#include "game/battle/view/EffectNodes.h"

using engine::RefPtr;
using engine::Vec2;

namespace {
RefPtr<engine::Sequence> ringPulse() {
    return engine::Sequence::create(
        engine::ScaleTo::create(3.0f, 0.5f), engine::FadeOut::create(0.5f),
        engine::ScaleTo::create(0.005f, 0.0f), engine::FadeIn::create(0.005f));
}
} // namespace

GatewayEffect::GatewayEffect(Gate* gate, float rowOffset) : _gate(gate), _rowOffset(rowOffset) {}

void GatewayEffect::play(BattleScene& scene) {
    Grid* grid = _gate ? _gate->getGrid() : nullptr;
    engine::Node* board = scene.getBoard();
    if (!grid || !board) {
        return;
    }
    const Vec2 point =
        EffectNodes::gridPointOnBoard(scene, grid->getPosition() + Vec2(0, _rowOffset));
    RefPtr<engine::ParticleSystem> glow =
        EffectManager::getInstance()->getParticalSystemByFileName("gateway.plist");
    glow->setPosition(point);
    board->addChild(glow.get(), EffectNodes::kEffectZ);
    for (int ring = 0; ring < 3; ++ring) {
        RefPtr<engine::Sprite> sprite = engine::Sprite::create(kRing);
        sprite->setScale(0);
        sprite->setPosition(point);
        board->addChild(sprite.get(), EffectNodes::kEffectZ);
        if (ring == 0) {
            sprite->runAction(engine::RepeatForever::create(ringPulse().get()));
            continue;
        }
        sprite->setVisible(false);
        sprite->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(ring)), engine::Show::create(),
            engine::Repeat::create(ringPulse().get(), kRingRepeats)));
    }
}
