#include "game/tutorial/TeachBoardSpace.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

TeachBoardSpace* TeachBoardSpace::find() {
    engine::Scene* scene = engine::SceneManager::getInstance()->getRunningScene();
    engine::Node* board = scene ? scene->getChildByTag(kBattleSceneTag) : nullptr;
    return dynamic_cast<TeachBoardSpace*>(board);
}
