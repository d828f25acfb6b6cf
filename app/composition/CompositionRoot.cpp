#include "app/composition/CompositionRoot.h"

#include "app/composition/BattleSceneBoardSpace.h"
#include "engine/scene/Scene.h"
#include "game/battle/view/BattleScene.h"
#include "game/flow/GameStartup.h"
#include "game/tutorial/TeachManager.h"
#include "game/ui/PanelScreens.h"
#include "game/ui/ScreenHooks.h"
#include "game/ui/Tutorial.h"

AppDelegate::StartupParts CompositionRoot::startupParts() {
    installScreens();
    return GameStartup::startupParts();
}

namespace {
BattleSceneBoardSpace s_boardSpace;
} // namespace

void CompositionRoot::installScreens() {
    // The screens implement FlowScreens, EconomyScreens and PanelHost and install all three.
    ScreenHooks::install();
    PanelScreens::get().setBattleScene([] { return BattleScene::createScene(); });
    TeachManager::installTextBoard(Tutorial::getInstance());
    TeachBoardSpace::install(&s_boardSpace);
}
