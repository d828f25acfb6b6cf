/*
 * Puts scenes on the stage for the flow's steps and words the reason a level cannot be played.
 */
#include "game/flow/FlowStep.h"

#include "engine/scene/SceneManager.h"
#include "game/battle/flow/BattleFlow.h"

void showScene(engine::Scene* scene) {
    if (scene) {
        engine::SceneManager::getInstance()->runWithScene(scene);
    }
}

std::string unplayableLevelNotice(int levelId) {
    switch (BattleFlow::whyNoBoard(levelId)) {
    case BattleFlow::NoBoard::kNone:
        return "";
    case BattleFlow::NoBoard::kNoLevel:
    case BattleFlow::NoBoard::kNoMap:
        return "This level cannot be played: it is missing from the game.";
    case BattleFlow::NoBoard::kDamagedMap:
        // Goes to the shared return below, which also answers for a value that no case lists.
        break;
    }
    return "This level cannot be played: its map is damaged.";
}
