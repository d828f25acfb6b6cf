/*
 * Finds the board that answers grid questions: an installed one takes precedence and gives null
 * while it is not shown, otherwise the running scene's tagged child is tried.
 */
#include "game/tutorial/TeachBoardSpace.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {
TeachBoardSpace* s_installed = nullptr;
} // namespace

void TeachBoardSpace::install(TeachBoardSpace* board) {
    s_installed = board;
}

TeachBoardSpace* TeachBoardSpace::find() {
    if (s_installed) {
        return s_installed->isShown() ? s_installed : nullptr;
    }
    engine::Scene* scene = engine::SceneManager::getInstance()->getRunningScene();
    engine::Node* board = scene ? scene->getChildByTag(kBattleSceneTag) : nullptr;
    return dynamic_cast<TeachBoardSpace*>(board);
}
