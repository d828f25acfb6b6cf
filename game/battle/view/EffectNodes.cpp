/*
 * Helpers the effects share: one maps a grid position to the board node, others start an
 * armature's movement or measure it, and one picks a colour for a grid. A flash is made with
 * createPlaying() and handed to flashOnScene(), which places it and times its removal.
 */
#include "game/battle/view/EffectNodes.h"

#include "engine/action/DelayTime.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/anim/Armature.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/FruitBehavour.h"

#include <cstdlib>

namespace EffectNodes {

engine::Vec2 gridPointOnBoard(const BattleScene& scene, const engine::Vec2& position) {
    // The cell layer and the board are separate nodes, so the point passes through world space,
    // which takes in the position and scale of both.
    const engine::Vec2 world = scene.getCellLayer()->convertToWorldSpace(
        BattleScene::convertGridPositionToGLPosition(position));
    return scene.getBoard()->convertToNodeSpace(world);
}

engine::RefPtr<engine::Armature> createPlaying(const std::string& file, const std::string& name,
                                               const std::string& movement) {
    engine::RefPtr<engine::Armature> armature = FruitBehavour::createArmature(file, name);
    armature->getAnimation()->play(movement);
    return armature;
}

float durationOf(engine::Armature* armature, const std::string& movement) {
    return FruitBehavour::movementDuration(armature, movement);
}

float flashOnScene(BattleScene& scene, engine::Armature* armature, const std::string& movement,
                   const engine::Vec2& point) {
    const float duration = durationOf(armature, movement);
    armature->setPosition(point);
    scene.addChild(armature, kEffectZ);
    // Removal follows the measured length, not an end event, so an armature without the movement
    // has a delay of 0 and goes almost at once.
    armature->runAction(engine::Sequence::create(engine::DelayTime::create(duration),
                                                 engine::RemoveSelf::create()));
    return duration;
}

int colourOf(const Grid* grid) {
    // A null grid is treated like one without a fruit.
    const Fruit* fruit = grid ? grid->getFruit() : nullptr;
    return fruit ? fruit->getColor() : std::rand() % 6;
}

} // namespace EffectNodes
