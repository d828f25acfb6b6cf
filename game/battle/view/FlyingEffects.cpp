/*
 * Launches two particle flights across the battle scene. Each play() loads a particle system, puts
 * it on the scene at the start point and runs a move that ends in a callback, where the landed
 * system gets a finite duration and leaves by itself. The fruit conversion registers its sparks
 * with the scene as an action cell for the length of the flight; the time bonus registers nothing
 * and adds a second particle system where it lands.
 */
#include "game/battle/view/FlyingEffects.h"

#include "engine/action/ActionEase.h"
#include "engine/action/CallFunc.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/anim/ParticleSystem.h"
#include "game/battle/model/Grid.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/EffectManager.h"
#include "game/battle/view/EffectNodes.h"

using engine::ParticleSystem;
using engine::RefPtr;
using engine::Vec2;

FruitConvertionEffect::FruitConvertionEffect(Grid* target, const Vec2& start)
    : _target(target), _start(start) {}

void FruitConvertionEffect::play(BattleScene& scene) {
    if (!_target) {
        return;
    }
    RefPtr<ParticleSystem> sparks =
        EffectManager::getInstance()->getParticalSystemByFileName("convert.plist");
    sparks->setPosition(_start);
    scene.addChild(sparks.get(), EffectNodes::kEffectZ);
    // Pairs with removeActionCell in the landing callback; without that call the cell would stay
    // registered after the flight.
    scene.addActionCell(sparks.get());
    // The sparks are the scene layer's child while they fly, so the layer outlives the call.
    BattleScene* layer = &scene;
    ParticleSystem* flying = sparks.get();
    sparks->runAction(engine::Sequence::create(
        engine::MoveTo::create(kFlightTime, scene.getGridPointInScene(_target->getPosition())),
        engine::CallFunc::create([layer, flying] {
            // Emission is limited only on landing, so the sparks last through the whole flight.
            flying->setDuration(kEmissionTime);
            flying->setAutoRemoveOnFinish(true);
            layer->removeActionCell(flying);
        })));
}

PlusTimeEffect::PlusTimeEffect(const Vec2& start, const Vec2& end) : _start(start), _end(end) {}

void PlusTimeEffect::play(BattleScene& scene) {
    EffectManager* effects = EffectManager::getInstance();
    RefPtr<ParticleSystem> trail = effects->getParticalSystemByFileName("plusTime1.plist");
    // Free positioning leaves emitted particles where they were born while the emitter moves on,
    // which draws the trail.
    trail->setPositionType(ParticleSystem::PositionType::FREE);
    trail->setPosition(_start);
    scene.addChild(trail.get(), EffectNodes::kEffectZ);
    ParticleSystem* flying = trail.get();
    const Vec2 end = _end;
    // The callback captures the node and a copy of the end point, not this effect, so the effect
    // object may be gone by landing.
    trail->runAction(engine::Sequence::create(
        engine::ActionEase::easeIn(engine::MoveTo::create(kFlightTime, end).get(), kEaseRate),
        engine::CallFunc::create([flying, end] {
            RefPtr<ParticleSystem> burst =
                EffectManager::getInstance()->getParticalSystemByFileName("plusTime2.plist");
            burst->setPosition(end);
            burst->setAutoRemoveOnFinish(true);
            // The burst joins the trail's own parent; if the trail has been detached, the burst is
            // dropped.
            if (flying->getParent()) {
                flying->getParent()->addChild(burst.get(), EffectNodes::kEffectZ);
            }
            flying->setDuration(kEmissionTime);
            flying->setAutoRemoveOnFinish(true);
        })));
}
