#include "app/composition/CompositionRoot.h"

#include "game/battle/view/EffectManager.h"
#include "game/battle/view/EffectPlayer.h"
#include "game/flow/GameStartup.h"
#include "game/tutorial/TeachManager.h"
#include "game/ui/PanelScreens.h"
#include "game/ui/ScreenHooks.h"
#include "game/ui/Tutorial.h"

AppDelegate::StartupParts CompositionRoot::startupParts() {
    installScreens();
    return GameStartup::startupParts();
}

void CompositionRoot::installScreens() {
    // The screens implement FlowScreens, EconomyScreens and PanelHost and install all three.
    ScreenHooks::install();
    TeachManager::installTextBoard(Tutorial::getInstance());
    // The battle's effects; the loading builds their particle pool once the sounds are in.
    EffectPlayer::install();
    PanelScreens::get().setEffectManager([] { EffectManager::getInstance(); });
}
