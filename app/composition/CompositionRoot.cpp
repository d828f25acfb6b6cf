#include "app/composition/CompositionRoot.h"

#include "game/economy/EconomyScreens.h"
#include "game/flow/FlowScreens.h"
#include "game/flow/GameStartup.h"
#include "game/ui/PanelHost.h"

AppDelegate::StartupParts CompositionRoot::startupParts() {
    installScreens();
    return GameStartup::startupParts();
}

void CompositionRoot::installScreens() {
    // A screen that implements one of these keeps a static instance of itself and is
    // installed here in place of the null, e.g. EconomyScreens::install(&gameEconomyScreens()).
    FlowScreens::install(nullptr);
    EconomyScreens::install(nullptr);
    PanelHost::install(nullptr);
}
