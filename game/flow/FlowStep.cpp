#include "game/flow/FlowStep.h"

#include "engine/scene/SceneManager.h"

void showScene(engine::Scene* scene) {
    if (scene) {
        engine::SceneManager::getInstance()->runWithScene(scene);
    }
}
