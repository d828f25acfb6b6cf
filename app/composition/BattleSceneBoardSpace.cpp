/*
 * Finds the battle scene through the running scene at every conversion, so no pointer to it is
 * kept.
 */
#include "app/composition/BattleSceneBoardSpace.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/view/BattleScene.h"

BattleScene* BattleSceneBoardSpace::shown() {
    return BattleScene::ofScene(engine::SceneManager::getInstance()->getRunningScene());
}

engine::Vec2 BattleSceneBoardSpace::convertGridPositionToWorld(const engine::Vec2& grid) const {
    BattleScene* layer = shown();
    // With no battle scene shown, the grid position comes back unconverted.
    return layer ? layer->convertToWorldSpace(layer->getGridPointInScene(grid)) : grid;
}

float BattleSceneBoardSpace::getGridScale() const {
    return BattleScene::getGridScale();
}
