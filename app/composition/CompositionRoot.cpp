#include "app/composition/CompositionRoot.h"

#include "app/composition/BattleSceneBoardSpace.h"
#include "engine/scene/Scene.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/EffectManager.h"
#include "game/battle/view/EffectPlayer.h"
#include "game/battle/view/RoleByElementId.h"
#include "game/flow/GameStartup.h"
#include "game/tutorial/TeachManager.h"
#include "game/ui/Fight.h"
#include "game/ui/GameBattlePanels.h"
#include "game/ui/PanelScreens.h"
#include "game/ui/ScreenHooks.h"
#include "game/ui/Tools.h"
#include "game/ui/Tutorial.h"

namespace {

BattleSceneBoardSpace s_boardSpace;

// The battle screen's HUD and item bar, as the panels around a battle reach them.
ScreenHooks::BattleHud battleHud() {
    ScreenHooks::BattleHud hud;
    hud.showTools = [] { Tools::getInstance()->showAction(); };
    hud.hideTools = [] { Tools::getInstance()->hideAction(); };
    hud.refreshMoves = [] { Fight::getInstance()->updateCurrentMove(nullptr); };
    hud.removeHudFromTeach = [] { Fight::getInstance()->removeFromTeach(); };
    hud.createRole = [](int elementId) { return createRoleByElementId(elementId); };
    return hud;
}

} // namespace

AppDelegate::StartupParts CompositionRoot::startupParts() {
    installScreens();
    return GameStartup::startupParts();
}

void CompositionRoot::installScreens() {
    // The screens implement FlowScreens, EconomyScreens and PanelHost and install all three;
    // the battle screen hands in its scene, HUD and item bar, and gets the panels that end a
    // battle or sell an item.
    ScreenHooks::install();
    ScreenHooks::battleHud() = battleHud();
    PanelScreens::get().setBattleScene([] { return BattleScene::createScene(); });
    BattlePanels::install(engine::makeAutoreleased<GameBattlePanels>());
    TeachManager::installTextBoard(Tutorial::getInstance());
    // The battle's effects; the loading builds their particle pool once the sounds are in.
    EffectPlayer::install();
    PanelScreens::get().setEffectManager([] { EffectManager::getInstance(); });
    TeachBoardSpace::install(&s_boardSpace);
}
