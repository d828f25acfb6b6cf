#include "app/composition/CompositionRoot.h"

#include "game/flow/GameStartup.h"
#include "game/ui/ScreenHooks.h"

AppDelegate::StartupParts CompositionRoot::startupParts() {
    installScreens();
    return GameStartup::startupParts();
}

void CompositionRoot::installScreens() {
    // The screens implement FlowScreens, EconomyScreens and PanelHost and install all three.
    ScreenHooks::install();
}
